#include "app/groupboxkeys.h"

#include <QCoreApplication>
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
        // Every event of the application passes here: the type first.
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        const auto* box = qobject_cast<QGroupBox*>(watched);
        if (!box || box->hasFocus())
            return false;
        // Not taken: the event goes on to the parent.
        event->ignore();
        return true;
    }
};

}  // namespace

void letReturnPastGroupBoxes(QCoreApplication* app)
{
    // Application-wide, so pages and dialogs built later are covered too.
    static const char kInstalled[] = "qvReturnPastGroupBoxes";
    if (!app || app->property(kInstalled).toBool())
        return;
    app->setProperty(kInstalled, true);
    app->installEventFilter(new KeysPastGroupBox(app));
}

}  // namespace qv
