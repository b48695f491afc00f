// Construction, start-up, screens, the language switch and shutdown.
#include "app/controller.h"

#include "app/firstframes.h"
#include "app/i18n.h"
#include "app/logging.h"
#include "app/messages.h"
#include "app/modaldialogs.h"
#include "app/savenotice.h"
#include "core/bidi.h"
#include "core/fileio.h"
#include "core/paths.h"
#include "core/snapshots.h"
#include "core/store.h"
#include "desktop/desktopfolder.h"
#include "desktop/thumbnails.h"
#include "dialogs/firstrunwizard.h"
#include "dialogs/settingsdialog.h"
#include "help/helpcontext.h"
#include "help/helpwindow.h"
#include "platform/appchoice.h"
#include "platform/desktopwatch.h"
#include "platform/inifile.h"
#include "platform/notifications.h"
#include "shell/autostart.h"
#include "shell/nativedesktop.h"
#include "shell/shellbackend.h"
#include "views/desktopsurface.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QSystemTrayIcon>

namespace qv {

namespace {
constexpr int kTintIntervalMs = 300000;
constexpr int kSnapshotIntervalMs = 3600000;
constexpr int kNativePollMs = 3000;
constexpr int kStepAsideMs = 8000;
constexpr int kWizardDelayMs = 400;
// How long the rest of the start waits for the desktop folder's listing
// after the first frame.
constexpr int kListingWaitMs = 1000;
constexpr int kRehideDelayMs = 1500;
// How often the surfaces look for a compositor that started or stopped.
constexpr int kCompositorCheckMs = 2000;

bool pollsNativeDesktop(const NativeDesktop& desktop)
{
    const QString id = desktop.id();
    return id == QLatin1String("plasma") || id == QLatin1String("windows");
}

// A run killed while it wrote a file leaves the write's temporary file
// beside it; what earlier runs left in the folders the program writes into
// goes. Only the primary instance cleans: a file another run is writing now
// is younger than this run. Earlier versions named the temporary file after
// its target: those go only for the program's own files, in its own folders.
void removeLeftoverWrites()
{
    const QFileInfo entry(autostart::filePath());
    fileio::removeLeftovers(paths::configDir(),
                            {QFileInfo(Store::defaultPath()).fileName(), QStringLiteral("state.ini")});
    fileio::removeLeftovers(paths::cacheDir(), {QStringLiteral("wormhole.idx")});
    fileio::removeLeftovers(entry.path(), {entry.fileName()});
    for (const QString& folder : {Snapshots::defaultDir(), Thumbnails::cacheFolder(),
                                  QFileInfo(platform::userMimeappsPath()).path()})
        fileio::removeLeftovers(folder);
}
}  // namespace

Controller::Controller(Store* store, std::unique_ptr<ShellBackend> backend, I18n* i18n, QObject* parent)
    : Controller(store, std::move(backend), NativeDesktop::detect(), i18n, parent)
{
    m_followsDesktop = true;
}

Controller::Controller(Store* store, std::unique_ptr<ShellBackend> backend,
                       std::unique_ptr<NativeDesktop> nativeDesktop, I18n* i18n, QObject* parent)
    : QObject(parent),
      m_store(store),
      m_backend(std::move(backend)),
      m_nativeDesktop(std::move(nativeDesktop)),
      m_i18n(i18n),
      m_desktop(std::make_unique<DesktopFolder>(DesktopFolder::defaultDir(), true)),
      m_wormholes(QString(), QString())
{
    m_tintTimer.setInterval(kTintIntervalMs);
    m_pageFlipTimer.setSingleShot(true);
    m_snapshotTimer.setInterval(kSnapshotIntervalMs);
    m_nativePollTimer.setInterval(kNativePollMs);
    m_stepAsideTimer.setSingleShot(true);
    m_stepAsideTimer.setInterval(kStepAsideMs);
    m_compositorCheck.setInterval(kCompositorCheckMs);
    m_itemsFrame.setSingleShot(true);
    recomputeMetrics();
    connectMembers();
}

void Controller::connectMembers()
{
    connect(m_desktop.get(), &DesktopFolder::itemsAdded, this, &Controller::onItemsAdded);
    connect(m_desktop.get(), &DesktopFolder::itemsRemoved, this, &Controller::onItemsRemoved);
    connect(m_desktop.get(), &DesktopFolder::itemsChanged, this, [this](const QList<QString>& names) {
        emitItemsChangedFor(QSet<QString>(names.cbegin(), names.cend()));
    });
    connect(&m_itemsFrame, &QTimer::timeout, this, &Controller::emitItemsChangedNow);
    connect(&m_wormholes, &WormholeService::resultsChanged, this, [this](const QString& id) {
        DesktopFolder* source = m_sources.value(id);
        if (source && source->kind() == DesktopFolder::List)
            source->setList(m_wormholes.filesFor(id));
        emitItemsChanged();
    });
    auto* notice = new SaveNotice(this);
    connect(m_store, &Store::saved, notice, &SaveNotice::saved);
    connect(m_store, &Store::saveFailed, this, [this, notice](const QString& error) {
        qCWarning(lcApp, "no se pudo guardar la configuración: %s", error.toLocal8Bit().constData());
        // Before the tray exists (the start has not run) only the log.
        if (!m_tray)
            return;
        const QString text = tr("No se pudo guardar la configuración: %1").arg(error);
        // Without a notification area the tray's message shows nowhere.
        if (QSystemTrayIcon::isSystemTrayAvailable())
            m_tray->showMessage(QStringLiteral("Brindlewick Quorvane"), text, QSystemTrayIcon::Warning, 10000);
        else
            notice->failed(text);
    });
    connect(&m_tintTimer, &QTimer::timeout, this, &Controller::refreshWallpaperTint);
    connect(&m_idleWatcher, &IdleWatcher::idle, this, [this] {
        if (m_quickHidden)
            return;
        m_autoHidden = true;
        toggleQuickHide();
    });
    connect(&m_idleWatcher, &IdleWatcher::resumed, this, [this] {
        if (m_autoHidden && m_quickHidden && doc().settings.autoHideShowOnReturn)
            toggleQuickHide();
        m_autoHidden = false;
    });
    connect(&m_pageFlipTimer, &QTimer::timeout, this, &Controller::flipPage);
    connect(&m_shortcuts, &GlobalShortcuts::activated, this, [this] {
        setPeek(doc().settings.peekHold ? true : !m_peek);
    });
    connect(&m_shortcuts, &GlobalShortcuts::deactivated, this, [this] {
        if (doc().settings.peekHold)
            setPeek(false);
    });
    connect(&m_shortcuts, &GlobalShortcuts::bound, this, [this](const QString& trigger) {
        m_peekTrigger = trigger;
        setPeekShortcutProblem(QString());
        emit portalPeekTriggerChanged(trigger);
    });
    connect(&m_shortcuts, &GlobalShortcuts::failed, this, &Controller::onBindFailed);
    connect(&m_stepAsideTimer, &QTimer::timeout, this, [this] { emit stepAsideChanged(false); });
    connect(&m_nativePollTimer, &QTimer::timeout, this, &Controller::nativePoll);
    connect(&m_snapshotTimer, &QTimer::timeout, this, &Controller::takeDailySnapshotIfNeeded);
    connect(&m_compositorCheck, &QTimer::timeout, this, &Controller::checkCompositor);
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &Controller::onClipboardChanged);
}

