/*
 * Builds the Burrowlink dialog in create or edit mode, fills its controls from a WormholeSpec with
 * load, and reads them back with spec. Each control change runs updateState, which rebuilds the
 * spec from the controls to enable the accept button and propose a title; signal blockers stop
 * bulk refills from setting it off once per item. The format list is rebuilt when the wormhole
 * service sends counts, merged with the formats already chosen. m_chosenFormats keeps those
 * formats in ticking order, whatever order the list shows. On accept, the spec goes to the
 * controller, which creates or updates the fence.
 */
#include "wormhole/wormholedialog.h"

#include "app/controller.h"
#include "app/messages.h"
#include "app/modaldialogs.h"
#include "core/bidi.h"
#include "core/rules.h"
#include "help/helpcontext.h"
#include "wormhole/wormhole.h"
#include "wormhole/wormholeservice.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace qv {

namespace {

// Help topic shared by the dialog and the folder picker it opens.
constexpr const char* kTopic = "burrowlink-crear";

// The category names are the settings dialog's, so both read alike.
const char* const kCategoryNames[] = {
    QT_TRANSLATE_NOOP("qv::SettingsDialog", "Carpetas"),
    QT_TRANSLATE_NOOP("qv::SettingsDialog", "Documentos"),
    QT_TRANSLATE_NOOP("qv::SettingsDialog", "Imágenes"),
    QT_TRANSLATE_NOOP("qv::SettingsDialog", "Audio"),
    QT_TRANSLATE_NOOP("qv::SettingsDialog", "Video"),
    QT_TRANSLATE_NOOP("qv::SettingsDialog", "Comprimidos"),
    QT_TRANSLATE_NOOP("qv::SettingsDialog", "Programas y lanzadores"),
    QT_TRANSLATE_NOOP("qv::SettingsDialog", "Otros"),
};

// Relies on Category's values indexing kCategoryNames in its order; a value outside the array
// gives an empty name.
QString categoryName(Category category)
{
    const int i = int(category);
    if (i < 0 || i >= int(std::size(kCategoryNames)))
        return QString();
    // Translated at call time, so the text follows whatever translator is installed at that
    // moment.
    return QCoreApplication::translate("qv::SettingsDialog", kCategoryNames[i]);
}

// Rows as high as the list's font at least: a script whose own font is
// lower (Arabic's) would otherwise get rows lower than the check boxes.
class FontHighRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // option.fontMetrics carries the view's font, so a row is never shorter than one line of
        // that font.
        size.setHeight(std::max(size.height(), option.fontMetrics.height()));
        return size;
    }
};

// A blank or whitespace-only filter shows every key; otherwise the test is a case-insensitive
// substring match, so "GZ" shows "tar.gz".
bool keyShown(const QString& key, const QString& filter)
{
    const QString f = filter.trimmed();
    return f.isEmpty() || key.indexOf(f, 0, Qt::CaseInsensitive) >= 0;
}

}  // namespace

// Create mode uses an empty id. The screen and rectangle are set after construction and are read
// only by accept, which passes them to createWormhole.
WormholeDialog* WormholeDialog::create(Controller* controller, const QString& screen, const QRect& rect,
                                       QWidget* parent)
{
    auto* dialog = new WormholeDialog(controller, QString(), parent);
    dialog->m_screen = screen;
    dialog->m_rect = rect;
    dialog->show();
    return dialog;
}

// Edit mode needs the controller to find the fence; a fence whose wormhole is disabled gets no
// dialog.
WormholeDialog* WormholeDialog::edit(Controller* controller, const QString& fenceId, QWidget* parent)
{
    if (!controller)
        return nullptr;
    const Fence* fence = controller->document().fence(fenceId);
    if (!fence || !fence->wormhole.enabled)
        return nullptr;
    auto* dialog = new WormholeDialog(controller, fenceId, parent);
    dialog->show();
    return dialog;
}

