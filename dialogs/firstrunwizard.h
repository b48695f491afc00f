// The welcome dialog: the interface language, the desktop's own icons, four
// suggested fences made and filled, and the start with the session.
// Opened 400 ms after start while the first run is not done, and again from
// the general page; not modal, deleted when closed. However it ends, the
// first run counts as done.
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;
class QStackedWidget;

namespace qv {

class Controller;

class FirstRunWizard : public QDialog {
    Q_OBJECT
public:
    explicit FirstRunWizard(Controller* controller, QWidget* parent = nullptr);
    ~FirstRunWizard() override;

    // Accepted: the autostart choice, and the suggested fences when wanted
    // and the document still has no fence (another wizard may have made
    // them meanwhile). Always: the first run is done.
    void done(int result) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildUi();
    void updateButtons();

    Controller* controller;
    QWidget* content = nullptr;
    QStackedWidget* stack = nullptr;
    QPushButton* backButton = nullptr;
    QPushButton* nextButton = nullptr;
    QCheckBox* suggestBox = nullptr;
    QCheckBox* autostartBox = nullptr;
    int savedPage = 0;
    bool suggestWanted = false;
    bool autostartWanted = false;
    bool rebuildPending = false;
};

}  // namespace qv
