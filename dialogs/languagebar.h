// The language chooser of the general page and the welcome wizard: a white
// panel of round coins, one per interface language, each with its flag, its
// own name and its name in the selected language, in centred rows that wrap
// with the width. A click selects the language and emits languageSelected.
#pragma once

#include "app/i18n.h"

#include <QAbstractButton>
#include <QList>
#include <QString>
#include <QSvgRenderer>
#include <QVariantAnimation>
#include <QWidget>

namespace qv {

// One coin. Not checkable; the lift glides up on hover and back on leave.
class LanguageButton : public QAbstractButton {
    Q_OBJECT
public:
    LanguageButton(const LanguageInfo& info, QWidget* parent);
    ~LanguageButton() override;

    const LanguageInfo& language() const { return info; }
    bool isSelected() const { return selected; }
    QString secondText() const { return secondLine; }
    // Also the whole names the coin may cut, as its tooltip and for screen
    // readers.
    void setSelection(bool on, const QString& second);

    // How it got the focus it has; Qt::NoFocusReason without it.
    Qt::FocusReason focusReason() const { return hasFocus() ? focusedBy : Qt::NoFocusReason; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void glideTo(double end);

    LanguageInfo info;
    Qt::FocusReason focusedBy = Qt::NoFocusReason;
    QSvgRenderer renderer;
    QString secondLine;
    bool selected = false;
    QVariantAnimation lift;
};

class LanguageBar : public QWidget {
    Q_OBJECT
public:
    explicit LanguageBar(const QString& current, QWidget* parent = nullptr);
    ~LanguageBar() override;

    // Selects a language without emitting anything.
    void setCurrent(const QString& code);
    QString currentCode() const { return current; }
    // How the coin that has the focus got it; Qt::NoFocusReason when none
    // has it.
    Qt::FocusReason focusReason() const;
    // Gives the selected language's coin the focus as `reason` (after a
    // rebuild that replaced the bar the user was in).
    void focusCurrent(Qt::FocusReason reason);
    const QList<LanguageButton*>& languageButtons() const { return buttons; }

    // The height the bar needs at `width`; with `move` the buttons also go
    // to their places.
    int layoutButtons(int width, bool move) const;

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override;

signals:
    // The user clicked a language (also the one already selected).
    void languageSelected(const QString& code);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<LanguageButton*> buttons;
    QString current;
};

}  // namespace qv
