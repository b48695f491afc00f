// The quick-hide page of the settings dialog: quick hide, automatic hiding
// after a time without input, and the peek with its key combination and the
// warning line about combinations the desktop already uses.
#include "dialogs/settingsdialog.h"

#include "app/controller.h"
#include "core/bidi.h"
#include "dialogs/settingslayout.h"
#include "platform/system.h"
#include "shell/idlewatcher.h"
#include "shell/shortcutconflicts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QScrollArea>
#include <QSpinBox>

namespace qv {

using namespace settingsui;

namespace {

// Qt before 6.5 cannot limit the editor to one combination: the first one
// is kept and the edit finished as soon as it is complete.
void limitToOneCombination(QKeySequenceEdit* edit)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // On Qt 6.5 and later the editor itself stops after one combination.
    edit->setMaximumSequenceLength(1);
#else
    // Qt 6.4 reports the sequence only after a pause of a second, and takes
    // up to four combinations: a complete first one ends the edit at once.
    class FirstCombination : public QObject {
    public:
        using QObject::QObject;
        // Watches key presses on the editor and returns false every time, so the editor still
        // receives and records each key itself.
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // Once a trim is queued, further presses in the same turn of the event loop are
            // ignored until it runs.
            if (event->type() != QEvent::KeyPress || queued)
                return false;
            switch (static_cast<QKeyEvent*>(event)->key()) {
            // A modifier alone, or an unknown key, does not complete a combination, so the filter
            // waits for the next key.
            case Qt::Key_Control: case Qt::Key_Shift: case Qt::Key_Alt: case Qt::Key_Meta:
            case Qt::Key_AltGr: case Qt::Key_unknown:
                return false;  // the combination is not complete yet
            default:
                break;
            }
            auto* edit = static_cast<QKeySequenceEdit*>(watched);
            // The trim is queued rather than run now, so the editor first handles this press and
            // its keySequence() includes the new combination.
            queued = true;
            QMetaObject::invokeMethod(
                this,
                [this, edit] {
                    queued = false;
                    // If nothing was recorded by the time the queued call runs, there is nothing
                    // to keep or report.
                    const QKeySequence now = edit->keySequence();
                    if (now.isEmpty())
                        return;
                    {
                        // Setting the sequence also ends the editor's own
                        // input and its pending report.
                        const QSignalBlocker blocker(edit);
                        // Keeps only the first combination: for example, Ctrl+K followed by Ctrl+L
                        // becomes Ctrl+K. The blocker stops the editor's own change signals while
                        // the sequence is replaced.
                        edit->setKeySequence(QKeySequence(now[0]));
                    }
                    // Reports the result as finished editing, so the page's editingFinished
                    // handler stores it as if the editor had ended normally.
                    emit edit->editingFinished();
                },
                Qt::QueuedConnection);
            return false;
        }
        bool queued = false;
    };
    // The filter is parented to the editor, so it lives and dies with it.
    edit->installEventFilter(new FirstCombination(edit));
#endif
}

}  // namespace

