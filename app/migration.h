// Moves what an earlier installation of the program left behind to where
// this version keeps it, and says what it did.
#pragma once

#include <QStringList>

namespace qv::migration {

// One message per thing moved; empty when there was nothing to move.
QStringList run();

}  // namespace qv::migration