Controller::~Controller()
{
    // Still open at the end: they speak to this object.
    delete m_settingsDialog.data();
    delete m_firstRunWizard.data();
    // Surfaces go at once, not later: their fence widgets ask this object.
    const QList<DesktopSurface*> all = m_surfaces.values();
    m_surfaces.clear();
    for (DesktopSurface* surface : all)
        delete surface;
    qDeleteAll(m_sources);
    m_sources.clear();
    delete m_trayMenu;
    m_trayMenu = nullptr;
    // The day's snapshot lands whole before the program ends.
    m_dailySnapshot.waitForFinished();
}

const Document& Controller::document() const
{
    return m_store->doc();
}

void Controller::nativeDesktopChanged()
{
    // A desktop program that took the screen after the start (xfdesktop
    // under KWin alone) is this run's desktop from now on, unless icons
    // this run hid must still come back through the one before.
    if (!m_hidNativeIcons) {
        std::unique_ptr<NativeDesktop> now = NativeDesktop::detect();
        if (now->id() != m_nativeDesktop->id()) {
            m_formerDesktops.push_back(std::move(m_nativeDesktop));
            m_nativeDesktop = std::move(now);
            if (pollsNativeDesktop(*m_nativeDesktop))
                m_nativePollTimer.start();
            else
                m_nativePollTimer.stop();
            refreshNativeWidgets();
        }
    }
    // Its icons, or the ones given back behind this run's back (GNOME's
    // extension enabled again), go as at the start.
    if (doc().settings.hideNativeWhileRunning && m_nativeDesktop->state() == NativeDesktop::Shown) {
        m_hidNativeIcons = false;
        hideNativeIcons();
    }
}

