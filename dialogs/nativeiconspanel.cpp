/*
 * Shows whether the desktop's own icons appear under the program's icons, and offers the action
 * that fits. Each refresh picks one of two modes from NativeDesktop::canChangeAutomatically.
 * Automatic mode shows a state sentence and a check box made on first need. Guided mode shows a
 * state sentence and an action button that refresh rewires to hideOrRestore, which then shows the
 * desktop's instructions, suspends the surfaces and starts pollTimer. Either poll or the done
 * button ends the run through finishGuided, which resumes the surfaces and refreshes. An active
 * pollTimer is what marks a run in progress, for refresh and for the destructor.
 */
#include "dialogs/nativeiconspanel.h"

#include "app/controller.h"
#include "dialogs/dialogui.h"
#include "shell/nativedesktop.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>

namespace qv {

namespace {

// The sentences name the product: never broken across two lines.
void setKeptWhole(QLabel* label, const QString& text)
{
    label->setText(dialogui::nameKeptWhole(text));
}

}  // namespace

NativeIconsPanel::NativeIconsPanel(Controller* controller, QWidget* parent) : QWidget(parent), controller(controller)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    stateLabel = new QLabel;
    stateLabel->setObjectName(QStringLiteral("nativeState"));
    stateLabel->setWordWrap(true);
    stepsLabel = new QLabel;
    stepsLabel->setObjectName(QStringLiteral("nativeSteps"));
    stepsLabel->setWordWrap(true);
    // Plain text, so the desktop's instructions are shown as they come and never read as markup.
    stepsLabel->setTextFormat(Qt::PlainText);
    actionButton = new QPushButton;
    actionButton->setObjectName(QStringLiteral("nativeAction"));
    doneButton = new QPushButton(tr("Listo, ya lo cambié"));
    doneButton->setObjectName(QStringLiteral("nativeDone"));
    layout->addWidget(stateLabel);
    layout->addWidget(stepsLabel);
    auto* row = new QHBoxLayout;
    row->addWidget(actionButton);
    row->addWidget(doneButton);
    row->addStretch();
    layout->addLayout(row);
    // The guided run's poll: started only by hideOrRestore and stopped only by finishGuided.
    pollTimer.setInterval(1500);
    connect(&pollTimer, &QTimer::timeout, this, &NativeIconsPanel::poll);
    connect(doneButton, &QPushButton::clicked, this, &NativeIconsPanel::finishGuided);
    // Fills the texts and visibility for the current mode; the check box is not made until a
    // refresh finds automatic mode.
    refresh();
}

NativeIconsPanel::~NativeIconsPanel()
{
    // A dialog closed mid-way never leaves the desktop without its surfaces.
    if (pollTimer.isActive())
        controller->setSurfacesSuspended(false);
}

