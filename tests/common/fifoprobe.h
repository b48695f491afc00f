// FIFOs that tell whether anyone opened them to read.
//
// A reader that opens a FIFO without a writer blocks for ever. The probe
// makes the FIFOs and, on its own thread, keeps trying to open each for
// writing without blocking: that succeeds only once someone holds it open
// to read. Then it notes the fact and closes, which hands the reader an
// end of file, so a faulty reader fails its test instead of hanging it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qvtest {

class FifoProbe {
public:
    FifoProbe() : m_thread([this] { run(); }) {}
    ~FifoProbe()
    {
        m_stop = true;
        m_thread.join();
    }
    FifoProbe(const FifoProbe&) = delete;
    FifoProbe& operator=(const FifoProbe&) = delete;

    // Makes a FIFO at `path`; false when that fails.
    bool make(const QString& path)
    {
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            return false;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_paths << path;
        return true;
    }

    // The FIFOs someone opened to read, each named once.
    QStringList opened() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_opened;
    }

private:
    void run()
    {
        while (!m_stop) {
            QStringList paths;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                paths = m_paths;
            }
            for (const QString& path : paths) {
                const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd < 0)
                    continue;  // no reader (ENXIO), or gone
                ::close(fd);
                std::lock_guard<std::mutex> lock(m_mutex);
                if (!m_opened.contains(path))
                    m_opened << path;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    mutable std::mutex m_mutex;
    QStringList m_paths;
    QStringList m_opened;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

}  // namespace qvtest
