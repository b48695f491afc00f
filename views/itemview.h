// The base of the two icon views, the desktop surface and the fence body.
// Still to come with the fence views: selection, keyboard, item painting,
// drag and drop, rename in place and the item menu.
#pragma once

#include <QWidget>

namespace qv {

class Controller;

class ItemView : public QWidget {
    Q_OBJECT
public:
    ItemView(Controller* controller, QWidget* parent);
    ~ItemView() override;

    Controller* controller() const { return m_controller; }
    // Opens the in-place editor on the item (a new folder is renamed at
    // once); nothing until the views bring their editor.
    virtual void startRename(const QString& key);

private:
    Controller* m_controller;
};

}  // namespace qv
