// Answers the message boxes an operation opens: each box that becomes the
// active modal widget is recorded (title and text) and the button with the
// given text is clicked, or the box is rejected when there is none. And a
// step taken inside any nested loop (a menu, a drag) once it runs.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDrag>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace qvtest {

class BoxAnswerer {
public:
    explicit BoxAnswerer(QString button = QString()) : m_button(std::move(button))
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start();
    }
    // Titles and texts of the boxes seen, in order.
    QStringList titles;
    QStringList texts;

private:
    void answer()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        titles << box->windowTitle();
        texts << box->text();
        for (QAbstractButton* b : box->buttons()) {
            if (!m_button.isEmpty() && b->text() == m_button) {
                b->click();
                return;
            }
        }
        box->reject();
    }

    QString m_button;
    QTimer m_timer;
};

// Takes `step` once, from inside the nested event loop the test starts next,
// as soon as `running` says that loop runs. A timer of fixed length would
// take it before the loop on a busy machine, where the test's own steps on
// the way there outlast it.
class StepInLoop {
public:
    StepInLoop(std::function<bool()> running, std::function<void()> step)
        : m_running(std::move(running)), m_step(std::move(step))
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (!m_running())
                return;
            m_timer.stop();
            m_step();
        });
        m_timer.start();
    }
    // Whether the step was taken.
    bool taken() const { return !m_timer.isActive(); }

private:
    std::function<bool()> m_running;
    std::function<void()> m_step;
    QTimer m_timer;
};

// Whether a drag that `source` started runs (its QDrag lives from the start
// of the drag until the event loop after it).
inline std::function<bool()> dragging(QObject* source)
{
    return [guard = QPointer<QObject>(source)] { return guard && guard->findChild<QDrag*>(); };
}

}  // namespace qvtest
