// A local server's queue of connections not yet accepted, filled up. While
// its owner is stopped (SIGSTOP) or too busy to accept, a further connection
// is then refused at once instead of waiting in the queue: the channel stays
// silent, as it does for a later start on a heavily loaded machine.
#pragma once

#include <QByteArray>
#include <QList>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace qvtest {

class FullQueue {
public:
    // Connects to the socket at `path` until one connection is refused.
    explicit FullQueue(const QByteArray& path)
    {
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        if (size_t(path.size()) >= sizeof addr.sun_path)
            return;
        std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
        for (int i = 0; i < kMaxConnections; ++i) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (fd < 0)
                return;
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
                m_full = errno == EAGAIN;
                ::close(fd);
                return;
            }
            m_connections.append(fd);
        }
    }
    ~FullQueue()
    {
        for (const int fd : m_connections)
            ::close(fd);
    }
    FullQueue(const FullQueue&) = delete;
    FullQueue& operator=(const FullQueue&) = delete;

    // Whether the queue refused a connection (and not an error or the cap).
    bool full() const { return m_full; }

private:
    static constexpr int kMaxConnections = 1000;
    QList<int> m_connections;
    bool m_full = false;
};

}  // namespace qvtest
