// The clipboard forms of files put there for a paste elsewhere, and the
// test for a cut. Shared by the fences and the search dialog.
#pragma once

#include <QList>
#include <QString>

class QMimeData;

namespace qv {

// A new QMimeData for the absolute `paths`: their file URLs (each name by
// its exact bytes, platform/fileurls.h), the drop
// effect other desktops read (move for a cut, copy or link otherwise) and,
// for a cut, the one-byte cut mark.
QMimeData* fileClipboardData(const QList<QString>& paths, bool cut);

// Whether clipboard data marks a cut (a move on paste).
bool clipboardIsCut(const QMimeData* data);

}  // namespace qv
