#include "dialogs/dialogui.h"

#include "dialogs/languagebar.h"

#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QMetaObject>

namespace qv::dialogui {

QIcon logoIcon()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/logo-%1.png").arg(size), QSize(size, size));
    return icon;
}

QString nameKeptWhole(QString text)
{
    static const QString kName = QStringLiteral("Brindlewick Quorvane");
    return text.replace(kName, QStringLiteral("Brindlewick\u00A0Quorvane"));
}

QLabel* boldTitle(const QString& text, double factor)
{
    auto* label = new QLabel(text);
    QFont font = label->font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else  // a font given in pixels
        font.setPixelSize(qRound(font.pixelSize() * factor));
    font.setWeight(QFont::Bold);
    label->setFont(font);
    return label;
}

Qt::FocusReason languageBarFocus(const QWidget* content)
{
    const auto* bar = content ? content->findChild<LanguageBar*>() : nullptr;
    return bar ? bar->focusReason() : Qt::NoFocusReason;
}

void focusLanguageBar(QWidget* content, Qt::FocusReason reason)
{
    // A flag picked by the keyboard; one clicked leaves the focus where the
    // dialog puts it (a theme that presses buttons with Return would
    // otherwise pick the flag again instead of going on).
    auto* bar = content ? content->findChild<LanguageBar*>() : nullptr;
    if (bar && reason != Qt::NoFocusReason && reason != Qt::MouseFocusReason)
        bar->focusCurrent(reason);
}

void rebuildOnLanguageChange(QObject* dialog, const QEvent* event, bool* pending,
                             const std::function<void()>& rebuild)
{
    if (event->type() != QEvent::LanguageChange || *pending)
        return;
    *pending = true;
    // Queued on the dialog: dropped with it should it be deleted first.
    QMetaObject::invokeMethod(
        dialog,
        [pending, rebuild] {
            *pending = false;
            rebuild();
        },
        Qt::QueuedConnection);
}

}  // namespace qv::dialogui
