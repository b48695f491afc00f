// Message boxes that stay above every window (the desktop surfaces
// included), the shared button texts, and the orderly quit.
//
// All static, GUI thread only. The class exists for its translation context
// ("qv::Messages") and is never instantiated.
#pragma once

#include <QObject>
#include <QString>

class QMessageBox;
class QWidget;

namespace qv {

class Messages : public QObject {
    Q_OBJECT
public:
    Messages() = delete;

    // Modal box with the warning icon and one accept button.
    static void warning(QWidget* parent, const QString& title, const QString& text);
    // The same with the error icon.
    static void critical(QWidget* parent, const QString& title, const QString& text);
    // Modal question with the caller's accept button and a cancel button
    // that Enter, Escape and closing the box all pick. True only when the
    // accept button was clicked. `dangerous` shows the warning icon.
    static bool confirm(QWidget* parent, const QString& title, const QString& text,
                        const QString& acceptLabel, bool dangerous);

    // A box with the warning icon and one accept button that waits for
    // nobody: shown at once, above the surfaces, and deleted when closed.
    static QMessageBox* notice(QWidget* parent, const QString& title, const QString& text);

    // Keeps a window of the caller's above the desktop surfaces.
    static void keepVisible(QWidget* widget);

    // Closes the active modal widget again and again, at most 16 times (one
    // that refuses to close ends the loop after the 16th try).
    static void closeModalDialogs();
    // closeModalDialogs, then leaves the event loop with code 0 from a
    // queued call, after the caller has returned.
    static void quitApplication();
    // Whether quitApplication was called in this process: a quit that came
    // while no event loop of the application's own ran (a start-up box) is
    // honoured when the loop starts.
    static bool quitWasRequested();

    static QString okText();
    static QString cancelText();
    static QString closeText();
};

}  // namespace qv
