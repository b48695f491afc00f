/*
 * Reads the wallpaper that the running desktop reports, picking a reader by the entries of
 * XDG_CURRENT_DESKTOP, and falls back to the simulated value in the JSON state file when no reader
 * applies or the reader yields nothing. GNOME-like desktops are read from settings keys and Plasma
 * from its applet configuration file. Xfce takes one xfconf-query run to list the properties and
 * one more run per candidate. setDesktopWallpaper writes only the state file.
 */
#include "platform/wallpaper.h"

#include "platform/gsettings.h"
#include "platform/jsonstate.h"
#include "platform/keyfile.h"
#include "platform/tool.h"

#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>

namespace qv::platform {

namespace {

const char kFile[] = "wallpaper.json";
const char kKey[] = "wallpaper";
constexpr int kMaxXfceTries = 16;

// Each colon-separated entry is compared case-insensitively, with or without an "X-" prefix:
// "ubuntu:GNOME" matches "GNOME", and "X-Cinnamon" matches "Cinnamon".
bool desktopIs(const char* name)
{
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP")
                                     .split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& d : desktops) {
        if (d.compare(QLatin1String(name), Qt::CaseInsensitive) == 0
            || d.compare(QLatin1String("X-") + QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// GNOME and Cinnamon keep the picture under the same keys, in their own schema.
std::optional<QString> fromSettings(const QString& schema, const QString& interface)
{
    // An empty string, not nothing, is the plain-colour answer, and it is returned before any URI
    // is read.
    if (settingsString(schema, QStringLiteral("picture-options")) == QLatin1String("none"))
        return QString();
    // The dark URI is used only when the interface prefers dark and that key is non-empty;
    // otherwise, even when it is missing, picture-uri is returned.
    if (!interface.isEmpty()
        && settingsString(interface, QStringLiteral("color-scheme")) == QLatin1String("prefer-dark")) {
        const std::optional<QString> dark = settingsString(schema, QStringLiteral("picture-uri-dark"));
        if (dark && !dark->isEmpty())
            return dark;
    }
    return settingsString(schema, QStringLiteral("picture-uri"));
}

// Plasma: the image plugin's "Image" of the first desktop containment that
// has one, in "[Containments][<n>][Wallpaper][org.kde.image][General]".
std::optional<QString> fromPlasma()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                         + QStringLiteral("/plasma-org.kde.plasma.desktop-appletsrc");
    const std::optional<KeyFile> file = KeyFile::load(path);
    if (!file)
        return std::nullopt;
    for (const KeyFile::Group& group : file->groups()) {
        // A name such as Containments][1][Wallpaper][org.kde.image][General splits into five
        // parts. The containment number and the plugin part are not checked.
        const QStringList parts = group.name.split(QStringLiteral("]["));
        if (parts.size() != 5 || parts[0] != QLatin1String("Containments")
            || parts[2] != QLatin1String("Wallpaper") || parts[4] != QLatin1String("General"))
            continue;
        for (const KeyFile::Entry& entry : group.entries) {
            // Keys and values are trimmed, and an empty Image moves the search on to later entries
            // and groups.
            if (entry.key.trimmed() == QLatin1String("Image") && !entry.value.trimmed().isEmpty())
                return entry.value.trimmed();
        }
    }
    return std::nullopt;
}

// Xfce: the "last-image" of the first monitor and workspace in name order.
std::optional<QString> fromXfce()
{
    const QString channel = QStringLiteral("xfce4-desktop");
    const std::optional<QString> list =
        runTool(QStringLiteral("xfconf-query"), {QStringLiteral("-c"), channel, QStringLiteral("-l")});
    if (!list)
        return std::nullopt;
    QStringList images;
    for (const QString& line : list->split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString property = line.trimmed();
        if (property.startsWith(QLatin1String("/backdrop/")) && property.endsWith(QLatin1String("/last-image")))
            images << property;
    }
    // Sorting by name makes the choice the same on every run; the first property with a non-empty
    // value wins.
    std::sort(images.begin(), images.end());
    // One tool run per property: a few monitors and workspaces are enough.
    for (const QString& property : images.mid(0, kMaxXfceTries)) {
        const std::optional<QString> image = runTool(
            QStringLiteral("xfconf-query"), {QStringLiteral("-c"), channel, QStringLiteral("-p"), property});
        if (image && !image->trimmed().isEmpty())
            return image->trimmed();
    }
    return std::nullopt;
}

// The tests run in this order, not in the variable's order: "GNOME:Cinnamon" is read as Cinnamon.
std::optional<QString> sessionWallpaper()
{
    if (desktopIs("Cinnamon"))
        return fromSettings(QStringLiteral("org.cinnamon.desktop.background"),
                            QStringLiteral("org.cinnamon.desktop.interface"));
    if (desktopIs("GNOME") || desktopIs("Unity") || desktopIs("GNOME-Classic"))
        return fromSettings(QStringLiteral("org.gnome.desktop.background"),
                            QStringLiteral("org.gnome.desktop.interface"));
    if (desktopIs("KDE"))
        return fromPlasma();
    if (desktopIs("XFCE"))
        return fromXfce();
    return std::nullopt;
}

}  // namespace

std::optional<QString> desktopWallpaper()
{
    // Any real answer, including the empty string for a plain colour, is returned. Only a nothing
    // falls back to the state file.
    if (std::optional<QString> real = sessionWallpaper())
        return real;
    // An absent key or a value that is not a string gives nothing.
    const QJsonValue value = readJsonState(kFile).object().value(QLatin1String(kKey));
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

bool setDesktopWallpaper(const QString& setting)
{
    return updateJsonState(kFile, [&](QJsonDocument& doc) {
        // The whole document is replaced by this one-key object, so any other keys in the file are
        // dropped.
        doc.setObject(QJsonObject{{QLatin1String(kKey), setting}});
        return true;
    });
}

}  // namespace qv::platform
