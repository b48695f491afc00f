// Copies of the fence layout kept as JSON files in one folder. No list is
// kept in memory: every call looks at the folder again.
#pragma once

#include "core/model.h"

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
    // gives it.
    std::optional<SnapshotInfo> save(const Document& doc, const QString& name, bool automatic,
                                     QString* error) const;
    // save stamped `when` instead of now. The time names the file: a second
    // snapshot of the same millisecond and kind ends in "-2", a third in "-3".
    std::optional<SnapshotInfo> saveAt(const QDateTime& when, const Document& doc, const QString& name,
                                       bool automatic, QString* error) const;
    // Every snapshot in the folder, newest first; unreadable files are
    // skipped. Names are read as plainTitle gives them.
    QList<SnapshotInfo> list() const;
    // The document a snapshot describes: its layout part, with default
    // settings and pages kept in [-1, 63] (restoreLayout clamps them). A
    // layout the store could not load back once saved is refused.
    std::optional<Document> load(const QString& path, QString* error) const;
    // Deletes a file lying directly in the folder; false for any other path.
    bool remove(const QString& path) const;
    // False when an automatic snapshot was taken on that date.
    bool needsDaily(const QDate& date) const;
    // Deletes all automatic snapshots but the `keep` newest; manual ones stay.
    void pruneAutomatic(int keep) const;

private:
    QString m_dir;
};

}  // namespace qv
