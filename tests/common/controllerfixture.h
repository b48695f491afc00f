// What the controller tests share: a shell backend and a native desktop
// that record what the controller asks of them, a probe into the
// controller's private state, and a desktop folder with files.
#pragma once

#include "app/controller.h"
#include "core/store.h"
#include "desktop/desktopfolder.h"
#include "shell/nativedesktop.h"
#include "shell/shellbackend.h"
#include "tests/common/sourcewait.h"
#include "views/desktopsurface.h"

#include <QDir>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QFile>
#include <QJsonObject>
#include <QMap>
#include <QScreen>
#include <QStandardPaths>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace qvtest {

// One list of events, shared by the fakes and the test.
using Journal = std::shared_ptr<QStringList>;

// Places each surface over its screen, as an embedding backend does, or
// at a given size.
class RecordingBackend : public qv::ShellBackend {
public:
    explicit RecordingBackend(Journal journal) : m_journal(std::move(journal)) {}
    ~RecordingBackend() override { *m_journal << QStringLiteral("backend deleted"); }
    QString name() const override { return QStringLiteral("recording"); }
    void prepare(QWidget* surface, QScreen* screen) override
    {
        *m_journal << QStringLiteral("prepare %1").arg(screen ? screen->name() : QString());
        if (fixedSize.isValid())
            surface->setGeometry(QRect(screen ? screen->geometry().topLeft() : QPoint(), fixedSize));
        else if (screen)
            surface->setGeometry(screen->geometry());
    }
    void afterShow(QWidget*, QScreen* screen) override
    {
        *m_journal << QStringLiteral("afterShow %1").arg(screen ? screen->name() : QString());
    }
    bool compositorSizesSurface() const override { return compositor; }
    bool supportsTranslucency() const override { return translucent; }
    void setPeek(QWidget*, bool on) override { *m_journal << QStringLiteral("peek %1").arg(on); }

    QSize fixedSize;  // invalid: the screen's size
    bool compositor = false;
    bool translucent = true;  // false: as without a compositing manager

private:
    Journal m_journal;
};

class RecordingDesktop : public qv::NativeDesktop {
public:
    explicit RecordingDesktop(Journal journal, QString id = QStringLiteral("windows"))
        : m_journal(std::move(journal)), m_id(std::move(id))
    {
    }
    ~RecordingDesktop() override { *m_journal << QStringLiteral("native desktop deleted"); }
    QString id() const override { return m_id; }
    QString displayName() const override { return QStringLiteral("Prueba"); }
    State state() const override { return *iconState; }
    bool canChangeAutomatically() const override { return true; }
    bool hide(QJsonObject* backup, QString* error) override
    {
        *m_journal << QStringLiteral("hide");
        if (!hideWorks) {
            if (error)
                *error = QStringLiteral("no");
            return false;
        }
        *iconState = Hidden;
        if (backup)
            *backup = QJsonObject{{QStringLiteral("shown"), true}};
        return true;
    }
    bool restore(const QJsonObject&, QString*) override
    {
        *m_journal << QStringLiteral("restore");
        *iconState = Shown;
        return true;
    }
    bool takeOver(const QJsonObject& backup, QString*) override
    {
        *m_journal << QStringLiteral("take over");
        *takenOver = backup;
        return true;
    }
    QStringList wallpapers() const override
    {
        *m_journal << QStringLiteral("wallpapers");
        return *wallpaperFiles;
    }
    QList<QRect> desktopWidgets() const override
    {
        *m_journal << QStringLiteral("widgets");
        return *widgets;
    }
    Qt::Edges panelEdges(const QRect& screenGeometry) const override { return edges->value(screenGeometry.x()); }
    QMargins panelMargins(const QRect& screenGeometry) const override { return margins->value(screenGeometry.x()); }

    // Shared with the test, which keeps changing them.
    std::shared_ptr<State> iconState = std::make_shared<State>(Shown);
    std::shared_ptr<QList<QRect>> widgets = std::make_shared<QList<QRect>>();
    std::shared_ptr<QMap<int, Qt::Edges>> edges = std::make_shared<QMap<int, Qt::Edges>>();  // by screen x
    std::shared_ptr<QMap<int, QMargins>> margins = std::make_shared<QMap<int, QMargins>>();  // by screen x
    std::shared_ptr<QStringList> wallpaperFiles = std::make_shared<QStringList>();
    std::shared_ptr<QJsonObject> takenOver = std::make_shared<QJsonObject>();  // the last backup taken over
    bool hideWorks = true;

private:
    Journal m_journal;
    QString m_id;
};

inline QString desktopDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

