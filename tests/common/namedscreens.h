// Named screens on the offscreen platform: call useNamedScreens before the
// application object exists; screenNamed finds one afterwards.
#pragma once

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QString>

#include <initializer_list>

namespace qvtest {

// One entry of screens.json, written under the keys of the same names: position and size, then the
// device pixel ratio.
struct NamedScreen {
    const char* name;
    int x;
    int y;
    int width;
    int height;
    double dpr;
};

// Writes `folder`/screens.json and points QT_QPA_PLATFORM at it.
inline bool useNamedScreens(const QString& folder, std::initializer_list<NamedScreen> screens)
{
    QByteArray json = "{\"screens\": [";
    bool first = true;
    for (const NamedScreen& s : screens) {
        // Commas go only between entries, so two screens give "[{...}, {...}]" and none gives
        // "[]".
        if (!first)
            json += ", ";
        first = false;
        // The name is inserted as it stands, without JSON escaping.
        json += QStringLiteral("{\"name\": \"%1\", \"x\": %2, \"y\": %3, \"width\": %4, \"height\": %5, \"dpr\": %6}")
                    .arg(QLatin1String(s.name))
                    .arg(s.x)
                    .arg(s.y)
                    .arg(s.width)
                    .arg(s.height)
                    .arg(s.dpr)
                    .toUtf8();
    }
    json += "]}";
    QFile config(folder + QStringLiteral("/screens.json"));
    // A failed open or a short write returns false before QT_QPA_PLATFORM is touched.
    if (!config.open(QIODevice::WriteOnly) || config.write(json) != json.size())
        return false;
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    return true;
}

inline QScreen* screenNamed(const QString& name)
{
    // With duplicate names the first screen in Qt's list wins; with no match the result is
    // nullptr.
    for (QScreen* s : QGuiApplication::screens()) {
        if (s->name() == name)
            return s;
    }
    return nullptr;
}

}  // namespace qvtest
