/*
 * Draws the language chooser. LanguageBar lays out one LanguageButton per entry of languages() in
 * rows that wrap to its width, and it reports height-for-width so a layout gives it the rows it
 * needs. Each button paints a coin with the language's flag, its native name and, below, its name
 * in the current language, and it lifts a few pixels while hovered through a QVariantAnimation.
 * Clicking a coin selects it through setCurrent and emits languageSelected. The bar also reports
 * and restores which coin holds the keyboard focus, so a rebuilt dialog can put the focus back.
 */
#include "dialogs/languagebar.h"

#include <algorithm>

#include <QEasingCurve>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QFocusEvent>
#include <QResizeEvent>

namespace qv {

namespace {

const QColor kNavy(0x1B, 0x3A, 0x6B);
const QColor kMuted(0x9C, 0xA3, 0xAF);
const QColor kBarBack(0xFF, 0xFF, 0xFF);
const QColor kBarBorder(0xE5, 0xE7, 0xEB);

constexpr int kButtonWidth = 58;
constexpr int kButtonHeight = 72;
// A pitch of 62 is a button width of 58 plus a gap of 4.
constexpr int kPitch = 62;  // button width and the gap of 4
constexpr int kCoin = 36;
constexpr double kFocusPen = 2.0;

// A name a little wider than the coin reads better a pixel or two smaller
// than cut ("Nederla…"); only what still does not fit at 8 px is elided.
QString fitted(QFont& font, int pixels, const QString& text, int width)
{
    // Tries each size from pixels down to 8, or only pixels when that is below 8, and returns at
    // the first size that fits. The font is left at that size for the caller. For example, 10
    // tries 10, 9 and then 8.
    for (int size = pixels; size >= std::min(pixels, 8); --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            return text;
    }
    // Nothing fitted, so the font stays at the smallest size tried and the text is elided there.
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
}

}  // namespace

// --- LanguageButton ---

LanguageButton::LanguageButton(const LanguageInfo& info, QWidget* parent)
    : QAbstractButton(parent), info(info), renderer(info.flag)
{
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kButtonWidth, kButtonHeight);
    setToolTip(info.nativeName);
    setAccessibleName(info.nativeName);
    // The lift moves for 180 ms with an ease-out, and every step repaints the button.
    lift.setDuration(180);
    lift.setEasingCurve(QEasingCurve::OutCubic);
    connect(&lift, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

LanguageButton::~LanguageButton() = default;

void LanguageButton::setSelection(bool on, const QString& second)
{
    selected = on;
    secondLine = second;
    // Both lines may be cut on the coin ("Niederländi…").
    const bool both = !second.isEmpty() && second != info.nativeName;
    setToolTip(both ? info.nativeName + QLatin1Char('\n') + second : info.nativeName);
    setAccessibleName(both ? info.nativeName + QStringLiteral(", ") + second : info.nativeName);
    update();
}

void LanguageButton::glideTo(double end)
{
    // From wherever the lift is now, so a quick leave never jumps.
    lift.stop();
    // The animation's value is invalid before its first start and is taken as 0.
    const QVariant now = lift.currentValue();
    lift.setStartValue(now.isValid() ? now.toDouble() : 0.0);
    lift.setEndValue(end);
    lift.start();
}

void LanguageButton::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    glideTo(3.0);
}

void LanguageButton::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    glideTo(0.0);
}

void LanguageButton::focusInEvent(QFocusEvent* event)
{
    // Stored before the base handler runs, so the repaint it triggers already sees the reason.
    focusedBy = event->reason();
    QAbstractButton::focusInEvent(event);
}

void LanguageButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setPen(Qt::NoPen);

    const int w = width();
    const QVariant liftValue = lift.currentValue();
    const double L = liftValue.isValid() ? liftValue.toDouble() : 0.0;
    // A 36 px coin centred across the button, its top at 4 minus the lift. With a width of 58 it
    // starts at x 11, and at the full lift of 3 its top is at 1.
    const QRectF coin((w - kCoin) / 2.0, 4 - L, kCoin, kCoin);
    const QPointF c = coin.center();
    // k grows the shadow with the lift: 1 at rest and 2 at a lift of 3. The first shadow's alpha
    // goes from 28 to 56 and its offset from 3 to 6.
    const double k = 1 + L / 3;

    p.setBrush(QColor(0, 0, 0, int(28 * k)));
    p.drawEllipse(QRectF(coin.x() - 1.5, coin.y() + 3 * k - 1.5, 39, 39));
    p.setBrush(QColor(0, 0, 0, int(30 * k)));
    p.drawEllipse(QRectF(coin.x(), coin.y() + 1, kCoin, kCoin));
    // The selection ring is a navy disc 2 px larger than the coin on each side, drawn under the
    // coin's body.
    if (selected) {
        p.setBrush(kNavy);
        p.drawEllipse(QRectF(coin.x() - 2, coin.y() - 2, 40, 40));
    }

    // The body's highlight is centred a little up and left of the coin's centre, with a radius of
    // about 22 px.
    QRadialGradient body(QPointF(coin.x() + 0.38 * kCoin, coin.y() + 0.36 * kCoin), 0.62 * kCoin);
    body.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    body.setColorAt(0.45, QColor(0xE0, 0xE8, 0xF0));
    body.setColorAt(1, QColor(0xB8, 0xCC, 0xE0));
    p.setBrush(body);
    p.drawEllipse(coin);

    // Darkens only the coin's bottom 7 px.
    QLinearGradient shade(QPointF(c.x(), coin.bottom() - 7), QPointF(c.x(), coin.bottom()));
    shade.setColorAt(0, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 26));
    p.setBrush(shade);
    p.drawEllipse(coin);

    if (renderer.isValid()) {
        const QRectF box = renderer.viewBoxF();
        // A landscape flag is drawn 22×15; any other shape is drawn 22×22. Both are centred on the
        // coin.
        if (box.width() > box.height())
            renderer.render(&p, QRectF(c.x() - 11, c.y() - 7.5, 22, 15));
        else
            renderer.render(&p, QRectF(c.x() - 11, c.y() - 11, 22, 22));
    }

    // save and restore keep the coin's clip to the gloss, so the names below are not clipped.
    p.save();
    QPainterPath clip;
    clip.addEllipse(coin);
    p.setClipPath(clip);
    const QRectF gloss(coin.x() + 6, coin.y() + 3, 0.56 * kCoin, 0.42 * kCoin);
    QLinearGradient glossFill(gloss.topLeft(), gloss.bottomRight());
    glossFill.setColorAt(0, QColor(255, 255, 255, 209));
    glossFill.setColorAt(0.6, QColor(255, 255, 255, 46));
    glossFill.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(glossFill);
    p.drawEllipse(gloss);
    p.restore();

    // Each name in its own direction: the painter takes the interface's,
    // which would show a Latin name elided at its end as "…Nederla".
    p.setLayoutDirection(Qt::LayoutDirectionAuto);
    QFont first = font();
    first.setWeight(QFont::Bold);
    // The native name is bold from 10 px down, and the second line plain from 9 px down.
    const QString name = fitted(first, 10, info.nativeName, w);
    p.setFont(first);
    p.setPen(kNavy);
    // The two name rows lie under the coin, at y 44 and 57.
    p.drawText(QRect(0, 44, w, 13), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, name);
    QFont second = font();
    const QString nameInCurrent = fitted(second, 9, secondLine, w);
    p.setFont(second);
    p.setPen(kMuted);
    p.drawText(QRect(0, 57, w, 12), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, nameInCurrent);

    // The keyboard's place: Space picks the language the user can see. Not
    // for a coin just clicked.
    const Qt::FocusReason reason = focusReason();
    if (reason != Qt::NoFocusReason && reason != Qt::MouseFocusReason) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(palette().color(QPalette::Highlight), kFocusPen));
        // The 2 px pen is centred on its path, so the rectangle is inset by half the pen to keep
        // the whole stroke inside the button.
        p.drawRoundedRect(QRectF(rect()).adjusted(kFocusPen / 2, kFocusPen / 2, -kFocusPen / 2, -kFocusPen / 2), 6, 6);
    }
}

