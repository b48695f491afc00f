#include "views/fencewidget.h"

#include "app/controller.h"
#include "views/desktopsurface.h"

#include <QFontMetrics>

#include <algorithm>

namespace qv {

FenceWidget::FenceWidget(Controller* controller, DesktopSurface* surface, const QString& fenceId)
    : QWidget(surface), m_controller(controller), m_id(fenceId)
{
}

FenceWidget::~FenceWidget() = default;

int FenceWidget::titleHeight() const
{
    const Document& doc = m_controller->document();
    const Fence* fence = doc.fence(m_id);
    if (!fence)
        return 0;
    const TitleMode mode = fence->titleMode.value_or(doc.settings.titleMode);
    if (mode == TitleMode::Hidden && fence->tabs.isEmpty())
        return 0;
    return std::max(26, QFontMetrics(font()).height() + 12);
}

void FenceWidget::syncFromModel()
{
    if (!m_controller->document().fence(m_id))
        return;
    if (const std::optional<FenceGeometry> g = m_controller->fenceGeometry(m_id))
        setGeometry(g->rect);
    show();
}

}  // namespace qv
