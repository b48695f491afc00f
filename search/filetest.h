// The content and metadata test of one file, run by the search's reader
// threads. Internal to the search library (and its tests).
#pragma once

#include "search/bytefinder.h"
#include "search/searchengine.h"

#include <QByteArray>
#include <QRegularExpression>

#include <functional>

namespace Search {

// One reader thread's reusable state.
struct Scratch {
    QByteArray buffer;  // read buffer of the raw scans; only grows
    QRegularExpression contentRegex;
    QRegularExpression metadataRegex;
    bool ready = false;
};

// Whether a file's first bytes mark media or an archive, whose raw bytes are
// never searched.
bool mediaOrArchive(const QByteArray& head);

class FileTest {
public:
    // `options` and `cancel` must outlive the test; `cancel` is asked from
    // the reader threads.
    FileTest(const Options& options, const std::function<bool()>& cancel);

    // Whether the file of `hit` satisfies the content and metadata criteria.
    // The file is opened once and every reader works on that descriptor;
    // its first 16 bytes tell the format (media and archives are read no
    // further for their content) and begin the raw scan. A hit whose size
    // is negative gets its size and time from the opened file.
    bool operator()(Hit& hit, Scratch& scratch) const;

private:
    bool cancelled() const { return (*m_cancel)(); }
    // Both scans begin with the `got` leading bytes already at `start`, in
    // the scratch buffer.
    bool plainScan(int fd, qint64 size, char* start, qint64 got) const;
    bool regexScan(int fd, qint64 size, Scratch& s, char* start, qint64 got) const;
    // A scan's next read, unless `*atEnd`: up to `want` bytes at `*offset`
    // into `into`, the count in `*n`; a short read that reached the size seen
    // at the open sets `*atEnd` with no further read to learn it. False when
    // cancelled or the read failed.
    bool readNext(int fd, qint64 size, char* into, qint64 want, qint64* offset, qint64* n, bool* atEnd) const;

    const Options* m_request;
    const std::function<bool()>* m_cancel;
    ByteFinder m_utf8;
    ByteFinder m_utf16;
    bool m_hasContent;
    bool m_hasMetadata;
};

}  // namespace Search
