#include "wormhole/wormholeservice.h"

#include "core/paths.h"
#include "wormhole/logging.h"

#include <QDir>

namespace qv {

WormholeService::WormholeService(const QString& root, const QString& indexPath, QObject* parent)
    : QObject(parent),
      m_root(root.isEmpty() ? QDir::homePath() : root),
      m_indexPath(indexPath.isEmpty() ? paths::cacheFile(QStringLiteral("wormhole.idx")) : indexPath)
{
}

WormholeService::~WormholeService() = default;

void WormholeService::setSpecs(const QHash<QString, WormholeSpec>& specs)
{
    if (specs.isSharedWith(m_specs) || specs == m_specs)
        return;
    m_specs = specs;
}

void WormholeService::refreshNow(bool full)
{
    qCInfo(lcWormhole, "brindlewick-qvx: el índice de la carpeta personal aún no se construye (%s)",
           full ? "completo" : "incremental");
}

QList<ListedFile> WormholeService::filesFor(const QString& id) const
{
    return m_accepted.value(id);
}

}  // namespace qv