WormholeDialog::WormholeDialog(Controller* controller, const QString& id, QWidget* parent)
    : QDialog(parent), m_controller(controller), m_id(id)
{
    // Deletes itself when closed, so a returned pointer is only good until then.
    setAttribute(Qt::WA_DeleteOnClose);
    helpctx::setTopic(this, kTopic);
    const bool editing = !m_id.isEmpty();
    setWindowTitle(editing ? tr("Qué muestra el Burrowlink") : tr("Crear un Burrowlink"));

    auto* outer = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Tab goes to the controls; the area follows the focused one.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* inner = new QWidget(scroll);
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);

    // The text may start with the product's Latin name: the paragraph still
    // runs in the interface's direction.
    auto* intro = new QLabel(inDirection(tr("Burrowlink: ¡una especie de agujero de gusano espacial!… Muestra, sin "
                                            "moverlos ni copiarlos, los archivos de un tipo que están en cualquier "
                                            "carpeta de su carpeta personal."),
                                         QGuiApplication::layoutDirection()),
                             inner);
    intro->setObjectName(QStringLiteral("intro"));
    intro->setWordWrap(true);
    column->addWidget(intro);

    auto* nameForm = new QFormLayout;
    // The name field exists in both modes; in edit mode it is hidden and never laid out, but
    // updateState still writes the proposed title into it.
    m_nameEdit = new QLineEdit(inner);
    if (editing)
        m_nameEdit->hide();
    else
        nameForm->addRow(tr("Nombre:"), m_nameEdit);
    column->addLayout(nameForm);

    // What it shows.
    auto* what = new QGroupBox(tr("Qué muestra"), inner);
    auto* whatColumn = new QVBoxLayout(what);
    m_categoriesRadio = new QRadioButton(tr("Archivos de estas categorías:"), what);
    whatColumn->addWidget(m_categoriesRadio);
    m_categoryList = new QListWidget(what);
    m_categoryList->setItemDelegate(new FontHighRows(m_categoryList));
    for (int c = int(Category::Document); c <= int(Category::Other); ++c) {
        // Each item stores its category key under UserRole; spec, load and showCounts read that
        // key and never the translated text.
        auto* item = new QListWidgetItem(categoryName(Category(c)), m_categoryList);
        item->setData(Qt::UserRole, categoryKey(Category(c)));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // Tall enough for every row without scrolling: row height times rows, plus both frame sides
    // and two spare pixels. For instance, 7 rows of 22 px with a 1 px frame give 154 + 2 + 2 = 158
    // px.
    m_categoryList->setFixedHeight(m_categoryList->sizeHintForRow(0) * m_categoryList->count()
                                   + 2 * m_categoryList->frameWidth() + 2);
    whatColumn->addWidget(m_categoryList);
    m_formatsRadio = new QRadioButton(tr("Archivos de estos formatos:"), what);
    whatColumn->addWidget(m_formatsRadio);
    m_formatSearch = new QLineEdit(what);
    m_formatSearch->setPlaceholderText(tr("Buscar un formato"));
    m_formatSearch->setClearButtonEnabled(true);
    whatColumn->addWidget(m_formatSearch);
    m_formatList = new QListWidget(what);
    m_formatList->setItemDelegate(new FontHighRows(m_formatList));
    whatColumn->addWidget(m_formatList);
    // showCounts replaces this with the total; without a controller it stays as it is.
    m_countsLabel = new QLabel(tr("Contando los archivos de su carpeta personal…"), what);
    m_countsLabel->setWordWrap(true);
    whatColumn->addWidget(m_countsLabel);
    column->addWidget(what);

    // Where it looks.
    auto* where = new QGroupBox(tr("Dónde lo busca"), inner);
    auto* whereColumn = new QVBoxLayout(where);
    m_wholeHomeRadio = new QRadioButton(tr("En toda mi carpeta personal"), where);
    whereColumn->addWidget(m_wholeHomeRadio);
    m_foldersRadio = new QRadioButton(tr("Solo en estas carpetas:"), where);
    whereColumn->addWidget(m_foldersRadio);
    m_rootList = new QListWidget(where);
    m_rootList->setItemDelegate(new FontHighRows(m_rootList));
    m_rootList->setMaximumHeight(90);
    whereColumn->addWidget(m_rootList);
    auto* rootButtons = new QHBoxLayout;
    auto* addButton = new QPushButton(QIcon::fromTheme(QStringLiteral("list-add")), tr("Agregar…"), where);
    auto* removeButton = new QPushButton(QIcon::fromTheme(QStringLiteral("list-remove")), tr("Quitar"), where);
    rootButtons->addWidget(addButton);
    rootButtons->addWidget(removeButton);
    rootButtons->addStretch();
    whereColumn->addLayout(rootButtons);
    m_hiddenCheck = new QCheckBox(tr("Incluir las carpetas y los archivos ocultos"), where);
    whereColumn->addWidget(m_hiddenCheck);
    m_mountsCheck = new QCheckBox(tr("Incluir otros discos montados dentro de mi carpeta personal"), where);
    whereColumn->addWidget(m_mountsCheck);
    auto* whereForm = new QFormLayout;
    m_excludesEdit = new QLineEdit(where);
    m_excludesEdit->setPlaceholderText(QStringLiteral("node_modules; build"));
    whereForm->addRow(tr("Carpetas que no se recorren:"), m_excludesEdit);
    m_limitSpin = new QSpinBox(where);
    // At 0 the spin box shows its special value text instead of a number; the spec keeps 0.
    m_limitSpin->setRange(0, 100000);
    m_limitSpin->setSingleStep(50);
    m_limitSpin->setSpecialValueText(tr("Todos"));
    whereForm->addRow(tr("Mostrar como máximo:"), m_limitSpin);
    whereColumn->addLayout(whereForm);
    column->addWidget(where);

    scroll->setWidget(inner);
    outer->addWidget(scroll);

    m_buttons = new QDialogButtonBox(this);
    // The accept button reads as the shared OK text when editing and as a create label when
    // creating.
    m_okButton = m_buttons->addButton(editing ? Messages::okText() : tr("Crear"), QDialogButtonBox::AcceptRole);
    m_buttons->addButton(Messages::cancelText(), QDialogButtonBox::RejectRole);
    outer->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &WormholeDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &WormholeDialog::reject);

    // textEdited fires only when the user types, not on updateState's setText, so the proposed
    // title keeps following the selection until the user types a name.
    connect(m_nameEdit, &QLineEdit::textEdited, this, [this] { m_titleEdited = true; });
    // Only one radio of each pair is connected: sibling radios in the same group box are
    // exclusive, and toggled fires for both the one turned on and the one turned off.
    connect(m_categoriesRadio, &QRadioButton::toggled, this, &WormholeDialog::updateState);
    connect(m_foldersRadio, &QRadioButton::toggled, this, &WormholeDialog::updateState);
    connect(m_categoryList, &QListWidget::itemChanged, this, &WormholeDialog::updateState);
    // Format items go through formatToggled, which updates m_chosenFormats before the state is
    // recomputed.
    connect(m_formatList, &QListWidget::itemChanged, this, &WormholeDialog::formatToggled);
    connect(m_formatSearch, &QLineEdit::textChanged, this, &WormholeDialog::filterFormats);
    connect(addButton, &QPushButton::clicked, this, &WormholeDialog::addRoot);
    connect(removeButton, &QPushButton::clicked, this, [this] {
        // Deleting an item removes it from the list; the state is recomputed because an empty
        // folder list disables accept.
        qDeleteAll(m_rootList->selectedItems());
        updateState();
    });

    // If the document has a fence under m_id, its wormhole replaces these defaults entirely.
    WormholeSpec initial;
    initial.excludes = wormhole::defaultExcludes();
    if (m_controller) {
        if (const Fence* fence = m_controller->document().fence(m_id))
            initial = fence->wormhole;
    }
    // load runs before counts are requested, so at first the format list holds only the chosen
    // formats, with no numbers.
    load(initial);

    if (m_controller) {
        WormholeService* service = m_controller->wormholes();
        // Kept so it can be cut on finish: the dialog deletes itself only later, and counts
        // arriving in between would otherwise refill a closed dialog.
        m_countsConnection = connect(service, &WormholeService::countsReady, this, &WormholeDialog::showCounts);
        // Once closed (the deletion is deferred), late counts change nothing.
        connect(this, &QDialog::finished, this, [this] { disconnect(m_countsConnection); });
        service->requestCounts();
    }

    // Wide enough for the content plus a vertical scroll bar, because the horizontal bar is turned
    // off.
    scroll->setMinimumWidth(inner->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
    QScreen* onScreen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // A 1024 by 768 area is the fallback when there is no screen.
    QRect g(QPoint(0, 0), QPoint(1023, 767));
    int height = 720;
    if (onScreen) {
        g = onScreen->availableGeometry();
        // At most 720 px tall, leaving 40 px of the available height free: an area 700 px high
        // gives 660 px.
        height = std::min(g.height() - 40, 720);
    }
    // At least 520 px wide, wider if the layout needs it, and centered on the screen's available
    // area rather than on the parent.
    const int width = std::max(minimumSizeHint().width(), 520);
    resize(width, height);
    move(g.center().x() - width / 2, g.center().y() - height / 2);
}

