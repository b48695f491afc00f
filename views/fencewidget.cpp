#include "views/fencewidget.h"

#include "app/controller.h"
#include "core/colors.h"
#include "help/helpcontext.h"
#include "platform/wheelclaim.h"
#include "views/desktopsurface.h"

#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QScrollBar>
#include <QStaticText>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

constexpr int kSideMargin = 6;    // room for the resize zones of an unlocked fence
constexpr int kPortalBar = 24;
constexpr qreal kFrameRadius = 8.0;

int alphaOf(int percent)
{
    return std::clamp(percent * 255 / 100, 0, 255);
}

// The frame of a plain fence: its fill, the title band over it and the
// border. At any size it differs only in the length of its straight runs,
// so it is painted once per look into a small template, which has one
// middle row and one middle column between corners of kChromeSide pixels
// and the rows of the band; the frame is that template with its middle row
// and column repeated. Drawing it blends a few images: no path is filled
// or stroked per fence. (Qt hands every fill of more than 95 spans, and an
// antialiased frame gives three a row, to its global thread pool, which at
// start-up is busy with the folder listing.)
constexpr int kChromeSide = 10;  // the corner radius and the border, with room
constexpr int kChromeStrip = 32;  // middle rows drawn at a time

struct Chrome {
    QRgb fill = 0;
    QRgb band = 0;
    int bandHeight = 0;  // 0: no band
    bool outline = false;
    bool operator==(const Chrome& o) const
    {
        return fill == o.fill && band == o.band && bandHeight == o.bandHeight && outline == o.outline;
    }
    // Rows above the repeated middle row: the top corners and the band.
    int topRows() const { return std::max(bandHeight, int(kFrameRadius)) + 2; }
};

size_t qHash(const Chrome& c, size_t seed = 0)
{
    return qHashMulti(seed, c.fill, c.band, c.bandHeight, c.outline);
}

QPainterPath framePath(const QSizeF& size)
{
    QPainterPath frame;
    frame.addRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), kFrameRadius, kFrameRadius);
    return frame;
}

// Fill, band and border at a size, in the painter's antialiasing.
void paintChrome(QPainter& p, const QSize& size, const QColor& fill, const QColor& band, int bandHeight)
{
    const QPainterPath frame = framePath(size);
    p.fillPath(frame, fill);
    if (bandHeight != 0) {
        QPainterPath bandRect;
        bandRect.addRect(QRectF(0.5, 0.5, size.width() - 1, std::min(bandHeight, size.height() - 1)));
        p.fillPath(frame.intersected(bandRect), band);
    }
}

