/*
 * Builds the colour field, the look editor and the dialog for one fence's look. The editor keeps
 * the look being edited in m_value and the general look in general. Each row adds a refresher that
 * copies the look into its control, and a handler that writes the control back into m_value and
 * emits changed(). The updating flag, set while refresh runs the refreshers, makes those handlers
 * ignore the signals the refreshers cause. The dialog stores the editor's look on its fence
 * through the controller at every changed(), and rebuilds its content when the language changes.
 */
#include "dialogs/appearancedialog.h"

#include "app/controller.h"
#include "app/messages.h"
#include "core/bidi.h"
#include "dialogs/colorpicker.h"
#include "dialogs/dialogui.h"
#include "help/helpcontext.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>

namespace qv {

namespace {

// The eyedropper drawn in the button text colour, for themes without one.
QIcon drawnEyedropper()
{
    // A transparent canvas, so only the drawn strokes show on the button.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = QGuiApplication::palette().color(QPalette::ButtonText);
    QPen pen(ink, 2.5);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    // The stem runs from the lower left towards the bulb at the upper right; the small dot at the
    // lower end is the drop.
    p.drawLine(QPointF(7, 25), QPointF(19, 13));
    p.setBrush(ink);
    p.drawEllipse(QRectF(17.5, 4.5, 10, 10));
    p.drawEllipse(QRectF(4.4, 24.4, 3.2, 3.2));
    p.end();
    return QIcon(pixmap);
}

// The swatch: a push button whose colour code reads left to right in every
// language ("#FFFFFF", not "FFFFFF#" in a right-to-left layout). Painters
// take the application's direction, so the widget's own is not enough.
class SwatchButton : public QPushButton {
public:
    explicit SwatchButton(QWidget* parent) : QPushButton(parent) { setLayoutDirection(Qt::LeftToRight); }

protected:
    // Draws the button as the style does, only with the painter set left to right as well, so the
    // colour name keeps its order.
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        painter.setLayoutDirection(Qt::LeftToRight);
        QStyleOptionButton option;
        initStyleOption(&option);
        painter.drawControl(QStyle::CE_PushButton, option);
    }
};

// Digits in the current locale followed by a space and a percent sign, as in "60 %".
QString percentText(int v)
{
    return QLocale().toString(v) + QStringLiteral(" %");
}

}  // namespace

// --- ColorButton ---

ColorButton::ColorButton(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    swatch = new SwatchButton(this);
    swatch->setMinimumWidth(90);
    pickButton = new QPushButton(this);
    const QIcon themed = QIcon::fromTheme(QStringLiteral("color-picker"));
    pickButton->setIcon(themed.isNull() ? drawnEyedropper() : themed);
    pickButton->setToolTip(tr("Tomar un color de la pantalla"));
    // The eyedropper button appears only where ColorPicker reports that picking is available.
    pickButton->setVisible(ColorPicker::available());
    layout->addWidget(swatch);
    layout->addWidget(pickButton);
    layout->addStretch();
    connect(swatch, &QPushButton::clicked, this, &ColorButton::chooseInDialog);
    connect(pickButton, &QPushButton::clicked, this, &ColorButton::pickFromScreen);
}

ColorButton::~ColorButton()
{
    delete picker;  // closes its overlays before anything else goes
}

void ColorButton::setColor(const QColor& c)
{
    color = c;
    // The name is upper case, so red shows "#FF0000", next to a 16 by 16 chip filled with the
    // colour; nothing is emitted, so refreshers can call this.
    swatch->setText(c.name().toUpper());
    QPixmap chip(16, 16);
    chip.fill(c);
    swatch->setIcon(QIcon(chip));
}