// Creates the files in the desktop folder (which is made first).
inline bool putOnDesktop(const QStringList& names)
{
    QDir().mkpath(desktopDir());
    for (const QString& name : names) {
        QFile f(desktopDir() + QLatin1Char('/') + name);
        if (!f.open(QIODevice::WriteOnly) || f.write("x") != 1)
            return false;
    }
    return true;
}

inline void clearDesktop()
{
    QDir(desktopDir()).removeRecursively();
}

// Notes "first paint" in the journal when each of the windows first paints.
class FirstPaints : public QObject {
public:
    FirstPaints(const QList<qv::DesktopSurface*>& windows, Journal journal) : m_journal(std::move(journal))
    {
        for (QWidget* w : windows)
            w->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            *m_journal << QStringLiteral("first paint");
        }
        return false;
    }

private:
    Journal m_journal;
};

// A new configuration at the default path that reaches nothing outside the
// test: no welcome wizard, autostart entry, snapshots or hidden icons.
inline std::unique_ptr<qv::Store> freshStore()
{
    QFile::remove(qv::Store::defaultPath());
    auto store = std::make_unique<qv::Store>(qv::Store::defaultPath());
    qv::Settings& s = store->doc().settings;
    s.firstRunDone = true;
    s.autostart = false;
    s.autoSnapshots = false;
    s.hideNativeWhileRunning = false;
    return store;
}

// The desktop folder is read in the background; a test that is not about
// that reads it again and waits for the result. Said aloud when it never
// came: whatever fails next would not say why.
inline void listDesktopNow(qv::Controller& c)
{
    if (!rescanNow(*c.desktopSource()))
        qWarning("the desktop folder was not listed in time");
}

}  // namespace qvtest

namespace qv {

// Reads and sets what the public interface does not show.
class ControllerProbe {
public:
    static bool hidNativeIcons(const Controller& c) { return c.m_hidNativeIcons; }
    static const QString& signature(const Controller& c) { return c.m_signature; }
    // What start() wires up for screens that go away, without the rest of it.
    static void followScreenRemovals(Controller& c)
    {
        QObject::connect(qApp, &QGuiApplication::screenRemoved, &c, [&c](QScreen* s) { c.onScreenRemoved(s); });
    }
    static const QSet<QString>& cutPaths(const Controller& c) { return c.m_cutPaths; }
    static const QTimer& timer(const Controller& c, const char* which)
    {
        const QByteArray w(which);
        if (w == "poll")
            return c.m_nativePollTimer;
        if (w == "snapshot")
            return c.m_snapshotTimer;
        if (w == "compositor")
            return c.m_compositorCheck;
        return c.m_tintTimer;
    }
    static QObject* idleWatcher(Controller& c) { return &c.m_idleWatcher; }
    static int sourceCount(const Controller& c) { return int(c.m_sources.size()); }
    static bool hasSource(const Controller& c, const QString& fenceId) { return c.m_sources.contains(fenceId); }
    static int pixmapCount(const Controller& c) { return int(c.m_pixmaps.size()); }
    static void putPixmap(Controller& c) { c.m_pixmaps.insert(QStringLiteral("k"), QPixmap(1, 1)); }
    static QMenu* trayMenu(const Controller& c) { return c.m_trayMenu; }
    static WormholeService& wormholes(Controller& c) { return c.m_wormholes; }
    static QTimer& pageFlipTimer(Controller& c) { return c.m_pageFlipTimer; }
    static GlobalShortcuts& shortcuts(Controller& c) { return c.m_shortcuts; }
    static void setMetrics(Controller& c, int width, int height)
    {
        c.m_metrics.cellWidth = width;
        c.m_metrics.cellHeight = height;
    }
    // The part of the start that waits for the first frame, run now.
    static void finishStart(Controller& c) { c.finishStart(); }
    static bool startFinished(const Controller& c) { return !c.m_startRest; }
    // Until the day's automatic snapshot, written on a worker, is done. The
    // event loop runs meanwhile: QFuture::waitForFinished would run a task
    // not yet started on this thread.
    static void waitForDailySnapshot(Controller& c)
    {
        QFutureWatcher<void> watcher;
        QEventLoop loop;
        QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
        watcher.setFuture(c.m_dailySnapshot);
        if (!watcher.isFinished())
            loop.exec();
    }
    static void checkCompositor(Controller& c) { c.checkCompositor(); }
};

}  // namespace qv

namespace qvtest {

// start() with the desktop folder read first, and what waits for the
// surfaces' first frame run at once, the day's snapshot written.
inline void startListed(qv::Controller& c)
{
    listDesktopNow(c);
    c.start();
    qv::ControllerProbe::finishStart(c);
    qv::ControllerProbe::waitForDailySnapshot(c);
}

}  // namespace qvtest
