// The background service behind the wormhole fences: it keeps each wormhole
// fence's specification and the files accepted for it.
// Still to come with the wormholes: the home-folder index and its file, the
// background scans with their power rules, the recent-folder watch and the
// counts; until then no files are accepted for any fence.
#pragma once

#include "core/model.h"
#include "desktop/iteminfo.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

namespace qv {

class WormholeService : public QObject {
    Q_OBJECT
public:
    // An empty root means the home folder, an empty index path the default
    // index file.
    explicit WormholeService(const QString& root = QString(), const QString& indexPath = QString(),
                             QObject* parent = nullptr);
    ~WormholeService() override;

    // Replaces the specifications, by fence id.
    void setSpecs(const QHash<QString, WormholeSpec>& specs);
    const QHash<QString, WormholeSpec>& specs() const { return m_specs; }
    // Scans now (incrementally unless full).
    void refreshNow(bool full);
    // The accepted files of that fence; empty when there are none.
    QList<ListedFile> filesFor(const QString& id) const;

signals:
    void resultsChanged(const QString& id);
    void busyChanged(bool busy);

private:
    QString m_root;
    QString m_indexPath;
    QHash<QString, WormholeSpec> m_specs;
    QHash<QString, QList<ListedFile>> m_accepted;
};

}  // namespace qv
