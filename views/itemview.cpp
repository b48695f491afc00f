#include "views/itemview.h"

namespace qv {

ItemView::ItemView(Controller* controller, QWidget* parent) : QWidget(parent), m_controller(controller) {}

ItemView::~ItemView() = default;

}  // namespace qv
