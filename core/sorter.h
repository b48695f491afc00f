// The order in which a fence shows its items, or a screen its loose icons.
#pragma once

#include "core/model.h"

namespace qv {

// The names of the keys in the order of the mode: folders first (except in
// used order), then the mode's key, then the label; collation by the default
// locale, numbers by value, case ignored. Stable; manual keeps the order.
QStringList sortFiles(QList<SortKey> keys, SortMode mode);

}  // namespace qv
