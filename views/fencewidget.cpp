#include "views/fencewidget.h"

#include "app/controller.h"
#include "core/colors.h"
#include "help/helpcontext.h"
#include "platform/wheelclaim.h"
#include "views/desktopsurface.h"

#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

#include <algorithm>

namespace qv {

namespace {

constexpr int kSideMargin = 6;    // room for the resize zones of an unlocked fence
constexpr int kPortalBar = 24;
constexpr qreal kFrameRadius = 8.0;

int alphaOf(int percent)
{
    return std::clamp(percent * 255 / 100, 0, 255);
}

}  // namespace

FenceWidget::FenceWidget(Controller* ctl, DesktopSurface* parentSurface, const QString& fenceId)
    : QWidget(parentSurface), controller(ctl), surface(parentSurface), id(fenceId)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_MouseTracking);
    setAcceptDrops(true);
    body = new FenceBody(controller, this);
    scrollBar = new QScrollBar(Qt::Vertical, this);
    scrollBar->hide();
    connect(scrollBar, &QScrollBar::valueChanged, body, &FenceBody::setScroll);
    connect(body, &FenceBody::scrolled, scrollBar, &QScrollBar::setValue);
    connect(controller, &Controller::itemsChanged, this, [this] {
        layoutChildren();
        scrollBar->setValue(body->scroll());
        update();
    });
    connect(controller, &Controller::quickHideChanged, this, [this] { updateOpacity(true); });
    setupRollAndFade();
    // The wheel over a fence scrolls it and nothing else: a window manager
    // that binds the wheel on the desktop would switch workspace too.
    platform::claimWheelWhileHovered(this);
    // Shown by the first syncFromModel.
    hide();
}

FenceWidget::~FenceWidget() = default;

// --- Model lookups ---

const Fence* FenceWidget::host() const
{
    return controller->document().fence(id);
}

bool FenceWidget::hasTabs() const
{
    const Fence* h = host();
    return h && !h->tabs.isEmpty();
}

QString FenceWidget::activeId() const
{
    const Fence* h = host();
    if (h && !h->tabs.isEmpty() && !h->activeTab.isEmpty())
        return h->activeTab;
    return id;
}

const Fence* FenceWidget::active() const
{
    return controller->document().fence(activeId());
}

QStringList FenceWidget::tabIds() const
{
    const Fence* h = host();
    if (!h || h->tabs.isEmpty())
        return {};
    return QStringList{id} + h->tabs;
}

Appearance FenceWidget::lookOf(const QString& fenceId) const
{
    Appearance look = controller->fenceLook(fenceId);
    if (!look.background)
        look.background = QColor(Qt::black);
    if (!look.titleBackground)
        look.titleBackground = QColor(Qt::black);
    if (!look.titleText)
        look.titleText = QColor(Qt::white);
    if (!look.opacity)
        look.opacity = 33;
    if (!look.intensity)
        look.intensity = 100;
    if (!look.saturation)
        look.saturation = 100;
    if (!look.outline)
        look.outline = true;
    return look;
}

QFont FenceWidget::titleFontOf(const Appearance& look) const
{
    QFont f = font();
    if (look.titleFont && !look.titleFont->isEmpty()) {
        QFont parsed;
        if (parsed.fromString(*look.titleFont))
            f = parsed;
    }
    return f;
}

// --- Geometry rules ---

int FenceWidget::titleHeight() const
{
    const Document& doc = controller->document();
    const Fence* h = host();
    if (!h)
        return 0;
    const TitleMode mode = h->titleMode.value_or(doc.settings.titleMode);
    if (mode == TitleMode::Hidden && h->tabs.isEmpty())
        return 0;
    return std::max(26, QFontMetrics(titleFontOf(controller->fenceLook(activeId()))).height() + 12);
}

int FenceWidget::portalBarHeight() const
{
    const Fence* a = active();
    if (!a || a->portalPath.isEmpty())
        return 0;
    const Fence* h = host();
    if (h && h->rolledUp && !temporarilyOpen)
        return titleHeight() != 0 ? 0 : kPortalBar;
    return kPortalBar;
}

