#include "dialogs/settingsdialog.h"

namespace qv {

SettingsDialog::SettingsDialog(Controller* controller, QWidget* parent) : QDialog(parent), m_controller(controller) {}

SettingsDialog::~SettingsDialog() = default;

}  // namespace qv
