/*
 * Compares the connected peer's kernel-reported uid (SO_PEERCRED) with the caller's own uid.
 */
#include "platform/localpeer.h"

#include <sys/socket.h>
#include <unistd.h>

namespace qv::platform {

bool peerIsSameUser(qintptr descriptor)
{
    if (descriptor < 0)
        return false;
    ucred cred{};
    socklen_t size = sizeof cred;
    // A failed call or a short credentials record answers false rather than a guess.
    if (::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0
        || size != sizeof cred)
        return false;
    return cred.uid == ::getuid();
}

}  // namespace qv::platform