WormholeDialog::~WormholeDialog() = default;

WormholeSpec WormholeDialog::spec() const
{
    WormholeSpec s;
    s.enabled = true;
    // Only the active mode's data goes in: by format the categories stay empty, and by category
    // the extensions do.
    s.byExtension = m_formatsRadio->isChecked();
    if (s.byExtension) {
        s.extensions = m_chosenFormats;
    } else {
        for (int i = 0; i < m_categoryList->count(); ++i) {
            const QListWidgetItem* item = m_categoryList->item(i);
            if (item->checkState() == Qt::Checked)
                s.categories << item->data(Qt::UserRole).toString();
        }
    }
    // Roots count only while the folder radio is on, so choosing the whole home with folders still
    // listed yields no roots.
    if (m_foldersRadio->isChecked()) {
        for (int i = 0; i < m_rootList->count(); ++i)
            s.roots << m_rootList->item(i)->text();
    }
    s.includeHidden = m_hiddenCheck->isChecked();
    s.includeMounts = m_mountsCheck->isChecked();
    // Pieces are trimmed and blank ones dropped: "a; ;b" gives a and b.
    const QStringList pieces = m_excludesEdit->text().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& piece : pieces) {
        const QString name = piece.trimmed();
        if (!name.isEmpty())
            s.excludes << name;
    }
    s.limit = m_limitSpin->value();
    return s;
}

