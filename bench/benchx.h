// What the benchmarks that start whole programs on an X server share: a
// private Xvfb (no window manager, no compositor), the screen's pixels read
// straight from the server over xcb (what a user sees, the same way for
// every program), the configuration a run starts with, fresh HOME, XDG and
// platform folders for every run, a started program watched until its
// picture is there, the resident memory of a process and the rows that
// print runs with their median and range.
#pragma once

#include "core/model.h"
#include "core/store.h"
#include "tests/common/privatefolders.h"
#include "tests/common/xvfb.h"

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QStandardPaths>
#include <QString>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace bench {

// Qt's name for Xvfb's one screen, and the signature of a screen of that
// size, under which a configuration keeps its layout.
inline QString xvfbScreenName()
{
    return QStringLiteral("screen");
}
inline QString xvfbSignature(const QSize& size)
{
    return QStringLiteral("%1:%2x%3").arg(xvfbScreenName()).arg(size.width()).arg(size.height());
}

// Puts a fence of the document at a rectangle of the server's one screen.
inline void placeFence(qv::Document& doc, const QString& id, const QRect& rect, const QSize& screen)
{
    doc.layouts[xvfbSignature(screen)].fences.insert(id, {xvfbScreenName(), rect});
}

// The document as the program's store writes it, made to start on the
// server's screen: its layout the one in use, Spanish, first run done.
// Empty, with a message, when it could not be written.
inline QByteArray startConfiguration(qv::Document doc, const QSize& screen)
{
    doc.lastSignature = xvfbSignature(screen);
    doc.settings.language = QStringLiteral("es");
    doc.settings.firstRunDone = true;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brindlewick-qvx.json"));
    {
        qv::Store store(path);
        store.doc() = doc;
        QString error;
        if (!store.saveNow(&error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return {};
        }
    }
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes a file, making its folder; false when it could not.
inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The colour of the bare server's screen: white (-wr), so that a window
// shown black before its first paint can be told from an empty screen.
inline QColor bareScreen()
{
    return Qt::white;
}

// The display number a benchmark was told to take ("--display N"), or -1:
// then Xvfb picks a free one itself. Read from the arguments by
// takeDisplayOption.
inline int& requestedDisplay()
{
    static int number = -1;
    return number;
}

// Takes "--display N" out of the arguments: false, with a line printed,
// when N is no display number.
inline bool takeDisplayOption(QStringList* args)
{
    const qsizetype at = args->indexOf(QStringLiteral("--display"));
    if (at < 0)
        return true;
    bool ok = false;
    const int number = at + 1 < args->size() ? QString(args->at(at + 1)).remove(QLatin1Char(':')).toInt(&ok) : -1;
    if (!ok || number < 0 || number > 65535) {
        std::printf("--display takes a display number (--display 99)\n");
        return false;
    }
    requestedDisplay() = number;
    args->remove(at, 2);
    return true;
}

// Xvfb with one screen, on the display given with --display, else started
// with -displayfd so that it picks a free display itself; ended with the
// object.
class Xvfb {
public:
    ~Xvfb() { stop(); }

    static bool installed() { return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty(); }

    bool start(const QSize& size)
    {
        m_server.setStandardErrorFile(QProcess::nullDevice());
        if (requestedDisplay() < 0) {
            m_display = qvtest::startXvfb(m_server, size, {QStringLiteral("-wr")});
            return !m_display.isEmpty();
        }
        // On the given display: ready once a client connects (-noreset: the
        // probe's leaving would reset the server under the next client). A
        // display another server already answers on is refused before.
        const QString display = QStringLiteral(":%1").arg(requestedDisplay());
        const auto answers = [&display] {
            xcb_connection_t* connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
            const bool up = !xcb_connection_has_error(connection);
            xcb_disconnect(connection);
            return up;
        };
        if (answers()) {
            std::printf("  display %s is taken\n", qPrintable(display));
            return false;
        }
        m_server.start(QStandardPaths::findExecutable(QStringLiteral("Xvfb")),
                       {display, QStringLiteral("-noreset"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                        QStringLiteral("-wr"),
                        QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height())});
        if (!m_server.waitForStarted(10000))
            return false;
        QElapsedTimer clock;
        clock.start();
        while (m_server.state() == QProcess::Running && clock.elapsed() < 20000) {
            if (answers()) {
                m_display = display;
                return true;
            }
            QThread::msleep(20);
        }
        std::printf("  display %s is taken or Xvfb did not start on it\n", qPrintable(display));
        stop();
        return false;
    }

    void stop()
    {
        qvtest::stopXvfb(m_server);
    }

    QString display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

// The server's screen, read over a connection of our own: the pixels of
// rectangles of the root window (what the screen shows, the windows on it
// included) and whether any top-level window is mapped.
class ScreenPixels {
public:
    explicit ScreenPixels(const QString& display)
    {
        int screenNumber = 0;
        m_connection = xcb_connect(display.toLocal8Bit().constData(), &screenNumber);
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_setup_t* setup = xcb_get_setup(m_connection);
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        if (!it.rem)
            return;
        const xcb_screen_t* screen = it.data;
        m_root = screen->root;
        // Only the layout Xvfb gives at depth 24 is read: 32 bits a pixel
        // in this machine's byte order, red, green and blue in the usual masks.
        bool bits32 = false;
        for (xcb_format_iterator_t f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
            bits32 |= f.data->depth == screen->root_depth && f.data->bits_per_pixel == 32;
        const bool littleEndian = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
        const bool sameOrder = (setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) == littleEndian;
        bool masks = false;
        for (xcb_depth_iterator_t d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
            for (xcb_visualtype_iterator_t v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
                if (v.data->visual_id == screen->root_visual)
                    masks = v.data->red_mask == 0xff0000 && v.data->green_mask == 0xff00 && v.data->blue_mask == 0xff;
            }
        }
        m_ok = screen->root_depth == 24 && bits32 && sameOrder && masks;
    }
    ~ScreenPixels()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
    }
    ScreenPixels(const ScreenPixels&) = delete;
    ScreenPixels& operator=(const ScreenPixels&) = delete;

    bool isOpen() const { return m_ok; }

    // The pixels of each rectangle, as RGB32 images in the same order; all
    // requests go out before the first answer is read. False when the
    // server refused one.
    bool read(const QList<QRect>& rects, QList<QImage>* images)
    {
        images->clear();
        if (!m_ok)
            return false;
        std::vector<xcb_get_image_cookie_t> cookies;
        cookies.reserve(rects.size());
        for (const QRect& r : rects)
            cookies.push_back(xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, r.x(), r.y(), r.width(),
                                            r.height(), ~0u));
        bool ok = true;
        for (int i = 0; i < rects.size(); ++i) {
            xcb_get_image_reply_t* reply = xcb_get_image_reply(m_connection, cookies[i], nullptr);
            const QRect& r = rects.at(i);
            QImage image(r.size(), QImage::Format_RGB32);
            if (!reply || xcb_get_image_data_length(reply) < r.width() * r.height() * 4) {
                ok = false;
                image.fill(Qt::black);
            } else {
                const auto* data = reinterpret_cast<const quint32*>(xcb_get_image_data(reply));
                for (int y = 0; y < r.height(); ++y) {
                    auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
                    for (int x = 0; x < r.width(); ++x)
                        line[x] = data[y * r.width() + x] | 0xff000000u;
                }
            }
            std::free(reply);
            images->append(image);
        }
        return ok;
    }

    QImage grab(const QRect& rect)
    {
        QList<QImage> images;
        read({rect}, &images);
        return images.value(0);
    }

    // Whether a window on the root is mapped, shown or not yet painted.
    bool anyWindowMapped()
    {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr);
        if (!tree)
            return false;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        const int count = xcb_query_tree_children_length(tree);
        std::vector<xcb_get_window_attributes_cookie_t> cookies;
        for (int i = 0; i < count; ++i)
            cookies.push_back(xcb_get_window_attributes(m_connection, children[i]));
        bool mapped = false;
        for (const auto& cookie : cookies) {
            xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(m_connection, cookie, nullptr);
            mapped |= a && a->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(a);
        }
        std::free(tree);
        return mapped;
    }

private:
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    bool m_ok = false;
};

inline bool allOf(const QImage& image, const QColor& colour)
{
    const QRgb want = colour.rgb();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] != want)
                return false;
        }
    }
    return !image.isNull();
}

