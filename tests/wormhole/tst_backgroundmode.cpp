// The background mode the wormhole scan runs in: the thread's lowest
// processor priority and the idle I/O class while it lasts, the I/O class
// (and, where the system lets it, the priority) put back after.
#include "platform/base/background.h"
#include "tests/common/testmain.h"

#include <QThread>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

int threadNice()
{
    return ::getpriority(PRIO_PROCESS, id_t(::syscall(SYS_gettid)));
}

int ioClass()
{
    const long prio = ::syscall(SYS_ioprio_get, 1, int(::syscall(SYS_gettid)));
    return prio < 0 ? -1 : int(prio >> 13);
}

}  // namespace

class TestBackgroundMode : public QObject {
    Q_OBJECT
private slots:
    void lowersAndRestoresTheThread();
};

void TestBackgroundMode::lowersAndRestoresTheThread()
{
    int niceBefore = 0, niceIn = 0, niceAfter = 0, ioBefore = 0, ioIn = 0, ioAfter = 0;
    int otherThread = 0;
    QThread* worker = QThread::create([&] {
        niceBefore = threadNice();
        ioBefore = ioClass();
        {
            const qv::platform::BackgroundMode mode;
            niceIn = threadNice();
            ioIn = ioClass();
        }
        niceAfter = threadNice();
        ioAfter = ioClass();
    });
    worker->start();
    QVERIFY(worker->wait(10000));
    delete worker;
    otherThread = threadNice();
    QCOMPARE(niceIn, 19);
    QCOMPARE(ioIn, 3);  // the idle class
    QCOMPARE(ioAfter, ioBefore);
    // Only a privileged thread may raise its priority again.
    if (::geteuid() == 0)
        QCOMPARE(niceAfter, niceBefore);
    QCOMPARE(otherThread, niceBefore);  // the rest of the program is untouched
}

QV_TEST_MAIN(TestBackgroundMode, QCoreApplication)

#include "tst_backgroundmode.moc"
