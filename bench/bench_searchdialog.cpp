// The search dialog as a user meets it: a content search over a folder,
// timed from the Enter key pressed in the dialog's content field (a key
// event to the real, shown dialog) to the paint of its final status line:
// what the user waits for, in a dialog already running, beside
// `rg -l -F -uuu` as a whole process. The fair comparison beside it: our
// search as a whole process too (`bench_searchrun --search`, which links
// only what the search needs; Qt's start included), both started directly
// (no shell), the same files, rg given as many threads as our reader pool
// has. And the engine alone in this process (what the
// dialog adds). Text files of 26 KB and of 256 KB, warm; the dialog's scope
// is the folder (a folder portal) or, for the small files, the folders in it
// (a fence that lists them). Runs alternate (A B A B); every run is printed,
// then the medians.
// Usage: bench_searchdialog [26 KB files] [256 KB files] [rounds]
// (defaults: 20000 2000 7). The fair row needs bench_searchrun beside this
// program.
#include "bench/bench_searchtext.h"
#include "bench/benchutil.h"
#include "search/searchdialog.h"
#include "search/searchengine.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <unistd.h>

#include <cstdio>

namespace {

// Notes the first paint of the status line once the search has ended.
class FinalPaint : public QObject {
public:
    FinalPaint(QLabel* status, QPushButton* search) : m_status(status), m_search(search) {}

    void arm(const QElapsedTimer* clock, QEventLoop* loop)
    {
        m_clock = clock;
        m_loop = loop;
        m_ms = -1;
    }
    double ms() const { return m_ms; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_loop && watched == m_status && event->type() == QEvent::Paint && m_search->isEnabled()
            && !m_status->text().startsWith(QLatin1String("Buscando"))) {
            m_ms = m_clock->nsecsElapsed() / 1e6;
            m_loop->quit();
            m_loop = nullptr;
        }
        return false;
    }

private:
    QLabel* m_status;
    QPushButton* m_search;
    const QElapsedTimer* m_clock = nullptr;
    QEventLoop* m_loop = nullptr;
    double m_ms = -1;
};

template <typename T>
T* childWith(QWidget* parent, const std::function<bool(T*)>& test)
{
    for (T* child : parent->findChildren<T*>()) {
        if (test(child))
            return child;
    }
    return nullptr;
}

// As many threads as the engine's reader pool takes.
int readerThreads()
{
    return qBound(1, QThread::idealThreadCount(), 8);
}

