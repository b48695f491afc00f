#include "desktop/nametypes.h"

#include "platform/regularfile.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QStandardPaths>

#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace qv {

namespace {

// A pattern file bigger than this is not read: the names are asked afresh.
constexpr qint64 kMaxGlobsBytes = 16 * 1024 * 1024;
// Endings kept at most; past it the table starts again.
constexpr size_t kMaxKept = 4096;
// As often as the database itself looks for changed files.
constexpr qint64 kRecheckMs = 5000;
// Answers are kept only once the database has surely seen the files as
// they are now: it looks again at most this long after a change, and never
// sooner than its own check allows.
constexpr qint64 kSettleMs = kRecheckMs + 1000;

bool isWildcard(QChar c)
{
    return c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('[');
}

// A regular expression that matches every name the glob matches, and maybe
// more: a bracket (or a '[' without its ']') is any one character.
QString looseExpression(const QString& glob)
{
    QString rx;
    for (qsizetype i = 0; i < glob.size(); ++i) {
        const QChar c = glob.at(i);
        if (c == QLatin1Char('*')) {
            rx += QLatin1String(".*");
        } else if (c == QLatin1Char('?')) {
            rx += QLatin1Char('.');
        } else if (c == QLatin1Char('[')) {
            qsizetype j = i + 1;
            if (j < glob.size() && (glob.at(j) == QLatin1Char('!') || glob.at(j) == QLatin1Char('^')))
                ++j;
            if (j < glob.size() && glob.at(j) == QLatin1Char(']'))
                ++j;  // a ']' first is one of the set
            const qsizetype close = glob.indexOf(QLatin1Char(']'), j);
            if (close >= 0)
                i = close;
            rx += QLatin1Char('.');
        } else {
            rx += QRegularExpression::escape(QString(c));
        }
    }
    return rx;
}

// What the patterns of the shared MIME database say about names, read from
// the same folders as the database reads (its "globs2" files, written beside
// the "mime.cache" files it reads by the same tool).
struct Patterns {
    bool usable = false;
    std::set<std::string, std::less<>> literals;  // whole names, lower case
    std::set<std::string, std::less<>> endings;   // of "*ending", lower case
    std::unordered_set<std::string_view> endingViews;  // into `endings`
    size_t longestEnding = 0;
    QRegularExpression others;  // the rest, loosened; case ignored
    QStringList dirs;                        // where the database looks
    QList<QPair<QString, QDateTime>> files;  // read or looked at, with their times
    qint64 newestMs = 0;                     // the latest of those times
};

bool addGlobs(const QByteArray& text, Patterns* p, QStringList* others)
{
    for (const QByteArray& raw : text.split('\n')) {
        if (raw.isEmpty() || raw.startsWith('#'))
            continue;
        // weight:type:pattern[:flags]
        const QList<QByteArray> fields = raw.split(':');
        if (fields.size() < 3)
            return false;
        // A pattern holding ':' would be cut; take both readings.
        QStringList globs{QString::fromUtf8(fields.at(2)).toLower()};
        if (fields.size() > 4)
            globs << QString::fromUtf8(fields.mid(2).join(':')).toLower();
        for (const QString& glob : std::as_const(globs)) {
            const qsizetype wild = std::find_if(glob.cbegin(), glob.cend(), isWildcard) - glob.cbegin();
            if (wild == glob.size()) {
                p->literals.insert(glob.toStdString());
            } else if (wild == 0 && glob.at(0) == QLatin1Char('*')
                       && std::none_of(glob.cbegin() + 1, glob.cend(), isWildcard)) {
                const std::string ending = glob.mid(1).toStdString();
                p->longestEnding = std::max(p->longestEnding, ending.size());
                p->endings.insert(ending);
            } else {
                others->append(looseExpression(glob));
            }
        }
    }
    return true;
}

QStringList mimeDirs()
{
    return QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("mime"),
                                     QStandardPaths::LocateDirectory);
}