void WormholeDialog::load(const WormholeSpec& s)
{
    // Checking one radio unchecks the other, and toggled runs updateState on half-loaded controls;
    // the updateState call at the end settles the state.
    if (s.byExtension)
        m_formatsRadio->setChecked(true);
    else
        m_categoriesRadio->setChecked(true);
    {
        // Blocked so that itemChanged does not run updateState once per item.
        const QSignalBlocker block(m_categoryList);
        for (int i = 0; i < m_categoryList->count(); ++i) {
            QListWidgetItem* item = m_categoryList->item(i);
            item->setCheckState(s.categories.contains(item->data(Qt::UserRole).toString()) ? Qt::Checked
                                                                                           : Qt::Unchecked);
        }
    }
    // Set before fillFormats so the list shows the chosen formats, checked, before any counts
    // arrive.
    m_chosenFormats = s.extensions;
    // With empty counts, each chosen format gets a row with no number.
    fillFormats({});
    if (s.roots.isEmpty())
        m_wholeHomeRadio->setChecked(true);
    else
        m_foldersRadio->setChecked(true);
    // Replaces any earlier roots.
    m_rootList->clear();
    m_rootList->addItems(s.roots);
    m_hiddenCheck->setChecked(s.includeHidden);
    m_mountsCheck->setChecked(s.includeMounts);
    m_excludesEdit->setText(s.excludes.join(QStringLiteral("; ")));
    m_limitSpin->setValue(s.limit);
    updateState();
}

