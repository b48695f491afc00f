// A private headless Wayland session for end-to-end tests: a compositor
// with its own Xwayland, on the test's runtime folder and session bus.
//   weston   its window manager for X11 windows knows no desktop type;
//   mutter   (GNOME's) keeps desktop windows below the others.
// X client tools (xprop, xwininfo, xdotool) run on its Xwayland display.
#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSize>
#include <QStandardPaths>
#include <QString>
#include <QtTest>

#include "tests/common/timers.h"

namespace qvtest {

class Compositor {
public:
    enum Kind { Weston, Mutter };

    // The programs the kind needs that are not installed, joined by ", ".
    static QString missingTools(Kind kind)
    {
        QStringList missing;
        for (const QString& tool : {kind == Weston ? QStringLiteral("weston") : QStringLiteral("mutter"),
                                    QStringLiteral("Xwayland"), QStringLiteral("xprop"), QStringLiteral("xwininfo")}) {
            if (QStandardPaths::findExecutable(tool).isEmpty())
                missing << tool;
        }
        return missing.join(QStringLiteral(", "));
    }

    ~Compositor() { stop(); }

    // Starts the compositor and waits until its Xwayland display is known
    // and answers; false when it did not come up.
    bool start(Kind kind, const QSize& size = QSize(1280, 800))
    {
        m_socket = QStringLiteral("qvtest-wayland-%1").arg(QCoreApplication::applicationPid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (kind == Mutter) {
            // Its settings' schemas are the machine's (the test's data
            // folders hide them); the values stay in memory.
            env.insert(QStringLiteral("GSETTINGS_SCHEMA_DIR"), QStringLiteral("/usr/share/glib-2.0/schemas"));
            env.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
        }
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        const QString geometry = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        QRegularExpression announce;
        if (kind == Weston) {
            m_process.start(QStandardPaths::findExecutable(QStringLiteral("weston")),
                            {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--xwayland"),
                             QStringLiteral("--socket=") + m_socket, QStringLiteral("--use-pixman"),
                             QStringLiteral("--width=%1").arg(size.width()),
                             QStringLiteral("--height=%1").arg(size.height())});
            announce.setPattern(QStringLiteral("xserver listening on display (:\\d+)"));
        } else {
            m_process.start(QStandardPaths::findExecutable(QStringLiteral("mutter")),
                            {QStringLiteral("--wayland"), QStringLiteral("--headless"),
                             QStringLiteral("--virtual-monitor"), geometry,
                             QStringLiteral("--wayland-display=") + m_socket});
            announce.setPattern(QStringLiteral("Using public X11 display (:\\d+)"));
        }
        if (!m_process.waitForStarted(scaled(10000)))
            return false;
        LoadDeadline deadline(30000);
        while (m_display.isEmpty() && !deadline.hasExpired() && m_process.state() == QProcess::Running) {
            m_process.waitForReadyRead(500);
            m_log += m_process.readAll();
            const QRegularExpressionMatch match = announce.match(QString::fromUtf8(m_log));
            if (match.hasMatch())
                m_display = match.captured(1);
        }
        if (m_display.isEmpty())
            return false;
        if (kind == Mutter) {
            // Mutter's Xwayland asks for the cookie it wrote beside its socket.
            const QDir runtime(qEnvironmentVariable("XDG_RUNTIME_DIR"));
            const QStringList cookies =
                runtime.entryList({QStringLiteral(".mutter-Xwaylandauth.*")}, QDir::Files | QDir::Hidden);
            if (!cookies.isEmpty())
                m_xauthority = runtime.filePath(cookies.constFirst());
        }
        return waitFor([this] { return run(QStringLiteral("xprop"), {QStringLiteral("-root")}); }, 30000);
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(scaled(10000))) {
            m_process.kill();
            m_process.waitForFinished(scaled(5000));
        }
    }

    QString xDisplay() const { return m_display; }
    // What the compositor printed so far.
    QByteArray log()
    {
        m_log += m_process.readAll();
        return m_log;
    }

    // A program started in the session: the compositor's socket and its X
    // display, and no platform chosen for Qt.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), m_socket);
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        env.insert(QStringLiteral("DISPLAY"), m_display);
        if (!m_xauthority.isEmpty())
            env.insert(QStringLiteral("XAUTHORITY"), m_xauthority);
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        return env;
    }

    // Runs an X client tool on the Xwayland display.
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

private:
    QProcess m_process;
    QString m_socket;
    QString m_display;
    QString m_xauthority;
    QByteArray m_log;
};

}  // namespace qvtest