void ColorButton::chooseInDialog()
{
    helpctx::Guard topic("apariencia-colores");
    // Not the static getColor: its dialog lives on the stack, and this
    // button (its parent) may be deleted while it runs, when the fence
    // goes away.
    QPointer<ColorButton> self(this);
    QPointer<QColorDialog> dialog = new QColorDialog(color, this);
    dialog->setWindowTitle(tr("Elegir un color"));
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    const int result = dialog->exec();
    // Either the button or the dialog went away while exec ran; no member may be touched then.
    if (!self || !dialog)
        return;
    // A rejected dialog yields an invalid colour, which leaves the current one unchanged.
    const QColor chosen = result == QDialog::Accepted ? dialog->selectedColor() : QColor();
    // Deleted here so that every click does not leave another dialog behind as a child of the
    // button.
    delete dialog;
    if (!chosen.isValid())
        return;
    setColor(chosen);
    emit colorChanged(chosen);
}

void ColorButton::pickFromScreen()
{
    if (ColorPicker::picking())
        return;  // one pick at a time: this one would open nothing
    // Parented to the button and also held in `picker`, so the destructor can end a pick still
    // open.
    auto* p = new ColorPicker(this);
    picker = p;
    connect(p, &ColorPicker::picked, this, [this, p](QColor c) {
        setColor(c);
        emit colorChanged(c);
        // Deleted later, not at once, because the picker is still emitting the signal being
        // handled.
        p->deleteLater();
    });
    connect(p, &ColorPicker::cancelled, p, &QObject::deleteLater);
    p->pick();
}

// --- AppearanceEditor ---

AppearanceEditor::AppearanceEditor(Controller* controller, bool perFence, QWidget* parent)
    : QWidget(parent), controller(controller), perFence(perFence)
{
    form = new QFormLayout(this);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    addColorRow(tr("Color del fondo:"), &Appearance::background);
    // Opacity runs from 0 to 100 and shows 33 when neither look sets it; intensity and saturation
    // run from 0 to 200 and show 100.
    addSliderRow(tr("Opacidad del fondo:"), &Appearance::opacity, 100, 33);
    addColorRow(tr("Color del título:"), &Appearance::titleBackground);
    addColorRow(tr("Color del texto del título:"), &Appearance::titleText);
    addSliderRow(tr("Intensidad del color:"), &Appearance::intensity, 200, 100);
    addSliderRow(tr("Saturación del color:"), &Appearance::saturation, 200, 100);
    addCheckRow(tr("Contorno:"), tr("Mostrar un contorno fino"), &Appearance::outline, true);
    addTitleFontRow();
    if (perFence)
        addIconSizeRow();
    // The combo stores each entry's position as its data, which addEnumRow turns into the enum
    // value, so these lists must follow the order of the enum's values.
    addEnumRow<LabelMode>(tr("Nombres de los íconos:"),
                          {tr("En varias líneas"), tr("En una línea"), tr("Ocultas (se ven al pasar el mouse)")},
                          &Appearance::labels);
    addEnumRow<TintMode>(tr("Teñir los íconos:"),
                         {tr("Sin teñir"), tr("Con un color"), tr("Automático, según el fondo de pantalla")},
                         &Appearance::tint);
    addColorRow(tr("Color del teñido:"), &Appearance::tintColor);
    // Before any owner can connect: the switch runs first.
    connect(this, &AppearanceEditor::changed, this, &AppearanceEditor::switchTint);
    addSliderRow(tr("Fuerza del teñido:"), &Appearance::tintStrength, 100, 60);
    addCheckRow(tr("Neón:"), tr("Colores neón, con brillo"), &Appearance::neon, false);
}

AppearanceEditor::~AppearanceEditor() = default;

void AppearanceEditor::setValue(const Appearance& value, const Appearance& generalLook)
{
    m_value = value;
    general = generalLook;
    // Remembered so that switchTint does not take the loaded colour for a newly chosen one.
    lastTintColor = value.tintColor;
    refresh();
}

void AppearanceEditor::refresh()
{
    // The controls' change signals fired by the refreshers reach handlers that return early while
    // this is true, so no refresh writes the look or emits changed().
    updating = true;
    for (const auto& refresher : refreshers)
        refresher();
    updating = false;
}

int AppearanceEditor::settingsIconSize() const
{
    // Without a controller, the default Settings icon size is used.
    return controller ? controller->document().settings.iconSize : Settings().iconSize;
}

