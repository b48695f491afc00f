// What the native desktops of this system share (the Windows one, the Linux
// ones): an id and a name fixed when made, and the wallpaper from the
// desktop's own setting (platform/wallpaper.h).
#pragma once

#include "shell/nativedesktop.h"

namespace qv {

class NamedDesktop : public NativeDesktop {
public:
    QString id() const final;
    QString displayName() const final;
    QStringList wallpapers() const final;

protected:
    NamedDesktop(QString id, QString displayName);

private:
    QString m_id;
    QString m_displayName;
};

}  // namespace qv