void strokeBorder(QPainter& p, const QSize& size)
{
    p.setPen(QPen(QColor(255, 255, 255, 30), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(framePath(size));
}

const QImage& chromeTemplate(const Chrome& c)
{
    static QHash<Chrome, QImage> templates;
    const auto it = templates.constFind(c);
    if (it != templates.cend())
        return it.value();
    if (templates.size() >= 32)
        templates.clear();
    const QSize size(2 * kChromeSide + 1, c.topRows() + 1 + kChromeSide);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    paintChrome(p, size, QColor::fromRgba(c.fill), QColor::fromRgba(c.band), c.bandHeight);
    if (c.outline)
        strokeBorder(p, size);
    p.end();
    return templates.insert(c, image).value();
}

// Template rows [from, from + count) widened to `width`, each row repeated
// `repeat` times.
QImage widenedRows(const QImage& t, int from, int count, int width, int repeat = 1)
{
    QImage out(width, count * repeat, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(t.constScanLine(from + y / repeat));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        std::copy(src, src + kChromeSide, dst);
        std::fill(dst + kChromeSide, dst + width - kChromeSide, src[kChromeSide]);
        std::copy(src + kChromeSide + 1, src + 2 * kChromeSide + 1, dst + width - kChromeSide);
    }
    return out;
}

// The frame's rows widened to one width: fences of a width share them.
struct WideChrome {
    QImage top;
    QImage strip;  // the middle row, kChromeStrip times
    QImage bottom;
};

const WideChrome& wideChrome(const Chrome& c, int width)
{
    static QHash<QPair<Chrome, int>, WideChrome> cache;
    const QPair<Chrome, int> key(c, width);
    const auto it = cache.constFind(key);
    if (it != cache.cend())
        return it.value();
    if (cache.size() >= 16)
        cache.clear();
    const QImage& t = chromeTemplate(c);
    const int top = c.topRows();
    WideChrome wide;
    wide.top = widenedRows(t, 0, top, width);
    wide.strip = widenedRows(t, top, 1, width, kChromeStrip);
    wide.bottom = widenedRows(t, top + 1, kChromeSide, width);
    return cache.insert(key, wide).value();
}

void drawChrome(QPainter& p, const QSize& size, const Chrome& c)
{
    const WideChrome& wide = wideChrome(c, size.width());
    const int top = c.topRows();
    const int middle = size.height() - top - kChromeSide;
    p.drawImage(0, 0, wide.top);
    for (int y = 0; y < middle; y += kChromeStrip)
        p.drawImage(QPoint(0, top + y), wide.strip, QRect(0, 0, size.width(), std::min(kChromeStrip, middle - y)));
    p.drawImage(0, size.height() - kChromeSide, wide.bottom);
}

// A scroll bar drawn once per look and state: fences of one height and
// content show the same bar, and a fence repainted under the pointer draws
// its bar again unchanged. Under the pointer or while a button is held it
// paints as any scroll bar does (the hovered and pressed parts are its own).
class FenceScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (underMouse() || isSliderDown() || QGuiApplication::mouseButtons() != Qt::NoButton) {
            QScrollBar::paintEvent(event);
            return;
        }
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        opt.subControls = QStyle::SC_All;
        opt.activeSubControls = QStyle::SC_None;
        const qreal ratio = devicePixelRatioF();
        const QString key = QStringLiteral("qv-fencebar-%1-%2x%3-%4-%5-%6-%7-%8-%9-%10")
                                .arg(quintptr(style()))
                                .arg(opt.rect.width())
                                .arg(opt.rect.height())
                                .arg(int(opt.state))
                                .arg(opt.palette.cacheKey())
                                .arg(QStringLiteral("%1:%2:%3:%4:%5:%6")
                                         .arg(opt.minimum)
                                         .arg(opt.maximum)
                                         .arg(opt.sliderPosition)
                                         .arg(opt.pageStep)
                                         .arg(opt.singleStep)
                                         .arg(int(opt.upsideDown)))
                                .arg(int(opt.orientation))
                                .arg(int(opt.direction))
                                .arg(ratio)
                                .arg(int(opt.sliderValue));
        QPixmap pixmap;
        if (!QPixmapCache::find(key, &pixmap)) {
            pixmap = QPixmap(opt.rect.size() * ratio);
            pixmap.setDevicePixelRatio(ratio);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            style()->drawComplexControl(QStyle::CC_ScrollBar, &opt, &painter, this);
            painter.end();
            QPixmapCache::insert(key, pixmap);
        }
        QPainter(this).drawPixmap(0, 0, pixmap);
    }
};

// The painter maps the widget onto whole device pixels one to one.
bool paintsPixelForPixel(const QPainter& p)
{
    const QTransform t = p.deviceTransform();
    return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy())
        && p.device()->devicePixelRatioF() == 1.0;
}

}  // namespace