// The folders the database reads, and whether each one's patterns are all
// in its "globs2": where the database would read its package files or its
// built-in copy instead, nothing is kept.
Patterns readPatterns()
{
    Patterns p;
    if (qEnvironmentVariableIsSet("QT_NO_MIME_CACHE"))
        return p;
    p.dirs = mimeDirs();
    bool fullSet = false;
    QStringList others;
    for (const QString& dir : std::as_const(p.dirs)) {
        const QString globs = dir + QStringLiteral("/globs2");
        // Looked at again as the database does, by its cache's time (none
        // while it is missing): a cache made later is seen.
        const QFileInfo cacheFile(dir + QStringLiteral("/mime.cache"));
        const bool cache = cacheFile.exists();
        p.files.append({cacheFile.filePath(), cacheFile.lastModified()});
        if (cache)
            p.newestMs = std::max(p.newestMs, cacheFile.lastModified().toMSecsSinceEpoch());
        const bool packages = QFileInfo(dir + QStringLiteral("/packages")).isDir();
        if (packages && !cache)
            return p;
        if (!cache)
            continue;
        const std::optional<QByteArray> text = platform::readRegularFile(globs, kMaxGlobsBytes);
        if (!text || !addGlobs(*text, &p, &others))
            return p;
        p.files.append({globs, QFileInfo(globs).lastModified()});
        fullSet |= QFileInfo::exists(dir + QStringLiteral("/packages/freedesktop.org.xml"));
    }
    if (!fullSet)
        return p;
    p.others.setPattern(others.isEmpty() ? QStringLiteral("(?!)")
                                         : QStringLiteral("^(?:") + others.join(QLatin1Char('|')) + QStringLiteral(")$"));
    p.others.setPatternOptions(QRegularExpression::CaseInsensitiveOption);
    for (const std::string& ending : p.endings)
        p.endingViews.insert(ending);
    p.usable = p.others.isValid();
    return p;
}

bool changed(const Patterns& p)
{
    // A folder made since, such as the user's own on a first new type.
    if (mimeDirs() != p.dirs)
        return true;
    for (const auto& [path, time] : p.files) {
        if (QFileInfo(path).lastModified() != time)
            return true;
    }
    return false;
}

struct Kept {
    std::mutex mutex;
    bool read = false;
    quint64 generation = 0;  // of the patterns
    Patterns patterns;
    QElapsedTimer checked;
    qint64 keepFromMs = 0;  // no answer is kept before this time
    std::unordered_map<std::string, QList<QMimeType>> byEnding;
};

const QMimeDatabase& database()
{
    static const QMimeDatabase db;
    return db;
}

// The key of an ASCII name whose answer rests on its ending alone; nothing
// for any other.
std::optional<std::string> endingKey(const Patterns& p, const QString& name)
{
    std::string lower(size_t(name.size()), '\0');
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        // A "/" makes the database look at the last part only, or answer
        // "folder" for a name that ends with it.
        if (c >= 0x80 || c == 0 || c == '/')
            return std::nullopt;
        lower[size_t(i)] = char(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    }
    if (p.literals.count(std::string_view(lower)) || p.others.match(name).hasMatch())
        return std::nullopt;
    // A name that is an ending itself ("~", ".txt"): whether the star may
    // stand for nothing, the database decides by the name's length (and
    // not the same way in every version). Only it can say.
    if (p.endingViews.count(std::string_view(lower)))
        return std::nullopt;
    // The star stands for one character at least: "1.txt" does not end
    // like "*1.txt", nor ".txt" like "*.txt".
    const size_t longest = lower.empty() ? 0 : std::min(p.longestEnding, lower.size() - 1);
    for (size_t length = longest; length > 0; --length) {
        if (p.endingViews.count(std::string_view(lower).substr(lower.size() - length)))
            return name.right(qsizetype(length)).toStdString();
    }
    return std::string();
}

}  // namespace

QList<QMimeType> mimeTypesForName(const QString& fileName)
{
    static Kept kept;
    std::optional<std::string> key;
    quint64 generation = 0;
    {
        const std::lock_guard<std::mutex> lock(kept.mutex);
        const bool first = !kept.read;
        bool reread = first;
        if (reread || kept.checked.elapsed() > kRecheckMs) {
            reread = reread || changed(kept.patterns);
            kept.checked.start();
        }
        if (reread) {
            kept.patterns = readPatterns();
            kept.byEnding.clear();
            kept.read = true;
            ++kept.generation;
            // The database may still hold the files as they were before the
            // change (it looks every few seconds): its answers are passed on
            // but not kept until it has surely looked again. On the first
            // reading the change is the files' own time, when it is past.
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            kept.keepFromMs = (first ? std::min(kept.patterns.newestMs, now) : now) + kSettleMs;
        }
        generation = kept.generation;
        // Until then nothing was kept, and nothing asked now may be.
        const bool settled = QDateTime::currentMSecsSinceEpoch() >= kept.keepFromMs;
        if (kept.patterns.usable && settled) {
            key = endingKey(kept.patterns, fileName);
            if (key) {
                const auto it = kept.byEnding.find(*key);
                if (it != kept.byEnding.end())
                    return it->second;
            }
        }
    }
    const QList<QMimeType> types = database().mimeTypesForFileName(fileName);
    if (key) {
        const std::lock_guard<std::mutex> lock(kept.mutex);
        // Patterns read anew since make the key stale.
        if (generation != kept.generation)
            return types;
        if (kept.byEnding.size() >= kMaxKept)
            kept.byEnding.clear();
        kept.byEnding.emplace(*key, types);
    }
    return types;
}

}  // namespace qv
