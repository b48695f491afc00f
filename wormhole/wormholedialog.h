// The window in which the user creates a wormhole fence (a Burrowlink) for
// a rectangle drawn on the desktop, or changes what an existing one shows:
// categories or formats (with their number of files in the home folder),
// where to look, hidden entries and other disks, folder names never
// entered, and the most files to show.
//
// Modeless; deletes itself when closed. It never changes the document: on
// acceptance it hands the selection to the controller (createWormhole
// or setWormhole). Its texts stay in the language it was built in. GUI
// thread only.
#pragma once

#include "core/model.h"

#include <QDialog>
#include <QMap>
#include <QMetaObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace qv {

class Controller;

class WormholeDialog : public QDialog {
    Q_OBJECT
public:
    // A new wormhole for the rectangle drawn on that screen; shown at once.
    static WormholeDialog* create(Controller* controller, const QString& screen, const QRect& rect,
                                  QWidget* parent);
    // What an existing wormhole fence shows; null (and nothing shown) when
    // the fence is gone or is not a wormhole.
    static WormholeDialog* edit(Controller* controller, const QString& fenceId, QWidget* parent);

    // An empty id builds the dialog in create mode. Asks the wormhole
    // service for the home folder's counts.
    WormholeDialog(Controller* controller, const QString& id, QWidget* parent);
    ~WormholeDialog() override;

    // The selection the controls describe (always enabled).
    WormholeSpec spec() const;
    void load(const WormholeSpec& spec);
    // The chosen formats, or the names of the chosen categories, joined by
    // ", "; empty with nothing chosen.
    QString suggestedTitle() const;
    // Enables the controls that apply and the accept button only for a
    // usable selection; proposes the title until the user typed one.
    void updateState();
    // Refills the format list from the counts, keeping every chosen format
    // (those without a count show none).
    void fillFormats(const QMap<QString, int>& counts);
    // Counts from the wormhole service; ignored once the dialog has closed.
    void showCounts(const QMap<QString, int>& formats, const QMap<QString, int>& categories);
    // Lets the user pick a folder inside the home folder.
    void addRoot();

    void accept() override;

private:
    void addRootPath(const QString& chosen);
    void formatToggled(QListWidgetItem* item);
    void filterFormats(const QString& text);

    // Guarded: the controller may end (orderly quit) while the dialog is open.
    QPointer<Controller> m_controller;
    QString m_id;
    QString m_screen;
    QRect m_rect;
    bool m_titleEdited = false;
    QLineEdit* m_nameEdit = nullptr;
    QRadioButton* m_categoriesRadio = nullptr;
    QRadioButton* m_formatsRadio = nullptr;
    QListWidget* m_categoryList = nullptr;
    QLineEdit* m_formatSearch = nullptr;
    QListWidget* m_formatList = nullptr;
    QLabel* m_countsLabel = nullptr;
    QRadioButton* m_wholeHomeRadio = nullptr;
    QRadioButton* m_foldersRadio = nullptr;
    QListWidget* m_rootList = nullptr;
    QCheckBox* m_hiddenCheck = nullptr;
    QCheckBox* m_mountsCheck = nullptr;
    QLineEdit* m_excludesEdit = nullptr;
    QSpinBox* m_limitSpin = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    QPushButton* m_okButton = nullptr;
    QStringList m_chosenFormats;
    // Cut when the dialog closes, so late counts change nothing.
    QMetaObject::Connection m_countsConnection;
};

}  // namespace qv
