// Says on the screen that the configuration could not be saved, where no
// notification area shows the tray's message (GNOME, a bare window
// manager): through the desktop's notification service, else in a box that
// waits for nobody. A change the user cannot see being lost is never lost
// in silence.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QMessageBox;

namespace qv {

class SaveNotice : public QObject {
    Q_OBJECT
public:
    explicit SaveNotice(QObject* parent = nullptr);
    // Closes a box still open.
    ~SaveNotice() override;

    // A save failed; `text` says so whole. Told once per run of failures:
    // while a run lasts, later failures add nothing. A box of an earlier
    // run still open takes the new text.
    void failed(const QString& text);
    // A save wrote the file: the run of failures is over.
    void saved();
    // Whether the current run of failures has been told.
    bool told() const { return m_told; }

    // The save at quit failed with `error`: told before the program ends,
    // by the notification service, else by a box the user closes (or the
    // end of the session closes). Returns once it is told.
    static void tellAtQuit(const QString& error);

private:
    bool m_told = false;
    QPointer<QMessageBox> m_box;
};

}  // namespace qv