QString WormholeDialog::suggestedTitle() const
{
    // Reads the spec rather than the widgets, so the title follows the active mode: formats in
    // ticking order, categories in list order.
    const WormholeSpec s = spec();
    if (s.byExtension)
        return s.extensions.join(QStringLiteral(", "));
    QStringList names;
    for (const QString& key : s.categories)
        names << categoryName(categoryFromKey(key));
    return names.join(QStringLiteral(", "));
}

void WormholeDialog::updateState()
{
    const bool byCategory = m_categoriesRadio->isChecked();
    m_categoryList->setEnabled(byCategory);
    m_formatList->setEnabled(!byCategory);
    m_formatSearch->setEnabled(!byCategory);
    m_rootList->setEnabled(m_foldersRadio->isChecked());

    const WormholeSpec s = spec();
    // Accept needs at least one category or format in the active mode, and at least one folder
    // when the search is limited to folders.
    const bool chosen = s.byExtension ? !s.extensions.isEmpty() : !s.categories.isEmpty();
    m_okButton->setEnabled(chosen && (!m_foldersRadio->isChecked() || !s.roots.isEmpty()));
    // Once the user has typed a name, it is left alone even when the selection changes.
    if (!m_titleEdited)
        m_nameEdit->setText(suggestedTitle());
}

void WormholeDialog::formatToggled(QListWidgetItem* item)
{
    // Kept in the order of ticking, whatever order the list shows.
    const QString key = item->data(Qt::UserRole).toString();
    // Removing first and then appending when checked means re-ticking moves a format to the end,
    // and no format is ever listed twice.
    m_chosenFormats.removeAll(key);
    if (item->checkState() == Qt::Checked)
        m_chosenFormats.append(key);
    updateState();
}

void WormholeDialog::filterFormats(const QString& text)
{
    // This only hides rows; check states and m_chosenFormats stay as they are, so hidden formats
    // remain chosen.
    for (int i = 0; i < m_formatList->count(); ++i) {
        QListWidgetItem* item = m_formatList->item(i);
        item->setHidden(!keyShown(item->data(Qt::UserRole).toString(), text));
    }
}

void WormholeDialog::fillFormats(const QMap<QString, int>& counts)
{
    // Blocked so that clearing and re-adding checked items does not run formatToggled, which would
    // reorder m_chosenFormats.
    const QSignalBlocker block(m_formatList);
    m_formatList->clear();
    QList<std::pair<QString, int>> pairs;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        pairs.append({it.key(), it.value()});
    // A chosen format missing from the counts gets -1 so it stays listed and checked; the check
    // against pairs also skips a format chosen twice.
    for (const QString& key : std::as_const(m_chosenFormats)) {
        if (!counts.contains(key) && std::none_of(pairs.cbegin(), pairs.cend(),
                                                   [&key](const auto& p) { return p.first == key; }))
            pairs.append({key, -1});
    }
    // Sorted case-insensitively, with a case-sensitive comparison to break ties, so "PDF" and
    // "pdf" both appear in a fixed order.
    std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) {
        const int c = QString::compare(a.first, b.first, Qt::CaseInsensitive);
        if (c != 0)
            return c < 0;
        return QString::compare(a.first, b.first, Qt::CaseSensitive) < 0;
    });
    const QLocale locale;
    const QString filter = m_formatSearch->text();
    for (const auto& [key, count] : std::as_const(pairs)) {
        // A count of -1 shows the key alone; otherwise the count follows in the default locale's
        // digits, e.g. "pdf (1,234)" in an English locale.
        const QString text = count < 0 ? key : QStringLiteral("%1 (%2)").arg(key, locale.toString(count));
        auto* item = new QListWidgetItem(text, m_formatList);
        item->setData(Qt::UserRole, key);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(m_chosenFormats.contains(key) ? Qt::Checked : Qt::Unchecked);
        // The current search text is applied again, so a refill keeps the filter.
        item->setHidden(!keyShown(key, filter));
    }
}

