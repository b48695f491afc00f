// A big folder portal while it fills and when one file comes or goes, seen
// from outside the program: how long the desktop takes to answer. The real
// program runs as a whole process on a private Xvfb (1920x1080, no window
// manager, no compositor) with a folder portal on 50,000 files (10 % JPEG
// photos) and a small plain fence beside it. Two probes, both outside the
// program and both answered only by its GUI thread:
//  - the small fence dragged by its title with xdotool, ten moves a
//    second, each move timed from the end of xdotool's call until the
//    screen (read back from the server) shows the fence at its new place;
//  - a window manager's ping (_NET_WM_PING) sent to the program's window
//    every few milliseconds from a thread of this program: the program
//    answers it from its event loop, so the round trip is the longest the
//    GUI thread kept the loop waiting, within a few milliseconds.
// Beside it, the same probes on QListView in icon mode over
// QFileSystemModel on the same folder at the portal's place, with a plain
// widget of the fence's size and colour dragged the same way, in one window
// as big as the screen (a mode of this binary, a whole process too).
// Each run: the program started, then the fill (the first seconds, while
// the folder is read and shown), a quiet moment, then three times a new
// file that sorts first added to the folder and removed again, each
// watched for a few seconds; the time until the first row of icons changes
// is taken from the screen too. Runs alternate (ours, QListView, ours, ...);
// every run is printed with the machine's load, then the medians.
// QV_BENCH_BEFORE may name another build of the program (its
// brindlewick-qvx), run in turn as a third contender.
//   bench_portalfill [--rounds N] [--files N] [--fill-seconds S] [--shots DIR]
#include "bench/benchfolders.h"
#include "bench/benchsurface.h"
#include "bench/benchutil.h"
#include "bench/benchx.h"
#include "core/model.h"
#include "views/itempainter.h"

#include <QApplication>
#include <QFileSystemModel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>

#include <xcb/xcb.h>

#include <poll.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

using namespace qv;

namespace {

const QSize kXScreen(1920, 1080);
const QRect kPortalRect(QPoint(200, 100), QSize(420, 700));
const QRect kFenceRect(QPoint(1300, 300), QSize(260, 200));
constexpr int kStep = 150;          // each move goes this far to the right, the next one back
constexpr int kMovesPerDrag = 10;   // then the button is released and pressed again
constexpr int kMoveEveryMs = 100;
constexpr int kPingEveryMs = 3;
constexpr int kChangeWatchMs = 3000;
constexpr int kChanges = 3;
const QColor kFenceColour(200, 60, 40);
const QColor kBackground(43, 47, 54);  // ours: the surfaces' opaque background; theirs: the window's
const QString kNewFile = QStringLiteral("a nuevo.txt");  // sorts before every other name

// --- The ping probe ---

struct Ping {
    double sentMs;
    double roundTripMs;
};

// Pings a window of a process the way a window manager does: a client
// message of type WM_PROTOCOLS holding _NET_WM_PING, which the program's
// toolkit answers from its event loop by sending it back to the root
// window. On a connection and a thread of its own.
class Pinger {
public:
    explicit Pinger(const QString& display)
    {
        int screenNumber = 0;
        m_connection = xcb_connect(display.toLocal8Bit().constData(), &screenNumber);
        if (xcb_connection_has_error(m_connection))
            return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        if (!it.rem)
            return;
        m_root = it.data->root;
        m_protocols = atom("WM_PROTOCOLS");
        m_ping = atom("_NET_WM_PING");
        m_pid = atom("_NET_WM_PID");
        // The answers go to the root window, to whoever listens there.
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
        m_ok = m_protocols && m_ping && m_pid;
    }
    ~Pinger()
    {
        stop();
        if (m_connection)
            xcb_disconnect(m_connection);
    }
    Pinger(const Pinger&) = delete;
    Pinger& operator=(const Pinger&) = delete;

    bool isOpen() const { return m_ok; }