Document& Controller::doc()
{
    return m_store->doc();
}

void Controller::start()
{
    loadAtStart();
    hideNativeIcons();
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Controller::restoreNativeIcons);
    if (m_followsDesktop) {
        m_desktopWatch = std::make_unique<platform::DesktopWatch>();
        connect(m_desktopWatch.get(), &platform::DesktopWatch::changed, this, &Controller::nativeDesktopChanged);
    }
    // The desktop folder is read in the background: the fences forget
    // vanished files, and loose icons find their cells, once it is whole.
    m_firstFramePending = true;
    if (m_desktop->isListed()) {
        reconcile();
    } else {
        connect(m_desktop.get(), &DesktopFolder::listed, this, [this] {
            if (!m_firstFramePending) {
                reconcile();
                commit(true);
                return;
            }
            // Before the first frame the views lay themselves out again only
            // when the document changed (a vanished file dropped, a new icon
            // given its cell); else once that frame is on the screen.
            const Document before = document();
            reconcile();
            commit(false);
            if (document() == before)
                m_layoutAfterFirstFrame = true;
            else
                emit layoutChanged();
        });
    }
    updateSignature(nullptr);
    rebuildSurfaces();
    syncWormholes();
    m_idleWatcher.setTimeout(IdleWatcher::supported() ? doc().settings.autoHideMinutes : 0);
    refreshNativeWidgets();
    if (pollsNativeDesktop(*m_nativeDesktop))
        m_nativePollTimer.start();
    connect(qApp, &QGuiApplication::screenAdded, this, &Controller::onScreenAdded);
    connect(qApp, &QGuiApplication::screenRemoved, this, &Controller::onScreenRemoved);
    connect(m_i18n, &I18n::languageChanged, this, &Controller::onLanguageChanged);
    if (!doc().settings.firstRunDone)
        QTimer::singleShot(kWizardDelayMs, this, &Controller::openFirstRunWizard);
    // What the desktop folder's listing has handed over by now goes into
    // the first frame; the rest follows as it comes.
    QCoreApplication::sendPostedEvents(m_desktop.get(), QEvent::MetaCall);
    emitItemsChangedHeld();
    // What nobody sees in the first frame waits until it is on the screen.
    QList<QWidget*> shown;
    for (DesktopSurface* surface : std::as_const(m_surfaces)) {
        if (surface->isVisible())
            shown << surface;
    }
    m_startRest = new FirstFrames(shown, this);
    connect(m_startRest, &FirstFrames::done, this, &Controller::finishStart);
}