// The dialog over `scope` (the files under `folder`), our search as a whole
// process, rg as a whole process and the engine alone over `folder`, in turn.
void compareOn(const char* title, const QString& folder, const QStringList& scope, int rounds)
{
    const int cores = readerThreads();
    qv::SearchDialog dialog(nullptr, {QStringLiteral("bench"), scope, {}}, nullptr);
    dialog.resize(900, 700);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) {
        std::printf("%s: the dialog was not shown\n", title);
        return;
    }
    auto* content = childWith<QLineEdit>(&dialog, [](QLineEdit* e) {
        return e->placeholderText() == QLatin1String("Texto dentro del archivo...");
    });
    auto* status = childWith<QLabel>(&dialog, [](QLabel* l) { return l->text() == QLatin1String("Listo"); });
    auto* search = childWith<QPushButton>(&dialog, [](QPushButton* b) { return b->text() == QLatin1String("Buscar"); });
    if (!content || !status || !search) {
        std::printf("%s: the dialog's fields were not found\n", title);
        return;
    }
    content->setText(QString::fromLatin1(bench::kSoughtWord));
    content->setFocus();
    FinalPaint watch(status, search);
    status->installEventFilter(&watch);

    int dialogHits = -1;
    const auto viaDialog = [&] {
        QElapsedTimer clock;
        QEventLoop loop;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
        clock.start();
        QTest::keyClick(content, Qt::Key_Return);
        watch.arm(&clock, &loop);
        guard.start(600000);
        loop.exec();
        static const QRegularExpression count(QStringLiteral("^(\\d+)"));
        dialogHits = count.match(status->text()).captured(1).toInt();
        return watch.ms();
    };
    Search::Options o;
    o.folder = folder;
    o.content = QString::fromLatin1(bench::kSoughtWord);
    const auto viaEngine = [&] {
        int hits = 0;
        Search::run(o, [] { return false; }, [&](const QList<Search::Hit>& batch) { hits += int(batch.size()); });
        return hits;
    };
    const QString rg = QStandardPaths::findExecutable(QStringLiteral("rg"));
    const QStringList rgArgs = {QStringLiteral("-l"), QStringLiteral("-F"), QStringLiteral("-uuu"),
                                QStringLiteral("-j%1").arg(cores), QString::fromLatin1(bench::kSoughtWord), folder};

    // Our search as a process of its own: one search, its hit count printed.
    const QString self = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_searchrun");
    const QStringList selfArgs = {QStringLiteral("--search"), folder, QString::fromLatin1(bench::kSoughtWord)};

    viaDialog();  // the first search pays for what a dialog loads once
    QByteArray rgOut, ourOut;
    const bool rgRan = !rg.isEmpty() && bench::runProgram(rg, rgArgs, &rgOut);
    const bool oursRan = QFileInfo::exists(self) && bench::runProgram(self, selfArgs, &ourOut);
    std::printf("%s, %d threads each: hits: dialog %d, engine %d, our process %s, rg %s\n", title, cores, dialogHits,
                viaEngine(), oursRan ? ourOut.trimmed().constData() : "unavailable (build bench_searchrun)",
                rgRan ? qPrintable(QString::number(rgOut.count('\n'))) : "unavailable");

    std::vector<double> dialogMs, engineMs, oursMs, rgMs;
    for (int r = 0; r < rounds; ++r) {
        const double d = viaDialog();
        dialogMs.push_back(d);
        QElapsedTimer t;
        double ours = -1, g = -1;
        // Our process and rg take turns at going first.
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == (r % 2 == 0)) {
                t.restart();
                if (oursRan && bench::runProgram(self, selfArgs))
                    ours = t.nsecsElapsed() / 1e6;
            } else if (rgRan) {
                t.restart();
                if (bench::runProgram(rg, rgArgs))
                    g = t.nsecsElapsed() / 1e6;
            }
        }
        if (oursRan)
            oursMs.push_back(ours);
        if (rgRan)
            rgMs.push_back(g);
        t.restart();
        viaEngine();
        engineMs.push_back(t.nsecsElapsed() / 1e6);
        std::printf("    round %d  dialog %.1f ms, our whole process %.1f ms, rg %.1f ms, engine in this process %.1f ms\n",
                    r + 1, d, ours, g, engineMs.back());
    }
    std::printf("  what the user waits for (a dialog already running, beside rg as a whole process):\n");
    bench::runsRow("dialog: Enter to final status line painted", dialogMs);
    std::printf("  the fair comparison (whole process against whole process, started directly):\n");
    bench::runsRow(qPrintable(QStringLiteral("ours: a whole process (bench_searchrun), %1 readers").arg(cores)),
                   oursMs);
    bench::runsRow(qPrintable(QStringLiteral("rg -l -F -uuu -j%1, a whole process").arg(cores)), rgMs);
    std::printf("  the engine alone:\n");
    bench::runsRow("engine alone (Search::run), in this process", engineMs);
    if (!rgMs.empty()) {
        std::printf("  what the user waits for, dialog / rg: %.2fx\n", bench::median(dialogMs) / bench::median(rgMs));
        if (!oursMs.empty())
            std::printf("  fair, our whole process / rg: %.2fx\n", bench::median(oursMs) / bench::median(rgMs));
    }
    status->removeEventFilter(&watch);
}

}  // namespace

int main(int argc, char** argv)
{
    bench::offscreenByDefault();
    QApplication app(argc, argv);
    const int smallFiles = argc > 1 ? atoi(argv[1]) : 20000;
    const int midFiles = argc > 2 ? atoi(argv[2]) : 2000;
    const int rounds = argc > 3 ? atoi(argv[3]) : 7;
    if (QStandardPaths::findExecutable(QStringLiteral("rg")).isEmpty())
        std::printf("rg is not installed: its rows are unavailable (Debian: apt-get install ripgrep)\n");
    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("small"));
    const QString mid = dir.filePath(QStringLiteral("mid"));
    std::printf("making %d files of 26 KB and %d of 256 KB...\n", smallFiles, midFiles);
    bench::makeText(small, smallFiles, 26 * 1024);
    bench::makeText(mid, midFiles, 256 * 1024);
    // Warm: every file read once.
    bench::runCommand(QStringLiteral("find '%1' -type f -exec cat {} + >/dev/null").arg(dir.path()));
    QFile load(QStringLiteral("/proc/loadavg"));
    load.open(QIODevice::ReadOnly);
    std::printf("platform %s; load average at the start: %s\n", qPrintable(QGuiApplication::platformName()),
                load.readAll().split(' ').mid(0, 3).join(' ').constData());
    compareOn("26 KB files, a folder portal", small, {small}, rounds);
    // A fence that lists the folders: the dialog walks each as a root.
    QStringList folders;
    for (const QString& name : QDir(small).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        folders << small + QLatin1Char('/') + name;
    compareOn(qPrintable(QStringLiteral("26 KB files, a fence of their %1 folders").arg(folders.size())), small,
              folders, rounds);
    compareOn("256 KB files, a folder portal", mid, {mid}, rounds);
    return 0;
}
