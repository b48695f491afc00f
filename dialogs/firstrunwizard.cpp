/*
 * Runs the first-run wizard as a QStackedWidget of pages above Back and Next buttons. The pages
 * are welcome and language, the desktop's own icons (only when the native desktop draws any), the
 * suggested fences, and the last page. buildUi() builds the whole content widget anew and runs
 * again on each language change. Before a rebuild, the checkbox states and the current page are
 * copied into suggestWanted, autostartWanted and savedPage, so the new widgets start from them.
 * Only the language is applied at once; done() applies the other choices on accept and marks the
 * first run done however the wizard ends.
 */
#include "dialogs/firstrunwizard.h"

#include "app/controller.h"
#include "app/i18n.h"
#include "dialogs/dialogui.h"
#include "dialogs/languagebar.h"
#include "dialogs/nativeiconspanel.h"
#include "help/helpcontext.h"
#include "shell/nativedesktop.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QSystemTrayIcon>

namespace qv {

namespace {

QLabel* title(const QString& text)
{
    // A bold title at 1.6 times the normal size that wraps without breaking the product's name.
    QLabel* label = dialogui::boldTitle(dialogui::nameKeptWhole(text), 1.6);
    label->setWordWrap(true);
    return label;
}

QLabel* wrapped(const QString& text)
{
    auto* label = new QLabel(dialogui::nameKeptWhole(text));
    label->setWordWrap(true);
    return label;
}

// A page: a vertical layout that ends with a stretch once filled.
QVBoxLayout* newPage(QStackedWidget* stack)
{
    // The stack takes ownership of the page, and the layout installs itself on it.
    auto* page = new QWidget;
    stack->addWidget(page);
    return new QVBoxLayout(page);
}

}  // namespace

FirstRunWizard::FirstRunWizard(Controller* controller, QWidget* parent) : QDialog(parent), controller(controller)
{
    setWindowIcon(dialogui::logoIcon());
    resize(720, 520);
    // The suggested fences start checked only when the document has no fence yet.
    suggestWanted = controller->document().fences.isEmpty();
    autostartWanted = controller->document().settings.autostart;
    buildUi();
}

FirstRunWizard::~FirstRunWizard() = default;

void FirstRunWizard::buildUi()
{
    setWindowTitle(tr("Bienvenida"));
    helpctx::setTopic(this, "inicio-asistente");
    // The dialog's own layout is made once. Later rebuilds reuse it and swap only the content
    // widget.
    if (!layout())
        new QVBoxLayout(this);
    // Deleting the old content (null on the first build) also deletes the old stack, bar and
    // checkboxes, whose member pointers are reassigned below.
    delete content;
    content = new QWidget(this);
    layout()->addWidget(content);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    stack = new QStackedWidget;

    // Welcome and language.
    QVBoxLayout* welcome = newPage(stack);
    auto* logo = new QLabel;
    logo->setPixmap(dialogui::logoIcon().pixmap(QSize(72, 72)));
    welcome->addWidget(logo);
    welcome->addWidget(title(tr("Bienvenido a Brindlewick Quorvane")));
    welcome->addWidget(wrapped(tr("Brindlewick Quorvane ordena los íconos del escritorio en cercos: zonas con título "
                                  "que se pueden mover, plegar y ocultar. Primero, elija su idioma.")));
    auto* bar = new LanguageBar(controller->i18n()->current());
    // The language changes at once. The language-change events that follow reach changeEvent,
    // which rebuilds the wizard in the new language.
    connect(bar, &LanguageBar::languageSelected, controller, &Controller::setLanguage);
    welcome->addWidget(bar);
    welcome->addStretch();

    // The desktop's own icons, when it draws any.
    NativeDesktop* native = controller->nativeDesktop();
    // This page exists only when the desktop draws icons, so the wizard has three or four pages.
    if (native->state() != NativeDesktop::NoIcons) {
        QVBoxLayout* icons = newPage(stack);
        icons->addWidget(title(native->nameText(tr("Los íconos de %1"), tr("Los íconos propios del escritorio"))));
        // The warning about icons showing twice appears only when the native desktop's icons
        // cannot be switched automatically.
        if (!native->canChangeAutomatically())
            icons->addWidget(wrapped(native->nameText(
                tr("Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los "
                   "cercos. Si %1 sigue mostrando los suyos, se verán dos veces."),
                tr("Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los "
                   "cercos. Si el escritorio sigue mostrando los suyos, se verán dos veces."))));
        icons->addWidget(new NativeIconsPanel(controller));
        icons->addStretch();
    }

    // Suggested fences.
    QVBoxLayout* suggest = newPage(stack);
    suggest->addWidget(title(tr("Cercos sugeridos")));
    suggest->addWidget(wrapped(tr("Brindlewick Quorvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y "
                                  "multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los "
                                  "archivos nuevos irán a su cerco automáticamente.")));
    suggestBox = new QCheckBox(tr("Crear los cercos sugeridos y ordenar el escritorio"));
    suggestBox->setObjectName(QStringLiteral("suggestFences"));
    suggestBox->setChecked(suggestWanted);
    // Once any fence exists the box is disabled, and done() then ignores it even if it is checked.
    suggestBox->setEnabled(controller->document().fences.isEmpty());
    suggest->addWidget(suggestBox);
    suggest->addStretch();

    // Done.
    QVBoxLayout* last = newPage(stack);
    last->addWidget(title(tr("Todo listo")));
    // Without a notification area there is no tray icon to point to.
    last->addWidget(wrapped(QSystemTrayIcon::isSystemTrayAvailable()
                                ? tr("• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.\n"
                                     "• Doble clic en el título pliega el cerco.\n"
                                     "• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los "
                                     "cercos y los íconos.\n"
                                     "• La configuración está en el menú del escritorio y en el ícono de la bandeja "
                                     "del sistema.")
                                : tr("• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.\n"
                                     "• Doble clic en el título pliega el cerco.\n"
                                     "• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los "
                                     "cercos y los íconos.\n"
                                     "• La configuración está en el menú del escritorio (clic derecho en un espacio "
                                     "vacío). También se abre al iniciar Brindlewick Quorvane otra vez, por ejemplo "
                                     "desde el menú de aplicaciones.")));
    autostartBox = new QCheckBox(tr("Iniciar Brindlewick Quorvane junto con la sesión"));
    autostartBox->setObjectName(QStringLiteral("autostart"));
    autostartBox->setChecked(autostartWanted);
    last->addWidget(autostartBox);
    last->addStretch();

    // Restores the page after a rebuild. qBound keeps the index valid when there are fewer pages;
    // for example, a saved 3 with three pages shows page 2.
    stack->setCurrentIndex(qBound(0, savedPage, stack->count() - 1));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    backButton = new QPushButton(tr("Atrás"));
    backButton->setObjectName(QStringLiteral("back"));
    nextButton = new QPushButton;
    nextButton->setObjectName(QStringLiteral("next"));
    nextButton->setDefault(true);
    buttons->addWidget(backButton);
    buttons->addWidget(nextButton);
    connect(backButton, &QPushButton::clicked, this, [this] {
        // std::max keeps the index at 0 or above.
        stack->setCurrentIndex(std::max(0, stack->currentIndex() - 1));
        updateButtons();
    });
    connect(nextButton, &QPushButton::clicked, this, [this] {
        // On the last page, Next finishes the wizard instead of moving on.
        if (stack->currentIndex() >= stack->count() - 1) {
            accept();
            return;
        }
        stack->setCurrentIndex(stack->currentIndex() + 1);
        updateButtons();
    });

    contentLayout->addWidget(stack, 1);
    contentLayout->addLayout(buttons);
    // Sets the Next text and the Back state for the restored page.
    updateButtons();
    // Return goes on from the start, also under a theme whose buttons take
    // Return (a flag would pick its language instead).
    nextButton->setFocus();
}

void FirstRunWizard::updateButtons()
{
    backButton->setEnabled(stack->currentIndex() != 0);
    // With four pages, index 3 shows "Terminar" and index 0 disables Back.
    nextButton->setText(stack->currentIndex() == stack->count() - 1 ? tr("Terminar") : tr("Siguiente"));
}

void FirstRunWizard::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // A rebuild is queued once for all the events of one language change.
    dialogui::rebuildOnLanguageChange(this, event, &rebuildPending, [this] {
        // Saves what the user set on the widgets that buildUi() is about to delete.
        if (suggestBox)
            suggestWanted = suggestBox->isChecked();
        if (autostartBox)
            autostartWanted = autostartBox->isChecked();
        savedPage = stack ? stack->currentIndex() : 0;
        // Read before buildUi() deletes the old bar along with the content.
        const Qt::FocusReason flagFocus = dialogui::languageBarFocus(content);
        buildUi();
        // The flag just picked keeps the focus on the new bar.
        dialogui::focusLanguageBar(content, flagFocus);
    });
}

void FirstRunWizard::done(int result)
{
    if (result == QDialog::Accepted) {
        // A disabled box counts as not wanted, whatever its check state.
        const bool suggest = suggestBox && suggestBox->isEnabled() && suggestBox->isChecked();
        const bool autostart = autostartBox && autostartBox->isChecked();
        // Autostart is written on every accept, so an unchecked box turns off an autostart that
        // was on.
        controller->changeSettings([autostart](Settings& s) { s.autostart = autostart; });
        // Checked again now: a second wizard may have made the fences while
        // this one stood open.
        if (suggest && controller->document().fences.isEmpty())
            controller->setupSuggestedFences();
    }
    // Runs on reject and close as well as on accept.
    controller->changeSettings([](Settings& s) { s.firstRunDone = true; });
    QDialog::done(result);
}

}  // namespace qv
