/*
 * Decides which manual topic the help key opens, and delivers that key to a single handler.
 * Objects carry their topic slug in a dynamic property that `topicFor` reads up the parent chain.
 * A stack of slugs pushed and popped by `Guard` overrides any widget. An application-wide event
 * filter turns F1 into a call of the handler with `currentTopic`, and keeps any shortcut on the
 * same key from firing.
 */
#include "help/helpcontext.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

namespace qv::helpctx {

namespace {

// `setTopic` writes this property and `topicFor` reads it, so both must use this same name.
const char kProperty[] = "brindlewickHelpTopic";
const char kFallback[] = "inicio";

// `contextTopics` returns these slugs in exactly this order.
const char* const kTopics[] = {
    "inicio", "inicio-asistente", "inicio-esta-ayuda", "vallas", "portales", "burrowlink",
    "burrowlink-crear", "busqueda", "vallas-renombrar", "vallas-separadores", "vallas-borrar",
    "portales-crear", "iconos-abrir", "iconos-papelera", "arrastrar-conflictos",
    "apariencia-por-valla", "apariencia-colores", "pantallas-guardar", "pantallas-restaurar",
    "despliegue-exportar", "despliegue-importar", "despliegue-central", "despliegue-plantillas",
    "configuracion", "configuracion-general", "configuracion-vallas",
    "configuracion-apariencia", "configuracion-ocultado", "configuracion-reglas",
    "configuracion-distribuciones", "configuracion-despliegue", "configuracion-iconos",
    "configuracion-acerca",
};

// Slugs of the live guards, oldest first. GUI thread only, so no lock.
QStringList& guards()
{
    static QStringList list;
    return list;
}

QString slugText(const char* slug)
{
    // A null slug becomes an empty string, which `topicFor` treats as no topic, so
    // `setTopic(object, nullptr)` clears the topic.
    return slug ? QString::fromLatin1(slug) : QString();
}

}  // namespace

// Sees every event of the application before its receiver does.
class F1Filter : public QObject {
public:
    F1Filter(std::function<void(const QString&)> handler, QObject* parent)
        : QObject(parent), m_handler(std::move(handler))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends ShortcutOverride before KeyPress; accepting the override delivers the key as a
        // plain key press instead of triggering a shortcut.
        const QEvent::Type type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        // The widget check must come first, because the KeyPress path below casts `watched` to
        // QWidget.
        if (!watched->isWidgetType() || !key->matches(QKeySequence::HelpContents))
            return QObject::eventFilter(watched, event);
        if (type == QEvent::ShortcutOverride) {
            // Claim the key as a key press, so no shortcut on F1 fires.
            event->accept();
            // The base result lets the now-accepted override continue, so the KeyPress that
            // follows comes back to this filter.
            return QObject::eventFilter(watched, event);
        }
        if (m_handler)
            m_handler(currentTopic(static_cast<QWidget*>(watched)));
        // Returning true consumes the key press, so the receiving widget never sees F1.
        return true;
    }

private:
    std::function<void(const QString&)> m_handler;
};

void setTopic(QObject* object, const char* slug)
{
    if (object)
        object->setProperty(kProperty, slugText(slug));
}

QString topicFor(const QWidget* widget)
{
    // The nearest widget with a non-empty topic wins, so a child's topic overrides its ancestors'.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QString topic = w->property(kProperty).toString();
        if (!topic.isEmpty())
            return topic;
    }
    return QString();
}

Guard::Guard(const char* slug)
{
    guards().append(slugText(slug));
}

Guard::~Guard()
{
    // This pops the newest slug whichever guard ends, which is why guards must end in reverse
    // order of creation.
    if (!guards().isEmpty())
        guards().removeLast();
}

QString currentTopic(const QWidget* widget)
{
    const QStringList& stack = guards();
    if (!stack.isEmpty())
        return stack.last();
    // Any candidate may be null; `topicFor` returns empty for null, so the loop simply moves on.
    const QWidget* candidates[] = {widget, QApplication::focusWidget(),
                                   QApplication::activeModalWidget(),
                                   QApplication::activeWindow()};
    for (const QWidget* candidate : candidates) {
        const QString topic = topicFor(candidate);
        if (!topic.isEmpty())
            return topic;
    }
    return QString::fromLatin1(kFallback);
}

void install(std::function<void(const QString&)> handler)
{
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application instance nothing is installed and the handler is dropped.
    if (!app)
        return;
    // The filter is parented to the application, so it is deleted together with it.
    app->installEventFilter(new F1Filter(std::move(handler), app));
}

QStringList contextTopics()
{
    QStringList out;
    for (const char* slug : kTopics)
        out << QString::fromLatin1(slug);
    return out;
}

}  // namespace qv::helpctx
