// Screens added, removed and resized while a test runs, as the window
// system reports them. Needs Qt's platform headers: link Qt6::GuiPrivate.
#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <qpa/qplatformscreen.h>
#include <qpa/qwindowsysteminterface.h>

namespace qvtest {

class AddedScreen : public QPlatformScreen {
public:
    AddedScreen(const QString& name, const QRect& geometry) : m_name(name), m_geometry(geometry) {}
    QRect geometry() const override { return m_geometry; }
    int depth() const override { return 32; }
    QImage::Format format() const override { return QImage::Format_ARGB32_Premultiplied; }
    QString name() const override { return m_name; }
    void setGeometry(const QRect& geometry) { m_geometry = geometry; }

private:
    QString m_name;
    QRect m_geometry;
};

// A new screen; the application reports screenAdded before this returns.
inline QScreen* addScreen(const QString& name, const QRect& geometry)
{
    auto* platformScreen = new AddedScreen(name, geometry);
    QWindowSystemInterface::handleScreenAdded(platformScreen, false);
    return platformScreen->screen();
}

// The screen goes away (screenRemoved is reported before this returns).
inline void removeScreen(QScreen* screen)
{
    QWindowSystemInterface::handleScreenRemoved(screen->handle());
}

// The screen changes its geometry (and its available geometry with it).
inline void resizeScreen(QScreen* screen, const QRect& geometry)
{
    if (auto* added = dynamic_cast<AddedScreen*>(screen->handle()))
        added->setGeometry(geometry);
    QWindowSystemInterface::handleScreenGeometryChange(screen, geometry, geometry);
    QWindowSystemInterface::flushWindowSystemEvents();
}

}  // namespace qvtest
