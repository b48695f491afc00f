// Editing how fences and icons look: the colour field, the form that edits
// one look, and the dialog that edits one fence's own look.
//
// None of them writes the document: the editor holds the look and emits
// changed(); its owner stores it through the controller. GUI thread only.
#pragma once

#include "core/model.h"

#include <QColor>
#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QFormLayout;
class QPushButton;

namespace qv {

class ColorPicker;
class Controller;

// A swatch that shows a colour (its icon and its name) and opens a colour
// dialog, and an eyedropper that takes a colour from the screens.
class ColorButton : public QWidget {
    Q_OBJECT
public:
    explicit ColorButton(QWidget* parent = nullptr);
    // The open pick, if any, ends with the button (its picker is a child).
    ~ColorButton() override;

    // Shows the colour; emits nothing.
    void setColor(const QColor& c);
    QColor currentColor() const { return color; }
    QPushButton* swatchButton() const { return swatch; }
    QPushButton* eyedropperButton() const { return pickButton; }

signals:
    // The user chose a colour (dialog or eyedropper); shown already.
    void colorChanged(QColor c);

private:
    void chooseInDialog();
    void pickFromScreen();

    QPushButton* swatch;
    QPushButton* pickButton;
    QColor color;
    QPointer<ColorPicker> picker;  // the pick this button started
};

// The form of one look. General mode: thirteen plain rows. Per-fence mode:
// fourteen rows (the icon size too), each with an "Igual que el general"
// box; a ticked box means the fence has no value of its own and the row
// shows the general one, disabled.
class AppearanceEditor : public QWidget {
    Q_OBJECT
public:
    AppearanceEditor(Controller* controller, bool perFence, QWidget* parent = nullptr);
    ~AppearanceEditor() override;

    // Shows `value` over `general`; emits nothing.
    void setValue(const Appearance& value, const Appearance& general);
    const Appearance& value() const { return m_value; }
    bool isPerFence() const { return perFence; }
    // Puts every control in line with the looks.
    void refresh();

signals:
    // After every change the user makes (and again after the tint switch).
    void changed();

private:
    void addRow(const QString& label, QWidget* field, std::function<bool()> isSet,
                std::function<void(bool)> setSame);
    template <typename T>
    void addMemberRow(const QString& label, QWidget* field, std::optional<T> Appearance::*member);
    void addColorRow(const QString& label, std::optional<QColor> Appearance::*member);
    void addSliderRow(const QString& label, std::optional<int> Appearance::*member, int maximum, int fallback);
    void addCheckRow(const QString& label, const QString& text, std::optional<bool> Appearance::*member,
                     bool fallback);
    void addTitleFontRow();
    void addIconSizeRow();
    template <typename E>
    void addEnumRow(const QString& label, const QStringList& entries, std::optional<E> Appearance::*member);
    void chooseTitleFont();
    void switchTint();
    int settingsIconSize() const;

    Controller* controller;
    bool perFence;
    QFormLayout* form;
    Appearance m_value;
    Appearance general;
    bool updating = false;
    std::optional<QColor> lastTintColor;
    QList<std::function<void()>> refreshers;
};

// The look of one fence, applied to the fence at every change; no accept
// step. Closes itself when its fence goes away.
class FenceAppearanceDialog : public QDialog {
    Q_OBJECT
public:
    FenceAppearanceDialog(Controller* controller, const QString& fenceId, QWidget* parent = nullptr);
    ~FenceAppearanceDialog() override;

    // What the fence menu's "Apariencia del cerco…" does: a new dialog,
    // deleted when closed, shown without being modal.
    static FenceAppearanceDialog* open(Controller* controller, const QString& fenceId, QWidget* fenceWidget);

    AppearanceEditor* appearanceEditor() const { return editor; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildUi();
    void applyEditor();
    void closeIfFenceGone();

    Controller* controller;
    QString fenceId;
    QWidget* content = nullptr;
    AppearanceEditor* editor = nullptr;
    bool rebuildPending = false;
};

}  // namespace qv
