/*
 * Works out whether the machine runs on battery, how charged it is and whether the power-saving
 * profile is on. powerStatus asks UPower over D-Bus first, and reads the power_supply folders only
 * when UPower gives no OnBattery answer. When neither source answers, the default PowerStatus
 * stands: mains, with an unknown level. The power profile is then asked on the same bus whichever
 * source gave the rest, so a sysfs answer can still carry powerSaver.
 */
#include "platform/power.h"

#include "platform/regularfile.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QVariant>

#include <optional>

namespace qv::platform {

namespace {

// Each D-Bus call blocks for up to this long, so a query that makes several calls can take a
// multiple of it.
constexpr int kBusTimeoutMs = 1000;
// sysfs attributes are short; a bigger file is taken as unreadable, and supplyText then gives an
// empty string.
constexpr qint64 kMaxSupplyFile = 4096;

QDBusConnection powerBus()
{
    // Any value other than exactly "session" keeps the system bus.
    return qEnvironmentVariable("QUORVANE_POWER_BUS") == QLatin1String("session")
        ? QDBusConnection::sessionBus() : QDBusConnection::systemBus();
}

std::optional<QVariant> property(QDBusConnection& bus, const QString& service, const QString& path,
                                 const QString& interface, const QString& name)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << interface << name;
    const QDBusMessage reply = bus.call(call, QDBus::Block, kBusTimeoutMs);
    // No reply, an error reply or an empty one all give nullopt, which callers treat as the
    // service being absent.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    // Properties.Get answers with one variant argument, wrapped in QDBusVariant; this unwraps it.
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

bool profileIsPowerSaver(QDBusConnection& bus)
{
    // The service's current name first, then its older one.
    const std::optional<QVariant> now = property(
        bus, QStringLiteral("org.freedesktop.UPower.PowerProfiles"),
        QStringLiteral("/org/freedesktop/UPower/PowerProfiles"),
        QStringLiteral("org.freedesktop.UPower.PowerProfiles"), QStringLiteral("ActiveProfile"));
    // Only a missing answer under the current name falls back to the older one; an answer naming
    // another profile is final.
    if (now)
        return now->toString() == QLatin1String("power-saver");
    const std::optional<QVariant> old = property(
        bus, QStringLiteral("net.hadess.PowerProfiles"), QStringLiteral("/net/hadess/PowerProfiles"),
        QStringLiteral("net.hadess.PowerProfiles"), QStringLiteral("ActiveProfile"));
    return old && old->toString() == QLatin1String("power-saver");
}

std::optional<PowerStatus> fromUPower(QDBusConnection& bus)
{
    // nullopt here and below sends powerStatus on to sysfs.
    if (!bus.isConnected())
        return std::nullopt;
    const QString service = QStringLiteral("org.freedesktop.UPower");
    const std::optional<QVariant> onBattery = property(
        bus, service, QStringLiteral("/org/freedesktop/UPower"), service, QStringLiteral("OnBattery"));
    if (!onBattery)
        return std::nullopt;
    PowerStatus status;
    status.onBattery = onBattery->toBool();
    const QString display = QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice");
    const QString device = QStringLiteral("org.freedesktop.UPower.Device");
    const std::optional<QVariant> present = property(bus, service, display, device, QStringLiteral("IsPresent"));
    // The level is asked only for a present display device and kept only within 0..100, so a value
    // of 101 or an unanswered call leaves percent at -1.
    if (present && present->toBool()) {
        const std::optional<QVariant> percent = property(bus, service, display, device, QStringLiteral("Percentage"));
        bool ok = false;
        const double value = percent ? percent->toDouble(&ok) : -1;
        if (ok && value >= 0 && value <= 100)
            status.percent = value;
    }
    return status;
}

QString supplyText(const QString& dir, const char* name)
{
    const std::optional<QByteArray> text =
        readRegularFile(dir + QLatin1Char('/') + QLatin1String(name), kMaxSupplyFile);
    // Trimmed because sysfs values end in a newline; empty when the file is missing, not regular
    // or too big.
    return text ? QString::fromUtf8(*text).trimmed() : QString();
}

std::optional<PowerStatus> fromSysfs()
{
    QString root = qEnvironmentVariable("QUORVANE_POWER_SUPPLY_DIR");
    if (root.isEmpty())
        root = QStringLiteral("/sys/class/power_supply");
    bool mainsOnline = false, discharging = false, anyBattery = false;
    double percent = -1;
    for (const QString& name : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        const QString dir = root + QLatin1Char('/') + name;
        const QString type = supplyText(dir, "type");
        if (type == QLatin1String("Battery")) {
            // Only an explicit "0" skips a battery; a missing present file reads as empty, and the
            // battery still counts.
            if (supplyText(dir, "present") == QLatin1String("0"))
                continue;
            anyBattery = true;
            if (supplyText(dir, "status") == QLatin1String("Discharging"))
                discharging = true;
            bool ok = false;
            const double capacity = supplyText(dir, "capacity").toDouble(&ok);
            // The first battery in name order with a valid capacity gives the level; later
            // batteries are ignored.
            if (ok && capacity >= 0 && capacity <= 100 && percent < 0)
                percent = capacity;
        } else if (!type.isEmpty() && supplyText(dir, "online") == QLatin1String("1")) {
            mainsOnline = true;  // Mains, USB and the like
        }
    }
    // No battery and no online supply means this folder told nothing, so the caller falls back to
    // its default.
    if (!anyBattery && !mainsOnline)
        return std::nullopt;
    PowerStatus status;
    // Any online supply wins over a discharging battery. BAT0 Discharging at 80 with AC online 0
    // gives onBattery true and percent 80; the same with AC online 1 gives false. A charging or
    // full battery with no online supply also gives false.
    status.onBattery = !mainsOnline && discharging;
    status.percent = percent;
    return status;
}

}  // namespace

PowerStatus powerStatus()
{
    QDBusConnection bus = powerBus();
    std::optional<PowerStatus> status = fromUPower(bus);
    if (!status)
        status = fromSysfs();
    PowerStatus result = status.value_or(PowerStatus());
    if (bus.isConnected())
        result.powerSaver = profileIsPowerSaver(bus);
    return result;
}

}  // namespace qv::platform
