// Opening files, folders and addresses with their programs.
//
// API: openInDesktop(), OpenFailure, OpenReport.
// Real facility, no state file: the desktop's opener ("xdg-open" on the
// search path) runs as a child process in a session of its own, and its
// exit code tells how the open went (2: the item does not exist, 3: no
// program for it, 1 or 4: the opener or the program failed). On a desktop
// it does not know, the opener runs the program in its own foreground and
// ends only with it: one still running after a short while has started
// the program. Its own later verdict (the item is gone, no program for it)
// is still told; any other later end is the program's and only logged.
#pragma once

#include <QUrl>

#include <functional>
#include <optional>

class QObject;

namespace qv::platform {

// Why an item was not opened.
enum class OpenFailure {
    NoOpener,   // no opener is installed, or it could not start
    NotFound,   // the item does not exist
    NoProgram,  // no program opens this kind of item
    Failed,     // the opener or the program failed
};

// How an open that started ended: no value when the item opened.
using OpenReport = std::function<void(std::optional<OpenFailure>)>;

// How long an open waits for the opener before it counts as started.
constexpr int kOpenSettleMs = 5000;

// Opens a local file or folder, or an address, with its program. False at
// once when there is no opener (*failure: NoOpener) or nothing to open
// (NotFound). Otherwise true, and `report` is called later, from this
// thread's event loop, unless `context` is gone by then: once with the
// outcome, or with none after `settleMs` while the opener still runs, and
// then once more should the opener still find no item or no program.
// Without a context a failure is only logged. Never waits for the opener.
bool openInDesktop(const QUrl& url, OpenFailure* failure = nullptr, QObject* context = nullptr,
                   OpenReport report = {}, int settleMs = kOpenSettleMs);

}  // namespace qv::platform