    // A mapped top-level window of that process; 0 when there is none yet.
    xcb_window_t windowOf(qint64 pid)
    {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr);
        if (!tree)
            return 0;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        xcb_window_t found = 0;
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
            xcb_get_window_attributes_reply_t* a =
                xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, children[i]), nullptr);
            const bool mapped = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(a);
            if (!mapped)
                continue;
            xcb_get_property_reply_t* p = xcb_get_property_reply(
                m_connection, xcb_get_property(m_connection, 0, children[i], m_pid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
            if (p && xcb_get_property_value_length(p) == 4
                && *static_cast<const uint32_t*>(xcb_get_property_value(p)) == uint32_t(pid))
                found = children[i];
            std::free(p);
        }
        std::free(tree);
        return found;
    }

    // Pings the window until stop(), one ping at a time, `kPingEveryMs`
    // after the last answer; a ping unanswered for 10 s counts as 10 s.
    void start(xcb_window_t window, const QElapsedTimer* clock)
    {
        stop();
        m_stop = false;
        m_thread = std::thread([this, window, clock] { run(window, clock); });
    }
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    // The pings sent from `fromMs` until `toMs` on the clock.
    std::vector<Ping> between(double fromMs, double toMs) const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Ping> out;
        for (const Ping& p : m_pings) {
            if (p.sentMs >= fromMs && p.sentMs < toMs)
                out.push_back(p);
        }
        return out;
    }
    void clear()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_pings.clear();
    }

private:
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : 0;
        std::free(r);
        return a;
    }

    void run(xcb_window_t window, const QElapsedTimer* clock)
    {
        uint32_t sequence = 0;
        const int fd = xcb_get_file_descriptor(m_connection);
        while (!m_stop) {
            ++sequence;
            xcb_client_message_event_t message{};
            message.response_type = XCB_CLIENT_MESSAGE;
            message.format = 32;
            message.window = window;
            message.type = m_protocols;
            message.data.data32[0] = m_ping;
            message.data.data32[1] = sequence;  // stands for the time stamp
            message.data.data32[2] = window;
            xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
            xcb_flush(m_connection);
            const double sent = bench::msOf(*clock);
            double answered = -1;
            while (answered < 0 && !m_stop && bench::msOf(*clock) - sent < 10000) {
                while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                    if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                        const auto* reply = reinterpret_cast<const xcb_client_message_event_t*>(event);
                        if (reply->window == m_root && reply->data.data32[0] == m_ping
                            && reply->data.data32[1] == sequence)
                            answered = bench::msOf(*clock);
                    }
                    std::free(event);
                }
                if (answered < 0) {
                    pollfd p{fd, POLLIN, 0};
                    ::poll(&p, 1, 20);
                }
            }
            if (m_stop && answered < 0)
                break;
            {
                const std::lock_guard<std::mutex> lock(m_mutex);
                m_pings.push_back({sent, answered < 0 ? 10000 : answered - sent});
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(kPingEveryMs));
        }
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_protocols = 0;
    xcb_atom_t m_ping = 0;
    xcb_atom_t m_pid = 0;
    bool m_ok = false;
    std::atomic<bool> m_stop{true};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<Ping> m_pings;
};

// --- The screen and the pointer ---

bool near(QRgb p, const QColor& c)
{
    return std::abs(qRed(p) - c.red()) <= 40 && std::abs(qGreen(p) - c.green()) <= 40
           && std::abs(qBlue(p) - c.blue()) <= 40;
}

bool xdotool(const QString& display, const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("xdotool"), args);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A spot inside `to` and outside `from`, where a move from `from` to `to`
// shows first.
QRect spotOf(const QRect& from, const QRect& to)
{
    const int x = to.left() > from.left() ? to.right() - 20 : to.left() + 20;
    return QRect(x, to.top() + 120, 2, 2);
}

// The first row of icons (ours) or of the list (theirs), where a file that
// sorts first shows.
QRect firstRow(bool ours)
{
    return ours ? QRect(kPortalRect.left() + 6, kPortalRect.top() + 29 + 24 + 6, kPortalRect.width() - 40, 90)
                : QRect(kPortalRect.left() + 4, kPortalRect.top() + 4, kPortalRect.width() - 30, 90);
}

