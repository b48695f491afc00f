// The first-run wizard, shown once after the first start.
// Still to come with the dialogs: its pages, the suggested fences and the
// language bar; until then the controller does not open it.
#pragma once

#include <QWizard>

namespace qv {

class Controller;

class FirstRunWizard : public QWizard {
    Q_OBJECT
public:
    explicit FirstRunWizard(Controller* controller, QWidget* parent = nullptr);
    ~FirstRunWizard() override;

    // Whether the wizard has its pages in this build.
    static bool available() { return false; }

private:
    Controller* m_controller;
};

}  // namespace qv
