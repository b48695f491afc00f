/*
 * The settings dialog: a list of page titles on the left, the matching stacked pages on the right,
 * and close, quit and help buttons below. buildUi builds or rebuilds the whole content widget and
 * returns to the page in savedPage. It runs at construction, on a language change, through
 * queueRebuild after a template or lock change, and through documentReplaced after an import. Each
 * page's build method reads the current Settings and then connects its controls to
 * controller->changeSettings, one member per change. page() wraps every page's layout in a scroll
 * area and narrows its combo and check boxes to fit kPageWidth.
 */
#include "dialogs/settingsdialog.h"

#include "app/controller.h"
#include "app/messages.h"
#include "core/buildinfo.h"
#include "dialogs/appearancepage.h"
#include "dialogs/dialogui.h"
#include "dialogs/settingslayout.h"
#include "help/helpcontext.h"
#include "platform/system.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextBoundaryFinder>

namespace qv {

namespace settingsui {

QLabel* heading(const QString& text)
{
    return dialogui::boldTitle(text, 1.35);
}

QLabel* note(const QString& text)
{
    // Notes take the placeholder colour as their text colour in all three palette groups, so they
    // read as secondary text and still follow the theme.
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::WindowText, QBrush(palette.color(group, QPalette::PlaceholderText)));
    label->setPalette(palette);
    return label;
}

namespace {

// What a page offers its controls at the dialog's first size (820 x 600,
// beside the page list): each group box around a control takes some more.
constexpr int kPageWidth = 540;
// Example: a check box inside one group box gets 540 - 26 = 514 px.
constexpr int kGroupIndent = 26;

// `text` broken where the language allows a line break (spaces, or
// between most CJK characters) into lines no wider than `width`.
QString wrapped(const QString& text, const QFontMetrics& metrics, int width)
{
    // Greedy fill: each piece between two break opportunities joins the current line unless the
    // trimmed result would pass width, and then it starts a new line. Example at width 100: pieces
    // measuring 60, 30 and 25 give a first line of 90, and the second line starts with the third
    // piece. A piece wider than width stays whole on its own line; empty text gives an empty
    // string.
    QStringList lines;
    QString line;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    while (breaks.toNextBoundary() != -1) {
        const QString piece = text.mid(start, breaks.position() - start);
        start = breaks.position();
        // Trimmed, so a trailing space does not count against the width; the first piece of a line
        // is always taken.
        if (!line.isEmpty() && metrics.horizontalAdvance((line + piece).trimmed()) > width) {
            lines << line.trimmed();
            line = piece;
        } else {
            line += piece;
        }
    }
    lines << line.trimmed();
    return lines.join(QLatin1Char('\n'));
}

// Check boxes do not wrap and combo boxes grow to their longest entry: in
// a language with long words either would need a scroll bar sideways.
void fitWidth(QWidget* inner)
{
    for (QComboBox* combo : inner->findChildren<QComboBox*>()) {
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // The combo asks for the width of 16 characters, whatever its entries hold.
        combo->setMinimumContentsLength(16);
    }
    for (QCheckBox* box : inner->findChildren<QCheckBox*>()) {
        int width = kPageWidth;
        // Only group boxes between the check box and the page count; other widgets take no indent.
        for (QWidget* w = box->parentWidget(); w && w != inner; w = w->parentWidget()) {
            if (qobject_cast<QGroupBox*>(w))
                width -= kGroupIndent;
        }
        // Boxes that already fit keep their text.
        if (box->sizeHint().width() <= width)
            continue;
        // The part of the size hint that is not text (indicator, spacing and margins), kept out of
        // the width the text may fill.
        const int indicator = box->sizeHint().width() - box->fontMetrics().horizontalAdvance(box->text());
        box->setText(wrapped(box->text(), box->fontMetrics(), width - indicator));
    }
}

}  // namespace

// Wraps a page's layout in a frameless scroll area. fitWidth runs here once, before the inner
// widget is shown, on the text each control has at that moment.
QScrollArea* page(QLayout* layout)
{
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    // Resizable, so the inner widget follows the area's width.
    area->setWidgetResizable(true);
    // Tab goes to the controls; the area follows the focused one.
    area->setFocusPolicy(Qt::NoFocus);
    auto* inner = new QWidget;
    inner->setLayout(layout);
    fitWidth(inner);
    area->setWidget(inner);
    return area;
}

}  // namespace settingsui