// What one watched stretch of a run gave.
struct Stretch {
    std::vector<double> moves;   // ms from each move to the fence shown there
    std::vector<Ping> pings;
    double rowChangedMs = -1;    // from the change in the folder to the first row changed
    double longestPing() const
    {
        double m = -1;
        for (const Ping& p : pings)
            m = std::max(m, p.roundTripMs);
        return m;
    }
    int pingsOver(double ms) const
    {
        return int(std::count_if(pings.cbegin(), pings.cend(), [ms](const Ping& p) { return p.roundTripMs > ms; }));
    }
    double pingPercentile(double q) const
    {
        std::vector<double> v;
        for (const Ping& p : pings)
            v.push_back(p.roundTripMs);
        return bench::percentile(v, q);
    }
};

// Drags the fence (or the plain widget) by its title for `ms`, ten moves a
// second, releasing and pressing again every ten moves; while it waits
// between moves it watches the first row for a change from `rowBefore`.
class Dragger {
public:
    Dragger(bench::XSession& x, QString display, const QElapsedTimer& clock, bool ours)
        : m_x(x), m_display(std::move(display)), m_clock(clock), m_ours(ours)
    {
    }

    void run(double ms, Stretch* s, const QImage& rowBefore, double changeAt)
    {
        const double end = bench::msOf(m_clock) + ms;
        while (bench::msOf(m_clock) < end) {
            const QRect pressed = m_at;
            const QPoint grab = pressed.topLeft() + QPoint(60, 12);
            if (!xdotool(m_display, {QStringLiteral("mousemove"), QString::number(grab.x()), QString::number(grab.y()),
                                     QStringLiteral("mousedown"), QStringLiteral("1")}))
                return;
            for (int i = 0; i < kMovesPerDrag; ++i) {
                const double tick = bench::msOf(m_clock) + kMoveEveryMs;
                const QRect to = m_at.left() == kFenceRect.left() ? kFenceRect.translated(kStep, 0) : kFenceRect;
                const QPoint point = grab + (to.topLeft() - pressed.topLeft());
                if (!xdotool(m_display, {QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())}))
                    return;
                const double moved = bench::msOf(m_clock);
                const QRect spot = spotOf(m_at, to);
                double shown = -1;
                while (bench::msOf(m_clock) - moved < 10000) {
                    const QImage image = m_x.pixels().grab(spot);
                    if (!image.isNull() && near(image.pixel(0, 0), kFenceColour) && near(image.pixel(1, 1), kFenceColour)) {
                        shown = bench::msOf(m_clock);
                        break;
                    }
                    watchRow(s, rowBefore, changeAt);
                    QThread::usleep(500);
                }
                s->moves.push_back(shown < 0 ? 10000 : shown - moved);
                m_at = to;
                while (bench::msOf(m_clock) < tick) {
                    watchRow(s, rowBefore, changeAt);
                    QThread::msleep(4);
                }
            }
            xdotool(m_display, {QStringLiteral("mouseup"), QStringLiteral("1")});
        }
    }

    // Waits `ms`, watching the first row as above.
    void idle(double ms, Stretch* s, const QImage& rowBefore, double changeAt)
    {
        const double end = bench::msOf(m_clock) + ms;
        while (bench::msOf(m_clock) < end) {
            watchRow(s, rowBefore, changeAt);
            QThread::msleep(4);
        }
    }

private:
    void watchRow(Stretch* s, const QImage& rowBefore, double changeAt)
    {
        if (rowBefore.isNull() || s->rowChangedMs >= 0)
            return;
        if (m_x.pixels().grab(firstRow(m_ours)) != rowBefore)
            s->rowChangedMs = bench::msOf(m_clock) - changeAt;
    }

    bench::XSession& m_x;
    QString m_display;
    const QElapsedTimer& m_clock;
    bool m_ours;
    QRect m_at = kFenceRect;
};

// --- One run of a program ---

struct Run {
    double loadAtStart = -1;
    double startMs = -1;  // until the fence (or the widget) was on the screen
    Stretch fill;
    double quietAfterMs = -1;  // after the fill, until the pings were quick for a second
    std::vector<Stretch> added;
    std::vector<Stretch> removed;
    bool ok = false;
};

double loadNow()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return f.readAll().split(' ').value(0).toDouble();
}

bool addFile(const QString& folder)
{
    return bench::writeFile(folder + QLatin1Char('/') + kNewFile, "nuevo");
}