void AppearanceEditor::addRow(const QString& label, QWidget* field, std::function<bool()> isSet,
                              std::function<void(bool)> setSame)
{
    if (!perFence) {
        form->addRow(label, field);
        return;
    }
    auto* container = new QWidget(this);
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field, 1);
    auto* same = new QCheckBox(tr("Igual que el general"), container);
    layout->addWidget(same);
    connect(same, &QCheckBox::toggled, this, [this, field, setSame](bool ticked) {
        // The field's enabled state follows the box even during a refresh; only the write to the
        // look is held back.
        field->setEnabled(!ticked);
        if (updating)
            return;
        // The look changes first, then refresh shows the value the row now falls back to or owns,
        // and only then do listeners hear of it.
        setSame(ticked);
        refresh();
        emit changed();
    });
    refreshers.append([same, field, isSet] {
        // The box is ticked exactly when the look has no value of its own for this row.
        const bool own = isSet();
        same->setChecked(!own);
        field->setEnabled(own);
    });
    form->addRow(label, container);
}

template <typename T>
void AppearanceEditor::addMemberRow(const QString& label, QWidget* field, std::optional<T> Appearance::*member)
{
    addRow(
        label, field, [this, member] { return (m_value.*member).has_value(); },
        [this, member](bool same) {
            // Ticking drops the fence's own value; unticking copies the general value in, so the
            // field starts from what it was showing.
            if (same)
                (m_value.*member).reset();
            else
                m_value.*member = general.*member;
        });
}

void AppearanceEditor::addColorRow(const QString& label, std::optional<QColor> Appearance::*member)
{
    auto* button = new ColorButton(this);
    connect(button, &ColorButton::colorChanged, this, [this, member](QColor c) {
        if (updating)
            return;
        m_value.*member = c;
        emit changed();
    });
    refreshers.append([this, button, member] {
        // Shown value: the own colour, else the general one, else black.
        button->setColor((m_value.*member).value_or((general.*member).value_or(QColor(Qt::black))));
    });
    addMemberRow(label, button, member);
}

void AppearanceEditor::addSliderRow(const QString& label, std::optional<int> Appearance::*member, int maximum,
                                    int fallback)
{
    auto* container = new QWidget(this);
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* slider = new QSlider(Qt::Horizontal, container);
    slider->setRange(0, maximum);
    slider->setMinimumWidth(180);
    // Starts from the slider's initial 0; the first refresh sets the real value.
    auto* number = new QLabel(percentText(slider->value()), container);
    number->setMinimumWidth(48);
    layout->addWidget(slider, 1);
    layout->addWidget(number);
    // The label follows every value change, refreshes included, since it is not guarded by
    // updating.
    connect(slider, &QSlider::valueChanged, number, [number](int v) { number->setText(percentText(v)); });
    connect(slider, &QSlider::valueChanged, this, [this, member](int v) {
        if (updating)
            return;
        m_value.*member = v;
        emit changed();
    });
    refreshers.append([this, slider, member, fallback] {
        // For example, opacity with no own or general value shows 33.
        slider->setValue((m_value.*member).value_or((general.*member).value_or(fallback)));
    });
    addMemberRow(label, container, member);
}

void AppearanceEditor::addCheckRow(const QString& label, const QString& text, std::optional<bool> Appearance::*member,
                                   bool fallback)
{
    auto* box = new QCheckBox(text, this);
    connect(box, &QCheckBox::toggled, this, [this, member](bool b) {
        if (updating)
            return;
        m_value.*member = b;
        emit changed();
    });
    refreshers.append([this, box, member, fallback] {
        box->setChecked((m_value.*member).value_or((general.*member).value_or(fallback)));
    });
    addMemberRow(label, box, member);
}

