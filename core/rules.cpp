/*
 * Sorts items into categories and matches new items to fences. Rule kinds and categories are
 * stored as text keys through the two key tables, which Rule::toJson and fromJson use. matchRules
 * tries the rules in order and asks Rule::matches, which reads the rule's value as an extension
 * list, wildcards, a day count or a KiB limit, or compares categories through categoryOf.
 * categoryOf tests the folder and program flags first, then the item's MIME type against lists
 * built once, on first use, and kept from then on.
 */
#include "core/rules.h"

#include "core/keytables.h"

#include <QJsonValue>
#include <QMimeDatabase>
#include <QRegularExpression>

#include <limits>

namespace qv {

namespace {

// The key of each rule kind, as toJson writes it; ruleKindFromKey reads any other text as
// Everything.
constexpr KeyPair kRuleKeys[] = {
    {Rule::Category, "category"},
    {Rule::Extension, "extension"},
    {Rule::Wildcard, "wildcard"},
    {Rule::ModifiedWithinDays, "modifiedWithinDays"},
    {Rule::ModifiedOlderThanDays, "modifiedOlderThanDays"},
    {Rule::SizeAboveKiB, "sizeAboveKiB"},
    {Rule::SizeBelowKiB, "sizeBelowKiB"},
    {Rule::TargetContains, "targetContains"},
    {Rule::Everything, "everything"},
};

// Keys are compared exactly, so "Image" with a capital reads as Other.
constexpr KeyPair kCategoryKeys[] = {
    {int(Category::Folder), "folder"},   {int(Category::Document), "document"},
    {int(Category::Image), "image"},     {int(Category::Audio), "audio"},
    {int(Category::Video), "video"},     {int(Category::Archive), "archive"},
    {int(Category::Program), "program"}, {int(Category::Other), "other"},
};

// The text split at ";", pieces trimmed, empty ones dropped.
QStringList splitList(const QString& text)
{
    QStringList out;
    // Example: " png; .jpg ;;" gives "png" and ".jpg"; an empty or blank text gives an empty list.
    const QStringList parts = text.split(QLatin1Char(';'));
    for (const QString& part : parts) {
        const QString t = part.trimmed();
        if (!t.isEmpty())
            out.append(t);
    }
    return out;
}

const QMimeDatabase& mimeDatabase()
{
    // Made once on first use; C++ runs this initialisation only once, even when several threads
    // arrive together.
    static const QMimeDatabase db;
    return db;
}

// programTypes holds the resolved types of the program names, so categoryOf can compare whole
// types for equality.
struct MimeTables {
    QStringList programs;
    QStringList documents;
    QStringList archives;
    QList<QMimeType> programTypes;
};

const MimeTables& mimeTables()
{
    static const MimeTables tables = [] {
        MimeTables t;
        t.programs = {
            QStringLiteral("application/x-executable"),
            QStringLiteral("application/x-shellscript"),
            QStringLiteral("application/x-sharedlib"),
            QStringLiteral("application/vnd.appimage"),
            QStringLiteral("application/x-iso9660-appimage"),
            QStringLiteral("application/x-pie-executable"),
        };
        t.documents = {
            QStringLiteral("text/plain"),
            QStringLiteral("application/pdf"),
            QStringLiteral("application/vnd.oasis.opendocument.text"),
            QStringLiteral("application/vnd.oasis.opendocument.spreadsheet"),
            QStringLiteral("application/vnd.oasis.opendocument.presentation"),
            QStringLiteral("application/msword"),
            QStringLiteral("application/vnd.ms-excel"),
            QStringLiteral("application/vnd.ms-powerpoint"),
            QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document"),
            QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"),
            QStringLiteral("application/vnd.openxmlformats-officedocument.presentationml.presentation"),
            QStringLiteral("application/rtf"),
            QStringLiteral("application/epub+zip"),
        };
        t.archives = {
            QStringLiteral("application/zip"),
            QStringLiteral("application/x-tar"),
            QStringLiteral("application/x-compressed-tar"),
            QStringLiteral("application/x-7z-compressed"),
            QStringLiteral("application/vnd.rar"),
            QStringLiteral("application/x-rar"),
            QStringLiteral("application/gzip"),
            QStringLiteral("application/x-bzip2"),
            QStringLiteral("application/x-xz"),
            QStringLiteral("application/zstd"),
            QStringLiteral("application/x-zstd-compressed-tar"),
            QStringLiteral("application/x-bzip2-compressed-tar"),
            QStringLiteral("application/x-xz-compressed-tar"),
        };
        // A name the database does not know resolves to an invalid type, and categoryOf skips
        // invalid ones.
        for (const QString& name : std::as_const(t.programs))
            t.programTypes.append(mimeDatabase().mimeTypeForName(name));
        return t;
    }();
    return tables;
}

// True when the type is, or descends from, any listed type; an empty list gives false.
bool inheritsAny(const QMimeType& type, const QStringList& names)
{
    for (const QString& name : names) {
        if (type.inherits(name))
            return true;
    }
    return false;
}

// The value as a decimal number; nullopt when it does not convert.
std::optional<qint64> toInt64(const QString& value)
{
    bool ok = false;
    // Example: "12" gives 12, while "1.5" and "" do not convert.
    const qint64 n = value.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// size compared with kib * 1024 without overflowing: -1, 0 or 1.
int compareWithKiB(qint64 size, qint64 kib)
{
    // kib * 1024 fits in qint64 only when kib lies in [kMin, kMax]. Outside that range the answer
    // is fixed without multiplying: above kMax every size is smaller, below kMin every size is
    // larger.
    constexpr qint64 kMax = std::numeric_limits<qint64>::max() / 1024;
    constexpr qint64 kMin = std::numeric_limits<qint64>::min() / 1024;
    if (kib > kMax)
        return -1;  // the limit lies beyond any size
    if (kib < kMin)
        return 1;
    // Example: size 2048 with kib 2 gives 0, and size 2049 gives 1.
    const qint64 limit = kib * 1024;
    return size < limit ? -1 : (size > limit ? 1 : 0);
}

}  // namespace

QString categoryKey(Category category)
{
    return keyOf(kCategoryKeys, int(category));
}

Category categoryFromKey(const QString& key)
{
    // Linear scan; the first exact match wins.
    for (const KeyPair& pair : kCategoryKeys) {
        if (key == QLatin1String(pair.key))
            return Category(pair.value);
    }
    return Category::Other;
}

Category categoryOf(const ItemFacts& item)
{
    // The flags come before the MIME type: a folder or a flagged program never reaches the type
    // tests.
    if (item.isDir)
        return Category::Folder;
    if (item.program)
        return Category::Program;
    const QMimeType type = mimeDatabase().mimeTypeForName(item.mimeName);
    // An unknown MIME name ends here as Other, before the executable flag at the end is ever
    // checked.
    if (!type.isValid())
        return Category::Other;
    // Image is found by inheritance or by name prefix, but audio and video only by prefix.
    if (type.inherits(QStringLiteral("image/*")) || item.mimeName.startsWith(QLatin1String("image/")))
        return Category::Image;
    if (item.mimeName.startsWith(QLatin1String("audio/")))
        return Category::Audio;
    if (item.mimeName.startsWith(QLatin1String("video/")))
        return Category::Video;
    // These tests come before the document list. A program type that also descends from a listed
    // text type would otherwise come out as a Document.
    const MimeTables& tables = mimeTables();
    for (const QMimeType& program : tables.programTypes) {
        if (program.isValid() && type == program)
            return Category::Program;
    }
    // A desktop entry is the launcher of a Linux desktop, wherever it lies
    // (its type is also text).
    if (type.inherits(QStringLiteral("application/x-desktop")))
        return Category::Program;
    // Documents come before archives, so a type that descends from both counts as a Document.
    if (inheritsAny(type, tables.documents))
        return Category::Document;
    if (inheritsAny(type, tables.archives))
        return Category::Archive;
    if (inheritsAny(type, tables.programs))
        return Category::Program;
    // Reached only for a valid type that matched none of the tests above.
    if (item.executable)
        return Category::Program;
    return Category::Other;
}

QString ruleKindKey(Rule::Kind kind)
{
    return keyOf(kRuleKeys, int(kind));
}

Rule::Kind ruleKindFromKey(const QString& key)
{
    for (const KeyPair& pair : kRuleKeys) {
        if (key == QLatin1String(pair.key))
            return Rule::Kind(pair.value);
    }
    return Rule::Everything;
}

bool Rule::matches(const ItemFacts& item, const QDateTime& now) const
{
    // A disabled rule never matches, whatever its kind.
    if (!enabled)
        return false;
    switch (kind) {
    case Category:
        // An unknown category key compares as Other, so such a rule matches items of category
        // Other.
        return categoryOf(item) == categoryFromKey(value);
    case Extension: {
        const QStringList entries = splitList(value);
        // Each entry is a copy, so the leading dot can be dropped. Example: "PNG; .tar.gz" matches
        // "a.png" and "x.TAR.GZ" but not a file named just "png".
        for (QString entry : entries) {
            if (entry.startsWith(QLatin1Char('.')))
                entry.remove(0, 1);
            if (item.name.endsWith(QLatin1Char('.') + entry, Qt::CaseInsensitive))
                return true;
        }
        return false;
    }
    case Wildcard: {
        const QStringList entries = splitList(value);
        for (const QString& entry : entries) {
            // The wildcard becomes an anchored pattern, so "*.txt" must cover the whole name. The
            // expression is built again for every entry on every call.
            const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(entry),
                                        QRegularExpression::CaseInsensitiveOption);
            if (re.match(item.name).hasMatch())
                return true;
        }
        return false;
    }
    case ModifiedWithinDays:
    case ModifiedOlderThanDays: {
        bool ok = false;
        const int days = value.toInt(&ok);
        // A value that is not a whole number, or an item without a valid time, matches neither
        // date kind.
        if (!ok || !item.modified.isValid())
            return false;
        const qint64 passed = item.modified.daysTo(now);
        // Example with value 7: a passed count of 7 matches within and not older; 8 matches older.
        // For the same value, a dated item matches exactly one of the two kinds.
        return kind == ModifiedWithinDays ? passed <= days : passed > days;
    }
    case SizeAboveKiB:
    case SizeBelowKiB: {
        const std::optional<qint64> kib = toInt64(value);
        // Folders never match a size rule, whatever their size field holds.
        if (!kib || item.isDir)
            return false;
        const int c = compareWithKiB(item.size, *kib);
        // Equal to the limit matches neither kind: a size of 1024 bytes with value 1 is neither
        // above nor below.
        return kind == SizeAboveKiB ? c > 0 : c < 0;
    }
    case TargetContains:
        // Every text contains the empty text, so an empty value is refused rather than matching
        // every target.
        return !value.isEmpty() && item.target.contains(value, Qt::CaseInsensitive);
    case Everything:
        return true;
    }
    // Reached only when kind holds a number outside the named kinds.
    return false;
}

QJsonObject Rule::toJson() const
{
    QJsonObject o;
    // The kind is written as its key, not its number, and fromJson reads it back through
    // ruleKindFromKey.
    o.insert(QStringLiteral("kind"), ruleKindKey(kind));
    o.insert(QStringLiteral("value"), value);
    o.insert(QStringLiteral("fence"), fence);
    o.insert(QStringLiteral("enabled"), enabled);
    return o;
}

Rule Rule::fromJson(const QJsonObject& object)
{
    Rule r;
    // Missing fields fall back: the kind to Everything, value and fence to empty, and enabled to
    // true.
    r.kind = ruleKindFromKey(object.value(QLatin1String("kind")).toString());
    r.value = object.value(QLatin1String("value")).toString();
    r.fence = object.value(QLatin1String("fence")).toString();
    r.enabled = object.value(QLatin1String("enabled")).toBool(true);
    return r;
}

QString matchRules(const QList<Rule>& rules, const ItemFacts& item, const QDateTime& now)
{
    // The rules are tried in list order and the first hit wins. A rule without a fence is skipped
    // even when it would match, so a later rule can still claim the item.
    for (const Rule& rule : rules) {
        if (rule.fence.isEmpty())
            continue;
        if (rule.matches(item, now))
            return rule.fence;
    }
    return QString();
}

}  // namespace qv
