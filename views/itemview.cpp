#include "views/itemview.h"

namespace qv {

ItemView::ItemView(Controller* controller, QWidget* parent) : QWidget(parent), m_controller(controller) {}

ItemView::~ItemView() = default;

void ItemView::startRename(const QString& key)
{
    Q_UNUSED(key);
}

}  // namespace qv
