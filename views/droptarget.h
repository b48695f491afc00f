// Where a drop, a paste or a new folder lands: a fence and an insert index,
// a screen and a grid cell, or the folder a portal shows.
#pragma once

#include <QPoint>
#include <QString>

namespace qv {

struct DropTarget {
    QString fenceId;       // empty: loose on the desktop
    int insertIndex = -1;  // -1: append
    QString screen;        // screen name, for a loose drop
    QPoint cell;           // grid cell of that screen's surface
    QString folder;        // non-empty only for a folder portal
};

}  // namespace qv
