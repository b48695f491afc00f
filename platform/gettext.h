// The desktop's own translations: the GNU gettext catalogues (".mo") that
// its programs install, for texts of the desktop that the program shows
// (the names of its key bindings).
//
// API: gettextTranslation, translationInCatalogue.
// Real: `<data dir>/locale/<language>/LC_MESSAGES/<domain>.mo` under the
// XDG data folders, read as regular files of at most 16 MiB. No state file.
#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <optional>

namespace qv::platform {

// `text` (with its `context`, which may be empty) in the catalogue of
// `domain` for `locale`'s language, its country's variant first ("pt_BR",
// then "pt"); nothing when no catalogue has it.
std::optional<QString> gettextTranslation(const QString& domain, const QString& context, const QString& text,
                                          const QLocale& locale);

// The translation of `key` (the context, byte 4, then the text; or the text
// alone) in the bytes of one catalogue, its first form; nothing when the
// catalogue is malformed or does not translate it.
std::optional<QString> translationInCatalogue(const QByteArray& catalogue, const QByteArray& key);

}  // namespace qv::platform