QSize FenceWidget::minimumFenceSize() const
{
    const CellMetrics m = body->viewMetrics();
    const int w = m.list ? 132 : std::max(120, m.cellWidth + 12);
    const Fence* a = active();
    int bar = 0;
    if (a && !a->portalPath.isEmpty()) {
        const Fence* h = host();
        bar = (h && h->rolledUp && !temporarilyOpen && titleHeight() != 0) ? 0 : kPortalBar;
    }
    const int cell = m.cellHeight <= 81 ? 40 : m.cellHeight / 2;
    return QSize(w, titleHeight() + bar + cell);
}

QRect FenceWidget::closeButtonRect() const
{
    return QRect(width() - 24, (titleHeight() - 16) / 2, 16, 16);
}

bool FenceWidget::isRolledVisual() const
{
    const Fence* h = host();
    return h && h->rolledUp && !temporarilyOpen && titleHeight() != 0;
}

bool FenceWidget::titleShown() const
{
    const Fence* h = host();
    if (!h)
        return false;
    if (!h->tabs.isEmpty())
        return true;
    switch (h->titleMode.value_or(controller->document().settings.titleMode)) {
    case TitleMode::Hidden:
        return false;
    case TitleMode::Always:
        return true;
    case TitleMode::Hover:
        break;
    }
    return underMouse || isRolledVisual();
}

bool FenceWidget::titleGrabbableAt(const QPoint& surfacePoint) const
{
    const Fence* h = host();
    if (!h || h->locked || !isVisible() || !titleShown())
        return false;
    if (opacityEffect && opacityEffect->opacity() <= 0.05)
        return false;
    const QPoint p = mapFromParent(surfacePoint);
    return p.x() >= 0 && p.x() < width() && p.y() >= 0 && p.y() < titleHeight() && !closeButtonRect().contains(p);
}

void FenceWidget::setStackHighlight(bool on)
{
    if (on == stackHighlight)
        return;
    stackHighlight = on;
    update();
}

void FenceWidget::applyHeight(int h)
{
    resize(width(), h);
}

// --- Synchronisation and layout ---

void FenceWidget::syncFromModel()
{
    const std::optional<FenceGeometry> g = controller->fenceGeometry(id);
    if (!g)
        return;
    modelRect = g->rect;
    const QString activeFence = activeId();
    if (body->fenceId() != activeFence) {
        body->setFenceId(activeFence);
        body->clearSelection();
    }
    const Fence* a = active();
    if (a && !a->portalPath.isEmpty())
        helpctx::setTopic(this, "portales");
    else if (a && a->wormhole.enabled)
        helpctx::setTopic(this, "burrowlink");
    else
        helpctx::setTopic(this, "vallas");

    // Always inside the surface: a stored rectangle off every screen must
    // not make the fence invisible, nor one of no size. A narrow one (a tab
    // detached at 100 px) is drawn as stored.
    QRect r = modelRect;
    const QSize minimum = minimumFenceSize();
    if (r.width() < 1)
        r.setWidth(minimum.width());
    if (r.height() < 1)
        r.setHeight(minimum.height());
    const int sw = parentWidget() ? parentWidget()->width() : 0;
    const int sh = parentWidget() ? parentWidget()->height() : 0;
    if (sw >= 1 && sh >= 1) {
        r.setWidth(std::min(r.width(), sw));
        r.setHeight(std::min(r.height(), sh));
        if (r.right() > sw - 1)
            r.moveRight(sw - 1);
        if (r.bottom() > sh - 1)
            r.moveBottom(sh - 1);
        if (r.left() < 0)
            r.moveLeft(0);
        if (r.top() < 0)
            r.moveTop(0);
    }
    // A running roll would resize the widget again after this.
    rollAnimation->stop();
    const Fence* h = host();
    const int height = (h && h->rolledUp && !temporarilyOpen && titleHeight() != 0) ? titleHeight() : r.height();
    setGeometry(r.left(), r.top(), r.width(), height);
    layoutChildren();
    updateOpacity(false);
    update();
}

