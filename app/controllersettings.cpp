// Commit, settings changes, looks, metrics and snapping parameters.
#include "app/controller.h"

#include "app/i18n.h"
#include "app/logging.h"
#include "core/store.h"
#include "shell/autostart.h"
#include "views/desktopsurface.h"

#include <QApplication>

#include <algorithm>

namespace qv {

// Orphaned item sources are released first, then loose items get cells, then the wormhole watcher
// receives the current specs. All of this happens before the save is scheduled, so the saved state
// and the layoutChanged listeners see the finished result.
void Controller::commit(bool emitLayout)
{
    releaseOrphanSources();
    placeUnplacedItems();
    syncWormholes();
    m_store->scheduleSave();
    if (emitLayout)
        emit layoutChanged();
}

void Controller::changeSettings(const std::function<void(Settings&)>& edit)
{
    // A full copy is kept so each reaction below runs only for the fields this edit changed. An
    // edit that changes nothing returns before any save or signal.
    const Settings before = doc().settings;
    edit(doc().settings);
    const Settings& now = doc().settings;
    if (now == before)
        return;

    if (now.iconSize != before.iconSize || now.look.labels != before.look.labels)
        recomputeMetrics();
    if (now.look != before.look)
        refreshWallpaperTint();
    if (now.autoHideMinutes != before.autoHideMinutes)
        m_idleWatcher.setTimeout(IdleWatcher::supported() ? now.autoHideMinutes : 0);
    if (now.peekShortcut != before.peekShortcut)
        bindPeekShortcut(true);
    if (now.hideNativeWhileRunning != before.hideNativeWhileRunning) {
        if (now.hideNativeWhileRunning)
            hideNativeIcons();
        else
            restoreNativeIcons();
    }
    // The reactions above may have saved the settings; read them afresh.
    const Settings& after = doc().settings;
    // Fences on pages past the new last one are moved to it. For example, going from 5 pages to 3
    // moves a fence on page 4 to page 2, while page -1 is left as it is. With pages disabled, the
    // current page goes to 0.
    if (after.pageCount < before.pageCount || !after.pagesEnabled) {
        const int last = after.pageCount - 1;
        for (Fence& fence : doc().fences) {
            if (fence.page != -1)
                fence.page = std::min(fence.page, last);
        }
        m_page = std::min(m_page, after.pagesEnabled ? last : 0);
    }
    if (after.autostart != before.autostart) {
        QString error;
        // A failure is only logged; the autostart setting stays as edited.
        if (!autostart::setEnabled(after.autostart, &error))
            qCWarning(lcApp, "arranque automático: %s", qUtf8Printable(error));
    }
    emit settingsChanged();
    commit(true);
}

void Controller::setLanguage(const QString& code)
{
    // The setting is stored and saved first, then the translation is switched.
    changeSettings([code](Settings& s) { s.language = code; });
    m_i18n->apply(code);
}

void Controller::applyTemplate(Document::Template t)
{
    doc().applyTemplate(t);
    commit(true);
    // Here settingsChanged follows the commit, unlike in changeSettings.
    emit settingsChanged();
}

void Controller::surfaceResized(DesktopSurface* surface)
{
    // A surface without a valid size would give placement nothing to place into.
    if (!surface->hasValidSize())
        return;
    placeUnplacedItems();
    emit layoutChanged();
}

void Controller::recomputeMetrics()
{
    Appearance look = doc().settings.look;
    // The global icon size overrides any size in the look, and the cached metrics are always the
    // icon form, never the list form.
    look.iconSize = doc().settings.iconSize;
    m_metrics = metricsFor(look, false);
}

CellMetrics Controller::metricsFor(const Appearance& look, bool list) const
{
    // Hidden labels take 0 lines, Single takes 1, and any other mode takes 2.
    int lines = 2;
    if (look.labels == LabelMode::Hidden)
        lines = 0;
    else if (look.labels == LabelMode::Single)
        lines = 1;
    const int iconSize = look.iconSize.value_or(document().settings.iconSize);
    // Every view asks at every layout and paint; the answer changes only
    // with the application font.
    const QFont font = QApplication::font();
    if (font != m_metricsFont || m_metricsCache.size() > 64) {
        m_metricsCache.clear();
        m_metricsFont = font;
    }
    // The line count 0 to 2 fits in the two low bits. For example, icon size 48 with 2 lines gives
    // 48<<2|2 = 194, while the list form uses -1.
    const qint64 key = list ? -1 : (qint64(iconSize) << 2 | lines);
    const auto it = m_metricsCache.constFind(key);
    if (it != m_metricsCache.cend())
        return it.value();
    const CellMetrics m = list ? CellMetrics::forList(font) : CellMetrics::forIconSize(iconSize, font, lines);
    m_metricsCache.insert(key, m);
    return m;
}

Appearance Controller::desktopLook() const
{
    Appearance look = document().settings.look;
    look.iconSize = document().settings.iconSize;
    return look;
}

Appearance Controller::fenceLook(const QString& id) const
{
    const Document& d = document();
    const Fence* fence = d.fence(id);
    // The fence's own look is laid over the global one; an unknown fence id gets the global look.
    Appearance look = fence ? fence->look.over(d.settings.look) : d.settings.look;
    if (!look.iconSize)
        look.iconSize = d.settings.iconSize;
    return look;
}

SnapParams Controller::snapParams() const
{
    const Settings& s = document().settings;
    SnapParams p;
    p.enabled = s.snapEnabled;
    // For example, a spacing of 2 icons with 48-pixel icons gives 96 pixels.
    p.spacing = s.snapSpacingInIcons ? s.snapSpacing * s.iconSize : s.snapSpacing;
    p.toGrid = s.snapToGrid;
    p.gridSize = s.gridSize;
    p.threshold = 12;
    return p;
}

QString Controller::translatedSortName(SortMode mode) const
{
    switch (mode) {
    case SortMode::Manual:
        return tr("Manual");
    case SortMode::Name:
        return tr("Nombre");
    case SortMode::Type:
        return tr("Tipo");
    case SortMode::Date:
        return tr("Fecha de modificación");
    case SortMode::Size:
        return tr("Tamaño");
    case SortMode::Used:
        return tr("Veces usado");
    }
    // Reached only by a value outside the listed modes.
    return QString();
}

}  // namespace qv