// Rebuilds every text and visibility from the desktop's state and the settings, so it may run any
// number of times: at construction, after each change and at the end of a guided run.
void NativeIconsPanel::refresh()
{
    NativeDesktop* native = controller->nativeDesktop();
    const Settings& s = controller->document().settings;
    if (native->canChangeAutomatically()) {
        stepsLabel->hide();
        doneButton->hide();
        actionButton->hide();
        // Made once and kept; index 1 puts it between the state sentence and the steps.
        if (!whileRunningBox) {
            whileRunningBox = new QCheckBox;
            whileRunningBox->setObjectName(QStringLiteral("hideNativeWhileRunning"));
            static_cast<QVBoxLayout*>(layout())->insertWidget(1, whileRunningBox);
            // Refreshing after the write updates the state sentence, which depends on the setting.
            connect(whileRunningBox, &QCheckBox::toggled, this, [this](bool on) {
                controller->changeSettings([on](Settings& s) { s.hideNativeWhileRunning = on; });
                refresh();
            });
        }
        whileRunningBox->setText(
            native->nameText(tr("Ocultar los íconos de %1 mientras Brindlewick Quorvane está abierto"),
                             tr("Ocultar los íconos propios del escritorio mientras Brindlewick Quorvane está "
                                "abierto")));
        {
            // Without the blocker, setting the box from the settings would emit toggled, write the
            // same value back and call refresh again from inside refresh.
            const QSignalBlocker blocker(whileRunningBox);
            whileRunningBox->setChecked(s.hideNativeWhileRunning);
        }
        setKeptWhole(stateLabel, 
            s.hideNativeWhileRunning
                ? native->nameText(tr("Brindlewick Quorvane dibuja todos los íconos del escritorio. Los de %1 vuelven "
                                      "solos al cerrar Brindlewick Quorvane."),
                                   tr("Brindlewick Quorvane dibuja todos los íconos del escritorio. Los propios del "
                                      "escritorio vuelven solos al cerrar Brindlewick Quorvane."))
                : native->nameText(tr("%1 muestra sus propios íconos debajo de Brindlewick Quorvane: se verán dos "
                                      "veces."),
                                   tr("El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane: se "
                                      "verán dos veces.")));
        return;
    }

    stepsLabel->hide();
    // The done button stays up through a refresh only while a guided run is going, the only time
    // the timer is active.
    doneButton->setVisible(pollTimer.isActive());
    actionButton->show();
    // Each refresh connects a new clicked handler, so the old one is dropped first to keep one
    // click to one hideOrRestore call.
    disconnect(actionButton, nullptr, this, nullptr);
    switch (native->state()) {
    case NativeDesktop::NoIcons:
        setKeptWhole(stateLabel, tr("Este escritorio no dibuja íconos propios: no hace falta cambiar nada."));
        actionButton->hide();
        break;
    case NativeDesktop::Shown:
        setKeptWhole(stateLabel, 
            native->nameText(tr("%1 muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene ocultarlos "
                                "para que no aparezcan dos veces."),
                             tr("El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene "
                                "ocultarlos para que no aparezcan dos veces.")));
        actionButton->setText(
            native->nameText(tr("Ocultar los íconos de %1"), tr("Ocultar los íconos propios del escritorio")));
        connect(actionButton, &QPushButton::clicked, this, [this] { hideOrRestore(true); });
        break;
    case NativeDesktop::Hidden:
        setKeptWhole(stateLabel, 
            native->nameText(tr("Los íconos de %1 están ocultos: Brindlewick Quorvane los reemplaza."),
                             tr("Los íconos propios del escritorio están ocultos: Brindlewick Quorvane los "
                                "reemplaza.")));
        actionButton->setText(native->nameText(tr("Volver a mostrar los íconos de %1"),
                                               tr("Volver a mostrar los íconos propios del escritorio")));
        connect(actionButton, &QPushButton::clicked, this, [this] { hideOrRestore(false); });
        break;
    // Any other state, such as a query that failed, leaves no action to offer.
    default:
        setKeptWhole(stateLabel, native->nameText(tr("No se pudo consultar si %1 muestra sus propios íconos."),
                                             tr("No se pudo consultar si el escritorio muestra sus propios "
                                                "íconos.")));
        actionButton->hide();
        break;
    }
}

// Automatic mode changes the icons at once and keeps the backup in the settings. Guided mode
// starts a run that the user carries out in the desktop's own settings.
void NativeIconsPanel::hideOrRestore(bool hide)
{
    NativeDesktop* native = controller->nativeDesktop();
    if (native->canChangeAutomatically()) {
        QString error;
        if (hide) {
            // A copy of the stored backup goes in. On success hide may have filled it, and it is
            // written back so a later restore finds it.
            QJsonObject backup = controller->document().settings.nativeIconsBackup;
            if (native->hide(&backup, &error)) {
                controller->changeSettings([backup](Settings& s) { s.nativeIconsBackup = backup; });
                refresh();
                return;
            }
        } else if (native->restore(controller->document().settings.nativeIconsBackup, &error)) {
            // After a restore the backup is cleared, so the next hide starts from an empty object.
            controller->changeSettings([](Settings& s) { s.nativeIconsBackup = QJsonObject(); });
            refresh();
            return;
        }
        // No refresh here, since it would replace this error with the state sentence.
        setKeptWhole(stateLabel, tr("No se pudo hacer el cambio: %1").arg(error));
        return;
    }
    // Read by poll to know which state ends the run.
    guidingToHidden = hide;
    stepsLabel->setText(hide ? native->hideInstructions() : native->restoreInstructions());
    stepsLabel->show();
    actionButton->hide();
    doneButton->show();
    // The desktop and its own settings must be reachable while the user works.
    controller->setSurfacesSuspended(true);
    // The first check comes 1500 ms from now, not at once.
    pollTimer.start();
}

// Stopping the timer first marks the run as over, so the destructor does not resume the surfaces a
// second time. Called with no run going, it still resumes them and refreshes.
void NativeIconsPanel::finishGuided()
{
    pollTimer.stop();
    controller->setSurfacesSuspended(false);
    refresh();
}

void NativeIconsPanel::poll()
{
    const NativeDesktop::State state = controller->nativeDesktop()->state();
    // Example: while guiding to hidden, a poll that reads Shown, or a failed query, keeps waiting;
    // the first poll that reads Hidden ends the run.
    if ((guidingToHidden && state == NativeDesktop::Hidden) || (!guidingToHidden && state == NativeDesktop::Shown))
        finishGuided();
}

}  // namespace qv