// Whether the first `count` images are all of that colour.
inline bool firstAllOf(const QList<QImage>& images, int count, const QColor& colour)
{
    return count <= images.size()
           && std::all_of(images.cbegin(), images.cbegin() + count, [&](const QImage& i) { return allOf(i, colour); });
}

// Rows one pixel high across a rectangle, `step` apart: what the checks
// below read of a fence body or a list. The server hands out a screen's
// rectangles at about 300 MB/s; thin rows keep a look at a hundred fences
// near a millisecond.
inline QList<QRect> rowsAcross(const QRect& area, int step)
{
    QList<QRect> rows;
    for (int y = area.top(); y <= area.bottom(); y += step)
        rows << QRect(area.left(), y, area.width(), 1);
    return rows;
}

// Whether rows across a fence body or a list show its items: their
// prevailing colour (the fill, more than half of the pixels) is not one of
// `notFill` nor black (a window before its first paint), and at least
// `marks` pixels stand far from it (icons and labels).
inline bool showsItems(const QList<QImage>& rows, const QList<QColor>& notFill, int marks = 12)
{
    // Boyer-Moore majority vote: the fill, if any colour holds the majority.
    QRgb fill = 0;
    int votes = 0;
    int pixels = 0;
    for (const QImage& row : rows) {
        for (int y = 0; y < row.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(row.constScanLine(y));
            for (int x = 0; x < row.width(); ++x) {
                if (votes == 0) {
                    fill = line[x];
                    votes = 1;
                } else {
                    votes += line[x] == fill ? 1 : -1;
                }
            }
            pixels += row.width();
        }
    }
    if (pixels == 0 || qRgb(0, 0, 0) == fill)
        return false;
    for (const QColor& c : notFill) {
        if (c.rgb() == fill)
            return false;
    }
    int same = 0;
    int far = 0;
    for (const QImage& row : rows) {
        for (int y = 0; y < row.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(row.constScanLine(y));
            for (int x = 0; x < row.width(); ++x) {
                const QRgb p = line[x];
                same += p == fill;
                far += std::abs(qRed(p) - qRed(fill)) + std::abs(qGreen(p) - qGreen(fill))
                           + std::abs(qBlue(p) - qBlue(fill))
                       > 120;
            }
        }
    }
    return same * 2 > pixels && far >= marks;
}