void WormholeDialog::showCounts(const QMap<QString, int>& formats, const QMap<QString, int>& categories)
{
    // fillFormats keeps m_chosenFormats, so ticks survive the refill.
    fillFormats(formats);
    const QLocale locale;
    {
        const QSignalBlocker block(m_categoryList);
        for (int i = 0; i < m_categoryList->count(); ++i) {
            QListWidgetItem* item = m_categoryList->item(i);
            const QString key = item->data(Qt::UserRole).toString();
            // A category missing from the counts shows 0.
            item->setText(QStringLiteral("%1 (%2)").arg(categoryName(categoryFromKey(key)),
                                                         locale.toString(categories.value(key, 0))));
        }
    }
    qint64 total = 0;
    // The total is the sum over categories, which covers every indexed file; qint64 keeps the sum
    // of many int counts from overflowing.
    for (int n : categories)
        total += n;
    m_countsLabel->setText(tr("Archivos encontrados en su carpeta personal: %1").arg(locale.toString(total)));
}

void WormholeDialog::addRoot()
{
    // Without a controller there is no home folder to start from or to check against.
    if (!m_controller)
        return;
    const QString home = m_controller->wormholes()->root();
    QString chosen;
    {
        const helpctx::Guard guard(kTopic);
        const QPointer<WormholeDialog> self(this);
        chosen = existingDirectory(this, tr("Carpeta donde buscar"), home);
        // The picker runs its own event loop: the dialog may be gone now.
        if (!self)
            return;
    }
    // An empty path adds nothing.
    if (chosen.isEmpty())
        return;
    addRootPath(chosen);
}

void WormholeDialog::addRootPath(const QString& chosen)
{
    if (!m_controller)
        return;
    // Compared after resolving links on both sides: a link inside the home
    // folder that leads out of it is outside, and a folder reached through
    // a link is stored as the index sees it.
    const QString home = QFileInfo(m_controller->wormholes()->root()).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so such a path fails the check
    // below.
    const QString real = QFileInfo(QDir(chosen).absolutePath()).canonicalFilePath();
    QString relative;
    if (!home.isEmpty() && !real.isEmpty())
        relative = QDir(home).relativeFilePath(real);
    if (relative.isEmpty() || relative == QLatin1String("..") || relative.startsWith(QLatin1String("../"))
        || !QDir::isRelativePath(relative)) {
        Messages::warning(this, tr("Carpeta donde buscar"),
                          tr("La carpeta tiene que estar dentro de su carpeta personal."));
        return;
    }
    // The home folder itself means no limit, so the whole-home radio is chosen instead of listing
    // "."; its toggle runs updateState.
    if (relative == QLatin1String(".")) {
        m_wholeHomeRadio->setChecked(true);
        return;
    }
    // A path already listed is not added again; the comparison is exact and case-sensitive.
    if (m_rootList->findItems(relative, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
        m_rootList->addItem(relative);
    m_foldersRadio->setChecked(true);
    // Called here because the folder radio may already be on, in which case no toggled signal
    // fires, and adding an item emits nothing that is connected.
    updateState();
}

void WormholeDialog::accept()
{
    // A disabled accept button means an unusable selection: Enter or a
    // direct call accepts nothing either.
    if (!m_okButton->isEnabled())
        return;
    const QPointer<WormholeDialog> self(this);
    if (m_controller) {
        const WormholeSpec s = spec();
        if (!m_id.isEmpty()) {
            m_controller->setWormhole(m_id, s);
        } else {
            // A blank name falls back to the proposed title; in edit mode no name is passed at
            // all.
            QString title = m_nameEdit->text().trimmed();
            if (title.isEmpty())
                title = suggestedTitle();
            // m_screen and m_rect are set only by create; a dialog built directly with an empty id
            // passes empty values.
            m_controller->createWormhole(m_screen, m_rect, title, s);
        }
    }
    // The commit rebuilds views; the parent, and with it this dialog, may
    // have gone.
    if (self)
        QDialog::accept();
}

}  // namespace qv