void Controller::finishStart()
{
    if (!m_startRest)
        return;
    m_startRest->deleteLater();
    m_startRest = nullptr;
    m_firstFramePending = false;
    if (m_layoutAfterFirstFrame) {
        m_layoutAfterFirstFrame = false;
        emit layoutChanged();
    }
    if (m_desktop->isListed()) {
        finishStartRest();
        return;
    }
    // The desktop's icons that the listing still brings are shown before the
    // rest, which holds the event loop for a while. The timer lets their
    // frame (a posted update) through first.
    auto* wait = new QObject(this);
    const auto goOn = [this, wait] {
        wait->deleteLater();
        QTimer::singleShot(1, this, &Controller::finishStartRest);
    };
    connect(m_desktop.get(), &DesktopFolder::listed, wait, goOn);
    QTimer::singleShot(kListingWaitMs, wait, goOn);
}

void Controller::finishStartRest()
{
    if (m_startFinished)
        return;
    m_startFinished = true;
    setupTray();
    refreshWallpaperTint();
    bindPeekShortcut(false);
    removeLeftoverWrites();
    takeDailySnapshotIfNeeded();
    m_snapshotTimer.start();
    const bool autostart = doc().settings.autostart;
    if (!autostart::upToDate(autostart)) {
        QString error;
        if (!autostart::setEnabled(autostart, &error))
            qCWarning(lcApp, "no se pudo actualizar el inicio con la sesión: %s",
                      qUtf8Printable(error));
    }
    emit startFinished();
}

void Controller::openFirstRunWizard()
{
    m_firstRunWizard = new FirstRunWizard(this, nullptr);
    m_firstRunWizard->setAttribute(Qt::WA_DeleteOnClose);
    m_firstRunWizard->show();
}

void Controller::togglePeek()
{
    setPeek(!m_peek);
}

void Controller::onScreenAdded(QScreen* screen)
{
    Q_UNUSED(screen);
    // Only a run that hid the desktop's icons (and still means to) hides
    // them again once the new screen has settled.
    if (m_hidNativeIcons && doc().settings.hideNativeWhileRunning && !doc().settings.nativeIconsBackup.isEmpty()
        && m_nativeDesktop->canChangeAutomatically()) {
        QTimer::singleShot(kRehideDelayMs, this, [this] {
            if (!m_hidNativeIcons || !doc().settings.hideNativeWhileRunning)
                return;
            QJsonObject backup = doc().settings.nativeIconsBackup;
            if (m_nativeDesktop->state() == NativeDesktop::Shown && m_nativeDesktop->hide(&backup, nullptr))
                changeSettings([backup](Settings& s) { s.nativeIconsBackup = backup; });
        });
    }
    updateSignature(nullptr);
    rebuildSurfaces();
    commit(true);
}

void Controller::onScreenRemoved(QScreen* screen)
{
    if (DesktopSurface* surface = m_surfaces.take(screen->name())) {
        disconnect(this, nullptr, surface, nullptr);
        surface->hide();
        surface->deleteLater();
    }
    updateSignature(screen);
    commit(true);
}

void Controller::onLanguageChanged(const QString& code)
{
    retranslateTray();
    if (HelpWindow::s_instance)
        HelpWindow::s_instance->setLanguage(code);
    emit settingsChanged();
}

QString Controller::peekShortcutProblem() const
{
    return m_peekFailure.isEmpty() ? QString() : GlobalShortcuts::failureText(m_peekFailure, m_peekFailed);
}

void Controller::setPeekShortcutProblem(const QString& why)
{
    const QString failed = why.isEmpty() ? QString() : m_peekBinding;
    if (why == m_peekFailure && failed == m_peekFailed)
        return;
    m_peekFailure = why;
    m_peekFailed = failed;
    emit peekShortcutProblemChanged();
}

