// The one reader of key-file text: desktop entries (".desktop" files),
// the XDG association lists ("mimeapps.list", "mimeinfo.cache") and the
// configuration files of desktop shells.
//
// API: KeyFile::fromText(), KeyFile::load(), value(), groups().
// Real facilities, no state file. One size and line limit for all.
//
// The format as the desktop-entry standard gives it: a line is trimmed of
// white space; empty lines and lines starting with "#" are comments; a line
// starting with "[" opens a group, named by the text between the brackets;
// any other line holding "=" after its first character is an entry, key
// before the first "=", value after it. Entries before the first group are
// not part of any group and are dropped. Values are kept as written (no
// escape sequences are decoded).
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace qv::platform {

class KeyFile {
public:
    // Anything bigger is not a key file this program reads.
    static constexpr qint64 kMaxBytes = 4 * 1024 * 1024;
    static constexpr int kMaxLines = 100000;

    struct Entry {
        QString key;    // as written before the first "=" (blanks kept)
        QString value;  // as written after it
    };
    struct Group {
        // The text between the brackets of "[name]"; a header without its
        // closing bracket keeps the whole line, so it matches no real name.
        QString name;
        QList<Entry> entries;
    };

    // Reads text as UTF-8 lines split at line feeds; lines beyond the limits
    // are not read.
    static KeyFile fromText(const QString& text);
    // Reads a regular file of at most kMaxBytes; nothing for anything else.
    static std::optional<KeyFile> load(const QString& path, QString* error = nullptr);

    // The groups in file order; a name used twice gives two groups.
    const QList<Group>& groups() const { return m_groups; }

    // The value of the first entry `key` in a group named `group`, blanks
    // around "=" ignored (as the format says); a null string when absent.
    QString value(const QString& group, const QString& key) const;

private:
    QList<Group> m_groups;
};

}  // namespace qv::platform