bool removeFile(const QString& folder)
{
    return QFile::remove(folder + QLatin1Char('/') + kNewFile);
}

Run runProgram(bench::XSession& x, const QString& exe, const QStringList& args, const QByteArray& config,
               const QString& folder, bool ours, double fillMs, const QString& shot)
{
    Run r;
    r.loadAtStart = loadNow();
    removeFile(folder);
    bench::RunHome home;
    if (!config.isEmpty()
        && (!bench::writeFile(home.configFile(), config) || !QDir().mkpath(home.home() + QStringLiteral("/Desktop"))))
        return r;
    const QProcessEnvironment env = x.environment(home);
    const QString display = env.value(QStringLiteral("DISPLAY"));
    Pinger pinger(display);
    if (!pinger.isOpen()) {
        std::printf("  the ping probe cannot reach the server\n");
        return r;
    }
    QProcess program;
    QElapsedTimer clock;
    const QRect startSpot(kFenceRect.left() + 20, kFenceRect.top() + 120, 2, 2);
    const auto shown = [&](const QElapsedTimer& c) {
        const QImage image = x.pixels().grab(startSpot);
        if (image.isNull() || !near(image.pixel(0, 0), kFenceColour))
            return false;
        r.startMs = bench::msOf(c);
        clock = c;
        return true;
    };
    if (!bench::startAndWatch(program, exe, args, env, shown, 2, 60000)) {
        x.stop(program, {startSpot});
        return r;
    }
    xcb_window_t window = 0;
    for (int i = 0; i < 500 && !window; ++i) {
        window = pinger.windowOf(program.processId());
        if (!window)
            QThread::msleep(2);
    }
    if (!window) {
        std::printf("  no window of the program found for the ping probe\n");
        x.stop(program, {startSpot});
        return r;
    }
    pinger.start(window, &clock);
    Dragger drag(x, display, clock, ours);

    // The fill: from the fence's first frame on.
    double from = bench::msOf(clock);
    drag.run(fillMs, &r.fill, QImage(), 0);
    r.fill.pings = pinger.between(from, bench::msOf(clock));
    x.shoot(shot + QStringLiteral("-filled"));

    // Quiet: the pings quick (under 10 ms) for a whole second, 60 s at most.
    const double quietFrom = bench::msOf(clock);
    while (bench::msOf(clock) - quietFrom < 60000) {
        QThread::msleep(1000);
        const double now = bench::msOf(clock);
        const std::vector<Ping> last = pinger.between(now - 1000, now);
        if (!last.empty() && std::all_of(last.cbegin(), last.cend(), [](const Ping& p) { return p.roundTripMs < 10; })) {
            r.quietAfterMs = now - quietFrom;
            break;
        }
    }

    for (int i = 0; i < kChanges; ++i) {
        for (bool adding : {true, false}) {
            Stretch s;
            const QImage before = x.pixels().grab(firstRow(ours));
            from = bench::msOf(clock);
            if (!(adding ? addFile(folder) : removeFile(folder)))
                return r;
            drag.run(kChangeWatchMs, &s, before, from);
            // The first row may change after the watch: the wait goes on
            // without dragging, so that a late change is still seen.
            if (s.rowChangedMs < 0)
                drag.idle(5000, &s, before, from);
            s.pings = pinger.between(from, bench::msOf(clock));
            if (i == 0 && adding)
                x.shoot(shot + QStringLiteral("-added"));
            (adding ? r.added : r.removed).push_back(s);
            drag.idle(500, &s, QImage(), 0);
        }
    }
    pinger.stop();
    x.stop(program, {startSpot});
    r.ok = true;
    return r;
}

// --- QListView over QFileSystemModel, the other side ---

// The fence's stand-in: a plain widget of its size and colour that follows
// a drag by its top.
class Block : public QWidget {
public:
    explicit Block(QWidget* parent) : QWidget(parent)
    {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, kFenceColour);
        setPalette(p);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override { m_grab = e->globalPosition().toPoint() - pos(); }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (e->buttons() & Qt::LeftButton)
            move(e->globalPosition().toPoint() - m_grab);
    }

private:
    QPoint m_grab;
};

