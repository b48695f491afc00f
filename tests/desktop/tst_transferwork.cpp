// The transfer's planning and work without any widget: conflicts reach the
// caller through its own function, refusals and errors come back as data.
#include "desktop/transferwork.h"
#include "tests/common/testfiles.h"
#include "tests/common/testmain.h"

#include <QTemporaryDir>

#include <atomic>
#include <sys/stat.h>

using namespace qv;

class TestTransferWork : public QObject {
    Q_OBJECT
private slots:
    void planAndRun();
    void cancelAnswerPlansNothing();

private:
    // One temporary folder serves both tests for the object's whole life; the second test works
    // under its "c" subfolder so its files never meet the first test's.
    QTemporaryDir m_tmp;
};

void TestTransferWork::planAndRun()
{
    // dest lies inside src, and src itself is among the URLs below; the plan lists it as refused
    // instead of making a step for it.
    const QString src = m_tmp.filePath("src"), dest = m_tmp.filePath("src/dest");
    qvtest::writeFile(src + "/a.txt", "new a");
    qvtest::writeFile(src + "/b.txt", "new b");
    qvtest::writeFile(dest + "/a.txt", "old a");
    // A named pipe: planning still gives it a step, and only running that step reports an error.
    QVERIFY(::mkfifo(QFile::encodeName(src + "/pipe").constData(), 0600) == 0);
    QList<QUrl> urls;
    for (const char* name : {"a.txt", "b.txt", "pipe"})
        urls << QUrl::fromLocalFile(src + "/" + name);
    // Neither the non-file URL nor the relative file URL shows up in the questions, the refusals
    // or the steps.
    urls << QUrl::fromLocalFile(src) << QUrl(QStringLiteral("shell:RecycleBinFolder"))
         << QUrl(QStringLiteral("file:relative.txt"));

    QStringList asked;
    const TransferWork::Planned planned =
        TransferWork::plan(urls, dest + "/", false, [&](const QString& name, bool* all) {
            asked << name;
            *all = false;
            return FileOps::KeepBoth;
        });
    // Only a.txt already exists in dest, so it is the one name asked about; b.txt and pipe are
    // planned without a question.
    QCOMPARE(asked, QStringList{"a.txt"});
    QCOMPARE(planned.refused, QStringList{"src"});
    QVERIFY(!planned.cancelled);
    QStringList targets;
    for (const FileOps::Plan& step : planned.steps)
        targets << step.target;
    // Steps keep the URLs' order, and the KeepBoth answer turns the clashing a.txt into the free
    // name "a (2).txt".
    QCOMPARE(targets, (QStringList{"a (2).txt", "b.txt", "pipe"}));

    std::atomic_bool cancel{false};
    const QStringList errors = TransferWork::run(planned.steps, dest, false, cancel);
    // The name and the path sit between the Unicode isolate marks U+2068 and U+2069, so they keep
    // their own direction inside translated text.
    QCOMPARE(errors, QStringList{QStringLiteral("\u2068pipe\u2069: «\u2068%1\u2069» es un archivo especial (tubería, "
                                                "socket o dispositivo) y no se puede copiar.")
                                     .arg(src + "/pipe")});
    // KeepBoth leaves the existing file's content as it was.
    QCOMPARE(qvtest::readFile(dest + "/a.txt"), QByteArray("old a"));
    QCOMPARE(qvtest::readFile(dest + "/a (2).txt"), QByteArray("new a"));
    QCOMPARE(qvtest::readFile(dest + "/b.txt"), QByteArray("new b"));

    // A set cancel flag runs no step.
    cancel = true;
    QVERIFY(TransferWork::run(planned.steps, m_tmp.filePath("elsewhere"), false, cancel).isEmpty());
    // With the flag already set, the destination folder is not even created.
    QVERIFY(!QFileInfo::exists(m_tmp.filePath("elsewhere")));
}

void TestTransferWork::cancelAnswerPlansNothing()
{
    const QString src = m_tmp.filePath("c/src"), dest = m_tmp.filePath("c/dest");
    qvtest::writeFile(src + "/x.txt", "x");
    qvtest::writeFile(src + "/y.txt", "y");
    qvtest::writeFile(dest + "/y.txt", "old");
    // x.txt needs no question and comes first, yet the Cancel answer on y.txt leaves no step at
    // all, x.txt's included.
    const TransferWork::Planned planned = TransferWork::plan(
        {QUrl::fromLocalFile(src + "/x.txt"), QUrl::fromLocalFile(src + "/y.txt")}, dest, true,
        [](const QString&, bool*) { return FileOps::Cancel; });
    QVERIFY(planned.cancelled);
    QVERIFY(planned.steps.isEmpty());
}

QV_TEST_MAIN(TestTransferWork, QCoreApplication)
#include "tst_transferwork.moc"
