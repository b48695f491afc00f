// What the desktop's own icons do while this program draws every icon, and
// the fitting action. Automatic mode (the desktop can change them by
// itself): one check box for hiding them while the program runs. Guided
// mode: the desktop's own steps, the surfaces lifted out of the way and a
// poll every 1500 ms until the change is seen or the user says it is done.
// Destroying the panel during a guided run brings the surfaces back.
#pragma once

#include <QTimer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace qv {

class Controller;

class NativeIconsPanel : public QWidget {
    Q_OBJECT
public:
    explicit NativeIconsPanel(Controller* controller, QWidget* parent = nullptr);
    ~NativeIconsPanel() override;

    void refresh();
    void hideOrRestore(bool hide);
    void finishGuided();

private:
    void poll();

    Controller* controller;
    QLabel* stateLabel = nullptr;
    QLabel* stepsLabel = nullptr;
    QPushButton* actionButton = nullptr;
    QPushButton* doneButton = nullptr;
    QCheckBox* whileRunningBox = nullptr;
    QTimer pollTimer;
    bool guidingToHidden = true;
};

}  // namespace qv