template <typename E>
void AppearanceEditor::addEnumRow(const QString& label, const QStringList& entries,
                                  std::optional<E> Appearance::*member)
{
    auto* combo = new QComboBox(this);
    for (int i = 0; i < entries.size(); ++i)
        combo->addItem(entries.at(i), i);
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, member] {
        if (updating)
            return;
        m_value.*member = E(combo->currentData().toInt());
        emit changed();
    });
    refreshers.append([this, combo, member] {
        const std::optional<E> own = m_value.*member;
        // Without an own or general value, the enum's first value is shown; a value with no entry
        // shows the first entry.
        const E mode = own ? *own : (general.*member).value_or(E(0));
        const int index = combo->findData(int(mode));
        combo->setCurrentIndex(index >= 0 ? index : 0);
    });
    addMemberRow(label, combo, member);
}

void AppearanceEditor::addTitleFontRow()
{
    auto* button = new QPushButton(this);
    connect(button, &QPushButton::clicked, this, &AppearanceEditor::chooseTitleFont);
    refreshers.append([this, button] {
        const QString text = m_value.titleFont.value_or(general.titleFont.value_or(QString()));
        QFont font;
        // An empty or unparsable font text shows the interface font's label.
        if (text.isEmpty() || !font.fromString(text))
            button->setText(tr("La de la interfaz"));
        else
            button->setText(QStringLiteral("%1, %2").arg(font.family()).arg(font.pointSize()));
    });
    addMemberRow(tr("Tipografía del título:"), button, &Appearance::titleFont);
}

void AppearanceEditor::chooseTitleFont()
{
    // Starts from the editor's own font unless the stored text parses.
    QFont start = font();
    const QString text = m_value.titleFont.value_or(general.titleFont.value_or(QString()));
    if (!text.isEmpty()) {
        QFont stored;
        if (stored.fromString(text))
            start = stored;
    }
    helpctx::Guard topic("apariencia-colores");
    // A dialog of our own, guarded: the editor may be deleted while it runs.
    QPointer<AppearanceEditor> self(this);
    QPointer<QFontDialog> dialog = new QFontDialog(start, this);
    dialog->setWindowTitle(tr("Tipografía del título"));
    dialog->setOption(QFontDialog::DontUseNativeDialog);
    const int result = dialog->exec();
    if (!self || !dialog)
        return;
    // Read before the dialog is deleted; a rejected dialog is still deleted before returning.
    const QFont chosen = dialog->selectedFont();
    delete dialog;
    if (result != QDialog::Accepted)
        return;
    m_value.titleFont = chosen.toString();
    // No control signal reports the font, so the button text needs this refresh.
    refresh();
    emit changed();
}

void AppearanceEditor::addIconSizeRow()
{
    auto* combo = new QComboBox(this);
    // Each entry's data is its pixel size, looked up again by the refresher.
    for (int size : {32, 48, 64, 96, 128})
        combo->addItem(QStringLiteral("%1 px").arg(QLocale().toString(size)), size);
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] {
        if (updating)
            return;
        m_value.iconSize = combo->currentData().toInt();
        emit changed();
    });
    refreshers.append([this, combo] {
        const int index = combo->findData(m_value.iconSize.value_or(settingsIconSize()));
        // A size not in the list leaves the current entry selected.
        if (index >= 0)
            combo->setCurrentIndex(index);
    });
    // Added directly rather than through addMemberRow, because the value shown without an own size
    // comes from the settings, not from the general look.
    addRow(
        tr("Tamaño de los íconos:"), combo, [this] { return m_value.iconSize.has_value(); },
        [this](bool same) {
            if (same)
                m_value.iconSize.reset();
            else
                m_value.iconSize = settingsIconSize();
        });
}

// Choosing a new tint colour turns on colouring with that colour.
void AppearanceEditor::switchTint()
{
    if (updating || !m_value.tintColor)
        return;
    // The same colour as last seen: other rows' changed() signals pass through here without
    // effect. The changed() emitted below also calls this method again, and it stops here, since
    // lastTintColor already matches.
    if (lastTintColor && *lastTintColor == *m_value.tintColor)
        return;
    lastTintColor = m_value.tintColor;
    // The fence's own mode if it has one, otherwise the general mode.
    const std::optional<TintMode> mode = m_value.tint ? m_value.tint : general.tint;
    if (!mode || *mode != TintMode::Color) {
        m_value.tint = TintMode::Color;
        refresh();
        emit changed();
    }
}

