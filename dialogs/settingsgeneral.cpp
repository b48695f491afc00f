// The general page of the settings dialog: the language, the start with the
// session, the welcome wizard and the desktop's own icons.
#include "dialogs/settingsdialog.h"

#include "app/controller.h"
#include "app/i18n.h"
#include "dialogs/firstrunwizard.h"
#include "dialogs/languagebar.h"
#include "dialogs/nativeiconspanel.h"
#include "dialogs/settingslayout.h"
#include "shell/nativedesktop.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace qv {

using namespace settingsui;

// Builds the page from the live settings. Each control is seeded before it is connected, so
// building the page writes nothing back, and each change after that writes one setting through
// changeSettings.
QWidget* SettingsDialog::buildGeneral()
{
    // Read only for the starting values. The handlers write through the controller and never keep
    // this reference.
    const Settings& s = controller->document().settings;
    auto* layout = new QVBoxLayout;
    layout->addWidget(heading(tr("General")));

    auto* languageGroup = new QGroupBox(tr("Idioma"));
    auto* languageLayout = new QVBoxLayout(languageGroup);
    // The bar starts on the interface's current language. A choice goes straight to
    // Controller::setLanguage, whose language change causes the whole dialog to be rebuilt.
    auto* bar = new LanguageBar(controller->i18n()->current());
    connect(bar, &LanguageBar::languageSelected, controller, &Controller::setLanguage);
    languageLayout->addWidget(bar);
    layout->addWidget(languageGroup);

    auto* startGroup = new QGroupBox(tr("Inicio"));
    auto* startLayout = new QVBoxLayout(startGroup);
    auto* autostart = new QCheckBox(tr("Iniciar Brindlewick Quorvane junto con la sesión"));
    autostart->setObjectName(QStringLiteral("autostart"));
    // Checked before the toggled connection, so the initial state does not write the setting back.
    autostart->setChecked(s.autostart);
    connect(autostart, &QCheckBox::toggled, this,
            [this](bool on) { controller->changeSettings([on](Settings& s) { s.autostart = on; }); });
    startLayout->addWidget(autostart);
    auto* wizardButton = new QPushButton(tr("Abrir el asistente de bienvenida"));
    wizardButton->setObjectName(QStringLiteral("openWizard"));
    connect(wizardButton, &QPushButton::clicked, this, [this] {
        // Each click makes a new wizard parented to this dialog. WA_DeleteOnClose frees it when it
        // closes, and the parent frees any left open with the dialog.
        auto* wizard = new FirstRunWizard(controller, this);
        wizard->setAttribute(Qt::WA_DeleteOnClose);
        wizard->show();
    });
    startLayout->addWidget(wizardButton, 0, Qt::AlignLeft);
    layout->addWidget(startGroup);

    NativeDesktop* native = controller->nativeDesktop();
    // The group appears only when the native desktop reports icons; in the NoIcons state the page
    // omits it entirely.
    if (native->state() != NativeDesktop::NoIcons) {
        auto* nativeGroup =
            new QGroupBox(native->nameText(tr("Íconos del escritorio de %1"), tr("Íconos propios del escritorio")));
        nativeGroup->setObjectName(QStringLiteral("nativeIcons"));
        auto* nativeLayout = new QVBoxLayout(nativeGroup);
        nativeLayout->addWidget(new NativeIconsPanel(controller));
        layout->addWidget(nativeGroup);
    }

    layout->addStretch();
    // page() wraps the layout in a frameless, resizable scroll area.
    return page(layout);
}

}  // namespace qv
