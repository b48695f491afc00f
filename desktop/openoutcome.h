// How an open's outcome reaches the callers of the shell services, in
// their terms: opened, or a reason they can show. Used inside desktop/.
#pragma once

#include "desktop/desktopservices.h"
#include "platform/opener.h"

namespace qv::desktop {

// The sentence that says why an item was not opened (translated).
QString openFailureReason(platform::OpenFailure failure);
// The opener's report told to `done`. `noProgram`: no program is known for
// the item, so a failure of the opener is told as that. Empty when `done`
// is.
platform::OpenReport reportTo(OpenDone done, bool noProgram = false);
// Tells `done`, from the event loop and while `context` lives, that an
// item opened: for opens whose start is all there is to know.
void tellOpened(QObject* context, OpenDone done);

}  // namespace qv::desktop
