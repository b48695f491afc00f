// What the search dialog's two source files share about a row of its list:
// the columns and where a row keeps its path and the values it sorts by.
#pragma once

#include <Qt>

namespace qv {

constexpr int kSizeColumn = 2;
constexpr int kDateColumn = 3;
// Column 0: the hit's full path, read by every action on the row.
constexpr int kPathRole = Qt::UserRole;
// Size and date columns: bytes (-1 for a folder) and ms since the epoch.
constexpr int kSortRole = Qt::UserRole + 1;

}  // namespace qv
