// Configuration import, snapshot restore and the load at start: each
// replaces a large part of the document at once, after a safety snapshot,
// and the running state then follows the new settings.
#include "app/controller.h"

#include "app/i18n.h"
#include "app/logging.h"
#include "core/configfile.h"
#include "core/paths.h"
#include "core/snapshots.h"
#include "core/store.h"
#include "desktop/desktopfolder.h"
#include "platform/inifile.h"
#include "shell/autostart.h"

#include <QFileInfo>

#include <algorithm>

namespace qv {

namespace {
QString stateFile()
{
    return paths::configFile(QStringLiteral("state.ini"));
}
}  // namespace

// Item sources and cached pixmaps belong to the old fences.
void Controller::dropSources()
{
    qDeleteAll(m_sources);
    m_sources.clear();
    m_pixmaps.clear();
}

// The reactions of a settings change, run on what an import or restore
// changed. At start-up the hotkey, the idle timeout, the tint and the
// autostart entry are left to start(), which sets them up next.
void Controller::followSettings(const Settings& before)
{
    const Settings& now = document().settings;
    recomputeMetrics();
    if (now.language != before.language && !now.language.isEmpty())
        m_i18n->apply(now.language);
    // The fences' pages already fit the page count: the document's reader
    // and its layout restore clamp them.
    m_page = std::clamp(m_page, 0, pageCount() - 1);
    if (m_loadingAtStart)
        return;
    refreshWallpaperTint();
    if (now.autoHideMinutes != before.autoHideMinutes)
        m_idleWatcher.setTimeout(IdleWatcher::supported() ? now.autoHideMinutes : 0);
    if (now.peekShortcut != before.peekShortcut)
        bindPeekShortcut(true);
    if (now.autostart != before.autostart) {
        QString error;
        if (!autostart::setEnabled(now.autostart, &error))
            qCWarning(lcApp, "arranque automático: %s", qUtf8Printable(error));
    }
}

bool Controller::importConfig(const QString& path, QString* error, const std::function<bool()>& confirm)
{
    const std::optional<Document> imported = configfile::read(path, error);
    if (!imported)
        return false;
    Document merged = document();
    merged.importFrom(*imported);
    if (!Store::fitsLoadLimit(merged, error))
        return false;
    if (confirm && !confirm()) {
        if (error)
            error->clear();
        return false;
    }
    if (!saveSafetySnapshot(tr("Antes de importar"), error))
        return false;
    const Document before = document();
    replaceDocument(merged);
    const bool saved = saveOrGoBack(before, error);
    emit settingsChanged();
    emitItemsChanged();
    return saved;
}

bool Controller::restoreSnapshot(const QString& path, QString* error)
{
    // Taken before the snapshot is read: a restore that then fails still
    // leaves the layout it would have replaced among the snapshots.
    if (!saveSafetySnapshot(tr("Antes de restaurar"), error))
        return false;
    const std::optional<Document> snapshot = Snapshots(Snapshots::defaultDir()).load(path, error);
    if (!snapshot)
        return false;
    Document merged = document();
    merged.restoreLayout(*snapshot);
    if (!Store::fitsLoadLimit(merged, error))
        return false;
    const Document before = document();
    replaceDocument(merged);
    const bool saved = saveOrGoBack(before, error);
    emitItemsChanged();
    return saved;
}

// Saves what an import or restore brought at once. Shown but not stored,
// it would be lost without a word at the next start (there may be no tray
// to tell of a later failed save): then the document goes back to `before`,
// which is what the file still holds, and *error says why.
bool Controller::saveOrGoBack(const Document& before, QString* error)
{
    QString why;
    if (m_store->saveNow(&why))
        return true;
    qCWarning(lcApp, "no se pudo guardar la configuración: %s", qUtf8Printable(why));
    replaceDocument(before);
    if (error)
        *error = why;
    return false;
}

// The current layout as the manual snapshot `name`; nothing is replaced
// when it cannot be written.
bool Controller::saveSafetySnapshot(const QString& name, QString* error)
{
    QString why;
    if (Snapshots(Snapshots::defaultDir()).save(document(), name, false, &why))
        return true;
    if (error)
        *error = tr("No se pudo guardar la copia de seguridad de la disposición; no se cambió nada: %1").arg(why);
    return false;
}

// Takes `merged` as the document; the running state then follows the new
// settings as a settings change would.
void Controller::replaceDocument(const Document& merged)
{
    const Settings before = document().settings;
    doc() = merged;
    dropSources();
    followSettings(before);
    reconcile();
    updateSignature(nullptr);
    commit(true);
}

void Controller::loadAtStart()
{
    const QString path = document().settings.loadAtStartPath;
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    const QString stamp = QFileInfo(path).lastModified().toString(Qt::ISODate);
    if (platform::iniValue(stateFile(), QStringLiteral("loadedStamp")) == stamp)
        return;
    QString error;
    m_loadingAtStart = true;
    const bool imported = importConfig(path, &error);
    m_loadingAtStart = false;
    if (!imported) {
        qCWarning(lcApp, "no se pudo cargar %s: %s", qUtf8Printable(path), qUtf8Printable(error));
        return;
    }
    doc().settings.loadAtStartPath = path;
    QString stateError;
    if (!platform::setIniValue(stateFile(), QStringLiteral("loadedStamp"), stamp, &stateError))
        qCWarning(lcApp, "no se pudo guardar el estado: %s", qUtf8Printable(stateError));
}

}  // namespace qv