void FenceWidget::layoutChildren()
{
    const int top = titleHeight() + portalBarHeight();
    const Fence* h = host();
    const bool locked = h && h->locked;
    const int side = locked ? 0 : kSideMargin;
    const int bottom = locked ? 0 : kSideMargin;
    const int avail = height() - top - bottom;
    const int inner = width() - 2 * side;
    const int hgt = std::max(avail, 0);
    body->setGeometry(side, top, inner, hgt);
    body->relayoutContent();
    const bool needed = avail > 0 && hgt < body->contentHeight();
    if (needed) {
        const int barWidth = scrollBar->sizeHint().width();
        body->setGeometry(side, top, std::max(0, inner - barWidth), hgt);
        body->repositionContent();
        scrollBar->setGeometry(side + inner - barWidth, top, barWidth, hgt);
        const QSignalBlocker block(scrollBar);
        scrollBar->setRange(0, std::max(0, body->contentHeight() - hgt));
        scrollBar->setPageStep(hgt);
        const int cellHeight = body->viewMetrics().cellHeight;
        scrollBar->setSingleStep(cellHeight <= 49 ? 24 : cellHeight / 2);
        scrollBar->setValue(body->scroll());
    }
    scrollBar->setVisible(needed);
    body->setVisible(avail > 0);
}

// --- Events ---

void FenceWidget::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    followOnSurface();
}

void FenceWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
    followOnSurface();
}

// The surface's input region holds the fence's shape: a roll, a hover
// reveal or a move outside a drag changes it after the surface laid out.
// During a drag the drag itself asks once it ends.
void FenceWidget::followOnSurface()
{
    if (surface && dragMode == Idle)
        surface->scheduleEffectsUpdate();
}

void FenceWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const Appearance look = lookOf(activeId());
    const Fence* h = host();
    const bool locked = h && h->locked;
    const int intensity = *look.intensity;
    const int saturation = *look.saturation;
    const int opacity = *look.opacity;

    QPainterPath frame;
    frame.addRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), kFrameRadius, kFrameRadius);
    QColor fill = adjustColor(*look.background, intensity, saturation);
    fill.setAlpha(alphaOf(opacity));
    p.fillPath(frame, fill);

    const int th = titleHeight();
    if (th != 0 && titleShown()) {
        QPainterPath bandRect;
        bandRect.addRect(QRectF(0.5, 0.5, width() - 1, std::min(th, height() - 1)));
        const int percent = std::min(100, controller->document().settings.darkenTitle ? opacity + 15 : opacity);
        QColor band = adjustColor(*look.titleBackground, intensity, saturation);
        band.setAlpha(std::max(0, percent * 255 / 100));
        p.fillPath(frame.intersected(bandRect), band);

        if (hasTabs()) {
            paintTabs(p);
        } else {
            int left = 10;
            if (locked) {
                QIcon::fromTheme(QStringLiteral("object-locked")).paint(&p, QRect(8, th / 2 - 7, 14, 14));
                left = 28;
            }
            const int right = (underMouse && !locked) ? width() - 28 : width() - 10;
            const int avail = std::max(0, right - left - (left - 10));
            QFont f = font();
            if (look.titleFont && !look.titleFont->isEmpty())
                f = titleFontOf(look);
            else
                f.setWeight(QFont::Weight(600));
            p.setFont(f);
            const Fence* a = active();
            const QString text = QFontMetrics(f).elidedText(a ? a->title : QString(), Qt::ElideRight, avail);
            const QRect textRect(left, 0, width() - 2 * left, th);
            // The in-place editor shows the title while it is open.
            if (!titleEditor) {
                p.setPen(QColor(0, 0, 0, 160));
                p.drawText(textRect.translated(1, 1), Qt::AlignCenter, text);
                p.setPen(*look.titleText);
                p.drawText(textRect, Qt::AlignCenter, text);
            }
        }
        if (underMouse && !locked) {
            const QRect b = closeButtonRect();
            const bool onButton = b.contains(mapFromGlobal(QCursor::pos()));
            p.setPen(Qt::NoPen);
            p.setBrush(onButton ? QColor(220, 60, 60, 220) : QColor(255, 255, 255, 50));
            p.drawEllipse(b);
            p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(b.left() + 5, b.top() + 5), QPointF(b.left() + 11, b.top() + 11));
            p.drawLine(QPointF(b.left() + 11, b.top() + 5), QPointF(b.left() + 5, b.top() + 11));
        }
    }
    if (portalBarHeight() != 0)
        paintPortalBar(p, look);
    if (*look.outline) {
        p.setPen(QPen(QColor(255, 255, 255, 30), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(frame);
    }
    if (stackHighlight) {
        p.setPen(QPen(palette().brush(QPalette::Highlight), 3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(frame);
    }
}

}  // namespace qv
