// A private X server (Xvfb) for end-to-end tests, and what drives and
// photographs it as a user's hands and eyes would: xdotool for the mouse
// and the keys, ImageMagick's import for screenshots, window look-ups by
// title, xwininfo for the order of the windows on the screen. Without a
// window manager unless one is started (openbox), and without a compositor:
// the program's surfaces paint their opaque background.
// Every time limit here is that of a quiet machine, following the load
// while it runs (timers.h).
#pragma once

#include <QDeadlineTimer>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/common/timers.h"
#include "tests/common/xvfb.h"

#include <functional>

namespace qvtest {

class XServer {
public:
    // The tools among Xvfb, xdotool, import and xwininfo that are not installed,
    // joined by ", "; empty when all are there.
    static QString missingTools(const QStringList& tools = {QStringLiteral("Xvfb"), QStringLiteral("xdotool"),
                                                            QStringLiteral("import"), QStringLiteral("xwininfo")})
    {
        QStringList missing;
        for (const QString& tool : tools) {
            if (QStandardPaths::findExecutable(tool).isEmpty())
                missing << tool;
        }
        return missing.join(QStringLiteral(", "));
    }

    ~XServer() { stop(); }

    // Starts the server with one screen of that size; false when it gave
    // no display.
    bool start(const QSize& size = QSize(1024, 768))
    {
        m_display = startXvfb(m_server, size);
        return !m_display.isEmpty();
    }

    void stop()
    {
        stopWindowManager();
        stopXvfb(m_server);
    }

    QString display() const { return m_display; }

    // Starts openbox on the server and waits until it manages the screen
    // (it names itself on the root window); false when it did not.
    bool startWindowManager()
    {
        // As its package installs it: its configuration and themes come
        // from the system's folders, not the test's.
        QProcessEnvironment env = environment();
        env.remove(QStringLiteral("XDG_CONFIG_DIRS"));
        env.remove(QStringLiteral("XDG_DATA_DIRS"));
        m_manager.setProcessEnvironment(env);
        m_manager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_manager.start(QStandardPaths::findExecutable(QStringLiteral("openbox")), {});
        if (!m_manager.waitForStarted(scaled(10000)))
            return false;
        return waitFor(
            [this] {
                QByteArray out;
                return run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")},
                           &out)
                    && out.contains("window id");
            },
            20000);
    }
    // Ends the window manager; the windows it framed go back to the root.
    void stopWindowManager()
    {
        if (m_manager.state() == QProcess::NotRunning)
            return;
        m_manager.terminate();
        if (!m_manager.waitForFinished(scaled(10000))) {
            m_manager.kill();
            m_manager.waitForFinished(scaled(5000));
        }
    }

