#include "app/migration.h"

namespace qv::migration {

QStringList run()
{
    // No earlier installation of this program exists on this platform, so
    // there is nothing to move.
    return {};
}

}  // namespace qv::migration
