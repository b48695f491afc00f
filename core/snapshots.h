// Copies of the fence layout kept as JSON files in one folder. No list is
// kept in memory: every call looks at the folder again. A file's name tells
// its stamp and kind; its first bytes tell the rest of what the list shows.
#pragma once

#include "core/model.h"

#include <functional>
#include <optional>

namespace qv {

class Snapshots {
public:
    explicit Snapshots(const QString& dir) : m_dir(dir) {}

    // The "snapshots" folder of the application data folder.
    static QString defaultDir();

    // Writes a new snapshot file of the document's layout part, creating the
    // folder; empty with a text naming the file and the reason on failure
    // (the file is then not left behind). The name is kept as plainTitle
    // gives it. The text goes to the file as it is made; any thread may
    // save (the document is only read).
    std::optional<SnapshotInfo> save(const Document& doc, const QString& name, bool automatic,
                                     QString* error) const;
    // save stamped `when` instead of now. The time names the file: a second
    // snapshot of the same millisecond and kind ends in "-2", a third in "-3".
    std::optional<SnapshotInfo> saveAt(const QDateTime& when, const Document& doc, const QString& name,
                                       bool automatic, QString* error) const;
    // Every snapshot in the folder, newest first; unreadable files are
    // skipped. Names are read as plainTitle gives them. Of a file save
    // wrote only the head is read; any other file is read whole.
    QList<SnapshotInfo> list() const;
    // The document a snapshot describes: its layout part, with default
    // settings and pages kept in [-1, 63] (restoreLayout clamps them). A
    // layout the store could not load back once saved is refused.
    std::optional<Document> load(const QString& path, QString* error) const;
    // Deletes a file lying directly in the folder; false for any other path.
    bool remove(const QString& path) const;
    // False when an automatic snapshot was taken on that date. Of the files
    // save named, only one of that date is looked into.
    bool needsDaily(const QDate& date) const;
    // Deletes all automatic snapshots but the `keep` newest; manual ones
    // stay. Of the files save named, only those that go are looked into.
    void pruneAutomatic(int keep) const;

private:
    QString m_dir;
};

// For the tests: called with the file and the bytes read at every read of
// a snapshot file's content, and for every piece of a snapshot's text
// handed to its file, on the thread that reads or writes; empty removes it.
void setSnapshotReadHook(std::function<void(const QString& path, qint64 bytes)> hook);
void setSnapshotWriteHook(std::function<void(const QString& path, qint64 bytes)> hook);

}  // namespace qv