int folderView(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setGeometry(QRect(QPoint(0, 0), kXScreen));
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, kBackground);
    window.setPalette(palette);
    QFileSystemModel model;
    const QModelIndex root = model.setRootPath(app.arguments().value(2));
    const CellMetrics m = CellMetrics::forIconSize(Settings().iconSize, QApplication::font(), 2);
    QListView* list = bench::iconList(m, &model, kPortalRect.size(), &window);
    list->setRootIndex(root);
    list->setGeometry(kPortalRect);
    auto* block = new Block(&window);
    block->setGeometry(kFenceRect);
    window.show();
    return app.exec();
}

// --- The configuration and the folder ---

QByteArray startConfiguration(const QString& folder)
{
    Document doc;
    Fence* portal = doc.addFence(QStringLiteral("Carpeta"));
    portal->portalPath = folder;
    portal->sort = SortMode::Name;
    bench::placeFence(doc, portal->id, kPortalRect, kXScreen);
    Fence* fence = doc.addFence(QStringLiteral("Mover"));
    fence->look.background = kFenceColour;
    fence->look.titleBackground = kFenceColour;
    fence->look.opacity = 100;
    bench::placeFence(doc, fence->id, kFenceRect, kXScreen);
    return bench::startConfiguration(doc, kXScreen);
}

// --- Rows ---

struct Contender {
    QString name;
    QString exe;
    QStringList args;
    QByteArray config;
    bool ours = true;
    std::vector<Run> runs;
};

void printRun(int round, const Contender& c, const Run& r)
{
    if (!r.ok) {
        std::printf("  %2d  %-26s load %5.1f  FAILED\n", round, qPrintable(c.name), r.loadAtStart);
        return;
    }
    std::printf("  %2d  %-26s load %5.1f  shown %6.0f ms | fill: ping longest %7.1f  p95 %6.1f  over 50 ms %3d of %4zu;"
                " move median %6.1f  p95 %6.1f  longest %7.1f (%zu moves) | quiet after %6.0f ms\n",
                round, qPrintable(c.name), r.loadAtStart, r.startMs, r.fill.longestPing(), r.fill.pingPercentile(0.95),
                r.fill.pingsOver(50), r.fill.pings.size(), bench::percentile(r.fill.moves, 0.5),
                bench::percentile(r.fill.moves, 0.95), bench::percentile(r.fill.moves, 1.0), r.fill.moves.size(),
                r.quietAfterMs);
    for (const auto& [what, stretches] : {std::make_pair("added", &r.added), std::make_pair("removed", &r.removed)}) {
        std::printf("        one file %-7s ping longest", what);
        for (const Stretch& s : *stretches)
            std::printf(" %6.1f", s.longestPing());
        std::printf(" ms; move longest");
        for (const Stretch& s : *stretches)
            std::printf(" %6.1f", bench::percentile(s.moves, 1.0));
        std::printf(" ms; first row changed after");
        for (const Stretch& s : *stretches)
            std::printf(" %6.0f", s.rowChangedMs);
        std::printf(" ms\n");
    }
    std::fflush(stdout);
}

