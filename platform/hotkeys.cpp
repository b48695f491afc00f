/*
 * Keeps system-wide hotkey registrations in a JSON state file shared between processes, each entry
 * tagged with its registering process id. registerHotkey and unregisterHotkey change the file
 * inside updateJsonState's callback. They read the entries with parse, which drops those of
 * processes that no longer exist, and write them back with serialise. registeredHotkeys only
 * reads.
 */
#include "platform/hotkeys.h"

#include "platform/base/process.h"
#include "platform/jsonstate.h"

#include <QJsonArray>
#include <QJsonObject>


namespace qv::platform {

namespace {

const char kFile[] = "hotkeys.json";
// The modifier bits that take part in matching a combination.
constexpr quint32 kComboModifiers = ModAlt | ModControl | ModShift | ModWin;
// A sane file holds a handful of entries; read no more than this.
constexpr int kMaxEntries = 1024;

// Negative, non-numeric or above-32-bit values become 0; the -1 default makes a missing value fail
// the range check.
quint32 toU32(const QJsonValue& v)
{
    const double d = v.toDouble(-1);
    return d >= 0 && d <= 4294967295.0 ? quint32(d) : 0;
}

// The live entries of the file's text.
QList<HotkeyRegistration> parse(const QJsonDocument& doc)
{
    QList<HotkeyRegistration> list;
    const QJsonArray array = doc.array();
    for (const QJsonValue& v : array) {
        if (list.size() >= kMaxEntries)
            break;
        const QJsonObject o = v.toObject();
        HotkeyRegistration r;
        r.pid = qint64(o.value(QLatin1String("pid")).toDouble());
        r.id = o.value(QLatin1String("id")).toInt();
        r.modifiers = toU32(o.value(QLatin1String("modifiers")));
        r.key = toU32(o.value(QLatin1String("key")));
        // Dead processes' entries are dropped here, so the next write leaves them out of the file.
        if (processExists(long(r.pid)))
            list.append(r);
    }
    return list;
}

QJsonDocument serialise(const QList<HotkeyRegistration>& list)
{
    QJsonArray array;
    for (const HotkeyRegistration& r : list) {
        array.append(QJsonObject{{QLatin1String("pid"), double(r.pid)},
                                 {QLatin1String("id"), r.id},
                                 {QLatin1String("modifiers"), double(r.modifiers)},
                                 {QLatin1String("key"), double(r.key)}});
    }
    return QJsonDocument(array);
}

}  // namespace

bool registerHotkey(int id, quint32 modifiers, quint32 key)
{
    if (key == 0)
        return false;
    bool taken = false;
    const bool written = updateJsonState(kFile, [&](QJsonDocument& doc) {
        QList<HotkeyRegistration> list = parse(doc);
        for (const HotkeyRegistration& r : list) {
            // Same key and same Alt, Control, Shift and Win bits clash whoever holds them, this
            // process included; ModNoRepeat is masked out and never decides a clash.
            if (r.key == key && (r.modifiers & kComboModifiers) == (modifiers & kComboModifiers)) {
                taken = true;
                // With taken set, the call reports failure whatever updateJsonState returns.
                return false;
            }
        }
        // The caller's modifiers are stored whole, ModNoRepeat included.
        list.append({qint64(currentProcessId()), id, modifiers, key});
        doc = serialise(list);
        return true;
    });
    return written && !taken;
}

bool unregisterHotkey(int id)
{
    bool removed = false;
    updateJsonState(kFile, [&](QJsonDocument& doc) {
        QList<HotkeyRegistration> list = parse(doc);
        const qint64 self = currentProcessId();
        // Only this process's entry with that id is removed; another process's same id stays.
        removed = list.removeIf([&](const HotkeyRegistration& r) {
            return r.pid == self && r.id == id;
        }) > 0;
        doc = serialise(list);
        return true;
    });
    return removed;
}

QList<HotkeyRegistration> registeredHotkeys()
{
    return parse(readJsonState(kFile));
}

}  // namespace qv::platform
