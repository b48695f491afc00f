#include "desktop/trash.h"

#include "platform/recyclebin.h"

#include <QStandardPaths>

namespace qv::trash {

bool isTrashUrl(const QString& text)
{
    return text == QLatin1String("shell:RecycleBinFolder") || text.startsWith(QLatin1String("trash:"));
}

QString filesDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Trash/files");
}

bool isEmpty()
{
    return platform::trashIsEmpty().value_or(false);
}

QString chooseOpener(bool, bool, const Opener&, const Opener&, const QList<Opener>&)
{
    return QString();
}

bool open(QString* error)
{
    return platform::openTrash(error);
}

}  // namespace qv::trash
