// FIFOs that tell whether anyone opened them to read.
//
// Every open of a probed FIFO is seen through inotify, also one that does
// not block (O_NONBLOCK) and is closed at once: even that releases a writer
// waiting for a reader, so it is no less an open. The events are queued
// when the open happens, so opened() knows every open made before it is
// called, without waiting.
//
// A reader that opens a FIFO without a writer blocks for ever. On its own
// thread the probe keeps trying to open each FIFO for writing without
// blocking: that succeeds only once someone holds it open to read. Then it
// closes, which hands the reader an end of file, so a faulty reader fails
// its test instead of hanging it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/inotify.h>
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
        if (m_notify >= 0)
            ::close(m_notify);
    }
    FifoProbe(const FifoProbe&) = delete;
    FifoProbe& operator=(const FifoProbe&) = delete;

    // Makes a FIFO at `path`; false when that fails.
    bool make(const QString& path)
    {
        const QString folder = QFileInfo(path).absolutePath();
        const int watch = m_notify < 0 ? -1
            : ::inotify_add_watch(m_notify, QFile::encodeName(folder).constData(), IN_OPEN);
        if (watch < 0 || ::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            return false;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_folders.insert(watch, folder);
        m_paths << QFileInfo(path).absoluteFilePath();
        return true;
    }

    // The FIFOs someone opened, each named once.
    QStringList opened() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        collect();
        return m_opened;
    }

private:
    // Notes the probed FIFOs among the opens queued so far (m_mutex held).
    // The probe's own opens for writing succeed only when a reader is
    // there already, so they never name a FIFO nobody opened.
    void collect() const
    {
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t n = ::read(m_notify, buffer, sizeof buffer);
            if (n <= 0)
                return;
            for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += ssize_t(sizeof(inotify_event) + event->len);
                if (event->len == 0 || !m_folders.contains(event->wd))
                    continue;
                const QString path = m_folders.value(event->wd) + QLatin1Char('/')
                    + QFile::decodeName(QByteArray(event->name));
                if (m_paths.contains(path) && !m_opened.contains(path))
                    m_opened << path;
            }
        }
    }

    void run()
    {
        while (!m_stop) {
            QStringList paths;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                collect();  // the queue of events never fills up
                paths = m_paths;
            }
            for (const QString& path : paths) {
                const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0)
                    ::close(fd);  // else no reader (ENXIO), or gone
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    const int m_notify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    mutable std::mutex m_mutex;
    QHash<int, QString> m_folders;  // watch -> folder
    QStringList m_paths;
    mutable QStringList m_opened;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

}  // namespace qvtest
