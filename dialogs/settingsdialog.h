// The settings dialog. The controller keeps at most one, through a guarded
// pointer.
// Still to come with the dialogs: its nine pages, the native-icons panel and
// every control; until then the controller does not open it.
#pragma once

#include <QDialog>

namespace qv {

class Controller;

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SettingsDialog(Controller* controller, QWidget* parent = nullptr);
    ~SettingsDialog() override;

    // Whether the dialog has its pages in this build.
    static bool available() { return false; }

private:
    Controller* m_controller;
};

}  // namespace qv
