#include "platform/appchoice.h"

#include "platform/base/launch.h"
#include "platform/filenames.h"
#include "platform/fileurls.h"
#include "platform/keyfile.h"
#include "platform/mimeapps.h"
#include "platform/logging.h"
#include "platform/regularfile.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMimeDatabase>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <functional>
#include <mutex>

namespace qv::platform {

namespace {

// Enough for any real system; a folder beyond it is read no further.
constexpr int kMaxEntries = 20000;
constexpr int kMaxArguments = 1000;
// A desktop entry bigger than this is no launcher's: its name is not read.
constexpr qint64 kMaxEntryBytes = 1024 * 1024;
// A name longer than this is cut: it is a label, not a text.
constexpr qsizetype kMaxNameLength = 255;
const QString kMainGroup = QStringLiteral("Desktop Entry");

// The key file's escapes in a value: "\s", "\n", "\t", "\r", "\\".
QString unescaped(const QString& value);

// A value of the main group in the interface language where there is one.
QString localized(const KeyFile& file, const QString& key)
{
    const QString locale = QLocale().name();  // "fr_FR"
    for (const QString& tag : {locale, locale.section(QLatin1Char('_'), 0, 0)}) {
        const QString value = file.value(kMainGroup, key + QLatin1Char('[') + tag + QLatin1Char(']'));
        if (!value.isEmpty())
            return value;
    }
    return file.value(kMainGroup, key);
}

bool isTrue(const QString& value)
{
    return value.trimmed() == QLatin1String("true");
}

// What one entry file says, as long as it stays as it was read.
struct ReadEntry {
    QDateTime modified;
    QDateTime changed;
    qint64 size = -1;
    bool application = false;  // of the type "Application", and not hidden
    bool shown = false;        // in menus, on this desktop
    InstalledApp app;          // all but the id
    QString tryExec;
    QStringList types;
};

bool sameFile(const ReadEntry& entry, const QFileInfo& info)
{
    return entry.size == info.size() && entry.modified == info.lastModified()
        && entry.changed == info.metadataChangeTime();
}

// Whether an entry's "OnlyShowIn" and "NotShowIn" let it show on the
// running desktop.
bool showsHere(const KeyFile& file)
{
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const auto named = [&desktops](const QString& value) {
        for (const QString& d : mimeapps::ids(value)) {
            if (desktops.contains(d, Qt::CaseInsensitive))
                return true;
        }
        return false;
    };
    const QString only = file.value(kMainGroup, QStringLiteral("OnlyShowIn"));
    if (!only.trimmed().isEmpty() && !named(only))
        return false;
    return !named(file.value(kMainGroup, QStringLiteral("NotShowIn")));
}

ReadEntry readEntry(const QString& path, const QFileInfo& info)
{
    ReadEntry entry;
    entry.modified = info.lastModified();
    entry.changed = info.metadataChangeTime();
    entry.size = info.size();
    entry.app.file = path;
    const std::optional<KeyFile> file = KeyFile::load(path);
    if (!file)
        return entry;
    // A hidden entry counts as deleted, and hides the later ones too.
    if (file->value(kMainGroup, QStringLiteral("Type")).trimmed() != QLatin1String("Application")
        || isTrue(file->value(kMainGroup, QStringLiteral("Hidden"))))
        return entry;
    entry.application = true;
    entry.shown = !isTrue(file->value(kMainGroup, QStringLiteral("NoDisplay"))) && showsHere(*file);
    entry.app.name = localized(*file, QStringLiteral("Name"));
    entry.app.icon = file->value(kMainGroup, QStringLiteral("Icon")).trimmed();
    entry.app.exec = file->value(kMainGroup, QStringLiteral("Exec"));
    entry.app.terminal = isTrue(file->value(kMainGroup, QStringLiteral("Terminal")));
    entry.tryExec = file->value(kMainGroup, QStringLiteral("TryExec")).trimmed();
    entry.types = mimeapps::ids(file->value(kMainGroup, QStringLiteral("MimeType")));
    return entry;
}

// The entries and the programs on the search path, as last read: an entry
// is read again only when its file changed, a program looked for again
// only when the search path or one of its folders changed.
struct Catalogue {
    std::mutex mutex;
    QHash<QString, ReadEntry> entries;  // by path
    QString searchStamp;
    QHash<QString, QString> programs;  // a name on the search path -> its file
};

Catalogue& catalogue()
{
    static Catalogue c;
    return c;
}

// The search path and the times of its folders: a program installed or
// removed changes its folder's time.
QString searchStamp()
{
    const QString path = qEnvironmentVariable("PATH");
    QString stamp = path;
    for (const QString& dir : path.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QFileInfo info(dir);
        stamp += QLatin1Char('\n') + QString::number(info.lastModified().toMSecsSinceEpoch())
            + QLatin1Char(' ') + QString::number(info.metadataChangeTime().toMSecsSinceEpoch());
    }
    return stamp;
}

// Looks a program up through the catalogue (its mutex held); a path is
// looked at every time.
QString findProgram(Catalogue& c, const QString& program)
{
    if (program.isEmpty() || program.contains(QLatin1Char('/')))
        return QStandardPaths::findExecutable(program);
    const auto it = c.programs.constFind(program);
    if (it != c.programs.cend())
        return it.value();
    const QString found = QStandardPaths::findExecutable(program);
    c.programs.insert(program, found);
    return found;
}

// Every application entry of the applications folders, by desktop-file id;
// an id found in an earlier folder hides the later ones.
struct Entry {
    InstalledApp app;
    QStringList types;  // only for entries that can run
    bool runnable = false;
    bool shown = false;
};
QHash<QString, Entry> installedEntries()
{
    Catalogue& c = catalogue();
    const std::lock_guard<std::mutex> lock(c.mutex);
    const QString stamp = searchStamp();
    if (stamp != c.searchStamp) {
        c.searchStamp = stamp;
        c.programs.clear();
    }
    QHash<QString, Entry> entries;
    QHash<QString, ReadEntry> seenEntries;
    int seen = 0;
    const bool haveTerminal = !findProgram(c, QStringLiteral("x-terminal-emulator")).isEmpty();
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString dir = data + QStringLiteral("/applications");
        QDirIterator it(dir, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext() && seen < kMaxEntries) {
            const QString path = it.next();
            ++seen;
            // Folders below give the id its parts: "kde/a.desktop" is "kde-a.desktop".
            QString id = QDir(dir).relativeFilePath(path);
            id.replace(QLatin1Char('/'), QLatin1Char('-'));
            if (entries.contains(id))
                continue;
            const QFileInfo info = it.fileInfo();
            auto known = c.entries.constFind(path);
            ReadEntry read = known != c.entries.cend() && sameFile(*known, info) ? *known : readEntry(path, info);
            seenEntries.insert(path, read);
            Entry entry;
            entry.app = read.app;
            entry.app.id = id;
            if (read.application) {
                const QStringList command = commandFor(entry.app, QStringLiteral("/x"));
                // Without a terminal such a program would start unseen.
                entry.runnable = (read.tryExec.isEmpty() || !findProgram(c, read.tryExec).isEmpty())
                    && !command.isEmpty() && !findProgram(c, command.constFirst()).isEmpty()
                    && (!entry.app.terminal || haveTerminal) && !entry.app.name.isEmpty();
                entry.shown = read.shown;
                if (entry.runnable)
                    entry.types = read.types;
            } else {
                entry.app.name.clear();
            }
            entries.insert(id, entry);
        }
    }
    c.entries = std::move(seenEntries);
    return entries;
}

QString unescaped(const QString& value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case '\\': out += QLatin1Char('\\'); break;
        default: out += c; out += next; break;
        }
    }
    return out;
}

