/*
 * Looks up a text's translation in the binary gettext catalogues installed under the XDG data
 * folders. gettextTranslation builds the lookup key, then tries each language folder from
 * languageFolders against each data folder. It reads every catalogue it finds and hands the bytes
 * to translationInCatalogue. That function wraps the bytes in a Catalogue, which settles the byte
 * order from the magic word and bounds-checks every read, then scans the originals table in order
 * and returns the first form of the matching translation.
 */
#include "platform/gettext.h"

#include "platform/regularfile.h"

#include <QStandardPaths>
#include <QStringList>

namespace qv::platform {

namespace {

// The size cap passed to readRegularFile for each catalogue file.
constexpr qint64 kMaxCatalogue = 16 * 1024 * 1024;
// The magic word at offset 0; the constructor accepts it in either byte order, and the order that
// matches sets m_swapped.
constexpr quint32 kMagic = 0x950412de;
constexpr qsizetype kHeader = 28;

// The catalogue's bytes with its own byte order, every read bounds-checked.
class Catalogue {
public:
    // Keeps only a reference to `bytes`, so the array must outlive the Catalogue; in
    // translationInCatalogue it is the caller's argument.
    explicit Catalogue(const QByteArray& bytes) : m_bytes(bytes)
    {
        if (bytes.size() < kHeader)
            return;
        // Read little-endian first: bytes de 12 04 95 give 0x950412de unswapped, while 95 04 12 de
        // only match when read big-endian.
        const quint32 magic = word(0, false);
        if (magic == kMagic)
            m_swapped = false;
        else if (word(0, true) == kMagic)
            m_swapped = true;
        else
            return;
        // Only reached when one byte order matched; an invalid catalogue makes
        // translationInCatalogue return nothing.
        m_valid = true;
    }

    bool valid() const { return m_valid; }
    quint32 at(qsizetype offset) const { return word(offset, m_swapped); }

    // The string of the table at `table`, entry `i`: nothing when it lies
    // outside the catalogue.
    std::optional<QByteArray> string(quint32 table, quint32 i) const
    {
        // Each table entry is two words, length then offset, so entry i sits at table + 8·i; for
        // table 28 and i 2 the length is at 44 and the offset at 48. The 64-bit sums keep a large
        // table offset or index from wrapping.
        const quint64 entry = quint64(table) + quint64(i) * 8;
        if (entry + 8 > quint64(m_bytes.size()))
            return std::nullopt;
        const quint64 length = at(qsizetype(entry));
        const quint64 offset = at(qsizetype(entry + 4));
        // Both values are 32-bit, so their 64-bit sum cannot wrap past the size check.
        if (offset + length > quint64(m_bytes.size()))
            return std::nullopt;
        // fromRawData does not copy: the result points into m_bytes and is only usable while that
        // array lives.
        return QByteArray::fromRawData(m_bytes.constData() + offset, qsizetype(length));
    }

private:
    // Little-endian when `swapped` is false, big-endian when true; a read that would run past
    // either end of the array gives 0 instead.
    quint32 word(qsizetype offset, bool swapped) const
    {
        if (offset < 0 || offset + 4 > m_bytes.size())
            return 0;
        const auto* p = reinterpret_cast<const uchar*>(m_bytes.constData() + offset);
        return swapped ? (quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]))
                       : (quint32(p[3]) << 24 | quint32(p[2]) << 16 | quint32(p[1]) << 8 | quint32(p[0]));
    }

    const QByteArray& m_bytes;
    bool m_swapped = false;
    bool m_valid = false;
};

// The folders a catalogue of `locale` may be under, most specific first.
QStringList languageFolders(const QLocale& locale)
{
    QStringList names;
    const QString name = locale.name();  // "pt_BR"
    if (!name.isEmpty() && name != QLatin1String("C"))
        names << name;
    // The part before the first underscore: "pt_BR" gives "pt", so the list is ["pt_BR", "pt"]. A
    // name without an underscore gives itself, which contains() keeps from being listed twice, and
    // "C" yields no folders at all.
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    if (!language.isEmpty() && language != QLatin1String("C") && !names.contains(language))
        names << language;
    return names;
}

}  // namespace

std::optional<QString> translationInCatalogue(const QByteArray& catalogue, const QByteArray& key)
{
    const Catalogue c(catalogue);
    if (!c.valid() || key.isEmpty())
        return std::nullopt;
    // Header words: entry count at 8, originals table offset at 12, translations table offset at
    // 16.
    const quint32 count = c.at(8);
    const quint32 originals = c.at(12);
    const quint32 translations = c.at(16);
    // Every entry takes 8 bytes in each table: more entries than the file
    // holds is a lie.
    if (quint64(count) * 8 > quint64(catalogue.size()))
        return std::nullopt;
    // Linear scan in which the first matching original wins; an entry lying outside the bytes ends
    // the search with nothing rather than being skipped.
    for (quint32 i = 0; i < count; ++i) {
        const std::optional<QByteArray> original = c.string(originals, i);
        if (!original)
            return std::nullopt;
        // An entry with plural forms holds its plural after a NUL byte.
        const qsizetype nul = original->indexOf('\0');
        // Only the singular part is compared, so a key "file" matches an original "file\0files".
        if ((nul < 0 ? *original : original->left(nul)) != key)
            continue;
        const std::optional<QByteArray> translated = c.string(translations, i);
        if (!translated)
            return std::nullopt;
        // The translation's plural forms are separated by NUL; only the first is returned.
        const qsizetype end = translated->indexOf('\0');
        const QByteArray first = end < 0 ? *translated : translated->left(end);
        // An empty translation counts as untranslated, so the caller falls back to its own text.
        if (first.isEmpty())
            return std::nullopt;
        return QString::fromUtf8(first);
    }
    return std::nullopt;
}

std::optional<QString> gettextTranslation(const QString& domain, const QString& context, const QString& text,
                                          const QLocale& locale)
{
    // A domain containing '/' would reach outside LC_MESSAGES in the path built below, so it is
    // refused.
    if (domain.isEmpty() || text.isEmpty() || domain.contains(QLatin1Char('/')))
        return std::nullopt;
    QByteArray key = text.toUtf8();
    // Context "menu" with text "Open" gives the key "menu\x04Open", the form the catalogue's
    // originals hold.
    if (!context.isEmpty())
        key = context.toUtf8() + '\x04' + key;
    // Language is the outer loop: a "pt_BR" catalogue in any data folder beats a "pt" one in the
    // first folder.
    const QStringList dataDirs = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString& language : languageFolders(locale)) {
        for (const QString& dir : dataDirs) {
            const QString path = dir + QStringLiteral("/locale/") + language + QStringLiteral("/LC_MESSAGES/") + domain
                                 + QStringLiteral(".mo");
            if (!isRegularFile(path))
                continue;
            const std::optional<QByteArray> bytes = readRegularFile(path, kMaxCatalogue);
            // A missing, unreadable or oversized file, like one without the key, just moves on to
            // the next candidate.
            if (!bytes)
                continue;
            if (std::optional<QString> found = translationInCatalogue(*bytes, key))
                return found;
        }
    }
    return std::nullopt;
}

}  // namespace qv::platform
