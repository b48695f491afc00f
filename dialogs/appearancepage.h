// The "Apariencia" page of the settings dialog: the general look of fences
// and desktop icons (the appearance editor in general mode), the darker
// title bar, the tab style and the chameleon effect. Every control writes
// one settings member through the controller as it changes. Texts in the
// settings dialog's context.
#pragma once

class QWidget;

namespace qv {

class Controller;

// The finished page (a scroll area), initialised from the live settings;
// building it writes nothing.
QWidget* buildAppearancePage(Controller* controller, QWidget* parent = nullptr);

}  // namespace qv
