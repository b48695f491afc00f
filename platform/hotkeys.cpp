#include "platform/hotkeys.h"

#include "platform/base/statedir.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <limits>
#include <signal.h>
#include <unistd.h>

namespace qv::platform {

namespace {

const char kFile[] = "hotkeys.json";
// The modifier bits that take part in matching a combination.
constexpr quint32 kComboModifiers = ModAlt | ModControl | ModShift | ModWin;
// A sane file holds a handful of entries; read no more than this.
constexpr int kMaxEntries = 1024;

bool processAlive(qint64 pid)
{
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

quint32 toU32(const QJsonValue& v)
{
    const double d = v.toDouble(-1);
    return d >= 0 && d <= 4294967295.0 ? quint32(d) : 0;
}

// The live entries of the file's text.
QList<HotkeyRegistration> parse(const std::string& text)
{
    QList<HotkeyRegistration> list;
    const QJsonArray array = QJsonDocument::fromJson(QByteArray::fromStdString(text)).array();
    for (const QJsonValue& v : array) {
        if (list.size() >= kMaxEntries)
            break;
        const QJsonObject o = v.toObject();
        HotkeyRegistration r;
        r.pid = qint64(o.value(QLatin1String("pid")).toDouble());
        r.id = o.value(QLatin1String("id")).toInt();
        r.modifiers = toU32(o.value(QLatin1String("modifiers")));
        r.key = toU32(o.value(QLatin1String("key")));
        if (processAlive(r.pid))
            list.append(r);
    }
    return list;
}

std::string serialise(const QList<HotkeyRegistration>& list)
{
    QJsonArray array;
    for (const HotkeyRegistration& r : list) {
        array.append(QJsonObject{{QLatin1String("pid"), double(r.pid)},
                                 {QLatin1String("id"), r.id},
                                 {QLatin1String("modifiers"), double(r.modifiers)},
                                 {QLatin1String("key"), double(r.key)}});
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented).toStdString();
}

}  // namespace

bool registerHotkey(int id, quint32 modifiers, quint32 key)
{
    if (key == 0)
        return false;
    bool taken = false;
    const bool written = updateState(kFile, [&](std::string& text) {
        QList<HotkeyRegistration> list = parse(text);
        for (const HotkeyRegistration& r : list) {
            if (r.key == key && (r.modifiers & kComboModifiers) == (modifiers & kComboModifiers)) {
                taken = true;
                return false;
            }
        }
        list.append({qint64(::getpid()), id, modifiers, key});
        text = serialise(list);
        return true;
    });
    return written && !taken;
}

bool unregisterHotkey(int id)
{
    bool removed = false;
    updateState(kFile, [&](std::string& text) {
        QList<HotkeyRegistration> list = parse(text);
        const qint64 self = ::getpid();
        removed = list.removeIf([&](const HotkeyRegistration& r) {
            return r.pid == self && r.id == id;
        }) > 0;
        text = serialise(list);
        return true;
    });
    return removed;
}

QList<HotkeyRegistration> registeredHotkeys()
{
    std::string text;
    if (!readState(kFile, &text))
        return {};
    return parse(text);
}

}  // namespace qv::platform
