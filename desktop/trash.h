// The Recycle Bin item's services: recognising its address, its empty or
// full state, and opening it.
#pragma once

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
// Shows the trash; on failure *error is the Recycle Bin item's address
// ("shell:RecycleBinFolder").
bool open(QString* error = nullptr);

}  // namespace qv::trash