using namespace settingsui;

namespace {

// Page tables: index i of kPageTopics and kPageIcons, the titles in buildUi and the stack order in
// buildUi all name the same page. A new or moved page changes all four, and kDeployPage with them.
constexpr int kPageCount = 9;
const char* const kPageTopics[kPageCount] = {
    "configuracion-general",        "configuracion-vallas",      "configuracion-apariencia",
    "configuracion-ocultado",       "configuracion-reglas",      "configuracion-distribuciones",
    "configuracion-despliegue",     "configuracion-iconos",      "configuracion-acerca",
};
const char* const kPageIcons[kPageCount] = {
    "preferences-system", "view-grid",      "preferences-desktop-color", "view-hidden",
    "view-sort",          "document-save",  "document-export",           "preferences-desktop-icons",
    "help-about",
};
constexpr int kDeployPage = 6;

// The list's icon size, and the size of the blank icon pageIcon makes.
constexpr int kPageIconSize = 24;

QIcon themeIcon(const char* name)
{
    return QIcon::fromTheme(QLatin1String(name), QIcon::fromTheme(QStringLiteral("configure")));
}

// A page's icon in the list. Where the theme has neither the page's icon
// nor "configure", a blank one keeps the title in line with the others.
QIcon pageIcon(const char* name)
{
    QIcon icon = themeIcon(name);
    if (icon.isNull()) {
        QPixmap blank(kPageIconSize, kPageIconSize);
        blank.fill(Qt::transparent);
        icon.addPixmap(blank);
    }
    return icon;
}

// Clamped: row -1 (no current item) gives the first topic, and a row past the end gives the last.
const char* topicOf(int row)
{
    return kPageTopics[qBound(0, row, kPageCount - 1)];
}

// Selects the item whose data equals `data` (exact match); none: unchanged.
void selectData(QComboBox* combo, const QVariant& data)
{
    const int index = combo->findData(data);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

}  // namespace

SettingsDialog::SettingsDialog(Controller* controller, QWidget* parent) : QDialog(parent), controller(controller)
{
    setWindowIcon(dialogui::logoIcon());
    // The first size, from which kPageWidth is reckoned.
    resize(820, 600);
    buildUi();
}

SettingsDialog::~SettingsDialog()
{
    // ~QDialog hides the dialog next, which moves the focus: an editor's
    // focus-out would run a handler of this part after it is gone.
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
}

// Builds or rebuilds the whole content. The outer layout is made on the first call only. The old
// content is deleted at once, so a handler inside it must go through queueRebuild or
// documentReplaced, which put the deletion after the handler returns.
void SettingsDialog::buildUi()
{
    setWindowTitle(tr("Configuración"));
    if (!layout()) {
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
    }
    // Null on the first call and after documentReplaced, and then delete does nothing.
    delete content;
    content = new QWidget(this);
    layout()->addWidget(content);
    auto* row = new QHBoxLayout(content);

    pageList = new QListWidget;
    pageList->setIconSize(QSize(kPageIconSize, kPageIconSize));
    pageList->setFixedWidth(210);
    pageList->setSpacing(2);
    stack = new QStackedWidget;

    // The titles are made on each call, so a rebuild after a language change translates them.
    const QString titles[kPageCount] = {
        tr("General"),        tr("Cercos"),     tr("Apariencia"), tr("Ocultado"), tr("Reglas"),
        tr("Distribuciones"), tr("Despliegue"), tr("Íconos"),     tr("Acerca de"),
    };
    for (int i = 0; i < kPageCount; ++i)
        new QListWidgetItem(pageIcon(kPageIcons[i]), titles[i], pageList);

    stack->addWidget(buildGeneral());
    stack->addWidget(buildFences());
    stack->addWidget(buildAppearance());
    stack->addWidget(buildQuickHide());
    stack->addWidget(buildRules());
    stack->addWidget(buildLayouts());
    stack->addWidget(buildDeploy());
    stack->addWidget(buildIcons());
    stack->addWidget(buildAbout());
    // Each page gets its help topic; the min keeps the index inside both the stack and the table.
    for (int i = 0; i < std::min(stack->count(), kPageCount); ++i)
        helpctx::setTopic(stack->widget(i), kPageTopics[i]);

    // Locked: every page but deployment (where the lock is) and about can
    // still be read, not changed.
    if (controller->document().settings.configLocked) {
        // count() - 1 leaves out the last page, about. The deployment page is skipped because its
        // lock box must stay usable.
        for (int i = 0; i < stack->count() - 1; ++i) {
            if (i != kDeployPage)
                stack->widget(i)->setEnabled(false);
        }
    }

    // Connected before the row is restored, so setting the row below also switches the stack and
    // the help topic.
    connect(pageList, &QListWidget::currentRowChanged, stack, &QStackedWidget::setCurrentIndex);
    connect(pageList, &QListWidget::currentRowChanged, this, [this](int current) {
        if (current >= 0 && current < kPageCount)
            helpctx::setTopic(this, kPageTopics[current]);
    });
    // savedPage holds the row from before a rebuild; the clamp turns -1 into 0 and a row past the
    // end into the last one.
    pageList->setCurrentRow(qBound(0, savedPage, pageList->count() - 1));
    helpctx::setTopic(this, topicOf(pageList->currentRow()));

    auto* right = new QVBoxLayout;
    right->addWidget(stack, 1);
    auto* buttons = new QDialogButtonBox;
    QPushButton* close = buttons->addButton(Messages::closeText(), QDialogButtonBox::RejectRole);
    close->setIcon(themeIcon("dialog-close"));
    // The button box's rejected signal, which the close button raises, closes the dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    QPushButton* quit = buttons->addButton(tr("Salir de Brindlewick Quorvane"), QDialogButtonBox::DestructiveRole);
    quit->setObjectName(QStringLiteral("quitApp"));
    quit->setIcon(themeIcon("application-exit"));
    // Quit goes straight to the controller, not through the dialog.
    connect(quit, &QPushButton::clicked, controller, &Controller::quit);
    QPushButton* help = buttons->addButton(tr("Ayuda"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("help"));
    help->setIcon(themeIcon("help-contents"));
    // The topic is read when the button is clicked, from the page shown at that moment.
    connect(help, &QPushButton::clicked, this,
            [this] { controller->showHelp(helpctx::topicFor(stack->currentWidget())); });
    right->addWidget(buttons);

    row->addWidget(pageList);
    row->addLayout(right, 1);
}

void SettingsDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // On a language change the dialog is rebuilt through dialogui::rebuildOnLanguageChange, which
    // gets rebuildPending. The focus reason is read from the old content before buildUi deletes
    // it, then handed to the new language bar.
    dialogui::rebuildOnLanguageChange(this, event, &rebuildPending, [this] {
        savedPage = pageList ? pageList->currentRow() : 0;
        const Qt::FocusReason flagFocus = dialogui::languageBarFocus(content);
        buildUi();
        dialogui::focusLanguageBar(content, flagFocus);
    });
}

// Blocking every child's signals keeps the old content's controls from writing their values over
// the new document while they wait for deletion.
void SettingsDialog::documentReplaced()
{
    // Called from a handler of the old content: that content is silenced and
    // hidden now, and deleted only once the handler has returned.
    savedPage = pageList ? pageList->currentRow() : 0;
    if (content) {
        const QList<QObject*> children = content->findChildren<QObject*>();
        for (QObject* child : children)
            child->blockSignals(true);
        content->hide();
        // Taken off the dialog's layout and parent, so buildUi adds only the new content and the
        // old one goes away through deleteLater alone.
        content->setParent(nullptr);
        content->deleteLater();
        // Cleared so that buildUi's delete has nothing to delete a second time.
        content = nullptr;
    }
    buildUi();
}

// --- Fences page ---

QWidget* SettingsDialog::buildFences()
{
    // The controls are filled from the settings before any connection, so filling them writes
    // nothing. QSpinBox::setValue clamps a stored value that is outside its range, and the clamped
    // value is written only once the user changes it.
    const Settings& s = controller->document().settings;
    auto* layout = new QVBoxLayout;
    layout->addWidget(heading(tr("Cercos")));

    // Title bar.
    auto* titleGroup = new QGroupBox(tr("Barra de título"));
    auto* titleForm = new QFormLayout(titleGroup);
    auto* titleMode = new QComboBox;
    titleMode->setObjectName(QStringLiteral("titleMode"));
    // Item data 0, 1 and 2 are cast to TitleMode on change.
    titleMode->addItem(tr("Siempre visible"), 0);
    titleMode->addItem(tr("Visible al pasar el mouse"), 1);
    titleMode->addItem(tr("Oculto"), 2);
    selectData(titleMode, int(s.titleMode));
    titleForm->addRow(tr("Título de los cercos:"), titleMode);
    titleForm->addRow(note(tr("Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su "
                              "propio ajuste desde su menú.")));
    layout->addWidget(titleGroup);

    // Rolled-up fences.
    auto* rollGroup = new QGroupBox(tr("Cercos plegados"));
    auto* rollForm = new QFormLayout(rollGroup);
    rollForm->addRow(note(tr("Doble clic en el título pliega el cerco hasta dejar solo el título.")));
    auto* rollOpen = new QComboBox;
    rollOpen->setObjectName(QStringLiteral("rollOpen"));
    rollOpen->addItem(tr("Al pasar el mouse"), 0);
    rollOpen->addItem(tr("Al hacer clic en el título"), 1);
    rollOpen->addItem(tr("Al detener el mouse encima"), 2);
    selectData(rollOpen, int(s.rollOpen));
    rollForm->addRow(tr("Desplegar temporalmente:"), rollOpen);
    auto* rollPause = new QSpinBox;
    rollPause->setObjectName(QStringLiteral("rollPauseMs"));
    rollPause->setRange(100, 5000);
    rollPause->setSingleStep(100);
    rollPause->setSuffix(QStringLiteral(" ms"));
    rollPause->setValue(s.rollPauseMs);
    // The pause applies only to item data 2, the wait with the mouse resting; the rollOpen handler
    // keeps this in step.
    rollPause->setEnabled(rollOpen->currentData().toInt() == 2);
    rollForm->addRow(tr("Espera:"), rollPause);
    layout->addWidget(rollGroup);

    // Snapping.
    auto* snapGroup = new QGroupBox(tr("Ajuste al mover y redimensionar"));
    auto* snapForm = new QFormLayout(snapGroup);
    auto* snap = new QCheckBox(tr("Alinear con los otros cercos y con los bordes de la pantalla"));
    snap->setObjectName(QStringLiteral("snapEnabled"));
    snap->setChecked(s.snapEnabled);
    snapForm->addRow(snap);
    auto* spacingRow = new QHBoxLayout;
    auto* spacing = new QSpinBox;
    spacing->setObjectName(QStringLiteral("snapSpacing"));
    spacing->setRange(0, 200);
    spacing->setValue(s.snapSpacing);
    auto* unit = new QComboBox;
    unit->setObjectName(QStringLiteral("snapSpacingInIcons"));
    // Item data false means pixels, true means icon sizes.
    unit->addItem(tr("píxeles"), false);
    unit->addItem(tr("tamaños de ícono"), true);
    unit->setCurrentIndex(s.snapSpacingInIcons ? 1 : 0);
    spacingRow->addWidget(spacing);
    spacingRow->addWidget(unit);
    spacingRow->addStretch();
    snapForm->addRow(tr("Separación:"), spacingRow);
    auto* gridRow = new QHBoxLayout;
    auto* grid = new QCheckBox(tr("Ajustar a una grilla de"));
    grid->setObjectName(QStringLiteral("snapToGrid"));
    grid->setChecked(s.snapToGrid);
    auto* gridSize = new QSpinBox;
    gridSize->setObjectName(QStringLiteral("gridSize"));
    gridSize->setRange(4, 200);
    gridSize->setSuffix(QStringLiteral(" px"));
    gridSize->setValue(s.gridSize);
    gridRow->addWidget(grid);
    gridRow->addWidget(gridSize);
    gridRow->addStretch();
    snapForm->addRow(gridRow);
    layout->addWidget(snapGroup);

    // Desktop pages.
    auto* pagesGroup = new QGroupBox(tr("Páginas de escritorio"));
    auto* pagesForm = new QFormLayout(pagesGroup);
    auto* pages = new QCheckBox(tr("Usar varias páginas de cercos"));
    pages->setObjectName(QStringLiteral("pagesEnabled"));
    pages->setChecked(s.pagesEnabled);
    pagesForm->addRow(pages);
    auto* pageCount = new QSpinBox;
    pageCount->setObjectName(QStringLiteral("pageCount"));
    pageCount->setRange(1, 64);
    pageCount->setValue(s.pageCount);
    pagesForm->addRow(tr("Cantidad de páginas:"), pageCount);
    auto* edgeDelay = new QSpinBox;
    edgeDelay->setObjectName(QStringLiteral("edgeDelayMs"));
    edgeDelay->setRange(100, 3000);
    edgeDelay->setSingleStep(100);
    edgeDelay->setSuffix(QStringLiteral(" ms"));
    edgeDelay->setValue(s.edgeDelayMs);
    pagesForm->addRow(tr("Espera en el borde:"), edgeDelay);
    pagesForm->addRow(note(tr("Para cambiar de página, arrastre un espacio vacío del escritorio con el botón "
                              "izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un "
                              "momento; también puede elegirla en el menú del escritorio, «Páginas». Cada "
                              "cerco elige su página desde su menú; puede estar en todas.")));
    layout->addWidget(pagesGroup);

    layout->addWidget(note(tr("Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija "
                              "«Crear cerco aquí» en el menú del escritorio.")));
    layout->addStretch();

    // Every control is set: from here on each change writes its member.
    Controller* c = controller;
    connect(titleMode, &QComboBox::currentIndexChanged, this, [c, titleMode] {
        const auto v = TitleMode(titleMode->currentData().toInt());
        c->changeSettings([v](Settings& s) { s.titleMode = v; });
    });
    connect(rollOpen, &QComboBox::currentIndexChanged, this, [c, rollOpen, rollPause] {
        const int v = rollOpen->currentData().toInt();
        rollPause->setEnabled(v == 2);
        c->changeSettings([v](Settings& s) { s.rollOpen = RollOpen(v); });
    });
    connect(rollPause, &QSpinBox::valueChanged, this,
            [c](int v) { c->changeSettings([v](Settings& s) { s.rollPauseMs = v; }); });
    connect(snap, &QCheckBox::toggled, this,
            [c](bool on) { c->changeSettings([on](Settings& s) { s.snapEnabled = on; }); });
    connect(spacing, &QSpinBox::valueChanged, this,
            [c](int v) { c->changeSettings([v](Settings& s) { s.snapSpacing = v; }); });
    connect(unit, &QComboBox::currentIndexChanged, this, [c, unit, spacing] {
        const bool inIcons = unit->currentData().toBool();
        // A unit change resets the spacing: 1 icon size, or 10 pixels.
        const int v = inIcons ? 1 : 10;
        // Example: 25 px switched to icon sizes sets the box to 1, whose valueChanged writes
        // snapSpacing = 1; the call below then writes both members. When the box already shows the
        // new value, no valueChanged fires.
        spacing->setValue(v);  // writes the spacing alone first
        c->changeSettings([inIcons, v](Settings& s) {
            s.snapSpacingInIcons = inIcons;
            s.snapSpacing = v;
        });
    });
    connect(grid, &QCheckBox::toggled, this,
            [c](bool on) { c->changeSettings([on](Settings& s) { s.snapToGrid = on; }); });
    connect(gridSize, &QSpinBox::valueChanged, this,
            [c](int v) { c->changeSettings([v](Settings& s) { s.gridSize = v; }); });
    connect(pages, &QCheckBox::toggled, this,
            [c](bool on) { c->changeSettings([on](Settings& s) { s.pagesEnabled = on; }); });
    connect(pageCount, &QSpinBox::valueChanged, this,
            [c](int v) { c->changeSettings([v](Settings& s) { s.pageCount = v; }); });
    connect(edgeDelay, &QSpinBox::valueChanged, this,
            [c](int v) { c->changeSettings([v](Settings& s) { s.edgeDelayMs = v; }); });
    return page(layout);
}

// --- Icons and about pages ---

QWidget* SettingsDialog::buildIcons()
{
    auto* layout = new QVBoxLayout;
    layout->addWidget(heading(tr("Íconos")));
    auto* form = new QFormLayout;
    auto* size = new QComboBox;
    size->setObjectName(QStringLiteral("iconSize"));
    // Item data is the size in pixels; the label shows it in the locale's digits.
    const std::pair<int, QString> sizes[] = {
        {32, tr("Pequeño")}, {48, tr("Mediano")}, {64, tr("Grande")}, {96, tr("Muy grande")}, {128, tr("Enorme")},
    };
    for (const auto& [px, name] : sizes)
        size->addItem(QStringLiteral("%1 (%2 px)").arg(name, QLocale().toString(px)), px);
    // A size no item offers (set by a file) leaves the first item shown and
    // the setting alone until the user picks one.
    selectData(size, controller->document().settings.iconSize);
    form->addRow(tr("Tamaño de los íconos:"), size);
    layout->addLayout(form);
    layout->addStretch();
    Controller* c = controller;
    connect(size, &QComboBox::currentIndexChanged, this, [c, size] {
        const int v = size->currentData().toInt();
        c->changeSettings([v](Settings& s) { s.iconSize = v; });
    });
    return page(layout);
}

QWidget* SettingsDialog::buildAbout()
{
    auto* layout = new QVBoxLayout;
    auto* logo = new QLabel;
    logo->setPixmap(dialogui::logoIcon().pixmap(QSize(96, 96), QIcon::Normal, QIcon::Off));
    layout->addWidget(logo);
    // The version comes from buildinfo::kVersion.
    layout->addWidget(heading(QStringLiteral("Brindlewick Quorvane %1").arg(QLatin1String(buildinfo::kVersion))));
    // The description follows platform::isWindows: one text for Windows, another for Linux.
    layout->addWidget(note(platform::isWindows()
                               ? tr("Organizador de íconos del escritorio para Windows. Ecosistema Brindlewick.")
                               : tr("Organizador de íconos del escritorio para Linux. Ecosistema Brindlewick.")));
    auto* credit = new QLabel(tr("Banderas: dibujos simplificados hechos para Brindlewick Quorvane."));
    credit->setObjectName(QStringLiteral("flagCredit"));
    // Rich text with external links turned on, so a link in the credit's text opens outside the
    // program.
    credit->setTextFormat(Qt::RichText);
    credit->setWordWrap(true);
    credit->setOpenExternalLinks(true);
    layout->addWidget(credit);
    layout->addStretch();
    return page(layout);
}

QWidget* SettingsDialog::buildAppearance()
{
    // Built by buildAppearancePage, which gets the controller.
    return buildAppearancePage(controller);
}

}  // namespace qv