// --- FenceAppearanceDialog ---

FenceAppearanceDialog::FenceAppearanceDialog(Controller* controller, const QString& fenceId, QWidget* parent)
    : QDialog(parent), controller(controller), fenceId(fenceId)
{
    helpctx::setTopic(this, "apariencia-por-valla");
    // Left empty here; buildUi adds the content widget to it, and replaces that widget on each
    // rebuild.
    new QVBoxLayout(this);
    buildUi();
    resize(620, 640);
    // A fence deleted meanwhile takes its dialog with it, rather than
    // leaving a dialog that writes nowhere.
    connect(controller, &Controller::layoutChanged, this, &FenceAppearanceDialog::closeIfFenceGone);
    connect(controller, &Controller::itemsChanged, this, &FenceAppearanceDialog::closeIfFenceGone);
}

FenceAppearanceDialog::~FenceAppearanceDialog() = default;

FenceAppearanceDialog* FenceAppearanceDialog::open(Controller* controller, const QString& fenceId,
                                                   QWidget* fenceWidget)
{
    // Parented to the fence's widget, so it goes away with that widget.
    auto* dialog = new FenceAppearanceDialog(controller, fenceId, fenceWidget);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    Messages::keepVisible(dialog);
    dialog->show();
    return dialog;
}

void FenceAppearanceDialog::buildUi()
{
    const Document& doc = controller->document();
    const Fence* fence = doc.fence(fenceId);
    // The fence's title, direction-isolated; empty when the fence is gone.
    setWindowTitle(tr("Apariencia de «%1»").arg(isolated(fence ? fence->title : QString())));
    // On a rebuild the old content, with its editor, is deleted; the first time the pointer is
    // null and nothing happens.
    delete content;
    content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(
        tr("Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general."),
        content));
    auto* scroll = new QScrollArea(content);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Tab goes to the controls; the area follows the focused one.
    scroll->setFocusPolicy(Qt::NoFocus);
    // Created without a parent; setWidget gives it to the scroll area.
    editor = new AppearanceEditor(controller, true);
    scroll->setWidget(editor);
    editor->setValue(fence ? fence->look : Appearance(), doc.settings.look);
    layout->addWidget(scroll, 1);
    auto* buttons = new QDialogButtonBox(content);
    QPushButton* reset = buttons->addButton(tr("Todo igual que el general"), QDialogButtonBox::ResetRole);
    QPushButton* closeButton = buttons->addButton(Messages::closeText(), QDialogButtonBox::RejectRole);
    closeButton->setIcon(QIcon::fromTheme(QStringLiteral("dialog-close")));
    layout->addWidget(buttons);
    this->layout()->addWidget(content);

    connect(editor, &AppearanceEditor::changed, this, &FenceAppearanceDialog::applyEditor);
    connect(reset, &QPushButton::clicked, this, [this] {
        if (!controller->document().fence(fenceId)) {
            close();
            return;
        }
        // The fence's look is cleared first; setValue then shows the general look and emits
        // nothing, so applyEditor does not run again.
        controller->updateFence(fenceId, [](Fence& f) { f.look = Appearance(); });
        editor->setValue(Appearance(), controller->document().settings.look);
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
}

void FenceAppearanceDialog::applyEditor()
{
    if (!controller->document().fence(fenceId)) {
        close();
        return;
    }
    // The whole look is stored each time, not just the row that changed.
    const Appearance look = editor->value();
    controller->updateFence(fenceId, [look](Fence& f) { f.look = look; });
}

void FenceAppearanceDialog::closeIfFenceGone()
{
    if (!controller->document().fence(fenceId))
        close();
}

void FenceAppearanceDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Since every change has already been stored on the fence, a rebuild reads the current look
    // back from the document.
    dialogui::rebuildOnLanguageChange(this, event, &rebuildPending, [this] { buildUi(); });
}

}  // namespace qv
