// Who is at the other end of a local socket.
//
// API: peerIsSameUser, asked by a local server before it reads a request.
// Linux: the peer credentials of the connected socket (SO_PEERCRED).
// State files: none.
#pragma once

#include <QtGlobal>

namespace qv::platform {

// True when the process connected through the socket descriptor runs as the
// calling user; false when it does not or cannot be told.
bool peerIsSameUser(qintptr descriptor);

}  // namespace qv::platform
