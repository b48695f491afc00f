// The owner of the live configuration document and its file.
//
// The file is written atomically, 400 ms after the last scheduleSave or at
// once with saveNow. A file that cannot be used is set aside under
// "<path>.danado-<stamp>" and defaults are used; a file that could neither
// be read nor set aside is never overwritten.
#pragma once

#include "core/model.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

namespace qv {

class Store : public QObject {
    Q_OBJECT
public:
    explicit Store(const QString& path, QObject* parent = nullptr);
    // Writes a change that is still pending.
    ~Store() override;

    // The largest configuration file load reads; a larger one is set aside
    // as damaged. Saves, imports and restores keep below it.
    static constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

    static QString defaultPath();
    // Says that a configuration of `bytes` bytes would be over the load
    // limit.
    static QString tooLargeText(qint64 bytes);
    // True when the document, saved, stays within what load reads; false
    // with a text that says how large it would be.
    static bool fitsLoadLimit(const Document& doc, QString* error);
    // `doc` as read from a file, when reading gave no `reason` and it fits
    // the load limit; otherwise nothing, with the reason in *error.
    static std::optional<Document> loadable(Document doc, QString reason, QString* error);

    Document& doc() { return m_doc; }
    const Document& doc() const { return m_doc; }

    // A text put into words when it is asked for, in the language in force
    // then: the file is read before the interface language is set, and its
    // reasons are shown after.
    using LateText = std::function<QString()>;

    // What the file at a path holds, read and checked but not yet acted on:
    // reading changes no file and touches no store, so it can run on any
    // thread (the program reads its file while the GUI starts).
    struct Reading {
        enum Kind { Missing, Unreadable, Damaged, Read };
        Kind kind = Missing;
        Document doc;     // Read
        LateText reason;  // Unreadable: the system's error; Damaged: what is wrong
    };
    static Reading read(const QString& path);

    // True for a missing file (defaults) or a file read; false with a reason
    // otherwise (the file unreadable, or damaged and set aside).
    bool load(QString* error);
    // As load, with the reading of this store's path already made.
    bool adopt(Reading reading, QString* error);
    // The error text of the last load or adopt, in the language in force
    // now; empty when the file was missing or read.
    QString loadErrorText() const;
    // Writes now and cancels a pending save; false with the error text. A
    // document over the load limit is not written: the file keeps its
    // former content.
    bool saveNow(QString* error);
    // (Re)starts the 400 ms save timer.
    void scheduleSave();
    bool savePending() const { return m_timer.isActive(); }
    // True while a file that load could not use still sits at the path
    // (unreadable, or damaged and not set aside): no save replaces it.
    bool keepsUnreadFile() const { return m_keepFile; }

signals:
    // Only the debounced save reports its failure here.
    void saveFailed(const QString& error);
    // Any save (debounced or not) wrote the file.
    void saved();

private:
    void saveLater();
    // Moves the file at the path to a free ".danado-" name; the new name, or
    // empty with *error filled.
    QString setAside(LateText* error) const;

    QString m_path;
    Document m_doc;
    QTimer m_timer;
    // The file at the path could not be read or set aside: keep it.
    bool m_keepFile = false;
    LateText m_loadError;
};

}  // namespace qv