// Builds the quick-hide page. As on the other pages, each control takes its stored value before it
// is connected, then writes one setting through changeSettings.
QWidget* SettingsDialog::buildQuickHide()
{
    const Settings& s = controller->document().settings;
    auto* layout = new QVBoxLayout;
    layout->addWidget(heading(tr("Ocultado rápido")));

    auto* enabled = new QCheckBox(
        tr("Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos"));
    enabled->setObjectName(QStringLiteral("quickHideEnabled"));
    enabled->setChecked(s.quickHideEnabled);
    connect(enabled, &QCheckBox::toggled, this,
            [this](bool on) { controller->changeSettings([on](Settings& s) { s.quickHideEnabled = on; }); });
    layout->addWidget(enabled);
    auto* onlyFences = new QCheckBox(tr("Ocultar solo los cercos y dejar visibles los íconos sueltos"));
    onlyFences->setObjectName(QStringLiteral("quickHideOnlyFences"));
    onlyFences->setChecked(s.quickHideOnlyFences);
    connect(onlyFences, &QCheckBox::toggled, this,
            [this](bool on) { controller->changeSettings([on](Settings& s) { s.quickHideOnlyFences = on; }); });
    layout->addWidget(onlyFences);
    layout->addWidget(note(tr("Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado "
                              "rápido» en su menú.")));

    auto* autoGroup = new QGroupBox(tr("Ocultado automático"));
    auto* autoForm = new QFormLayout(autoGroup);
    auto* minutes = new QSpinBox;
    minutes->setObjectName(QStringLiteral("autoHideMinutes"));
    // The range is 0 to 240 minutes. The value 0 is displayed as "Nunca" through the special value
    // text instead of "0 min".
    minutes->setRange(0, 240);
    minutes->setSuffix(QStringLiteral(" min"));
    minutes->setSpecialValueText(tr("Nunca"));
    // Set before the valueChanged connection, so the stored value is not written back while the
    // page is built.
    minutes->setValue(s.autoHideMinutes);
    connect(minutes, &QSpinBox::valueChanged, this,
            [this](int v) { controller->changeSettings([v](Settings& s) { s.autoHideMinutes = v; }); });
    autoForm->addRow(tr("Ocultar cercos e íconos tras:"), minutes);
    auto* showOnReturn = new QCheckBox(tr("Volver a mostrarlos al usar de nuevo el equipo"));
    showOnReturn->setObjectName(QStringLiteral("autoHideShowOnReturn"));
    showOnReturn->setChecked(s.autoHideShowOnReturn);
    connect(showOnReturn, &QCheckBox::toggled, this,
            [this](bool on) { controller->changeSettings([on](Settings& s) { s.autoHideShowOnReturn = on; }); });
    autoForm->addRow(showOnReturn);
    // Without idle detection the time and return controls stay visible but disabled, with a note
    // giving the reason.
    if (!IdleWatcher::supported()) {
        minutes->setEnabled(false);
        showOnReturn->setEnabled(false);
        autoForm->addRow(note(tr("No disponible: Brindlewick Quorvane se compiló sin KIdleTime (paquete "
                                 "kf6-kidletime-devel).")));
    }
    layout->addWidget(autoGroup);

    auto* peekGroup = new QGroupBox(tr("Vista rápida"));
    auto* peekForm = new QFormLayout(peekGroup);
    peekForm->addRow(note(tr("Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo "
                             "atajo, Esc o un clic en un espacio vacío.")));
    // The stored combination is read as native text to fill the editor.
    auto* keys = new QKeySequenceEdit(QKeySequence(s.peekShortcut, QKeySequence::NativeText));
    keys->setObjectName(QStringLiteral("peekShortcut"));
    limitToOneCombination(keys);
    peekForm->addRow(tr("Atajo:"), keys);
    // Hidden until updateClash finds something to report.
    QLabel* clash = note(QString());
    clash->setObjectName(QStringLiteral("peekShortcutClash"));
    clash->hide();
    peekForm->addRow(QString(), clash);
    // A session that offers no global shortcuts: why the key does nothing.
    QLabel* unavailable = note(QString());
    unavailable->setObjectName(QStringLiteral("peekShortcutUnavailable"));
    peekForm->addRow(QString(), unavailable);
    auto* mode = new QComboBox;
    mode->setObjectName(QStringLiteral("peekHold"));
    mode->addItem(tr("Alternar: una vez la trae, otra vez la devuelve"), false);
    mode->addItem(tr("Mientras se mantiene apretado"), true);
    // Index 0 means toggle and index 1 means hold. The item data carries the matching boolean that
    // the handler stores.
    mode->setCurrentIndex(s.peekHold ? 1 : 0);
    connect(mode, &QComboBox::currentIndexChanged, this, [this, mode] {
        const bool hold = mode->currentData().toBool();
        controller->changeSettings([hold](Settings& s) { s.peekHold = hold; });
    });
    peekForm->addRow(tr("Modo:"), mode);
    QLabel* scope = note(platform::isWindows()
                             ? tr("El atajo vale en todo Windows. Si otro programa ya usa esa combinación, se le "
                                  "avisa al cambiarlo.")
                             : tr("El atajo vale en todo el escritorio. Si otro programa ya usa esa combinación, se "
                                  "le avisa al cambiarlo."));
    peekForm->addRow(scope);
    layout->addWidget(peekGroup);

    // Shows the controller's problem text with a warning sign, or hides the line when there is
    // none. The scope note is shown only in the opposite case, so exactly one of the two is
    // visible.
    auto updateUnavailable = [this, unavailable, scope] {
        const QString problem = controller->peekShortcutProblem();
        unavailable->setText(problem.isEmpty() ? QString() : QStringLiteral("⚠ ") + problem);
        unavailable->setVisible(!problem.isEmpty());
        scope->setVisible(problem.isEmpty());
    };
    updateUnavailable();
    // The connection's context is the label, so it ends when this page is destroyed by a rebuild.
    connect(controller, &Controller::peekShortcutProblemChanged, unavailable, updateUnavailable);

    // The warning line: a combination the desktop registered instead of
    // ours, and one the desktop's own key bindings already use.
    auto updateClash = [this, keys, clash] {
        // The combination currently typed in the editor, which may differ from the portal's
        // trigger.
        const QKeySequence seq = keys->keySequence();
        const QString trigger = controller->portalPeekTrigger();
        // When the portal reports a trigger, that combination is the one actually in effect and is
        // checked below; otherwise the typed one is.
        const QKeySequence eff = trigger.isEmpty() ? seq : QKeySequence(trigger, QKeySequence::NativeText);
        QStringList lines;
        // A trigger this language cannot read (a portal's, named in the
        // language of its time) claims no other combination.
        if (!trigger.isEmpty() && !seq.isEmpty() && !eff.isEmpty() && eff != seq)
            lines << tr("⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la "
                        "configuración del escritorio, en la página de %2.")
                         .arg(isolated(eff.toString(QKeySequence::NativeText)),
                              isolated(QStringLiteral("Brindlewick Quorvane")));
        // Looks up whether a desktop binding already owns the effective combination; an empty
        // owner means no clash.
        const QString owner = shortcutconflicts::systemOwner(eff);
        if (!owner.isEmpty())
            lines << tr("⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a "
                        "ella. Elija otra.")
                         .arg(isolated(owner));
        // Zero, one or two warnings joined on separate lines; the label is hidden when there are
        // none.
        clash->setText(lines.join(QLatin1Char('\n')));
        clash->setVisible(!lines.isEmpty());
    };
    updateClash();
    // Reruns the check whenever the portal changes its trigger. Its context is the clash label, so
    // it ends with the page.
    connect(controller, &Controller::portalPeekTriggerChanged, clash, updateClash);
    connect(keys, &QKeySequenceEdit::editingFinished, this, [this, keys, updateClash] {
        const QString stored = controller->document().settings.peekShortcut;
        // Clearing the editor restores the stored combination under a signal blocker, so the
        // restore causes no further signals and the setting is left unchanged.
        if (keys->keySequence().isEmpty()) {
            // An empty combination is never stored from here.
            const QSignalBlocker blocker(keys);
            keys->setKeySequence(QKeySequence(stored, QKeySequence::NativeText));
            return;
        }
        // Stored in portable text form, not the localized native text.
        const QString text = keys->keySequence().toString(QKeySequence::PortableText);
        controller->changeSettings([text](Settings& s) { s.peekShortcut = text; });
        // Checked again with the new combination once it has been stored.
        updateClash();
    });

    layout->addStretch();
    // Wrapped in a scroll area like every other page of the dialog.
    return page(layout);
}

}  // namespace qv