// Fresh HOME, XDG, runtime and platform folders for one run, removed with
// the object: every run is a user's first start on this machine.
class RunHome {
public:
    QString root() const { return m_dir.path(); }
    QString home() const { return m_dir.filePath(QStringLiteral("home")); }
    QString configFile() const
    {
        return home() + QStringLiteral("/.config/brindlewick/brindlewick-qvx/brindlewick-qvx.json");
    }

    // The environment of a program started on that display, in these folders.
    QProcessEnvironment environment(const QString& display) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const auto& pair : qvtest::kPrivateFolders) {
            // The machine's programs, icon themes and MIME defaults stay, as
            // a user's run sees them.
            if (qstrcmp(pair[0], "XDG_DATA_DIRS") == 0 || qstrcmp(pair[0], "XDG_CONFIG_DIRS") == 0)
                continue;
            const QString path = m_dir.filePath(QLatin1String(pair[1]));
            QDir().mkpath(path);
            env.insert(QLatin1String(pair[0]), path);
        }
        for (const char* dir : {"runtime", "platform"})
            QFile::setPermissions(m_dir.filePath(QLatin1String(dir)),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // No session of the user's reaches the run: no desktop, no bus.
        for (const auto& pair : qvtest::kPrivateBuses)
            env.insert(QLatin1String(pair[0]), QStringLiteral("unix:path=") + m_dir.filePath(QLatin1String(pair[1])));
        for (const char* name : qvtest::kSessionVariables)
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return env;
    }

private:
    QTemporaryDir m_dir;
};

// The resident memory of a process in MiB, -1 when it cannot be read.
inline double residentMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// Starts a program and calls `poll` every `intervalMs` with a clock started
// just before the start, until it says the picture is there (true), the
// program ends or `timeoutMs` passes (false). The program keeps running.
// A poll reads the clock after the server answered: while the server is
// busy drawing for the program, the answer waits, and what it shows is the
// screen at that later moment.
inline bool startAndWatch(QProcess& program, const QString& exe, const QStringList& args,
                          const QProcessEnvironment& env, const std::function<bool(const QElapsedTimer&)>& poll,
                          int intervalMs = 1, int timeoutMs = 60000)
{
    program.setProcessEnvironment(env);
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    program.start(exe, args);
    for (int n = 0; clock.elapsed() < timeoutMs; ++n) {
        if (poll(clock))
            return true;
        if (n % 100 == 99 && (program.state() == QProcess::NotRunning || program.waitForFinished(0)))
            return false;
        QThread::usleep(intervalMs * 1000);
    }
    return false;
}

// Milliseconds on a clock.
inline double msOf(const QElapsedTimer& clock)
{
    return clock.nsecsElapsed() / 1e6;
}

// Ends a program: SIGTERM (ours then ends in order), SIGKILL after 30 s.
inline void stopProgram(QProcess& program)
{
    if (program.state() == QProcess::NotRunning)
        return;
    program.terminate();
    if (!program.waitForFinished(30000)) {
        program.kill();
        program.waitForFinished(10000);
    }
}

// Waits until the screen is bare again in those rectangles (the last run's
// windows gone); false after 10 s.
inline bool waitForBare(ScreenPixels& screen, const QList<QRect>& rects)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        QList<QImage> images;
        screen.read(rects, &images);
        if (std::all_of(images.cbegin(), images.cend(), [](const QImage& i) { return allOf(i, bareScreen()); }))
            return true;
        QThread::msleep(5);
    }
    return false;
}