    // The shown top-level windows, top first (under a window manager its
    // frames, which hold the programs' windows).
    QStringList stacking() const
    {
        QByteArray out;
        run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")}, &out);
        QStringList windows;
        for (const QByteArray& line : out.split('\n')) {
            const QByteArray id = line.trimmed().split(' ').value(0);
            if (id.startsWith("0x") && viewable(QString::fromLatin1(id)))
                windows << QString::fromLatin1(id);
        }
        return windows;
    }
    // The top-level window that holds a window (itself when it is one).
    QString topLevelOf(const QString& window) const
    {
        QString w = normalId(window);
        for (int depth = 0; depth < 8 && !w.isEmpty(); ++depth) {
            QByteArray out;
            if (!run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), w, QStringLiteral("-tree")}, &out))
                return QString();
            QString root, parent;
            for (const QByteArray& line : out.split('\n')) {
                const QByteArray t = line.trimmed();
                if (t.startsWith("Root window id:"))
                    root = QString::fromLatin1(t.mid(15).trimmed().split(' ').value(0));
                else if (t.startsWith("Parent window id:"))
                    parent = QString::fromLatin1(t.mid(17).trimmed().split(' ').value(0));
            }
            if (parent.isEmpty() || parent == root)
                return w;
            w = parent;
        }
        return QString();
    }
    // Whether window `a` shows above window `b` (ids as xdotool prints them).
    bool above(const QString& a, const QString& b) const
    {
        const QStringList order = stacking();
        const int ia = order.indexOf(topLevelOf(a));
        const int ib = order.indexOf(topLevelOf(b));
        return ia >= 0 && ib >= 0 && ia < ib;
    }

    // This process's environment with the server's display and Qt's X11
    // platform: what a program started on the server gets.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return env;
    }

    // Runs xdotool on the server; what it printed goes to `out`.
    bool xdotool(const QStringList& args, QByteArray* out = nullptr) const
    {
        return run(QStringLiteral("xdotool"), args, out);
    }

    // Runs an X client tool on the server; what it printed goes to `out`.
    bool run(const QString& tool, const QStringList& args, QByteArray* out = nullptr) const
    {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(QStandardPaths::findExecutable(tool), args);
        if (!p.waitForFinished(scaled(10000))) {
            p.kill();
            p.waitForFinished(scaled(5000));
            return false;
        }
        if (out)
            *out = p.readAllStandardOutput();
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // The ids of the shown windows whose title matches the regular
    // expression (xdotool's search); empty when there is none.
    QStringList windowsNamed(const QString& pattern) const
    {
        QByteArray out;
        xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern}, &out);
        return QString::fromLatin1(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The same by the class of the program (WM_CLASS), for windows whose
    // legacy title is empty.
    QStringList windowsOfClass(const QString& pattern) const
    {
        QByteArray out;
        xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"), pattern}, &out);
        return QString::fromLatin1(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The window's rectangle on the screen, or an empty one. From xwininfo:
    // xdotool counts a window manager's frame twice.
    QRect windowGeometry(const QString& window) const
    {
        QByteArray out;
        if (!run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), normalId(window)}, &out))
            return QRect();
        int x = 0, y = 0, w = 0, h = 0;
        for (const QByteArray& line : out.split('\n')) {
            const int colon = line.indexOf(':');
            const QByteArray key = line.left(colon).trimmed();
            const int value = line.mid(colon + 1).trimmed().toInt();
            if (key == "Absolute upper-left X")
                x = value;
            else if (key == "Absolute upper-left Y")
                y = value;
            else if (key == "Width")
                w = value;
            else if (key == "Height")
                h = value;
        }
        return QRect(x, y, w, h);
    }

    // The mouse and the keys, as xdotool gives them.
    bool moveTo(const QPoint& p) const
    {
        return xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
    }
    bool click(const QPoint& p, int button = 1) const
    {
        return moveTo(p) && xdotool({QStringLiteral("click"), QString::number(button)});
    }
    bool doubleClick(const QPoint& p) const
    {
        return moveTo(p)
            && xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                        QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    }
    // Presses the button at `from`, moves to `to` in steps, as a hand
    // moves (the program sees each move), and lets go.
    bool drag(const QPoint& from, const QPoint& to, int button) const
    {
        if (!moveTo(from) || !xdotool({QStringLiteral("mousedown"), QString::number(button)}))
            return false;
        for (int step = 1; step <= 8; ++step) {
            if (!moveTo(from + (to - from) * step / 8))
                return false;
            QTest::qWait(30);
        }
        return xdotool({QStringLiteral("mouseup"), QString::number(button)});
    }
    // Key names as xdotool reads them ("Return", "ctrl+a").
    bool keys(const QStringList& names) const
    {
        return xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} + names);
    }
    bool type(const QString& text) const
    {
        return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
    }

    // Waits for a shown window whose title matches (its id goes to `id`),
    // or for none. Titles are matched as xdotool reads them: keep the
    // pattern to ASCII.
    bool waitForWindow(const QString& pattern, QString* id = nullptr, int timeoutMs = 20000) const
    {
        return waitFor(
            [&] {
                const QStringList found = windowsNamed(pattern);
                if (found.isEmpty())
                    return false;
                if (id)
                    *id = found.constLast();
                return true;
            },
            timeoutMs);
    }
    bool waitForNoWindow(const QString& pattern, int timeoutMs = 20000) const
    {
        return waitFor([&] { return windowsNamed(pattern).isEmpty(); }, timeoutMs);
    }

    // Waits until the keyboard goes to that window (an id), or to the one
    // under the pointer when none is given: a program takes the focus in
    // its own time, and without a window manager only when asked to.
    bool waitForFocus(QString window = QString(), int timeoutMs = 20000) const
    {
        if (window.isEmpty()) {
            QByteArray out;
            if (!xdotool({QStringLiteral("getmouselocation"), QStringLiteral("--shell")}, &out))
                return false;
            for (const QByteArray& line : out.split('\n')) {
                if (line.startsWith("WINDOW="))
                    window = QString::fromLatin1(line.mid(7));
            }
        }
        return waitFor(
            [&] {
                QByteArray out;
                return xdotool({QStringLiteral("getwindowfocus")}, &out)
                    && QString::fromLatin1(out.trimmed()) == window;
            },
            timeoutMs);
    }

    // A screenshot of the whole screen, or of the window with that id.
    bool screenshot(QImage* image, const QString& window = QStringLiteral("root")) const
    {
        // import waits for ever for a window that is gone.
        if (window != QLatin1String("root")
            && !run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), normalId(window)}))
            return false;
        const QString png = m_shots.filePath(QStringLiteral("screen.png"));
        QProcess grab;
        grab.setProcessEnvironment(environment());
        grab.start(QStandardPaths::findExecutable(QStringLiteral("import")),
                   {QStringLiteral("-window"), window, png});
        if (!grab.waitForFinished(scaled(15000))) {
            grab.kill();
            grab.waitForFinished(scaled(5000));
            return false;
        }
        return grab.exitStatus() == QProcess::NormalExit && grab.exitCode() == 0 && image->load(png);
    }

    // Photographs the screen until `ready` says yes about the picture, at
    // most `timeoutMs`; the last picture stays in `image`. `pauseMs` comes
    // before every picture, the first too.
    bool photograph(QImage* image, const std::function<bool()>& ready, int timeoutMs = 20000,
                    int pauseMs = 0) const
    {
        LoadDeadline deadline(timeoutMs);
        for (;;) {
            QTest::qWait(pauseMs);
            if (screenshot(image) && ready())
                return true;
            if (deadline.hasExpired())
                return false;
            QTest::qWait(150);
        }
    }

private:
    // xdotool prints ids in decimal, xwininfo in hexadecimal.
    static QString normalId(const QString& window)
    {
        bool ok = false;
        const qulonglong id = window.startsWith(QLatin1String("0x")) ? window.mid(2).toULongLong(&ok, 16)
                                                                     : window.toULongLong(&ok);
        return ok ? QStringLiteral("0x") + QString::number(id, 16) : QString();
    }
    bool viewable(const QString& window) const
    {
        QByteArray out;
        return run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}, &out)
            && out.contains("Map State: IsViewable");
    }

    QProcess m_server;
    QProcess m_manager;
    QString m_display;
    QTemporaryDir m_shots;
};

}  // namespace qvtest