FenceWidget::FenceWidget(Controller* ctl, DesktopSurface* parentSurface, const QString& fenceId)
    : QWidget(parentSurface), controller(ctl), surface(parentSurface), id(fenceId)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_MouseTracking);
    setAcceptDrops(true);
    body = new FenceBody(controller, this);
    connect(controller, &Controller::itemsChanged, this, [this] {
        // Desktop items this fence does not show change nothing in it.
        if (const QSet<QString>* only = controller->itemsChangedOnly(); only && !body->showsAnyOf(*only))
            return;
        layoutChildren();
        if (scrollBar)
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
    return activeIdOf(host());
}

QString FenceWidget::activeIdOf(const Fence* h) const
{
    if (h && !h->tabs.isEmpty() && !h->activeTab.isEmpty())
        return h->activeTab;
    return id;
}

const Fence* FenceWidget::active() const
{
    return controller->document().fence(activeId());
}

FenceWidget::ModelView FenceWidget::modelView() const
{
    ModelView v;
    v.host = host();
    v.activeId = activeIdOf(v.host);
    v.active = v.activeId == id ? v.host : controller->document().fence(v.activeId);
    v.titleHeight = titleHeightOf(v.host, v.activeId);
    v.portalBar = portalBarHeightOf(v);
    return v;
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
    const Fence* h = host();
    return titleHeightOf(h, activeIdOf(h));
}

int FenceWidget::titleHeightOf(const Fence* h, const QString& activeFence) const
{
    if (!h)
        return 0;
    const TitleMode mode = h->titleMode.value_or(controller->document().settings.titleMode);
    if (mode == TitleMode::Hidden && h->tabs.isEmpty())
        return 0;
    return std::max(26, QFontMetrics(titleFontOf(controller->fenceLook(activeFence))).height() + 12);
}

int FenceWidget::portalBarHeight() const
{
    return modelView().portalBar;
}

int FenceWidget::portalBarHeightOf(const ModelView& v) const
{
    if (!v.active || v.active->portalPath.isEmpty())
        return 0;
    if (v.host && v.host->rolledUp && !temporarilyOpen)
        return v.titleHeight != 0 ? 0 : kPortalBar;
    return kPortalBar;
}

QSize FenceWidget::minimumFenceSize() const
{
    const CellMetrics m = body->viewMetrics();
    const int w = m.list ? 132 : std::max(120, m.cellWidth + 12);
    const ModelView v = modelView();
    const int cell = m.cellHeight <= 81 ? 40 : m.cellHeight / 2;
    return QSize(w, v.titleHeight + v.portalBar + cell);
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
    const Fence* h = host();
    const QString activeFence = activeIdOf(h);
    if (body->fenceId() != activeFence) {
        body->setFenceId(activeFence);
        body->clearSelection();
    }
    const Fence* a = activeFence == id ? h : controller->document().fence(activeFence);
    const char* topic = "vallas";
    if (a && !a->portalPath.isEmpty())
        topic = "portales";
    else if (a && a->wormhole.enabled)
        topic = "burrowlink";
    // Set as a dynamic property, which is not free: only when it changes.
    if (topic != helpTopic) {
        helpctx::setTopic(this, topic);
        helpTopic = topic;
    }

    // Always inside the surface: a stored rectangle off every screen must
    // not make the fence invisible, nor one of no size. A narrow one (a tab
    // detached at 100 px) is drawn as stored.
    QRect r = modelRect;
    if (r.width() < 1 || r.height() < 1) {
        const QSize minimum = minimumFenceSize();
        if (r.width() < 1)
            r.setWidth(minimum.width());
        if (r.height() < 1)
            r.setHeight(minimum.height());
    }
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
    if (rollAnimation)
        rollAnimation->stop();
    const int th = titleHeightOf(h, activeFence);
    const int height = (h && h->rolledUp && !temporarilyOpen && th != 0) ? th : r.height();
    // A visible widget lays its children out in the resize event already.
    const int runs = layoutRuns;
    setGeometry(r.left(), r.top(), r.width(), height);
    if (runs == layoutRuns)
        layoutChildren();
    updateOpacity(false);
    update();
}

void FenceWidget::layoutChildren()
{
    ++layoutRuns;
    laidOutSize = size();
    const ModelView v = modelView();
    const int top = v.titleHeight + v.portalBar;
    const bool locked = v.host && v.host->locked;
    const int side = locked ? 0 : kSideMargin;
    const int bottom = locked ? 0 : kSideMargin;
    const int avail = height() - top - bottom;
    const int inner = width() - 2 * side;
    const int hgt = std::max(avail, 0);
    body->setGeometry(side, top, inner, hgt);
    body->relayoutContent();
    const bool needed = avail > 0 && hgt < body->contentHeight();
    if (needed) {
        if (!scrollBar) {
            scrollBar = new FenceScrollBar(Qt::Vertical, this);
            connect(scrollBar, &QScrollBar::valueChanged, body, &FenceBody::setScroll);
            connect(body, &FenceBody::scrolled, scrollBar, &QScrollBar::setValue);
        }
        const int barWidth = scrollBar->sizeHint().width();
        body->setGeometry(side, top, std::max(0, inner - barWidth), hgt);
        body->repositionContent();
        scrollBar->setGeometry(side + inner - barWidth, top, barWidth, hgt);
        const QSignalBlocker block(scrollBar);
        scrollBar->setRange(0, std::max(0, body->contentHeight() - hgt));
        scrollBar->setPageStep(hgt);
        const int cellHeight = body->laidOutMetrics().cellHeight;
        scrollBar->setSingleStep(cellHeight <= 49 ? 24 : cellHeight / 2);
        scrollBar->setValue(body->scroll());
    }
    if (scrollBar)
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
    // A hidden widget laid out for this size before its resize event came.
    if (size() != laidOutSize)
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
    const ModelView v = modelView();
    const Appearance look = lookOf(v.activeId);
    const Fence* h = v.host;
    const bool locked = h && h->locked;
    const bool tabs = h && !h->tabs.isEmpty();
    const int intensity = *look.intensity;
    const int saturation = *look.saturation;
    const int opacity = *look.opacity;
    const int th = v.titleHeight;
    const bool band = th != 0 && titleShown();

    QColor fill = adjustColor(*look.background, intensity, saturation);
    fill.setAlpha(alphaOf(opacity));
    const int percent = std::min(100, controller->document().settings.darkenTitle ? opacity + 15 : opacity);
    QColor bandColor = adjustColor(*look.titleBackground, intensity, saturation);
    bandColor.setAlpha(std::max(0, percent * 255 / 100));

    // A plain fence has nothing drawn over the border: its whole frame
    // comes from the template. Tabs and the portal bar reach the edges and
    // keep the border drawn over them.
    Chrome chrome;
    chrome.fill = fill.rgba();
    chrome.band = band ? bandColor.rgba() : 0;
    chrome.bandHeight = band ? th : 0;
    chrome.outline = *look.outline;
    const bool fromTemplate = !tabs && v.portalBar == 0 && paintsPixelForPixel(p)
        && width() >= 2 * kChromeSide + 1 && height() >= chrome.topRows() + kChromeSide + 1;
    if (fromTemplate)
        drawChrome(p, size(), chrome);
    else
        paintChrome(p, size(), fill, bandColor, band ? th : 0);

    if (band) {
        if (tabs) {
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
            const QRect textRect(left, 0, width() - 2 * left, th);
            // The in-place editor shows the title while it is open.
            if (!titleEditor) {
                const QStaticText& text = titleText(v.active ? v.active->title : QString(), f, avail);
                // Centred in the band as drawText centres one line.
                const QSizeF size = text.size();
                const QPointF at(textRect.x() + (textRect.width() - size.width()) / 2,
                                 textRect.y() + (textRect.height() - size.height()) / 2);
                p.setFont(f);
                p.setPen(QColor(0, 0, 0, 160));
                p.drawStaticText(at + QPointF(1, 1), text);
                p.setPen(*look.titleText);
                p.drawStaticText(at, text);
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
    if (v.portalBar != 0)
        paintPortalBar(p, look);
    if (*look.outline && !fromTemplate)
        strokeBorder(p, size());
    if (stackHighlight) {
        p.setPen(QPen(palette().brush(QPalette::Highlight), 3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(framePath(size()));
    }
}

const QStaticText& FenceWidget::titleText(const QString& title, const QFont& font, int width)
{
    if (title != shownTitle.title || font != shownTitle.font || width != shownTitle.width) {
        shownTitle.title = title;
        shownTitle.font = font;
        shownTitle.width = width;
        const auto laidOut = [&font](const QString& text) {
            QStaticText laid(text);
            laid.setTextFormat(Qt::PlainText);
            laid.prepare(QTransform(), font);
            return laid;
        };
        // Only a title too wide for the band is shaped a second time, elided.
        shownTitle.text = laidOut(title);
        if (shownTitle.text.size().width() > width)
            shownTitle.text = laidOut(QFontMetrics(font).elidedText(title, Qt::ElideRight, width));
    }
    return shownTitle.text;
}

}  // namespace qv