// The words of an Exec line as the desktop-entry rules quote them; each
// with whether it was quoted. Empty for an unclosed quote.
struct Word {
    QString text;
    bool quoted = false;
};
QList<Word> execWords(const QString& exec)
{
    const QString line = unescaped(exec);
    QList<Word> words;
    Word word;
    bool inWord = false;
    bool inQuote = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (inQuote) {
            if (c == QLatin1Char('"')) {
                inQuote = false;
            } else if (c == QLatin1Char('\\') && i + 1 < line.size()
                       && QStringLiteral("\"`$\\").contains(line.at(i + 1))) {
                word.text += line.at(++i);
            } else {
                word.text += c;
            }
            continue;
        }
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')) {
            if (inWord)
                words << word;
            word = Word();
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == QLatin1Char('"')) {
            inQuote = true;
            word.quoted = true;
        } else {
            word.text += c;
        }
        if (words.size() > kMaxArguments)
            return {};
    }
    if (inQuote)
        return {};
    if (inWord)
        words << word;
    return words;
}

bool byName(const InstalledApp& a, const InstalledApp& b)
{
    const int order = QString::localeAwareCompare(a.name, b.name);
    return order != 0 ? order < 0 : a.id < b.id;
}

}  // namespace

QStringList commandFor(const InstalledApp& app, const QString& path)
{
    const QList<Word> words = execWords(app.exec);
    if (words.isEmpty())
        return {};
    const QString address = QString::fromLatin1(fileUri(path));
    QStringList args;
    bool fileGiven = false;
    for (const Word& word : words) {
        if (word.quoted) {
            // Field codes are not read inside quotes.
            args << word.text;
            continue;
        }
        const QString& w = word.text;
        if (w == QLatin1String("%f") || w == QLatin1String("%F")) {
            args << path;
            fileGiven = true;
        } else if (w == QLatin1String("%u") || w == QLatin1String("%U")) {
            args << address;
            fileGiven = true;
        } else if (w == QLatin1String("%i")) {
            if (!app.icon.isEmpty())
                args << QStringLiteral("--icon") << app.icon;
        } else if (w == QLatin1String("%c")) {
            args << app.name;
        } else if (w == QLatin1String("%k")) {
            args << app.file;
        } else if (w.contains(QLatin1Char('%'))) {
            // Codes inside a word: each replaced in place, the rest dropped.
            QString out;
            for (qsizetype i = 0; i < w.size(); ++i) {
                if (w.at(i) != QLatin1Char('%') || i + 1 == w.size()) {
                    out += w.at(i);
                    continue;
                }
                const QChar code = w.at(++i);
                if (code == QLatin1Char('%')) {
                    out += code;
                } else if (code == QLatin1Char('f') || code == QLatin1Char('F')) {
                    out += path;
                    fileGiven = true;
                } else if (code == QLatin1Char('u') || code == QLatin1Char('U')) {
                    out += address;
                    fileGiven = true;
                }
            }
            if (!out.isEmpty())
                args << out;
        } else {
            args << w;
        }
    }
    if (args.isEmpty() || args.constFirst().isEmpty())
        return {};
    if (!fileGiven)
        args << path;
    return args;
}

