#include "dialogs/firstrunwizard.h"

namespace qv {

FirstRunWizard::FirstRunWizard(Controller* controller, QWidget* parent) : QWizard(parent), m_controller(controller) {}

FirstRunWizard::~FirstRunWizard() = default;

}  // namespace qv