void printMedians(const Contender& c)
{
    bench::Series start, fillPing, fillP95, fillMove, fillMoveLongest, addPing, addMove, addRow, removePing, removeMove,
        removeRow, load;
    for (const Run& r : c.runs) {
        if (!r.ok)
            continue;
        load.add(r.loadAtStart);
        start.add(r.startMs);
        fillPing.add(r.fill.longestPing());
        fillP95.add(r.fill.pingPercentile(0.95));
        fillMove.add(bench::percentile(r.fill.moves, 0.5));
        fillMoveLongest.add(bench::percentile(r.fill.moves, 1.0));
        for (const Stretch& s : r.added) {
            addPing.add(s.longestPing());
            addMove.add(bench::percentile(s.moves, 1.0));
            addRow.add(s.rowChangedMs);
        }
        for (const Stretch& s : r.removed) {
            removePing.add(s.longestPing());
            removeMove.add(bench::percentile(s.moves, 1.0));
            removeRow.add(s.rowChangedMs);
        }
    }
    std::printf("  %s:\n", qPrintable(c.name));
    load.print("load at the start of its runs", "", "failed", 1);
    start.print("from the process start to the fence on the screen", "ms");
    fillPing.print("fill: longest ping (goal 50 ms)", "ms");
    fillP95.print("fill: ping p95", "ms");
    fillMove.print("fill: move to pixels, median", "ms");
    fillMoveLongest.print("fill: move to pixels, longest", "ms");
    addPing.print("one file added: longest ping (goal 16.7 ms)", "ms");
    addMove.print("one file added: move to pixels, longest", "ms");
    addRow.print("one file added: until the first row changed", "ms", "not seen", 0);
    removePing.print("one file removed: longest ping (goal 16.7 ms)", "ms");
    removeMove.print("one file removed: move to pixels, longest", "ms");
    removeRow.print("one file removed: until the first row changed", "ms", "not seen", 0);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc > 2 && qstrcmp(argv[1], "--folder-view") == 0)
        return folderView(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QCoreApplication app(argc, argv);
    int rounds = 3;
    int files = 50000;
    double fillSeconds = 10;
    QString shots;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--rounds") && i + 1 < args.size())
            rounds = std::max(1, args.at(++i).toInt());
        else if (args.at(i) == QLatin1String("--files") && i + 1 < args.size())
            files = std::max(1, args.at(++i).toInt());
        else if (args.at(i) == QLatin1String("--fill-seconds") && i + 1 < args.size())
            fillSeconds = std::max(1.0, args.at(++i).toDouble());
        else if (args.at(i) == QLatin1String("--shots") && i + 1 < args.size())
            shots = args.at(++i);
    }
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        std::printf("xdotool is not installed (Debian: xdotool)\n");
        return 1;
    }
    if (!shots.isEmpty() && !QDir().mkpath(shots))
        return 1;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("carpeta grande"));
    std::printf("making %d files in %s ...\n", files, qPrintable(folder));
    if (!bench::makePhotoFolder(folder, files))
        return 1;

    std::vector<Contender> contenders;
    contenders.push_back({QStringLiteral("ours"), QCoreApplication::applicationDirPath() + QStringLiteral("/brindlewick-qvx"),
                          {}, startConfiguration(folder), true, {}});
    const QString before = qEnvironmentVariable("QV_BENCH_BEFORE");
    if (!before.isEmpty())
        contenders.push_back({QStringLiteral("the build before"), before, {}, contenders.front().config, true, {}});
    contenders.push_back({QStringLiteral("QListView+QFileSystemModel"), QCoreApplication::applicationFilePath(),
                          {QStringLiteral("--folder-view"), folder}, QByteArray(), false, {}});
    if (contenders.front().config.isEmpty())
        return 1;

    std::printf("A folder portal on %d files (%d JPEG photos) at %d,%d %dx%d, a fence %dx%d dragged at %d moves a second;\n"
                "whole processes on Xvfb %dx%d, no window manager; fill watched %.0f s from the fence's first frame,\n"
                "then %d times a file added and removed, each watched %d ms; %d rounds in turn\n",
                files, files / 10, kPortalRect.x(), kPortalRect.y(), kPortalRect.width(), kPortalRect.height(),
                kFenceRect.width(), kFenceRect.height(), 1000 / kMoveEveryMs, kXScreen.width(), kXScreen.height(),
                fillSeconds, kChanges, kChangeWatchMs, rounds);
    bench::XSession x;
    if (!x.start(kXScreen))
        return 1;
    x.setShots(shots);
    for (int r = 0; r < rounds; ++r) {
        for (Contender& c : contenders) {
            const QString shot = QStringLiteral("%1-%2").arg(c.ours ? c.name.left(4) : QStringLiteral("qlistview")).arg(r + 1);
            const Run run = runProgram(x, c.exe, c.args, c.ours ? c.config : QByteArray(), folder, c.ours,
                                       fillSeconds * 1000, shot);
            printRun(r + 1, c, run);
            c.runs.push_back(run);
        }
    }
    std::printf("\nmedians (ranges) over the runs; the ping's longest round trip is the longest the GUI thread\n"
                "kept its event loop waiting:\n");
    for (const Contender& c : contenders)
        printMedians(c);
    return 0;
}