void Controller::onBindFailed(const QString& why)
{
    qCWarning(lcApp, "atajo por el portal: %s", qUtf8Printable(why));
    QString stateError;
    if (!platform::removeIniValue(paths::configFile(QStringLiteral("state.ini")),
                                  QStringLiteral("peekPortalBound"), &stateError))
        qCWarning(lcApp, "no se pudo guardar el estado: %s", qUtf8Printable(stateError));
    // A new binding let go of the old one first: nothing is bound now.
    if (!m_peekTrigger.isEmpty()) {
        m_peekTrigger.clear();
        emit portalPeekTriggerChanged(m_peekTrigger);
    }
    setPeekShortcutProblem(why);
    const bool session = why == QLatin1String(GlobalShortcuts::kNoGlobalShortcuts);
    if (!m_announceBindFailure) {
        // The session's lack is for good and said on the page; a taken
        // combination is the user's to change.
        if (!session)
            tellPeekNotBound();
        return;
    }
    m_announceBindFailure = false;
    helpctx::Guard topic("ocultado-atajo-escritorio");
    const QString text = why == QLatin1String(GlobalShortcuts::kTaken)
                             ? tr("Otro programa ya usa esa combinación de teclas. Elija otra para la vista rápida.")
                             : peekShortcutProblem();
    GuardedDialog<QMessageBox> box(
        new QMessageBox(QMessageBox::Information, QStringLiteral("Brindlewick Quorvane"), text, QMessageBox::Ok));
    Messages::keepVisible(box.get());
    box.exec();
}

void Controller::tellPeekNotBound()
{
    const QString product = QStringLiteral("Brindlewick Quorvane");
    const QString text =
        peekShortcutProblem() + QLatin1Char('\n')
        + tr("Se cambia en la configuración, en la página «%1».")
              .arg(isolated(QCoreApplication::translate("qv::SettingsDialog", "Ocultado")));
    // Without a notification area the tray's message shows nowhere.
    if (m_tray && QSystemTrayIcon::isSystemTrayAvailable()) {
        m_tray->showMessage(product, text, QSystemTrayIcon::Warning, 10000);
        return;
    }
    platform::showNotificationLater(product, text, this, [](bool shown, const QString& why) {
        if (!shown)
            qCInfo(lcApp, "sin notificación en el escritorio: %s", qUtf8Printable(why));
    });
}

void Controller::onClipboardChanged()
{
    if (m_cutPaths.isEmpty())
        return;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboardIsCut(clipboard ? clipboard->mimeData() : nullptr))
        return;
    m_cutPaths.clear();
    emitItemsChanged();
}

// Screens, signature and surfaces.

QString Controller::primaryScreenName() const
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->name() : QString();
}

QList<DesktopSurface*> Controller::surfaces() const
{
    return m_surfaces.values();
}

DesktopSurface* Controller::surfaceFor(const QString& screen) const
{
    return m_surfaces.value(screen);
}

void Controller::setSurfacesSuspended(bool suspended)
{
    for (DesktopSurface* surface : std::as_const(m_surfaces)) {
        if (suspended) {
            surface->hide();
        } else if (!surface->isVisible()) {
            QScreen* screen = surface->targetScreen();
            m_backend->prepare(surface, screen);
            surface->show();
            m_backend->afterShow(surface, screen);
        }
    }
}

bool Controller::signatureHasScreen(const QString& name) const
{
    const QStringList parts = m_signature.split(QLatin1Char('|'));
    for (const QString& part : parts) {
        if (part.section(QLatin1Char(':'), 0, 0) == name)
            return true;
    }
    return false;
}

QString Controller::computeSignature(const QScreen* leaving) const
{
    QStringList entries;
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen == leaving)
            continue;
        const QRect g = screen->geometry();
        entries << QStringLiteral("%1:%2x%3").arg(screen->name()).arg(g.width()).arg(g.height());
    }
    entries.sort(Qt::CaseSensitive);
    return entries.join(QLatin1Char('|'));
}

