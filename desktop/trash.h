// The Recycle Bin item's services: recognising its address, its empty or
// full state, and opening it.
#pragma once

#include "desktop/desktopservices.h"

#include <QList>
#include <QString>

namespace qv::trash {

// An application that can open the trash.
struct Opener {
    QString id;    // desktop-file id
    QString name;
    QString command;
};

// "shell:RecycleBinFolder" exactly, or any text starting with "trash:".
bool isTrashUrl(const QString& text);
// The folder that holds the trashed files of the home trash.
QString filesDir();
// True only when the trash could be read and holds nothing.
bool isEmpty();
// The choice among openers; there is none to make here (always empty).
QString chooseOpener(bool preferFirst, bool askUser, const Opener& first, const Opener& second,
                     const QList<Opener>& others);
// Shows the trash; when that cannot start, *error is the Recycle Bin
// item's address ("shell:RecycleBinFolder"). When it started, `done` is told
// the outcome as by desktop::open.
bool open(QString* error = nullptr, QObject* context = nullptr, desktop::OpenDone done = {});

}  // namespace qv::trash
