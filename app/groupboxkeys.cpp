#include "app/groupboxkeys.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>

namespace qv {

namespace {

class KeysPastGroupBox : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* box = qobject_cast<QGroupBox*>(watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (!box || box->hasFocus() || (key != Qt::Key_Return && key != Qt::Key_Enter))
            return false;
        // Not taken: the event goes on to the parent.
        event->ignore();
        return true;
    }
};

}  // namespace

void letReturnPastGroupBoxes(QWidget* window)
{
    if (!window)
        return;
    auto* filter = new KeysPastGroupBox(window);
    for (QGroupBox* box : window->findChildren<QGroupBox*>())
        box->installEventFilter(filter);
}

}  // namespace qv