// --- LanguageBar ---

LanguageBar::LanguageBar(const QString& current, QWidget* parent) : QWidget(parent)
{
    // The coins keep their order in right-to-left languages too.
    setLayoutDirection(Qt::LeftToRight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    for (const LanguageInfo& info : languages()) {
        auto* button = new LanguageButton(info, this);
        buttons.append(button);
        // The code is copied so the lambda captures a value of its own.
        const QString code = info.code;
        connect(button, &QAbstractButton::clicked, this, [this, code] {
            setCurrent(code);
            emit languageSelected(code);
        });
    }
    // Sets the initial selection without emitting languageSelected.
    setCurrent(current);
}

LanguageBar::~LanguageBar() = default;

void LanguageBar::setCurrent(const QString& code)
{
    current = code;
    // Each button gets its language's name in the language now chosen as its second line.
    for (LanguageButton* button : std::as_const(buttons))
        button->setSelection(button->language().code == code, languageNameIn(button->language().code, code));
}

Qt::FocusReason LanguageBar::focusReason() const
{
    // Only one widget can hold the focus, so the first button found with it gives the reason.
    for (const LanguageButton* button : buttons) {
        if (button->hasFocus())
            return button->focusReason();
    }
    return Qt::NoFocusReason;
}

void LanguageBar::focusCurrent(Qt::FocusReason reason)
{
    for (LanguageButton* button : std::as_const(buttons)) {
        if (button->isSelected())
            button->setFocus(reason);
    }
}

int LanguageBar::layoutButtons(int width, bool move) const
{
    const int n = int(buttons.size());
    // Below 136 px the bar uses one column, which also keeps columns from being 0 for narrow
    // widths. Otherwise it fits as many 62 px pitches as it can after a 12 px margin. For example,
    // 512 gives 500/62 = 8 columns.
    const int columns = width < 136 ? 1 : (width - 12) / kPitch;
    const int rows = (n + columns - 1) / columns;
    if (move) {
        for (int i = 0; i < n; ++i) {
            const int r = i / columns;
            const int c = i % columns;
            // The last row may hold fewer buttons, and it is centred on its own width.
            const int m = std::min(columns, n - r * columns);
            // Subtracting 4 drops the gap after the last button. With 10 languages at width 512,
            // the second row holds 2 buttons, is 120 px wide and starts at x 196.
            const int rowWidth = m * kPitch - 4;
            buttons[i]->move(c * kPitch + (width - rowWidth) / 2, r * kButtonHeight + 4);
        }
    }
    // The rows plus 4 px at the top and 4 px at the bottom; 10 languages on 8 columns give 152.
    return rows * kButtonHeight + 8;
}

QSize LanguageBar::sizeHint() const
{
    // Assumes 8 buttons per row, which is what layoutButtons fits at the hinted width of 512.
    const int rows = (int(buttons.size()) + 7) / 8;
    return QSize(512, rows * kButtonHeight + 8);
}

int LanguageBar::heightForWidth(int width) const
{
    return layoutButtons(width, false);
}

bool LanguageBar::hasHeightForWidth() const
{
    return true;
}

void LanguageBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(kBarBorder, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    p.setPen(pen);
    p.setBrush(kBarBack);
    // The 0.5 offset puts the 1 px border on whole pixels.
    p.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), 8, 8, Qt::AbsoluteSize);
}

void LanguageBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Buttons are placed only here, so their positions follow each resize.
    layoutButtons(width(), true);
}

}  // namespace qv
