// The shell's ways of opening and examining items. Nothing else in the
// program talks to the desktop environment for this; everything runs on
// the calling thread (shellImage also on pool threads). An open is started
// here; whether it worked may be known only later.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;

namespace qv::desktop {

// How an open that started ended: `opened`, or else `reason`, a sentence
// (translated) that says why not.
using OpenDone = std::function<void(bool opened, const QString& reason)>;

// Whether a file manager can show items in their folder and their
// properties. Cheap: for every menu. GUI thread.
bool fileManagerAvailable();
// Whether the item opens by itself: folders always, files whose extension
// has a program; a file without extension never.
bool hasDefaultApp(const QString& path);
// The target of a link that leads nowhere (its target is missing, or the
// links go round), as an absolute path; empty for anything else.
QString missingLinkTarget(const QString& path);
// Opens the item as a double click would; a link that leads nowhere fails
// at once, naming its target; a file without a program asks
// for one first, a desktop entry is handed to launcher::launch (and its
// trust check). False when it cannot even start: *error says why. When it
// started, `done` is told the outcome later, from the event loop, while
// `context` lives: an open still pending after a while counts as done, and
// is told again should it fail after all. Without a context a failure is
// only logged.
bool open(const QString& path, QString* error = nullptr, QObject* context = nullptr, OpenDone done = {});
// Lets the user pick the program that opens the item, through the desktop
// portal or, without one, our own chooser; true only when one was picked
// and started (a cancel, or no answer, is false).
bool openWith(const QString& path);
// The properties window of the items; false for an empty list or without
// a file manager. Should the file manager fail, `done` is told why, later,
// while `context` lives.
bool showProperties(const QStringList& paths, QObject* context = nullptr, OpenDone done = {});
// Opens each containing folder (in ascending order of folder path) with
// its items selected; true only when every folder opened.
bool showInFolder(const QStringList& paths);
// The desktop's image of the item fitted into size x size (a thumbnail, or
// else the item's own icon); null when there is none.
QImage shellImage(const QString& path, int size, bool thumbnailOnly);

}  // namespace qv::desktop
