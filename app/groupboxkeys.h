// Input that a control does not take goes on to what holds it.
//
// Return and Enter from a control inside a group box reach the dialog:
// Qt 6.4's QGroupBox takes the platform theme's button-press keys from its
// children too, with or without a check box. GNOME's theme, which Qt also
// picks on Xfce, MATE and Cinnamon, counts Return and Enter among them:
// there a dialog's default button never saw them from a field or a list
// inside a group box.
//
// The mouse wheel over a combo box, a spin box or a slider changes it only
// once the user has given that control the focus; otherwise the wheel goes
// on to what holds it, so a page scrolled past the control scrolls on and
// no setting changes unasked. GUI thread only.
#pragma once

class QCoreApplication;

namespace qv {

// From now on every group box of the application lets Return and Enter
// from its children go on to its parent, as a plain widget does; a
// checkable one that has the focus itself still presses its check box.
// Once per application object; later calls do nothing.
void letReturnPastGroupBoxes(QCoreApplication* app);

// From now on, for every such control of the application (scroll bars
// keep the wheel): a wheel does not give it the focus (its focus policy
// becomes Qt::StrongFocus when it is polished), and a wheel over it
// without the focus passes to its parent. Once per application object;
// later calls do nothing.
void keepWheelForFocusedControls(QCoreApplication* app);

}  // namespace qv
