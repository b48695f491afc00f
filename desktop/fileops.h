// File operations on the user's items: rename, new folder, delete, trash,
// free names for copies, and the transfer of dropped items with conflict
// questions, progress and cancel.
//
// All static; the class exists for its translation context ("qv::FileOps")
// and is never instantiated. Errors are Spanish texts for a message box,
// filled through an optional pointer; nothing is shown except by transfer
// and askConflict. Every operation takes absolute paths, normalises them
// (no trailing separator: "link/" acts on the link) and refuses others,
// and reaches the files by their real bytes (platform/filenames.h).
// The widget-free half of transfer is TransferWork (transferwork.h).
#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

class QWidget;

namespace qv {

class FileOps : public QObject {
    Q_OBJECT
public:
    FileOps() = delete;

    // One step of a transfer.
    struct Plan {
        QString source;        // absolute path of the dropped item
        QString target;        // file name in the destination folder
        bool replace = false;  // trash the item holding that name first
    };
    enum ConflictChoice { Replace = 0, KeepBoth = 1, Skip = 2, Cancel = 3 };

    // --- single items (GUI thread, synchronous) ---

    // False for "", ".", "..", and names with "/" or NUL.
    static bool isValidName(const QString& name);
    // Renames inside `folder`. Never overwrites: a name that differs only in
    // letter case is allowed only when both names are the same file.
    static bool rename(const QString& folder, const QString& oldName, const QString& newName,
                       QString* error = nullptr);
    // `name`, or its first free numbered form "base (n)suffix" in `folder`.
    static QString uniqueName(const QString& folder, const QString& name);
    // Creates a folder under a free name in `folder` (which must exist);
    // the name used, or empty on failure.
    static QString createFolder(const QString& folder, const QString& wanted,
                                QString* error = nullptr);
    // Deletes for good; a link goes alone, never with its target. Returns
    // the file names that failed (all paths are tried).
    static QStringList removePermanently(const QStringList& paths, QString* error = nullptr);
    // Moves to the trash; returns the file names that failed.
    static QStringList trash(const QStringList& paths, QString* error = nullptr);

    // --- transfer ---

    // Copies (or, for Qt::MoveAction, moves) the dropped local items into
    // `destination`. Plans on the calling (GUI) thread, asking about each
    // name conflict, then runs the plan on the global thread pool behind a
    // cancellable progress dialog (shown only after 500 ms) and reports
    // errors in one warning. Returns the planned target names at once, in
    // plan order; empty when nothing is to be done or the user cancelled.
    // A folder is never taken into itself, also through links.
    static QStringList transfer(const QList<QUrl>& urls, const QString& destination,
                                Qt::DropAction action, QWidget* parent);
    // The modal conflict question for `name`; `applyToAll` receives the
    // check box. Escape and closing the box answer Cancel.
    static ConflictChoice askConflict(const QString& name, bool* applyToAll, QWidget* parent);
    // Copies a file, link (as a link) or folder tree (hidden entries
    // included) to `target`, which must not exist. A copied link points where
    // the original does; a relative link into the copied tree stays relative.
    // Special files (pipes, sockets, devices) and folders that cannot be
    // listed fail with an error naming them. The first failure stops the
    // walk; what was copied stays.
    static bool copyRecursively(const QString& source, const QString& target,
                                QString* error = nullptr);
    // Renames, or copies and then deletes the source, which is deleted only
    // after a complete copy (a folder that cannot be listed fails the copy).
    // A copy that is refused or fails is removed from the destination again.
    // A link keeps pointing where it did.
    static bool moveOne(const QString& source, const QString& target, QString* error = nullptr);

private:
    friend class TransferWork;
    // The free-name rule shared by uniqueName, createFolder and transfer:
    // `name` when neither in `folder` (also as a broken link) nor taken,
    // else the first free "base (n)suffix", n = 2, 3, ...
    static QString freeName(const QString& folder, const QString& name, const QSet<QString>& taken);
};

}  // namespace qv
