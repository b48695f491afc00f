#include "views/desktopsurface.h"

#include "app/controller.h"
#include "help/helpcontext.h"
#include "views/fencewidget.h"

#include <QScreen>

#include <algorithm>

namespace qv {

namespace {
constexpr int kOrigin = 8;
constexpr int kMargins = 16;  // 8 pixels on each side
}  // namespace

DesktopSurface::DesktopSurface(Controller* controller, QScreen* screen)
    : ItemView(controller, nullptr), screenRef(screen), keptScreenName(screen ? screen->name() : QString())
{
    helpctx::setTopic(this, "inicio");
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

    connect(controller, &Controller::layoutChanged, this, &DesktopSurface::relayout);
    connect(controller, &Controller::itemsChanged, this, qOverload<>(&QWidget::update));
    connect(controller, &Controller::settingsChanged, this, &DesktopSurface::relayout);
}

DesktopSurface::~DesktopSurface() = default;

QString DesktopSurface::screenName() const
{
    return screenRef ? screenRef->name() : keptScreenName;
}

QSize DesktopSurface::cellSize() const
{
    const CellMetrics& m = controller()->desktopMetrics();
    return QSize(m.cellWidth, m.cellHeight);
}

QRect DesktopSurface::cellRect(const QPoint& cell) const
{
    const QSize c = cellSize();
    return QRect(kOrigin + cell.x() * c.width(), kOrigin + cell.y() * c.height(), c.width(), c.height());
}

QSize DesktopSurface::gridSize() const
{
    const QSize c = cellSize();
    const int cw = c.width() > 0 ? c.width() : 1;
    const int ch = c.height() > 0 ? c.height() : 1;
    return QSize(std::max(1, (width() - kMargins) / cw), std::max(1, (height() - kMargins) / ch));
}

QPoint DesktopSurface::cellAt(const QPoint& point) const
{
    const QSize c = cellSize();
    const int cw = c.width() > 0 ? c.width() : 1;
    const int ch = c.height() > 0 ? c.height() : 1;
    const int columns = (width() - kMargins) / cw;
    const int rows = (height() - kMargins) / ch;
    const int col = columns <= 1 ? 0 : std::clamp((point.x() - kOrigin) / cw, 0, columns - 1);
    const int row = rows <= 1 ? 0 : std::clamp((point.y() - kOrigin) / ch, 0, rows - 1);
    return QPoint(col, row);
}

bool DesktopSurface::hasValidSize() const
{
    const QSize c = cellSize();
    return width() >= c.width() + kMargins && height() >= c.height() + kMargins;
}

QRect DesktopSurface::itemRect(const QString& name) const
{
    const std::optional<QPoint> cell = controller()->cellOf(name);
    return cell ? cellRect(*cell) : QRect();
}

QStringList DesktopSurface::visibleItems() const
{
    return controller()->looseItemsOn(screenName());
}

QList<QRect> DesktopSurface::fenceRects(const QString& except) const
{
    QList<QRect> rects;
    const QStringList ids = controller()->fencesOn(screenName());
    for (const QString& id : ids) {
        if (!except.isEmpty() && id == except)
            continue;
        if (const std::optional<FenceGeometry> g = controller()->fenceGeometry(id))
            rects << g->rect;
    }
    return rects;
}

void DesktopSurface::relayout()
{
    if (!screenRef)
        return;
    const QStringList ids = controller()->fencesOn(screenName());
    for (auto it = fenceWidgets.begin(); it != fenceWidgets.end();) {
        if (!ids.contains(it.key())) {
            it.value()->deleteLater();
            it = fenceWidgets.erase(it);
        } else {
            ++it;
        }
    }
    for (const QString& id : ids) {
        FenceWidget*& widget = fenceWidgets[id];
        if (!widget)
            widget = new FenceWidget(controller(), this, id);
        widget->syncFromModel();
    }
    update();
}

void DesktopSurface::showEvent(QShowEvent* event)
{
    ItemView::showEvent(event);
    controller()->surfaceResized(this);
}

void DesktopSurface::resizeEvent(QResizeEvent* event)
{
    ItemView::resizeEvent(event);
    relayout();
    controller()->surfaceResized(this);
}

}  // namespace qv
