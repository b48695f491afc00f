// Quick hide, pages and inactivity: the queries beside the operations in
// controllerstate.cpp.
#include "app/controller.h"

#include "core/store.h"

namespace qv {

bool Controller::itemHiddenByQuickHide(const QString& name) const
{
    return m_quickHidden && !document().settings.quickHideOnlyFences && !document().hideExcluded.contains(name);
}

void Controller::applyAutoHide()
{
    m_idleWatcher.setTimeout(IdleWatcher::supported() ? document().settings.autoHideMinutes : 0);
}

bool Controller::fenceOnCurrentPage(const QString& fenceId) const
{
    if (!document().settings.pagesEnabled)
        return true;
    const Fence* fence = document().fence(fenceId);
    if (!fence)
        return false;
    return fence->page == -1 || fence->page == m_page;
}

}  // namespace qv
