/*
 * Turns the outcome of an open into what callers of the shell services receive: a success flag
 * and, on failure, a translated sentence. reportTo wraps an OpenDone into the opener's report
 * callback, and tellOpened posts a success through the event loop.
 */
#include "desktop/openoutcome.h"

#include <QCoreApplication>
#include <QObject>

namespace qv::desktop {

QString openFailureReason(platform::OpenFailure failure)
{
    switch (failure) {
    case platform::OpenFailure::NoOpener:
        return QCoreApplication::translate("qv::desktop", "No hay ningún programa instalado para abrir archivos.");
    case platform::OpenFailure::NotFound:
        return QCoreApplication::translate("qv::desktop", "El elemento ya no existe.");
    case platform::OpenFailure::NoProgram:
        return QCoreApplication::translate("qv::desktop", "Ningún programa abre este tipo de archivo.");
    case platform::OpenFailure::Failed:
        break;
    }
    // Failed, and any value outside the listed cases, falls through to the sentence about the
    // program failing.
    return QCoreApplication::translate("qv::desktop", "El programa que debía abrirlo falló.");
}

platform::OpenReport reportTo(OpenDone done, bool noProgram)
{
    if (!done)
        return {};
    return [done = std::move(done), noProgram](std::optional<platform::OpenFailure> failure) {
        if (!failure) {
            done(true, QString());
            return;
        }
        // Some openers fail the same way for every reason; this one is known.
        if (*failure == platform::OpenFailure::Failed && noProgram)
            failure = platform::OpenFailure::NoProgram;
        done(false, openFailureReason(*failure));
    };
}

void tellOpened(QObject* context, OpenDone done)
{
    // Queued, so done runs after the caller returns, and not at all if context is destroyed before
    // the event loop gets to it.
    if (context && done)
        QMetaObject::invokeMethod(context, [done = std::move(done)] { done(true, QString()); }, Qt::QueuedConnection);
}

}  // namespace qv::desktop
