// Context help: which manual topic explains what the user is doing.
//
// A topic is the slug of a manual topic (plain ASCII, e.g.
// "configuracion-reglas"). It comes from, in this order: the newest live
// Guard, the nearest widget up a parent chain that names one, or "inicio".
// Everything here runs on the GUI thread.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QWidget;

namespace qv::helpctx {

// Names the topic of `object` (and of its children without one of their
// own); a null or empty slug clears it. A null object is ignored.
void setTopic(QObject* object, const char* slug);

// The topic of the widget or of its nearest ancestor that has one; empty
// when none has (or the widget is null).
QString topicFor(const QWidget* widget);

// A scoped topic for a modal step (message box, question, file dialog):
// while it lives, its slug is the current topic. Guards end in reverse
// order of creation.
class Guard {
public:
    explicit Guard(const char* slug);
    ~Guard();
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
};

// The newest guard's slug; else the first topic found from the widget, the
// focus widget, the active modal widget and the active window (each with its
// ancestors); else "inicio".
QString currentTopic(const QWidget* widget);

// Installs the application-wide F1 filter: the help key pressed on any
// widget calls `handler` with the current topic and goes no further; no
// shortcut bound to the same key fires. Call once, at start-up.
void install(std::function<void(const QString&)> handler);

// The slugs that windows, pages and steps of the program use, in a fixed
// order.
QStringList contextTopics();

}  // namespace qv::helpctx
