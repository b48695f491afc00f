// Helpers shared by the benchmarks that run the controller and its desktop
// surfaces: a temporary home, a backend that covers each screen, a native
// desktop with nothing to hide, and percentiles of the timed rows.
#pragma once

#include "shell/nativedesktop.h"
#include "shell/shellbackend.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace bench {

// Covers each screen with its surface, as the embedding backend does.
class ScreenBackend : public qv::ShellBackend {
public:
    QString name() const override { return QStringLiteral("bench"); }
    void prepare(QWidget* surface, QScreen* screen) override { surface->setGeometry(screen->geometry()); }
    bool compositorSizesSurface() const override { return false; }
    void setPeek(QWidget*, bool) override {}
};

// A native desktop that shows no icons of its own.
class QuietDesktop : public qv::NativeDesktop {
public:
    QString id() const override { return QStringLiteral("bench"); }
    QString displayName() const override { return QStringLiteral("bench"); }
    State state() const override { return NoIcons; }
};

// The value below which the share `p` (0..1) of `v` lies; -1 for no values.
inline double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

// A home of its own in a temporary folder, set before the application
// starts: HOME, the XDG folders, a private runtime and platform folder, no
// desktop folder of the user's. The benchmark never touches the real desktop.
class TempHome {
public:
    TempHome()
    {
        const char* env[][2] = {{"HOME", ""}, {"XDG_CONFIG_HOME", "/.config"}, {"XDG_DATA_HOME", "/.local/share"},
                                {"XDG_CACHE_HOME", "/.cache"}, {"XDG_RUNTIME_DIR", "/runtime"},
                                {"QUORVANE_PLATFORM_DIR", "/platform"}};
        for (const auto& pair : env) {
            const QString path = m_dir.path() + QLatin1String(pair[1]);
            QDir().mkpath(path);
            qputenv(pair[0], QFile::encodeName(path));
        }
        for (const char* dir : {"/runtime", "/platform"})
            QFile::setPermissions(m_dir.path() + QLatin1String(dir),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qunsetenv("XDG_DESKTOP_DIR");
    }

    QString path() const { return m_dir.path(); }

    // Selects the offscreen platform with the screens of `screensJson` (its
    // configuration file lives in this home); false when it cannot be written.
    bool useOffscreenScreens(const QByteArray& screensJson) const
    {
        QFile screens(m_dir.path() + QStringLiteral("/screens.json"));
        if (!screens.open(QIODevice::WriteOnly) || screens.write(screensJson) != screensJson.size())
            return false;
        screens.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
        return true;
    }

private:
    QTemporaryDir m_dir;
};

// The program's own names, under which it keeps its configuration; after
// the application object exists.
inline void setProgramIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("brindlewick"));
    QCoreApplication::setApplicationName(QStringLiteral("brindlewick-qvx"));
}

// Files of these names, each holding `bytes`, in the desktop folder (made
// when missing); false when one could not be written.
inline bool putOnDesktop(const QStringList& names, const QByteArray& bytes = QByteArrayLiteral("x"))
{
    const QString desktopDir = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    QDir().mkpath(desktopDir);
    for (const QString& name : names) {
        QFile f(desktopDir + QLatin1Char('/') + name);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

}  // namespace bench
