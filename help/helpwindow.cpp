#include "help/helpwindow.h"

#include "help/logging.h"

namespace qv {

QPointer<HelpWindow> HelpWindow::s_instance;

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent) {}

HelpWindow::~HelpWindow() = default;

void HelpWindow::showHelp(const QString& language, const QString& topic)
{
    const QString slug = topic.isEmpty() ? QStringLiteral("inicio") : topic;
    qCInfo(lcHelp, "brindlewick-qvx: el manual aún no forma parte de esta versión (%s, %s)",
           qUtf8Printable(language), qUtf8Printable(slug));
}

void HelpWindow::setLanguage(const QString& code)
{
    m_language = code;
}

}  // namespace qv
