#include "platform/appchoice.h"

#include "platform/base/process.h"
#include "platform/filenames.h"
#include "platform/fileurls.h"
#include "platform/keyfile.h"
#include "platform/mimeapps.h"
#include "platform/logging.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMimeDatabase>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>

namespace qv::platform {

namespace {

// Enough for any real system; a folder beyond it is read no further.
constexpr int kMaxEntries = 20000;
constexpr int kMaxArguments = 1000;

QString terminalEmulator()
{
    return QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator"));
}

// A value of the main group in the interface language where there is one.
QString localized(const KeyFile& file, const QString& key)
{
    const QString group = QStringLiteral("Desktop Entry");
    const QString locale = QLocale().name();  // "fr_FR"
    for (const QString& tag : {locale, locale.section(QLatin1Char('_'), 0, 0)}) {
        const QString value = file.value(group, key + QLatin1Char('[') + tag + QLatin1Char(']'));
        if (!value.isEmpty())
            return value;
    }
    return file.value(group, key);
}

bool isTrue(const QString& value)
{
    return value.trimmed() == QLatin1String("true");
}

// Every application entry of the applications folders, by desktop-file id;
// an id found in an earlier folder hides the later ones.
struct Entry {
    InstalledApp app;
    QStringList types;
};
QHash<QString, Entry> installedEntries()
{
    QHash<QString, Entry> entries;
    int seen = 0;
    const bool haveTerminal = !terminalEmulator().isEmpty();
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
            const std::optional<KeyFile> file = KeyFile::load(path);
            if (!file)
                continue;
            const QString group = QStringLiteral("Desktop Entry");
            Entry entry;
            entry.app.id = id;
            entry.app.file = path;
            // A hidden entry counts as deleted, and hides the later ones too.
            if (file->value(group, QStringLiteral("Type")).trimmed() != QLatin1String("Application")
                || isTrue(file->value(group, QStringLiteral("Hidden")))) {
                entries.insert(id, entry);
                continue;
            }
            entry.app.name = localized(*file, QStringLiteral("Name"));
            entry.app.icon = file->value(group, QStringLiteral("Icon")).trimmed();
            entry.app.exec = file->value(group, QStringLiteral("Exec"));
            entry.app.terminal = isTrue(file->value(group, QStringLiteral("Terminal")));
            const QString tryExec = file->value(group, QStringLiteral("TryExec")).trimmed();
            const QStringList command = commandFor(entry.app, QStringLiteral("/x"));
            // Without a terminal such a program would start unseen.
            const bool runnable = (tryExec.isEmpty() || !QStandardPaths::findExecutable(tryExec).isEmpty())
                && !command.isEmpty() && !QStandardPaths::findExecutable(command.constFirst()).isEmpty()
                && (!entry.app.terminal || haveTerminal);
            if (runnable && !entry.app.name.isEmpty())
                entry.types = mimeapps::ids(file->value(group, QStringLiteral("MimeType")));
            entries.insert(id, entry);
        }
    }
    return entries;
}

// The key file's escapes in a value: "\s", "\n", "\t", "\r", "\\".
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
        return it != entries.cend() && !it->app.name.isEmpty();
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
        const int byName = QString::localeAwareCompare(a.name, b.name);
        return byName != 0 ? byName < 0 : a.id < b.id;
    });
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
        const QString terminal = terminalEmulator();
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

QString withDefaultApplication(const QString& text, const QString& mimeType, const QString& id)
{
    const QString group = QStringLiteral("Default Applications");
    const QString line = mimeType + QLatin1Char('=') + id + QLatin1Char(';');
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
            lines[i] = line;
            return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
        }
    }
    if (groupAt >= 0) {
        lines.insert(lastEntry + 1, line);
    } else {
        if (!lines.isEmpty() && !lines.constLast().trimmed().isEmpty())
            lines << QString();
        lines << QLatin1Char('[') + group + QLatin1Char(']') << line;
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString userMimeappsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/mimeapps.list");
}

}  // namespace qv::platform
