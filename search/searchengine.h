// The search request, one found item, the check of a request and the
// matchers for name patterns and extension lists. GUI-free: Qt Core only.
#pragma once

#include <QDateTime>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>
#include <limits>

namespace Search {

// What to look for, and where. A criterion whose text is empty after
// trimming is not applied.
struct Options {
    QString folder;            // folder to walk; empty walks none
    QStringList items;         // explicit paths, tested before the walk
    QString name;              // wildcard patterns split by ";", or one expression
    QString extensions;        // extension list
    QString content;           // text sought inside each file
    QString metadata;          // text sought in each file's metadata
    bool regex = false;        // name, content and metadata are expressions
    bool subfolders = true;
    bool includeHidden = false;
    bool includeFolders = false;
    qint64 minSize = 0;
    qint64 maxSize = std::numeric_limits<qint64>::max();
    QDateTime from;            // invalid: open start
    QDateTime to;              // invalid: open end
};

// One found file or folder; also the element of the readers' work queue.
struct Hit {
    QString path;
    qint64 size = 0;
    qint64 modified = 0;       // ms since the epoch, UTC
    bool isDir = false;
};

// The first problem of the request as a translated message, or an empty
// text when it can run.
QString validate(const Options& options);

// Matcher of the name criterion, applied to the file name alone.
QRegularExpression nameRegex(const QString& patterns, bool regex);

// Matcher of the extension criterion, applied to the file name alone.
QRegularExpression extensionRegex(const QString& list);

// Carries out the request: its explicit paths, then the walk of its folder.
// Content and metadata are tested by a pool of reader threads of the
// search's own. Hits arrive in non-empty batches through `deliver`, always on
// the calling thread; `cancel` is asked from every thread of the run and must
// be thread-safe. Returns once the last batch is delivered and every reader
// has ended; a request that fails validate() delivers nothing.
void run(const Options& options, const std::function<bool()>& cancel,
         const std::function<void(const QList<Hit>&)>& deliver);

// The same as run() for the request's explicit paths (its folder left
// aside) and then for each of `folders` in turn, each as a run of its own
// would: a folder that run() would refuse is left out, and a path found
// under two roots is delivered twice. One pool of readers serves them all,
// so the roots need not wait for one another's last files.
void runEach(const Options& options, const QStringList& folders, const std::function<bool()>& cancel,
             const std::function<void(const QList<Hit>&)>& deliver);

}  // namespace Search