// What a run sees before its picture, in ms from the process start (-1:
// not seen): the first window of the program mapped, and the watched spots
// turned black before the program painted there (a window shown unpainted).
struct FirstSight {
    double mapped = -1;
    double black = -1;
};

// A benchmark's private server: Xvfb, its screen read over xcb, the
// environment of a program started on it, and screenshots of moments when
// a folder for them is set.
class XSession {
public:
    // Starts the server; false, with a line printed, when it could not.
    bool start(const QSize& size)
    {
        m_size = size;
        if (!Xvfb::installed()) {
            std::printf("  Xvfb is not installed (Debian: xvfb)\n");
            return false;
        }
        if (!m_server.start(size)) {
            std::printf("  Xvfb gave no display\n");
            return false;
        }
        m_pixels = std::make_unique<ScreenPixels>(m_server.display());
        if (!m_pixels->isOpen()) {
            std::printf("  the X server's screen cannot be read (not 24 bits in 32)\n");
            return false;
        }
        return true;
    }

    ScreenPixels& pixels() { return *m_pixels; }
    QProcessEnvironment environment(const RunHome& home) const { return home.environment(m_server.display()); }

    // Reads `rects` into `images` and notes in `sight` the first mapped
    // window and, while the program has not `painted`, the first `spots`
    // rectangles all black. The milliseconds on the clock once the server
    // answered.
    double look(const QElapsedTimer& clock, const QList<QRect>& rects, int spots, bool painted, QList<QImage>* images,
                FirstSight* sight)
    {
        if (sight->mapped < 0 && m_pixels->anyWindowMapped())
            sight->mapped = msOf(clock);
        m_pixels->read(rects, images);
        const double ms = msOf(clock);
        if (!painted && sight->black < 0 && firstAllOf(*images, spots, Qt::black))
            sight->black = ms;
        return ms;
    }

    // Screenshots go to this folder from now on; none when it is empty.
    void setShots(const QString& folder) { m_shots = folder; }
    QString shots() const { return m_shots; }
    // The whole screen as <folder>/<name>.png, when a folder is set.
    void shoot(const QString& name)
    {
        if (!m_shots.isEmpty())
            m_pixels->grab(QRect(QPoint(0, 0), m_size)).save(m_shots + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    // Ends a program and waits until the screen is bare again at `rects`;
    // the milliseconds the program took to end.
    double stop(QProcess& program, const QList<QRect>& rects)
    {
        QElapsedTimer clock;
        clock.start();
        stopProgram(program);
        const double ms = msOf(clock);
        if (!waitForBare(*m_pixels, rects))
            std::fprintf(stderr, "the screen did not clear after a run\n");
        return ms;
    }

private:
    Xvfb m_server;
    std::unique_ptr<ScreenPixels> m_pixels;
    QSize m_size;
    QString m_shots;
};

// The values of one row over the runs; a value below 0 is a failed run.
class Series {
public:
    void add(double v) { m_values.push_back(v); }
    std::vector<double> good() const
    {
        std::vector<double> v;
        std::copy_if(m_values.cbegin(), m_values.cend(), std::back_inserter(v), [](double x) { return x >= 0; });
        std::sort(v.begin(), v.end());
        return v;
    }
    double median() const
    {
        const std::vector<double> v = good();
        if (v.empty())
            return -1;
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    }
    // "median (runs min-max), N failed" in the unit with that many decimals;
    // `missing` names the runs without a value.
    void print(const char* what, const char* unit, const char* missing = "failed", int decimals = 1) const
    {
        const std::vector<double> v = good();
        if (v.empty()) {
            std::printf("  %-58s %9s\n", what, m_values.empty() ? "-" : missing);
            return;
        }
        std::printf("  %-58s %9.*f %s (runs %.*f-%.*f)", what, decimals, median(), unit, decimals, v.front(), decimals,
                    v.back());
        if (v.size() < m_values.size())
            std::printf(", %zu %s", m_values.size() - v.size(), missing);
        std::printf("\n");
    }

private:
    std::vector<double> m_values;
};

// a / b, or -1 when either is missing.
inline double ratioOf(double a, double b)
{
    return a < 0 || b <= 0 ? -1 : a / b;
}

// "a / b" of two medians, or "-" when either is missing.
inline void printRatio(const char* what, double a, double b)
{
    if (a < 0 || b <= 0)
        std::printf("  %-58s %9s\n", what, "-");
    else
        std::printf("  %-58s %9.2fx\n", what, a / b);
}

}  // namespace bench
