// The settings dialog: a list of nine pages on the left, the page on the
// right, and help, quit and close buttons under it. The controller keeps at
// most one, through a guarded pointer; it is not modal and deletes itself
// when closed.
//
// Every control is set from the live settings when its page is built and
// then writes one member through Controller::changeSettings (rules through
// setRules). The whole content is built anew after a language change (a
// burst of them gives one rebuild), the configuration lock and anything
// that replaces the document (a restored snapshot), keeping the page shown.
//
// The page builders live in settingsdialog.cpp (frame, fences, icons,
// about and the page still to come), settingsgeneral.cpp,
// settingsquickhide.cpp, settingsdeploy.cpp, settingsrules.cpp and
// settingslayouts.cpp.
#pragma once

#include <QDialog>

class QListWidget;
class QStackedWidget;

namespace qv {

class Controller;

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SettingsDialog(Controller* controller, QWidget* parent = nullptr);
    ~SettingsDialog() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildUi();
    // The document was replaced under the dialog (a restored snapshot, an
    // import): the old controls are silenced at once, so none can write its
    // stale values back, and every page is built again from the new
    // document on the page shown.
    void documentReplaced();
    // After the lock or a template: one rebuild through the event loop, on
    // the page shown.
    void queueRebuild();

    QWidget* buildGeneral();
    QWidget* buildFences();
    QWidget* buildAppearance();
    QWidget* buildQuickHide();
    QWidget* buildRules();
    QWidget* buildLayouts();
    QWidget* buildDeploy();
    QWidget* buildIcons();
    QWidget* buildAbout();

    // The deployment page's file steps.
    void exportConfiguration();
    void importConfiguration();

public:
    // The filter of the deployment page's file dialogs.
    static QString configFilter();
    // The file an export writes for the name chosen: ".brindlewick-qvx.json"
    // added unless it ends in ".json" (case-sensitive); empty stays empty.
    static QString exportFileName(const QString& chosen);

private:

    Controller* controller;
    QWidget* content = nullptr;
    QListWidget* pageList = nullptr;
    QStackedWidget* stack = nullptr;
    int savedPage = 0;
    bool rebuildPending = false;
};

}  // namespace qv
