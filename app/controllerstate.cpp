// Quick hide, peek, pages, selection, the clipboard, the desktop's own
// icons, the wallpaper tint, snapshots, the peek hotkey and the tray.
#include "app/controller.h"

#include "app/i18n.h"
#include "app/logging.h"
#include "app/messages.h"
#include "core/bidi.h"
#include "core/colors.h"
#include "core/configfile.h"
#include "core/paths.h"
#include "core/snapshots.h"
#include "core/store.h"
#include "desktop/desktopfolder.h"
#include "desktop/fileclipboard.h"
#include "dialogs/settingsdialog.h"
#include "help/helpwindow.h"
#include "platform/regularfile.h"
#include "shell/nativedesktop.h"
#include "shell/shellbackend.h"
#include "views/desktopsurface.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImageReader>
#include <QLineF>
#include <QMenu>
#include <QMimeData>
#include <QSystemTrayIcon>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace qv {

namespace {
// The number of automatic snapshots pruneAutomatic leaves after each successful daily save.
constexpr int kKeptAutomaticSnapshots = 14;
// The wallpaper is decoded scaled to fit within 256×256 before its dominant colour is taken.
constexpr int kWallpaperSide = 256;
// Files over 512 MiB are not decoded at all.
constexpr qint64 kMaxWallpaperBytes = qint64(512) * 1024 * 1024;

// Runs on a pool thread. Any failure to open, an oversized file or a failed decode returns an
// invalid colour, which the caller ignores.
QColor wallpaperTintOf(const QString& path)
{
    // Only a regular file: a FIFO named as the wallpaper would hold this
    // pool thread, and the quit that waits for the pool, for ever.
    QFile file;
    if (!platform::openRegularFile(file, path) || file.size() > kMaxWallpaperBytes)
        return QColor();
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // For example, a 3840×2160 image is read as 256×144. When the reader cannot tell the size, the
    // image is read at full size.
    if (size.isValid())
        reader.setScaledSize(size.scaled(kWallpaperSide, kWallpaperSide, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (image.isNull())
        return QColor();
    return tintFromWallpaper(dominantColor(image));
}

bool tintsFromWallpaper(const Appearance& look)
{
    return look.tint == TintMode::Auto;
}

// A plain window is not the desktop: the desktop's own icons stay beside it.
bool surfacesAreTheDesktop(const ShellBackend& backend)
{
    // Only the backend named "window" counts as a plain window.
    return backend.name() != QLatin1String("window");
}

QString nativeIconsForLog(const NativeDesktop& native)
{
    const QString name = native.displayName();
    // The log phrase falls back to a generic wording when the desktop reports no display name.
    return name.isEmpty() ? QStringLiteral("los íconos propios del escritorio")
                          : QStringLiteral("los íconos de %1").arg(name);
}
}  // namespace

// Pages, quick hide, peek.

int Controller::pageCount() const
{
    const Settings& s = document().settings;
    // With pages disabled there is exactly one page, whatever pageCount holds.
    return s.pagesEnabled ? s.pageCount : 1;
}

void Controller::setPage(int page)
{
    // For example, asking for page 7 with 3 pages lands on page 2.
    page = std::clamp(page, 0, pageCount() - 1);
    if (page == m_page)
        return;
    m_page = page;
    emit layoutChanged();
    emit pageChanged(m_page);
}

void Controller::flipPage()
{
    // Uses the direction stored by edgeHover; 0 means the pointer is on no edge.
    if (m_edgeDirection == 0)
        return;
    const Settings& s = document().settings;
    const int last = s.pagesEnabled ? s.pageCount - 1 : 0;
    // The max guards a stored page count of 0. At page 0 with direction -1 the target equals the
    // current page, so nothing is emitted.
    const int target = std::clamp(m_page + m_edgeDirection, 0, std::max(0, last));
    if (target == m_page)
        return;
    m_page = target;
    emit layoutChanged();
    emit pageChanged(m_page);
}

void Controller::edgeHover(int direction)
{
    // A repeated report of the same edge returns early, so the pending flip timer is not restarted
    // while the pointer rests there.
    if (!document().settings.pagesEnabled || direction == m_edgeDirection)
        return;
    m_edgeDirection = direction;
    const int target = m_page + direction;
    // The timer only runs when a neighbouring page exists in that direction. Leaving the edge
    // (direction 0) stops it.
    if (direction != 0 && target >= 0 && target < pageCount())
        m_pageFlipTimer.start(document().settings.edgeDelayMs);
    else
        m_pageFlipTimer.stop();
}

void Controller::toggleQuickHide()
{
    m_quickHidden = !m_quickHidden;
    if (m_toggleHideAction)
        m_toggleHideAction->setText(m_quickHidden ? tr("Mostrar cercos e íconos") : tr("Ocultar cercos e íconos"));
    emit quickHideChanged(m_quickHidden);
}

bool Controller::hiddenByQuickHide(const QString& fenceId) const
{
    const Fence* fence = document().fence(fenceId);
    // Fences marked excludeFromHide, and ids with no fence, are never hidden.
    return m_quickHidden && fence && !fence->excludeFromHide;
}

void Controller::setPeek(bool on)
{
    if (on == m_peek)
        return;
    m_peek = on;
    // Turning peek on ends quick hide; turning peek off does not bring it back.
    if (on && m_quickHidden)
        toggleQuickHide();
    for (DesktopSurface* surface : std::as_const(m_surfaces))
        m_backend->setPeek(surface, on);
    emit peekChanged(on);
}

bool Controller::surfacesTranslucent() const
{
    return m_backend->supportsTranslucency();
}

void Controller::stepAsideForNativeMenu()
{
    m_stepAsideTimer.start();
    emit stepAsideChanged(true);
}

double Controller::chameleonOpacity(const QPoint& globalPoint) const
{
    const Settings& s = document().settings;
    if (!s.chameleon)
        return 1.0;
    const double distance = QLineF(QCursor::pos(), globalPoint).length();
    // Opacity falls linearly from full at the cursor to the minimum at 260 pixels or farther. For
    // example, chameleonMin 30 at 130 pixels gives v 0.5, and 0.5×0.7+0.3 = 0.65.
    const double v = std::clamp(1.0 - distance / 260.0, 0.0, 1.0);
    const double m = s.chameleonMin / 100.0;
    return v * (1.0 - m) + m;
}

void Controller::pointerMoved()
{
    // Nothing is emitted while chameleon is off, so views are not asked to repaint for it.
    if (document().settings.chameleon)
        emit pointerMovedSignal();
}

void Controller::notifySelection(ItemView* view)
{
    // The view that now holds a selection travels with the signal to every listener.
    emit clearSelections(view);
}

void Controller::setHideExcluded(const QList<QString>& names, bool excluded)
{
    for (const QString& name : names) {
        if (excluded)
            doc().hideExcluded.insert(name);
        else
            doc().hideExcluded.remove(name);
    }
    m_store->scheduleSave();
    emitItemsChanged();
}

// Clipboard.

void Controller::copyItems(const DesktopFolder& folder, const QList<QString>& ids, bool cut)
{
    QList<QString> list;
    QSet<QString> paths;
    for (const QString& id : ids) {
        // The Recycle Bin and other launchers without a file of their own
        // are never handed to a file operation.
        const QString path = folder.pathOf(id);
        // Items whose path is empty or relative, and the Recycle Bin, are left out of both the
        // clipboard and the cut set.
        if (path.isEmpty() || !QFileInfo(path).isAbsolute() || path == kRecycleBinPath)
            continue;
        list << path;
        paths.insert(path);
    }
    QMimeData* data = fileClipboardData(list, cut);
    // Set before the clipboard reports its change, which must keep a cut.
    m_cutPaths = cut ? paths : QSet<QString>();
    QGuiApplication::clipboard()->setMimeData(data);
    emitItemsChanged();
}

bool Controller::canPaste() const
{
    const QList<QUrl> urls = clipboardUrls(QGuiApplication::clipboard()->mimeData());
    // True when at least one clipboard URL is a local file; other URLs alone do not allow a paste.
    return std::any_of(urls.cbegin(), urls.cend(), [](const QUrl& u) { return u.isLocalFile(); });
}

// The desktop's own icons.

void Controller::hideNativeIcons()
{
    Settings& s = doc().settings;
    if (!s.hideNativeWhileRunning || !m_nativeDesktop->canChangeAutomatically())
        return;
    const bool desktop = surfacesAreTheDesktop(*m_backend);
    const NativeDesktop::State state = m_nativeDesktop->state();
    if (state == NativeDesktop::Hidden) {
        // Icons hidden with no backup and without this program's signature were hidden by
        // something else and are left alone.
        if (s.nativeIconsBackup.isEmpty() && !m_nativeDesktop->hiddenByQuorvaneSignature())
            return;
        m_hidNativeIcons = true;
        // What an earlier run left hidden: back at once beside a plain window,
        // else kept ready to come back should this run end early too.
        if (!desktop) {
            restoreNativeIcons();
            return;
        }
        QString error;
        // Taking over with the stored backup keeps the earlier run's state ready for
        // restoreNativeIcons.
        if (!m_nativeDesktop->takeOver(s.nativeIconsBackup, &error))
            qCWarning(lcApp, "no se pudo asegurar la vuelta de %s: %s",
                      qUtf8Printable(nativeIconsForLog(*m_nativeDesktop)), qUtf8Printable(error));
        return;
    }
    // The icons are hidden only when they are shown and the surfaces are the desktop itself.
    if (state != NativeDesktop::Shown || !desktop)
        return;
    QJsonObject backup;
    QString error;
    if (!m_nativeDesktop->hide(&backup, &error)) {
        qCWarning(lcApp, "no se pudieron ocultar %s: %s", qUtf8Printable(nativeIconsForLog(*m_nativeDesktop)),
                  qUtf8Printable(error));
        return;
    }
    s.nativeIconsBackup = backup;
    m_hidNativeIcons = true;
    // Saved at once, not scheduled, so the backup is on disk even if this run ends early.
    if (!m_store->saveNow(&error))
        qCWarning(lcApp, "no se pudo guardar la configuración: %s", qUtf8Printable(error));
}

void Controller::restoreNativeIcons()
{
    // Only icons this run hid or took over are restored. On failure the flag and backup stay, so a
    // later call can try again.
    if (!m_hidNativeIcons)
        return;
    QString error;
    if (!m_nativeDesktop->restore(doc().settings.nativeIconsBackup, &error)) {
        qCWarning(lcApp, "no se pudieron restaurar %s: %s", qUtf8Printable(nativeIconsForLog(*m_nativeDesktop)),
                  qUtf8Printable(error));
        return;
    }
    m_hidNativeIcons = false;
    // The backup is dropped only after a successful restore.
    doc().settings.nativeIconsBackup = QJsonObject();
    if (!m_store->saveNow(&error))
        qCWarning(lcApp, "no se pudo guardar la configuración: %s", qUtf8Printable(error));
}

void Controller::refreshWallpaperTint()
{
    const Document& d = document();
    bool wanted = tintsFromWallpaper(d.settings.look);
    for (const Fence& fence : d.fences)
        wanted = wanted || tintsFromWallpaper(fence.look);
    if (!wanted) {
        m_tintTimer.stop();
        return;
    }
    // The timer is started once and left running for as long as any look wants the tint.
    if (!m_tintTimer.isActive())
        m_tintTimer.start();
    const QStringList wallpapers = m_nativeDesktop->wallpapers();
    if (wallpapers.isEmpty())
        return;
    // Only the first wallpaper is read. The watcher is owned by the controller and deleted once
    // its result is taken.
    auto* watcher = new QFutureWatcher<QColor>(this);
    connect(watcher, &QFutureWatcher<QColor>::finished, this, [this, watcher] {
        const QColor tint = watcher->result();
        watcher->deleteLater();
        // An invalid colour, or one the same as the current tint, changes nothing. A new tint
        // clears the cached pixmaps so items are drawn again with it.
        if (!tint.isValid() || sameColor(tint, m_wallpaperTint))
            return;
        m_wallpaperTint = tint;
        m_pixmaps.clear();
        emitItemsChanged();
    });
    watcher->setFuture(QtConcurrent::run(wallpaperTintOf, wallpapers.constFirst()));
}

void Controller::takeDailySnapshotIfNeeded()
{
    // Nothing starts while snapshots are off or the previous run has not finished.
    if (!document().settings.autoSnapshots || m_dailySnapshot.isRunning())
        return;
    // Written off the GUI thread from a copy of the document (its lists are
    // shared until either side changes them); the names alone say whether
    // today's is there and which go.
    m_dailySnapshot = QtConcurrent::run([doc = document(), name = tr("Automática"), today = QDate::currentDate()] {
        const Snapshots snapshots(Snapshots::defaultDir());
        // Once today's automatic snapshot exists, the task ends without writing.
        if (!snapshots.needsDaily(today))
            return;
        QString error;
        if (!snapshots.save(doc, name, true, &error)) {
            // Tried again at the next hourly check.
            qCWarning(lcApp, "%s", qUtf8Printable(error));
            return;
        }
        // Pruning runs only after a successful save.
        snapshots.pruneAutomatic(kKeptAutomaticSnapshots);
    });
}

bool Controller::saveSnapshot(const QString& name, QString* error)
{
    // A manual snapshot is saved with the automatic flag off; success means the save returned a
    // value.
    return Snapshots(Snapshots::defaultDir()).save(document(), name, false, error).has_value();
}

bool Controller::exportConfig(const QString& path, QString* error) const
{
    return configfile::write(document(), path, error);
}

void Controller::bindPeekShortcut(bool announce)
{
    const QString shortcut = document().settings.peekShortcut;
    // An empty shortcut returns before any stored binding state is touched.
    if (shortcut.isEmpty())
        return;
    // The flag and the shortcut are stored before bind is called, so they are in place for
    // whatever answers the bind.
    m_announceBindFailure = announce;
    m_peekBinding = shortcut;
    m_shortcuts.bind(shortcut, tr("Vista rápida: traer los cercos al frente"));
}

// Tray, settings and help.

void Controller::setupTray()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32})
        icon.addFile(QStringLiteral(":/icons/logo-%1.png").arg(size), QSize(size, size));
    m_tray = new QSystemTrayIcon(icon, this);
    m_trayMenu = new QMenu;
    // Actions are created without text; retranslateTray fills all of them in.
    m_toggleHideAction = m_trayMenu->addAction(QString());
    connect(m_toggleHideAction, &QAction::triggered, this, &Controller::toggleQuickHide);
    m_settingsAction = m_trayMenu->addAction(QIcon::fromTheme(QStringLiteral("configure")), QString());
    connect(m_settingsAction, &QAction::triggered, this, &Controller::showSettings);
    m_helpAction = m_trayMenu->addAction(QIcon::fromTheme(QStringLiteral("help-contents")), QString());
    connect(m_helpAction, &QAction::triggered, this, [this] { HelpWindow::showHelp(m_i18n->current(), QString()); });
    m_trayMenu->addSeparator();
    m_quitAction = m_trayMenu->addAction(QIcon::fromTheme(QStringLiteral("application-exit")), QString());
    connect(m_quitAction, &QAction::triggered, this, [] { Messages::quitApplication(); });
    m_tray->setContextMenu(m_trayMenu);
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // A plain click opens the settings, while the context menu serves the other actions.
        if (reason == QSystemTrayIcon::Trigger)
            showSettings();
    });
    retranslateTray();
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        qCInfo(lcApp, "no hay área de notificación; el programa sigue sin ícono en ella");
    // The icon is shown even without a tray area; only an info message records it.
    m_tray->show();
}

void Controller::retranslateTray()
{
    if (!m_tray)
        return;
    m_tray->setToolTip(QStringLiteral("Brindlewick Quorvane"));
    m_toggleHideAction->setText(m_quickHidden ? tr("Mostrar cercos e íconos") : tr("Ocultar cercos e íconos"));
    m_settingsAction->setText(tr("Configuración…"));
    m_helpAction->setText(tr("Ayuda"));
    // The program name is passed through isolated before going into the translated text.
    m_quitAction->setText(tr("Salir de %1").arg(isolated(QStringLiteral("Brindlewick-QVX"))));
}

void Controller::showSettings()
{
    // The dialog is created once and brought forward again while it exists; it deletes itself when
    // closed.
    if (!m_settingsDialog) {
        m_settingsDialog = new SettingsDialog(this, nullptr);
        m_settingsDialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_settingsDialog->show();
    m_settingsDialog->raise();
    m_settingsDialog->activateWindow();
}

void Controller::showHelp(const QString& topic)
{
    HelpWindow::showHelp(m_i18n->current(), topic);
}

void Controller::quit()
{
    // Listeners hear quitRequested before the application is asked to quit.
    emit quitRequested();
    Messages::quitApplication();
}

}  // namespace qv
