#include "app/groupboxkeys.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QScrollBar>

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

// The controls whose value a wheel changes.
bool takesWheelForValue(const QObject* object)
{
    if (qobject_cast<const QComboBox*>(object) || qobject_cast<const QAbstractSpinBox*>(object))
        return true;
    return qobject_cast<const QAbstractSlider*>(object) && !qobject_cast<const QScrollBar*>(object);
}

class WheelPastControls : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Every event of the application passes here: the type first.
        const QEvent::Type type = event->type();
        if ((type != QEvent::Polish && type != QEvent::Wheel) || !takesWheelForValue(watched))
            return false;
        auto* control = static_cast<QWidget*>(watched);
        if (type == QEvent::Polish) {
            if (control->focusPolicy() == Qt::WheelFocus)
                control->setFocusPolicy(Qt::StrongFocus);
            return false;
        }
        if (control->hasFocus())
            return false;
        // Not taken: the event goes on to the parent.
        event->ignore();
        return true;
    }
};

// Application-wide, so pages and dialogs built later are covered too.
void installOnce(QCoreApplication* app, const char* key, QObject* filter)
{
    if (!app || app->property(key).toBool()) {
        delete filter;
        return;
    }
    app->setProperty(key, true);
    filter->setParent(app);
    app->installEventFilter(filter);
}

}  // namespace

void letReturnPastGroupBoxes(QCoreApplication* app)
{
    installOnce(app, "qvReturnPastGroupBoxes", new KeysPastGroupBox);
}

void keepWheelForFocusedControls(QCoreApplication* app)
{
    installOnce(app, "qvWheelPastControls", new WheelPastControls);
}

}  // namespace qv
