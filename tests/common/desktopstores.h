// The desktops' own settings stores, private to a test: xfconf's daemon,
// started by the test's own session bus (fakesessionbus.h) and keeping its
// files under the test's XDG_CONFIG_HOME, and GSettings on its key-file
// backend with the schemas of the Debian packages (GNOME Shell, Nemo, MATE)
// compiled into a folder of the test's own.
#pragma once

#include "platform/keyfile.h"
#include "tests/common/fakesessionbus.h"
#include "tests/common/timers.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace qvtest {

class DesktopStores {
public:
    // Empty when the stores are ready; else what is missing.
    QString start(FakeSessionBus& bus)
    {
        const QString service = QStringLiteral("/usr/share/dbus-1/services/org.xfce.Xfconf.service");
        if (!QFile::exists(service) || QStandardPaths::findExecutable(QStringLiteral("xfconf-query")).isEmpty())
            return QStringLiteral("xfconf (Debian package xfconf)");
        if (!QFile::copy(service, bus.serviceDir() + QStringLiteral("/org.xfce.Xfconf.service")))
            return QStringLiteral("the bus's service folder");
        const QString schemas = m_dir.filePath(QStringLiteral("schemas"));
        QDir().mkpath(schemas);
        for (const char* name : {"org.gnome.shell.gschema.xml", "org.nemo.gschema.xml", "org.mate.background.gschema.xml"}) {
            const QString from = QStringLiteral("/usr/share/glib-2.0/schemas/") + QLatin1String(name);
            if (!QFile::copy(from, schemas + QLatin1Char('/') + QLatin1String(name)))
                return from + QStringLiteral(" (Debian packages gnome-shell-common, nemo-data, mate-desktop-common)");
        }
        if (QProcess::execute(QStringLiteral("glib-compile-schemas"), {schemas}) != 0)
            return QStringLiteral("glib-compile-schemas");
        qputenv("GSETTINGS_SCHEMA_DIR", QFile::encodeName(schemas));
        qputenv("GSETTINGS_BACKEND", "keyfile");
        return QString();
    }

    // The standard output of a tool run with `command`, trimmed; "<failed>"
    // when it failed.
    static QString run(const QStringList& command)
    {
        QProcess p;
        p.start(command.first(), command.mid(1));
        if (!p.waitForFinished(scaled(10000)) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return QStringLiteral("<failed>");
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    // Whether the user's key file holds a value of its own for `path` (the
    // schema's path and the key: "org/mate/desktop/background/show-desktop-icons"),
    // as against the schema's default.
    static bool holdsUserValue(const QString& path)
    {
        const std::optional<qv::platform::KeyFile> file = qv::platform::KeyFile::load(
            qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/glib-2.0/settings/keyfile"));
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        return file && !file->value(path.left(slash), path.mid(slash + 1)).isNull();
    }

private:
    QTemporaryDir m_dir;
};

}  // namespace qvtest
