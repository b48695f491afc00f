// One fence on a desktop surface, a child widget of the surface, placed at
// its rectangle in the current layout.
// Still to come with the fence views: the frame and title band, tabs, the
// portal bar, roll-up, moves and resizes with snapping, menus and the icon
// area (FenceBody).
#pragma once

#include <QString>
#include <QWidget>

namespace qv {

class Controller;
class DesktopSurface;

class FenceWidget : public QWidget {
    Q_OBJECT
public:
    FenceWidget(Controller* controller, DesktopSurface* surface, const QString& fenceId);
    ~FenceWidget() override;

    const QString& fenceId() const { return m_id; }
    // Height of the title band: max(26, font height + 12); 0 when the title
    // is hidden and the fence has no tabs.
    int titleHeight() const;
    // Takes the rectangle from the document; does nothing once the fence is gone.
    void syncFromModel();

private:
    Controller* m_controller;
    QString m_id;
};

}  // namespace qv
