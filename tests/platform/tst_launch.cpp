// Other programs started through the one launcher: the words reach them by
// their exact bytes (no shell reads them), a program started to stay is in
// a session of its own and not our child, a wait ends at its limit with the
// program killed, and a followed child tells its output and its end.
#include "platform/base/launch.h"
#include "platform/childprogram.h"
#include "platform/filenames.h"
#include "platform/terminal.h"
#include "platform/tool.h"

#include "tests/common/rawnames.h"
#include "tests/common/testmain.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <unistd.h>

using namespace qv::platform;

namespace {

// Words a shell would take apart, glob or run, and bytes that are no UTF-8.
QList<QByteArray> hostileWords()
{
    return {"a b", "$(touch ran)", "*", "'\"", QByteArray("malo\xff\xfe"), "-d"};
}

QStringList asArguments(const QList<QByteArray>& words)
{
    QStringList list;
    for (const QByteArray& w : words)
        list << decodeFileName(w);
    return list;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

}  // namespace

class TestLaunch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void wordsByTheirBytes_data();
    void wordsByTheirBytes();
    void startedToStayIsNotOurs();
    void waitEndsAtItsLimit();
    void childLeftHoldingTheOutput();
    void missingProgram();
    void followedChild();

private:
    QString script(const QString& name, const QByteArray& body);

    QTemporaryDir m_dir;
    QString m_record;
};

QString TestLaunch::script(const QString& name, const QByteArray& body)
{
    const QString path = m_dir.filePath(QStringLiteral("bin/") + name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write("#!/bin/sh\n" + body);
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

void TestLaunch::initTestCase()
{
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("bin")));
    m_record = m_dir.filePath(QStringLiteral("words"));
    // Each word ended by a zero byte, written whole before it shows.
    const QByteArray record = QFile::encodeName(m_record);
    const QByteArray body = "printf '%s\\0' \"$@\" > '" + record + ".tmp' && mv '" + record + ".tmp' '" + record + "'\n";
    QVERIFY(!script(QStringLiteral("recorder"), body).isEmpty());
    QVERIFY(!script(QStringLiteral("wt"), body).isEmpty());
    qputenv("PATH", QFile::encodeName(m_dir.filePath(QStringLiteral("bin"))) + ':' + qgetenv("PATH"));
    QDir::setCurrent(m_dir.path());
}

void TestLaunch::wordsByTheirBytes_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("started to stay") << 0;
    QTest::newRow("a tool waited for") << 1;
    QTest::newRow("a followed child") << 2;
    QTest::newRow("the terminal in a folder whose name is no UTF-8") << 3;
}

void TestLaunch::wordsByTheirBytes()
{
    QFETCH(int, way);
    QFile::remove(m_record);
    const QString recorder = m_dir.filePath(QStringLiteral("bin/recorder"));
    const QList<QByteArray> words = hostileWords();
    QList<QByteArray> expected = words;
    ChildProgram child;
    switch (way) {
    case 0:
        QVERIFY(startProgram(recorder, asArguments(words)));
        break;
    case 1:
        QVERIFY(runTool(QStringLiteral("recorder"), asArguments(words)).has_value());
        break;
    case 2: {
        QSignalSpy ended(&child, &ChildProgram::ended);
        QVERIFY(child.start(recorder, asArguments(words), {}));
        QVERIFY(ended.wait(qvtest::scaled(20000)));
        QCOMPARE(ended.constFirst().constFirst().toInt(), 0);
        break;
    }
    case 3: {
        const QByteArray folder = QFile::encodeName(m_dir.path()) + "/" + qvtest::kRawName;
        QVERIFY(startTerminal(decodeFileName(folder)));
        expected = {"-d", folder};
        break;
    }
    }
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_record), qvtest::scaled(20000));
    QByteArray all;
    for (const QByteArray& w : expected)
        all += w + '\0';
    QCOMPARE(readAll(m_record), all);
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("ran"))));
}

void TestLaunch::startedToStayIsNotOurs()
{
    // Its id, parent and session as the system keeps them.
    const QString out = m_dir.filePath(QStringLiteral("stat"));
    const QString probe = script(QStringLiteral("probe"),
                                 "read -r line < /proc/$$/stat\nset -- ${line##*) }\n"
                                 "printf '%s %s %s' $$ \"$2\" \"$4\" > '" + QFile::encodeName(out) + ".tmp' && mv '"
                                     + QFile::encodeName(out) + ".tmp' '" + QFile::encodeName(out) + "'\n");
    QVERIFY(startProgram(probe, {}));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), qvtest::scaled(20000));
    const QList<QByteArray> fields = readAll(out).split(' ');
    QCOMPARE(fields.size(), 3);
    QVERIFY(fields[1].toLongLong() != ::getpid());   // not our child
    QVERIFY(fields[2].toLongLong() != ::getsid(0));  // nor in our session
}

void TestLaunch::waitEndsAtItsLimit()
{
    // The limit is the subject here: the program runs far longer.
    std::string error;
    bool late = false;
    std::string out;
    QVERIFY(!runWaiting({"sleep", "600"}, nullptr, 200, 1024, &out, &error, &late));
    QVERIFY(late);
    QCOMPARE(QByteArray::fromStdString(error), QByteArray("sleep: no terminó a tiempo"));
    // Too much output is cut short the same way.
    QVERIFY(!runWaiting({"sh", "-c", "yes"}, nullptr, 600000, 4096, &out, &error, &late));
    QVERIFY(!late);
    QCOMPARE(QByteArray::fromStdString(error), QByteArray("sh: respuesta demasiado larga"));
}

void TestLaunch::childLeftHoldingTheOutput()
{
    // The tool ends; a program it left behind keeps the pipe open.
    std::string out;
    std::string error;
    QVERIFY2(runWaiting({"sh", "-c", "sleep 600 & echo listo"}, nullptr, 600000, 1024, &out, &error),
             error.c_str());
    QCOMPARE(QByteArray::fromStdString(out), QByteArray("listo\n"));
}

void TestLaunch::missingProgram()
{
    std::string error;
    QVERIFY(!startDetached({"no-such-program-here"}, std::string(), &error));
    QVERIFY(QByteArray::fromStdString(error).startsWith("no-such-program-here: "));
    QVERIFY(!runWaiting({"/nonexistent/tool"}, nullptr, 1000, 16, nullptr, &error));
    QString text;
    QVERIFY(!startProgram(m_dir.filePath(QStringLiteral("bin/recorder")), {}, QStringLiteral("/nonexistent"), &text));
    QVERIFY(!text.isEmpty());
}

void TestLaunch::followedChild()
{
    ChildProgram child;
    QSignalSpy output(&child, &ChildProgram::output);
    QSignalSpy ended(&child, &ChildProgram::ended);
    ChildProgram::Options options;
    options.captureOutput = true;
    QVERIFY(child.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo uno; exit 3")}, options));
    QVERIFY(child.running());
    QVERIFY(ended.wait(qvtest::scaled(20000)));
    QCOMPARE(ended.constFirst().constFirst().toInt(), 3);
    QByteArray all;
    for (const QList<QVariant>& args : std::as_const(output))
        all += args.constFirst().toByteArray();
    QCOMPARE(all, QByteArray("uno\n"));
    QVERIFY(!child.running());

    // One still running when its owner goes is killed with it.
    auto* running = new ChildProgram;
    QVERIFY(running->start(QStringLiteral("sleep"), {QStringLiteral("600")}, {}));
    delete running;
}

QV_TEST_MAIN(TestLaunch, QCoreApplication)
#include "tst_launch.moc"
