/*
 * Reads and writes registry-style values in one JSON state file through readJsonState and
 * updateJsonState. Key paths and value names are both matched case-insensitively by a linear scan
 * of the stored keys. Each lookup finds the stored spelling first and then indexes with it.
 */
#include "platform/registry.h"

#include "platform/jsonstate.h"

#include <QJsonObject>

namespace qv::platform {

namespace {

const char kFile[] = "registry.json";

// The stored spelling of a key path, matched case-insensitively.
QString storedKey(const QJsonObject& root, const QString& key)
{
    // If the file holds two spellings of one key, the first case-insensitive match wins.
    for (auto it = root.constBegin(); it != root.constEnd(); ++it) {
        if (it.key().compare(key, Qt::CaseInsensitive) == 0)
            return it.key();
    }
    return QString();
}

QString storedName(const QJsonObject& values, const QString& name)
{
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.key();
    }
    return QString();
}

}  // namespace

std::optional<QVariant> registryValue(const QString& key, const QString& name)
{
    const QJsonObject root = readJsonState(kFile).object();
    const QString k = storedKey(root, key);
    if (k.isEmpty())
        return std::nullopt;
    const QJsonObject values = root.value(k).toObject();
    const QString n = storedName(values, name);
    if (n.isNull())
        return std::nullopt;
    return values.value(n).toVariant();
}

bool setRegistryValue(const QString& key, const QString& name, const QVariant& value,
                      QString* error)
{
    return updateJsonState(kFile, [&](QJsonDocument& doc) {
        QJsonObject root = doc.object();
        // A key not yet stored is created with the caller's spelling; an existing key keeps its
        // stored spelling.
        QString k = storedKey(root, key);
        if (k.isEmpty())
            k = key;
        QJsonObject values = root.value(k).toObject();
        const QString n = storedName(values, name);
        // The old spelling of the name is removed before inserting, so setting "FOO" over a stored
        // "Foo" leaves only "FOO", holding the new value.
        values.remove(n.isNull() ? name : n);
        values.insert(name, QJsonValue::fromVariant(value));
        root.insert(k, values);
        doc.setObject(root);
        return true;
    }, error);
}

bool removeRegistryValue(const QString& key, const QString& name)
{
    return updateJsonState(kFile, [&](QJsonDocument& doc) {
        QJsonObject root = doc.object();
        const QString k = storedKey(root, key);
        // The callback returns false when there is nothing to remove and true after a removal; a
        // key left with no values stays as an empty object.
        if (k.isEmpty())
            return false;
        QJsonObject values = root.value(k).toObject();
        const QString n = storedName(values, name);
        if (n.isNull())
            return false;
        values.remove(n);
        root.insert(k, values);
        doc.setObject(root);
        return true;
    });
}

QStringList registryValueNames(const QString& key)
{
    const QJsonObject root = readJsonState(kFile).object();
    const QString k = storedKey(root, key);
    return k.isEmpty() ? QStringList() : root.value(k).toObject().keys();
}

}  // namespace qv::platform
