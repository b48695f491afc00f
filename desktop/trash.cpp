/*
 * Answers for the Recycle Bin through the platform layer: whether a text names it, where the home
 * trash's files folder is, whether it is empty, and opening it. When opening cannot start, the
 * error text is its address.
 */
#include "desktop/trash.h"

#include "desktop/logging.h"
#include "desktop/openoutcome.h"
#include "platform/recyclebin.h"

#include <QStandardPaths>

namespace qv::trash {

namespace {

// The Recycle Bin item's address, also the text a failed open reports.
const QLatin1String kAddress("shell:RecycleBinFolder");

}  // namespace

bool isTrashUrl(const QString& text)
{
    return text == kAddress || text.startsWith(QLatin1String("trash:"));
}

QString filesDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Trash/files");
}

bool isEmpty()
{
    // An unknown state, where the trash could not be read, counts as not empty.
    return platform::trashIsEmpty().value_or(false);
}

QString chooseOpener(bool, bool, const Opener&, const Opener&, const QList<Opener>&)
{
    return QString();
}

bool open(QString* error, QObject* context, desktop::OpenDone done)
{
    QString where;
    // The outcome is passed on to `done` through desktop::reportTo once the trash opens.
    if (platform::openTrash(&where, context, desktop::reportTo(std::move(done))))
        return true;
    qCWarning(lcDesktop, "Could not show the trash (%s)", qPrintable(where));
    if (error)
        *error = kAddress;
    return false;
}

}  // namespace qv::trash
