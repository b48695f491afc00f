// The clipboard forms of files put there for a paste elsewhere, and the
// test for a cut. Shared by the fences and the search dialog.
#pragma once

#include <QList>
#include <QString>
#include <QUrl>

class QMimeData;

namespace qv {

// A new QMimeData for the absolute `paths`: their file URLs (each name by
// its exact bytes, platform/fileurls.h), the same list in the form the GTK
// file managers paste ("copy" or "cut", then one address a line), the
// drop effect other desktops read (move for a cut, copy or link
// otherwise) and, for a cut, the one-byte cut mark the KDE file manager
// reads.
QMimeData* fileClipboardData(const QList<QString>& paths, bool cut);

// Whether clipboard data marks a cut (a move on paste): any of the marks
// fileClipboardData writes, whoever wrote it.
bool clipboardIsCut(const QMimeData* data);

// The files' addresses on the clipboard: its URL list, or else the list of
// the GTK file managers' form. Empty when it holds neither.
QList<QUrl> clipboardUrls(const QMimeData* data);

}  // namespace qv
