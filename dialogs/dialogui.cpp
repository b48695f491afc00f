#include "dialogs/dialogui.h"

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