QList<InstalledApp> applicationsFor(const QString& path, QString* mimeType)
{
    static const QMimeDatabase db;
    const QMimeType type = db.mimeTypeForFile(path);
    if (mimeType)
        *mimeType = type.name();
    // The type, its aliases, then the types it derives from.
    QStringList chain;
    for (const QString& name : QStringList{type.name()} + type.allAncestors()) {
        const QMimeType t = db.mimeTypeForName(name);
        if (t.isValid())
            chain << t.name() << t.aliases();
    }
    chain.removeDuplicates();

    const QHash<QString, Entry> entries = installedEntries();
    const auto usable = [&entries](const QString& id) {
        const auto it = entries.constFind(id);
        return it != entries.cend() && it->runnable;
    };
    const QList<KeyFile> lists = mimeapps::lists();
    QSet<QString> removed;
    QStringList defaults;
    QStringList added;
    for (const KeyFile& list : std::as_const(lists)) {
        for (const QString& name : std::as_const(chain)) {
            for (const QString& id : mimeapps::ids(list.value(QStringLiteral("Removed Associations"), name)))
                removed.insert(id);
        }
    }
    for (const QString& name : std::as_const(chain)) {
        for (const KeyFile& list : std::as_const(lists)) {
            defaults += mimeapps::ids(list.value(QStringLiteral("Default Applications"), name));
            added += mimeapps::ids(list.value(QStringLiteral("Added Associations"), name));
        }
    }

    QStringList ids;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        for (const QString& t : it->types) {
            if (chain.contains(t)) {
                ids << it.key();
                break;
            }
        }
    }
    for (const QString& id : std::as_const(added)) {
        if (usable(id) && !ids.contains(id))
            ids << id;
    }
    ids.erase(std::remove_if(ids.begin(), ids.end(), [&removed](const QString& id) { return removed.contains(id); }),
              ids.end());

    QString first;
    for (const QString& id : defaults + added) {
        if (usable(id) && ids.contains(id)) {
            first = id;
            break;
        }
    }
    QList<InstalledApp> apps;
    for (const QString& id : std::as_const(ids))
        apps << entries.value(id).app;
    std::sort(apps.begin(), apps.end(), [&first](const InstalledApp& a, const InstalledApp& b) {
        if ((a.id == first) != (b.id == first))
            return a.id == first;
        return byName(a, b);
    });
    return apps;
}

