// The keys that press a button as GNOME's platform theme gives them (Qt
// picks that theme on Xfce, MATE and Cinnamon too): Space, Return, Enter
// and Select. Every other hint is answered by the theme in place. In place
// while it lives. Needs Qt6::GuiPrivate.
#pragma once

#include <QList>
#include <QVariant>

#include <qpa/qplatformtheme.h>
#include <private/qguiapplication_p.h>

namespace qvtest {

class GnomeButtonKeys : public QPlatformTheme {
public:
    GnomeButtonKeys() : m_original(QGuiApplicationPrivate::platform_theme)
    {
        QGuiApplicationPrivate::platform_theme = this;
    }
    ~GnomeButtonKeys() override { QGuiApplicationPrivate::platform_theme = m_original; }
    GnomeButtonKeys(const GnomeButtonKeys&) = delete;
    GnomeButtonKeys& operator=(const GnomeButtonKeys&) = delete;

    QVariant themeHint(ThemeHint hint) const override
    {
        if (hint == ButtonPressKeys)
            return QVariant::fromValue(QList<Qt::Key>{Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select});
        return m_original ? m_original->themeHint(hint) : QPlatformTheme::themeHint(hint);
    }

private:
    QPlatformTheme* m_original;
};

}  // namespace qvtest