void Controller::updateSignature(const QScreen* leaving)
{
    const QString sig = computeSignature(leaving);
    if (sig == m_signature)
        return;
    Document& d = doc();
    if (!d.layouts.contains(sig)) {
        const QString match = matchSignature(sig, d.layouts.keys());
        if (!match.isEmpty())
            d.layouts.insert(sig, remapLayout(d.layouts.value(match), match, sig));
        else if (d.layouts.contains(d.lastSignature))
            d.layouts.insert(sig, scaleLayout(d.layouts.value(d.lastSignature), d.lastSignature, sig));
    }
    d.lastSignature = sig;
    m_signature = sig;
    m_store->scheduleSave();
}

Layout& Controller::layout()
{
    return doc().layouts[m_signature];
}

QPoint Controller::surfaceOrigin(const DesktopSurface* surface) const
{
    const QScreen* screen = surface->targetScreen();
    if (!screen)
        return QPoint(0, 0);
    if (!m_backend->compositorSizesSurface())
        return surface->mapToGlobal(QPoint(0, 0));
    const QRect g = screen->geometry();
    QPoint origin = g.topLeft();
    const Qt::Edges edges = m_panelEdges.value(screen->name());
    if (edges & Qt::TopEdge)
        origin.setY(g.bottom() - surface->height() + 1);
    if (edges & Qt::LeftEdge)
        origin.setX(g.right() - surface->width() + 1);
    return origin;
}

QList<QRect> Controller::nativeWidgetsOn(const DesktopSurface* surface) const
{
    QList<QRect> result;
    if (m_nativeWidgets.isEmpty() || !surface->targetScreen())
        return result;
    const QPoint origin = surfaceOrigin(surface);
    const QRect own(0, 0, surface->width(), surface->height());
    for (const QRect& r : m_nativeWidgets) {
        const QRect clipped = r.translated(-origin).intersected(own);
        if (!clipped.isEmpty())
            result << clipped;
    }
    return result;
}

QRect Controller::placementArea(const DesktopSurface* surface) const
{
    const QRect whole(0, 0, surface->width(), surface->height());
    const QScreen* screen = surface->targetScreen();
    if (!screen)
        return whole;
    const QMargins panels = m_nativeDesktop->panelMargins(screen->geometry());
    if (panels.isNull())
        return whole;
    // The surface may already leave the panels out (a work area the
    // window system gave it), or lie under them.
    const QRect free = screen->geometry().marginsRemoved(panels).translated(-surfaceOrigin(surface));
    const QRect area = free.intersected(whole);
    return area.isEmpty() ? whole : area;
}

void Controller::rebuildSurfaces()
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (m_surfaces.value(screen->name()))
            continue;
        auto* surface = new DesktopSurface(this, screen);
        m_surfaces.insert(screen->name(), surface);
        // Held by the surface: one made anew for the same screen connects again.
        connect(screen, &QScreen::geometryChanged, surface, [this] {
            updateSignature(nullptr);
            commit(true);
        });
        m_backend->prepare(surface, screen);
        surface->show();
        m_backend->afterShow(surface, screen);
        if (!m_backend->compositorSizesSurface()) {
            ShellBackend* backend = m_backend.get();
            connect(screen, &QScreen::availableGeometryChanged, surface,
                    [backend, surface, screen] { backend->place(surface, screen); });
        }
    }
    if (!m_surfaces.isEmpty() && !m_compositorCheck.isActive())
        m_compositorCheck.start();
}

void Controller::checkCompositor()
{
    // Surfaces follow the compositor both ways: one made opaque for want of
    // it is made anew with alpha so the desktop shows through again, and one
    // with alpha left without it would show its clear pixels as black.
    const bool translucent = m_backend->supportsTranslucency();
    bool replaced = false;
    const QList<QString> names = m_surfaces.keys();
    for (const QString& name : names) {
        DesktopSurface* surface = m_surfaces.value(name);
        if (surface->isTranslucent() == translucent)
            continue;
        m_surfaces.remove(name);
        disconnect(this, nullptr, surface, nullptr);
        surface->hide();
        surface->deleteLater();
        replaced = true;
    }
    if (replaced) {
        rebuildSurfaces();
        commit(true);
    }
}

}  // namespace qv