QList<InstalledApp> allApplications()
{
    const QHash<QString, Entry> entries = installedEntries();
    QList<InstalledApp> apps;
    for (const Entry& entry : entries) {
        if (entry.runnable && entry.shown)
            apps << entry.app;
    }
    std::sort(apps.begin(), apps.end(), byName);
    return apps;
}

bool runApplication(const InstalledApp& app, const QString& path, QString* error)
{
    QStringList words = commandFor(app, path);
    const QString program = words.isEmpty() ? QString() : QStandardPaths::findExecutable(words.constFirst());
    if (program.isEmpty()) {
        if (error)
            *error = app.file;
        qCWarning(lcPlatform, "No program to run for %s", qPrintable(app.file));
        return false;
    }
    words.first() = program;
    if (app.terminal) {
        const QString terminal = QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator"));
        if (terminal.isEmpty()) {
            if (error)
                *error = app.file;
            return false;
        }
        words = QStringList{terminal, QStringLiteral("-e")} + words;
    }
    // The name's exact bytes, also for one that is not UTF-8.
    std::vector<std::string> argv;
    for (const QString& word : std::as_const(words))
        argv.push_back(nativePath(word));
    std::string reason;
    if (startDetached(argv, nativePath(QFileInfo(path).absolutePath()), &reason))
        return true;
    if (error)
        *error = program;
    qCWarning(lcPlatform, "Could not start %s: %s", qPrintable(program), reason.c_str());
    return false;
}

namespace {

// `text` (a "mimeapps.list") with the entry of `mimeType` in `group` made
// by `value` from its old value (null when there is none); every other
// line kept as it was.
QString withListEntry(const QString& text, const QString& group, const QString& mimeType,
                      const std::function<QString(const QString&)>& value)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    qsizetype groupAt = -1;
    qsizetype lastEntry = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString trimmed = lines.at(i).trimmed();
        if (trimmed.startsWith(QLatin1Char('['))) {
            if (groupAt >= 0)
                break;  // the group ended
            if (trimmed == QLatin1Char('[') + group + QLatin1Char(']'))
                groupAt = lastEntry = i;
            continue;
        }
        if (groupAt < 0 || trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        lastEntry = i;
        if (trimmed.section(QLatin1Char('='), 0, 0).trimmed() == mimeType) {
            lines[i] = mimeType + QLatin1Char('=') + value(trimmed.section(QLatin1Char('='), 1));
            return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
        }
    }
    const QString line = mimeType + QLatin1Char('=') + value(QString());
    if (groupAt >= 0) {
        lines.insert(lastEntry + 1, line);
    } else {
        if (!lines.isEmpty() && !lines.constLast().trimmed().isEmpty())
            lines << QString();
        lines << QLatin1Char('[') + group + QLatin1Char(']') << line;
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace

QString withDefaultApplication(const QString& text, const QString& mimeType, const QString& id)
{
    return withListEntry(text, QStringLiteral("Default Applications"), mimeType,
                         [&id](const QString&) { return id + QLatin1Char(';'); });
}

QString withAddedApplication(const QString& text, const QString& mimeType, const QString& id)
{
    return withListEntry(text, QStringLiteral("Added Associations"), mimeType, [&id](const QString& old) {
        QStringList ids = mimeapps::ids(old);
        ids.removeAll(id);
        ids.prepend(id);
        return ids.join(QLatin1Char(';')) + QLatin1Char(';');
    });
}

QString userMimeappsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/mimeapps.list");
}

QStringList defaultListsFor(const QString& mimeType)
{
    QStringList paths;
    for (const QString& path : mimeapps::userDesktopListPaths()) {
        const std::optional<KeyFile> list = KeyFile::load(path);
        if (list && !list->value(QStringLiteral("Default Applications"), mimeType).isNull())
            paths << path;
    }
    return paths << userMimeappsPath();
}

QString entryName(const QString& path)
{
    const std::optional<QByteArray> text = readRegularFile(path, kMaxEntryBytes);
    if (!text)
        return QString();
    const KeyFile file = KeyFile::fromText(QString::fromUtf8(*text));
    // One line of text: the escapes read, control characters as blanks.
    QString name = unescaped(localized(file, QStringLiteral("Name")));
    for (QChar& c : name) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    name = name.simplified();
    if (name.size() > kMaxNameLength)
        name = name.left(kMaxNameLength - (name.at(kMaxNameLength - 1).isHighSurrogate() ? 1 : 0));
    return name;
}

}  // namespace qv::platform
