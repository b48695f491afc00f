/*
 * Checks Snapshots, which saves, lists, loads, removes and prunes snapshot files of a document's
 * layout in one folder. init gives each check a fresh temporary folder and a path to a snapshots
 * folder inside it that does not yet exist; cleanup deletes the temporary folder. Files come
 * either from save and saveAt or by hand through writeSnapshot and writeFile, to see how list,
 * load, needsDaily and pruneAutomatic treat hand-written, malformed and special files.
 * Process-wide read and write hooks count the bytes moved per file, so a check can bound how much
 * of a snapshot is read or written at once. A child process under a file size limit covers the
 * full-disk case.
 */
#include "core/paths.h"
#include "core/snapshots.h"
#include "tests/common/childprocess.h"
#include "tests/common/testfiles.h"
#include "tests/common/testmain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <numeric>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

using namespace qv;

namespace {

// A snapshot file written by hand, with the time given.
void writeSnapshot(const QString& path, const QString& when, bool automatic,
                   const QString& name = QStringLiteral("x"))
{
    // This is the layout form of an empty document plus a "snapshot" object with name, time and
    // kind, the keys save writes. It lets list and load be tried on files with any time and name.
    // Because QJsonObject keeps its keys sorted, "snapshot" comes after most layout keys in the
    // text.
    QJsonObject o = Document().layoutJson();
    o.insert(QStringLiteral("snapshot"),
             QJsonObject{{QStringLiteral("name"), name},
                         {QStringLiteral("when"), when},
                         {QStringLiteral("automatic"), automatic}});
    qvtest::writeFile(path, QJsonDocument(o).toJson());
}

// Each kind of field is set, so a round trip shows what is kept. Fences, layouts, rules, hidden
// entries, rulesEnabled and lastSignature are expected back; settings and useCount are expected to
// be left out.
Document sampleDocument()
{
    Document d;
    Fence f;
    f.id = QStringLiteral("f1");
    f.title = QStringLiteral("Trabajo");
    f.entries = {{FenceEntry::File, QStringLiteral("informe.pdf")}};
    f.page = 5;
    d.fences = {f};
    d.layouts[QStringLiteral("DP-1:1920x1080")].fences.insert(
        QStringLiteral("f1"), {QStringLiteral("DP-1"), QRect(10, 20, 300, 200)});
    d.hideExcluded = {QStringLiteral("informe.pdf")};
    Rule r;
    r.kind = Rule::Extension;
    r.value = QStringLiteral("pdf");
    r.fence = QStringLiteral("f1");
    d.rules = {r};
    d.rulesEnabled = false;
    d.lastSignature = QStringLiteral("DP-1:1920x1080");
    d.settings.language = QStringLiteral("de");
    d.settings.pageCount = 8;
    d.useCount.insert(QStringLiteral("informe.pdf"), 3);
    return d;
}

// A layout of `count` fences of a few files each: a snapshot of it is many
// times the bytes that tell what it is.
Document largeDocument(int count)
{
    Document d;
    for (int i = 0; i < count; ++i) {
        Fence f;
        f.id = QStringLiteral("fence-%1").arg(i);
        f.title = QStringLiteral("Cerco %1").arg(i);
        for (int e = 0; e < 20; ++e)
            f.entries.append({FenceEntry::File, QStringLiteral("archivo-%1-%2.txt").arg(i).arg(e)});
        d.fences.append(f);
    }
    return d;
}

// The bytes read of each snapshot file while it lives.
class ReadCount {
public:
    // Installs a process-wide read hook, and the destructor removes it. Only one ReadCount should
    // live at a time, and counting stops when it leaves scope.
    ReadCount()
    {
        setSnapshotReadHook([this](const QString& path, qint64 bytes) {
            // Bytes add up per file name, not per path, so checks can compare against the names
            // that save returned.
            m_bytes[QFileInfo(path).fileName()] += bytes;
        });
    }
    ~ReadCount() { setSnapshotReadHook({}); }
    // Returns the counts since the last take and starts over empty, so each step of a check sees
    // only its own reads.
    QHash<QString, qint64> take() { return std::exchange(m_bytes, {}); }

private:
    QHash<QString, qint64> m_bytes;
};

// In a child on a full disk: saves a snapshot of a document of one fence
// into the folder args[0].
const qvtest::ChildWorkName kSnapshot("snapshot", [](const QStringList& args) {
    Document d;
    d.fences << Fence{};
    d.fences.first().id = QStringLiteral("f1");
    QString error;
    const bool ok = Snapshots(args.value(0)).save(d, QStringLiteral("Antes de importar"), false, &error).has_value();
    // fullDiskResult carries the outcome and error back to the parent process, which is
    // saveOnFullDiskLeavesNothing.
    return qvtest::fullDiskResult(ok, error);
});

}  // namespace

class TestSnapshots : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void defaultDir();
    void saveWritesLayoutForm();
    void namesInTheSameMillisecond();
    void snapshotNamesArePlain();
    void listSkipsWhatIsNotASnapshot();
    void listIsNewestFirst();
    void loadGivesTheLayoutBack();
    void loadKeepsPagesForRestore();
    void loadRefusals_data();
    void loadRefusals();
    void removeOnlyInsideTheFolder();
    void needsDaily();
    void pruneKeepsNewestAutomatic_data();
    void pruneKeepsNewestAutomatic();
    void saveFailure_data();
    void saveFailure();
    void saveOnFullDiskLeavesNothing();
    void specialFilesAreNotRead();
    void listReadsTheHeadOfWhatSaveWrote();
    void dailyCheckAndPruneReadOnlyWhatGoes();
    void saveWritesAsTheTextIsMade();

private:
    // Made fresh in init and deleted in cleanup, so no check sees another check's files.
    QTemporaryDir* m_tmp = nullptr;
    // The snapshots folder sits two levels inside the temporary folder, and nothing exists there
    // until save creates it.
    QString m_dir;
};

void TestSnapshots::init()
{
    m_tmp = new QTemporaryDir;
    m_dir = m_tmp->filePath(QStringLiteral("data/snapshots"));
}

void TestSnapshots::cleanup()
{
    delete m_tmp;
    m_tmp = nullptr;
}

void TestSnapshots::defaultDir()
{
    // The default folder is "snapshots" under the data folder, and asking for it creates nothing.
    QCOMPARE(Snapshots::defaultDir(), paths::dataDir() + QStringLiteral("/snapshots"));
    QVERIFY(!QFileInfo::exists(Snapshots::defaultDir()));
}

void TestSnapshots::saveWritesLayoutForm()
{
    const Snapshots snaps(m_dir);
    // save has to create the missing folder path itself.
    QVERIFY(!QFileInfo::exists(m_dir));
    const QDateTime before = QDateTime::currentDateTime();
    QString error;
    const auto info = snaps.save(sampleDocument(), QStringLiteral("Antes de importar"), false, &error);
    QVERIFY2(info, qPrintable(error));
    QVERIFY(error.isEmpty());
    QCOMPARE(info->name, QStringLiteral("Antes de importar"));
    QVERIFY(!info->automatic);
    QVERIFY(info->when >= before && info->when <= QDateTime::currentDateTime());
    QCOMPARE(QFileInfo(info->path).absolutePath(), QDir(m_dir).absolutePath());
    // Eight digits of date and nine of time with milliseconds, then the kind. The first 18
    // characters are the time in "yyyyMMdd-HHmmsszzz".
    static const QRegularExpression pattern(QStringLiteral("^\\d{8}-\\d{9}-manual\\.json$"));
    QVERIFY2(pattern.match(QFileInfo(info->path).fileName()).hasMatch(), qPrintable(info->path));
    QCOMPARE(QFileInfo(info->path).fileName().left(18),
             info->when.toString(QStringLiteral("yyyyMMdd-HHmmsszzz")));

    const QJsonObject o = qvtest::readJsonObject(info->path);
    QStringList keys = o.keys();
    // QJsonObject keys come sorted. There are no settings or use counts, and "snapshot" is the
    // only key beyond the layout form.
    QCOMPARE(keys, (QStringList{"fences", "hideExcluded", "lastSignature", "layouts", "rules",
                                "rulesEnabled", "snapshot", "version"}));
    const QJsonObject about = o.value(QStringLiteral("snapshot")).toObject();
    QCOMPARE(about.value(QStringLiteral("name")).toString(), QStringLiteral("Antes de importar"));
    QCOMPARE(about.value(QStringLiteral("automatic")), QJsonValue(false));
    // The stored time is ISO with milliseconds, so it reads back as the same instant.
    QCOMPARE(about.value(QStringLiteral("when")).toString(), info->when.toString(Qt::ISODateWithMs));

    // A null error pointer is accepted.
    const auto automatic = snaps.save(Document(), QStringLiteral("Automática"), true, nullptr);
    QVERIFY(automatic);
    QVERIFY(QFileInfo(automatic->path).fileName().contains(QStringLiteral("-auto")));
}

void TestSnapshots::namesInTheSameMillisecond()
{
    // Every save stamped with one moment: the names alone tell them apart,
    // however long the saves take.
    const QDateTime when(QDate(2024, 5, 1), QTime(10, 0, 0, 123));
    const Snapshots snaps(m_dir);
    QStringList names;
    for (const bool automatic : {true, true, true, false}) {
        // saveAt takes its moment from the caller, so all four saves share 10:00:00.123 on 1 May
        // 2024.
        const auto info = snaps.saveAt(when, Document(), QStringLiteral("a"), automatic, nullptr);
        QVERIFY(info);
        QCOMPARE(info->when, when);
        names << QFileInfo(info->path).fileName();
    }
    // The second and third automatic saves in the same millisecond get "-2" and "-3". The manual
    // one differs in kind, so its name does not clash.
    QCOMPARE(names, (QStringList{"20240501-100000123-auto.json", "20240501-100000123-auto-2.json",
                                 "20240501-100000123-auto-3.json", "20240501-100000123-manual.json"}));
    // Of one millisecond, the later-numbered was taken later.
    QStringList automatic;
    for (const SnapshotInfo& info : snaps.list()) {
        if (info.automatic)
            automatic << QFileInfo(info.path).fileName();
    }
    // list gives these newest first, so the highest number comes first.
    QCOMPARE(automatic, (QStringList{names.at(2), names.at(1), names.at(0)}));
}

void TestSnapshots::snapshotNamesArePlain()
{
    const Snapshots snaps(m_dir);
    const auto saved = snaps.save(Document(), QStringLiteral("Antes\r\n\u202Ede\x1b"), false, nullptr);
    QVERIFY(saved);
    QCOMPARE(saved->name, QStringLiteral("Antes de"));
    const QJsonObject about = qvtest::readJsonObject(saved->path).value(QStringLiteral("snapshot")).toObject();
    QCOMPARE(about.value(QStringLiteral("name")).toString(), QStringLiteral("Antes de"));
    // A file written elsewhere is listed with its name made plain.
    QFile::remove(saved->path);
    // A name holding NUL and U+2067 is made plain when listed, so "Vie", NUL, "jo", U+2067 becomes
    // "Viejo". The name "otro.json" follows no pattern, yet the file is listed.
    writeSnapshot(m_dir + QStringLiteral("/otro.json"), QStringLiteral("2024-05-01T10:00:00.000"), false,
                  QString(QStringLiteral("Vie") + QChar(0) + QStringLiteral("jo\u2067")));
    const QList<SnapshotInfo> all = snaps.list();
    QCOMPARE(all.size(), 1);
    QCOMPARE(all.at(0).name, QStringLiteral("Viejo"));
}

void TestSnapshots::listSkipsWhatIsNotASnapshot()
{
    // None of these is listed: a folder named like a JSON file, a snapshot under a .txt name, a
    // plain document without "snapshot", a "snapshot" that is empty or is a string, a JSON array,
    // broken JSON and an empty file.
    QDir().mkpath(m_dir + QStringLiteral("/sub.json"));
    const QString d = m_dir + QLatin1Char('/');
    writeSnapshot(d + QStringLiteral("good.json"), QStringLiteral("2024-05-01T10:00:00.000"), true);
    writeSnapshot(d + QStringLiteral("good.txt"), QStringLiteral("2024-05-01T10:00:00.000"), true);
    qvtest::writeFile(d + QStringLiteral("plain.json"), QJsonDocument(Document().toJson()).toJson());
    qvtest::writeFile(d + QStringLiteral("empty-about.json"), R"({"version": 1, "snapshot": {}})");
    qvtest::writeFile(d + QStringLiteral("about-is-text.json"), R"({"snapshot": "yes"})");
    qvtest::writeFile(d + QStringLiteral("array.json"), "[1, 2]");
    qvtest::writeFile(d + QStringLiteral("broken.json"), "{\"snapshot\": {");
    qvtest::writeFile(d + QStringLiteral("empty.json"), "");
    const QList<SnapshotInfo> all = Snapshots(m_dir).list();
    QCOMPARE(all.size(), 1);
    QCOMPARE(all.at(0).path, QDir(m_dir).filePath(QStringLiteral("good.json")));
    QCOMPARE(all.at(0).name, QStringLiteral("x"));
    QVERIFY(all.at(0).automatic);
    // The stored time has no zone and compares equal to a QDateTime built from date and time
    // alone.
    QCOMPARE(all.at(0).when, QDateTime(QDate(2024, 5, 1), QTime(10, 0)));

    // Nothing there at all.
    QVERIFY(Snapshots(m_tmp->filePath(QStringLiteral("nowhere"))).list().isEmpty());
}

void TestSnapshots::listIsNewestFirst()
{
    QDir().mkpath(m_dir);
    const QString d = m_dir + QLatin1Char('/');
    writeSnapshot(d + QStringLiteral("b.json"), QStringLiteral("2024-05-02T09:00:00.000"), false, QStringLiteral("b"));
    // "ayer" is not a time. The file is still listed, and it sorts last.
    writeSnapshot(d + QStringLiteral("bad.json"), QStringLiteral("ayer"), true, QStringLiteral("bad"));
    writeSnapshot(d + QStringLiteral("c.json"), QStringLiteral("2024-05-03T09:00:00.000"), true, QStringLiteral("c"));
    writeSnapshot(d + QStringLiteral("a.json"), QStringLiteral("2024-05-01T09:00:00.000"), true, QStringLiteral("a"));
    // Three files share one time and differ by suffix: none, "-2" and "-10". The order s10, s2, s1
    // shows suffixes compared as numbers, with no suffix counting as the oldest.
    writeSnapshot(d + QStringLiteral("s-auto.json"), QStringLiteral("2024-05-04T09:00:00.000"), true, QStringLiteral("s1"));
    writeSnapshot(d + QStringLiteral("s-auto-2.json"), QStringLiteral("2024-05-04T09:00:00.000"), true, QStringLiteral("s2"));
    writeSnapshot(d + QStringLiteral("s-auto-10.json"), QStringLiteral("2024-05-04T09:00:00.000"), true, QStringLiteral("s10"));
    QStringList order;
    for (const SnapshotInfo& s : Snapshots(m_dir).list())
        order.append(s.name);
    QCOMPARE(order, (QStringList{"s10", "s2", "s1", "c", "b", "a", "bad"}));
}

void TestSnapshots::loadGivesTheLayoutBack()
{
    const Snapshots snaps(m_dir);
    const Document original = sampleDocument();
    const auto info = snaps.save(original, QStringLiteral("n"), false, nullptr);
    QVERIFY(info);
    QString error;
    const auto loaded = snaps.load(info->path, &error);
    QVERIFY2(loaded, qPrintable(error));
    QVERIFY(error.isEmpty());
    QCOMPARE(loaded->fences, original.fences);
    QCOMPARE(loaded->layouts, original.layouts);
    QCOMPARE(loaded->rules, original.rules);
    QCOMPARE(loaded->hideExcluded, original.hideExcluded);
    QCOMPARE(loaded->rulesEnabled, original.rulesEnabled);
    QCOMPARE(loaded->lastSignature, original.lastSignature);
    // No settings and no counts in a snapshot.
    QCOMPARE(loaded->settings, Settings());
    QVERIFY(loaded->useCount.isEmpty());
}

void TestSnapshots::loadKeepsPagesForRestore()
{
    // Taken with eight pages: page 5 survives the default page count of the
    // snapshot reader and is clamped only to the live count on restore.
    const Snapshots snaps(m_dir);
    Document taken = sampleDocument();
    taken.fences[0].page = 5;
    Fence everyPage;
    everyPage.id = QStringLiteral("f2");
    everyPage.page = -1;
    taken.fences.append(everyPage);
    const auto info = snaps.save(taken, QStringLiteral("n"), false, nullptr);
    QVERIFY(info);
    const auto loaded = snaps.load(info->path, nullptr);
    QVERIFY(loaded);
    QCOMPARE(loaded->fences.at(0).page, 5);
    QCOMPARE(loaded->fences.at(1).page, -1);

    Document live;
    live.settings.pageCount = 8;
    // restoreLayout clamps pages to the live count: with 8 pages, page 5 stays, and with 4 it
    // becomes 3, the last page. Page -1 comes through both unchanged.
    live.restoreLayout(*loaded);
    QCOMPARE(live.fences.at(0).page, 5);
    live.settings.pageCount = 4;
    live.restoreLayout(*loaded);
    QCOMPARE(live.fences.at(0).page, 3);
    QCOMPARE(live.fences.at(1).page, -1);

    // Pages beyond 63 are clamped as in any document.
    QJsonObject o = qvtest::readJsonObject(info->path);
    QJsonArray fences = o.value(QStringLiteral("fences")).toArray();
    QJsonObject first = fences.at(0).toObject();
    // After the saved file is edited by hand, page 99 loads as 63.
    first.insert(QStringLiteral("page"), 99);
    fences.replace(0, first);
    o.insert(QStringLiteral("fences"), fences);
    qvtest::writeFile(info->path, QJsonDocument(o).toJson());
    QCOMPARE(snaps.load(info->path, nullptr)->fences.at(0).page, 63);
}

void TestSnapshots::loadRefusals_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");
    QTest::newRow("newer version")
        << QByteArray(R"({"version": 2, "snapshot": {"name": "x"}})") << "version 2 > 1";
    QTest::newRow("array") << QByteArray("[]") << "el contenido no es un objeto JSON";
    QTest::newRow("parse error") << QByteArray("{") << "*";
    QTest::newRow("empty file") << QByteArray() << "*";
}

void TestSnapshots::loadRefusals()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    QDir().mkpath(m_dir);
    const QString path = m_dir + QStringLiteral("/s.json");
    qvtest::writeFile(path, content);
    QString got;
    QVERIFY(!Snapshots(m_dir).load(path, &got));
    if (error == QLatin1String("*"))
        QVERIFY(!got.isEmpty());
    else
        QCOMPARE(got, error);

    // A missing file is refused with a message too.
    got.clear();
    QVERIFY(!Snapshots(m_dir).load(m_dir + QStringLiteral("/missing.json"), &got));
    QVERIFY(!got.isEmpty());
}

void TestSnapshots::removeOnlyInsideTheFolder()
{
    const Snapshots snaps(m_dir);
    const auto info = snaps.save(Document(), QStringLiteral("n"), true, nullptr);
    QVERIFY(info);
    const QString name = QFileInfo(info->path).fileName();

    // The same file name in a folder beside the snapshots folder and in one below it is refused,
    // and so is a path that climbs out with "..". Each file is left in place.
    const QString other = m_tmp->filePath(QStringLiteral("other"));
    const QString sub = m_dir + QStringLiteral("/sub");
    for (const QString& dir : {other, sub}) {
        QDir().mkpath(dir);
        qvtest::writeFile(dir + QLatin1Char('/') + name, "{}");
        QVERIFY(!snaps.remove(dir + QLatin1Char('/') + name));
        QVERIFY(QFileInfo::exists(dir + QLatin1Char('/') + name));
    }
    QVERIFY(!snaps.remove(m_dir + QStringLiteral("/../../other/") + name));
    QVERIFY(QFileInfo::exists(other + QLatin1Char('/') + name));

    // Removing a file that is already gone fails.
    QVERIFY(snaps.remove(info->path));
    QVERIFY(!QFileInfo::exists(info->path));
    QVERIFY(!snaps.remove(info->path));
}

void TestSnapshots::needsDaily()
{
    const Snapshots snaps(m_dir);
    const QDate today = QDate::currentDate();
    // With no snapshots, a daily one is needed, and a manual snapshot does not change that; an
    // automatic one does.
    QVERIFY(snaps.needsDaily(today));
    QVERIFY(snaps.save(Document(), QStringLiteral("m"), false, nullptr));
    QVERIFY(snaps.needsDaily(today));
    QVERIFY(snaps.save(Document(), QStringLiteral("a"), true, nullptr));
    QVERIFY(!snaps.needsDaily(QDate::currentDate()));
    QVERIFY(snaps.needsDaily(today.addDays(1)));
    // A day's automatic snapshot counts for that day only.
    writeSnapshot(m_dir + QStringLiteral("/old.json"), QStringLiteral("2020-02-29T23:59:59.999"), true);
    // Saved one millisecond before midnight of the leap day, the snapshot still covers 29
    // February, and 1 March needs its own.
    QVERIFY(!snaps.needsDaily(QDate(2020, 2, 29)));
    QVERIFY(snaps.needsDaily(QDate(2020, 3, 1)));
}

void TestSnapshots::pruneKeepsNewestAutomatic_data()
{
    QTest::addColumn<int>("automatic");
    QTest::addColumn<int>("keep");
    QTest::addColumn<int>("left");  // automatic ones left
    // keep is how many automatic snapshots to leave. With 16 and 14, the two oldest go. With fewer
    // than keep, none go. A keep of 0 or below removes every automatic one.
    QTest::newRow("16 to 14") << 16 << 14 << 14;
    QTest::newRow("fewer than kept") << 5 << 14 << 5;
    QTest::newRow("keep none") << 6 << 0 << 0;
    QTest::newRow("negative keeps none") << 6 << -3 << 0;
}

void TestSnapshots::pruneKeepsNewestAutomatic()
{
    QFETCH(int, automatic);
    QFETCH(int, keep);
    QFETCH(int, left);
    QDir().mkpath(m_dir);
    const QDateTime base(QDate(2024, 1, 1), QTime(8, 0));
    // Three manual ones older than everything, and a file that is no snapshot.
    for (int i = 0; i < 3; ++i) {
        // The manual ones are 10 to 12 days older than every automatic one, so they would be the
        // first to go if pruning counted them.
        writeSnapshot(m_dir + QStringLiteral("/m%1.json").arg(i),
                      base.addDays(-10 - i).toString(Qt::ISODateWithMs), false);
    }
    qvtest::writeFile(m_dir + QStringLiteral("/plain.json"), "{}");
    for (int i = 0; i < automatic; ++i) {
        // Names a00, a01 and so on are a day apart from base, so name order and time order agree.
        writeSnapshot(m_dir + QStringLiteral("/a%1.json").arg(i, 2, 10, QLatin1Char('0')),
                      base.addDays(i).toString(Qt::ISODateWithMs), true);
    }
    Snapshots(m_dir).pruneAutomatic(keep);

    const QList<SnapshotInfo> all = Snapshots(m_dir).list();
    int autos = 0, manuals = 0;
    for (const SnapshotInfo& s : all) {
        if (s.automatic) {
            ++autos;
            // The oldest went.
            QVERIFY(s.when >= base.addDays(automatic - left));
        } else {
            ++manuals;
        }
    }
    QCOMPARE(autos, left);
    QCOMPARE(manuals, 3);
    QVERIFY(QFileInfo::exists(m_dir + QStringLiteral("/plain.json")));
}

void TestSnapshots::saveFailure_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("reason");  // the errno of the folder's creation
    // A file or a link to nothing in the folder's place gives EEXIST, and a parent without write
    // permission gives EACCES.
    QTest::newRow("a file in the folder's place") << "file" << EEXIST;
    QTest::newRow("a link to nothing in its place") << "link" << EEXIST;
    QTest::newRow("its parent not writable") << "locked" << EACCES;
}

// The reason is the failed creation of the folder, which names it, not
// the write into a folder that is not there.
void TestSnapshots::saveFailure()
{
    QFETCH(QString, kind);
    QFETCH(int, reason);
    const QString parent = QFileInfo(m_dir).absolutePath();
    QDir().mkpath(parent);
    if (kind == QLatin1String("file")) {
        qvtest::writeFile(m_dir, "not a folder");
    } else if (kind == QLatin1String("link")) {
        // The link points at a path that does not exist.
        QVERIFY(QFile::link(m_tmp->filePath(QStringLiteral("nowhere")), m_dir));
    } else {
        QVERIFY(QFile::setPermissions(parent, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // Permission bits do not stop root. When the parent is still writable, permissions are put
        // back and the row is skipped.
        if (::access(QFile::encodeName(parent).constData(), W_OK) == 0) {
            QFile::setPermissions(parent, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QSKIP("this process may write into any folder (root); the other rows cover the reason");
        }
    }
    QString error;
    const bool saved = Snapshots(m_dir).save(Document(), QStringLiteral("n"), true, &error).has_value();
    // Permissions are restored before any check can fail and return, so cleanup can still delete
    // the temporary folder.
    QFile::setPermissions(parent, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!saved);
    // The message names the folder in native separators and gives the system text of the expected
    // errno.
    QCOMPARE(error, QStringLiteral("no se pudo crear la carpeta %1: %2")
                        .arg(QDir::toNativeSeparators(m_dir), qt_error_string(reason)));
}

void TestSnapshots::saveOnFullDiskLeavesNothing()
{
    QDir().mkpath(m_dir);
    // Runs kSnapshot in a child process under a file size limit of 256, with the folder as its
    // argument.
    const qvtest::ChildResult child = qvtest::withFileSizeLimit(256, "snapshot", {m_dir});
    QVERIFY(child.exited);
    QVERIFY2(!child.ok, "a snapshot that could not be written was reported taken");
    // Writing past the limit fails with EFBIG, and the error names both that reason and the
    // folder.
    QVERIFY2(child.error.contains(qt_error_string(EFBIG)), qPrintable(child.error));
    QVERIFY2(child.error.contains(QDir::toNativeSeparators(m_dir)), qPrintable(child.error));
    // No file is left, hidden ones included, so a partial or temporary file would fail this check.
    QCOMPARE(QDir(m_dir).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(Snapshots(m_dir).list().isEmpty());
}

void TestSnapshots::specialFilesAreNotRead()
{
    // A pipe or a device with a snapshot's name neither blocks nor floods.
    QDir().mkpath(m_dir);
    // Both names follow save's pattern, so by name alone they look like snapshots.
    const QString fifo = m_dir + QStringLiteral("/20240101-000000000-manual.json");
    // Opening a FIFO for reading waits for a writer, and /dev/zero yields endless bytes. list has
    // to skip both, and load has to refuse both with an error naming the path.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = m_dir + QStringLiteral("/20240101-000000001-manual.json");
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), zero));
    const Snapshots snaps(m_dir);
    QVERIFY(snaps.save(Document(), QStringLiteral("real"), false, nullptr));
    const QList<SnapshotInfo> all = snaps.list();
    QCOMPARE(all.size(), 1);
    QCOMPARE(all.first().name, QStringLiteral("real"));
    for (const QString& path : {fifo, zero}) {
        QString error;
        QVERIFY(!snaps.load(path, &error));
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    }
}

// Of a file save wrote, the list reads its first bytes only; a file of the
// same name written whole by an earlier version, with "snapshot" at its end,
// is still read whole.
void TestSnapshots::listReadsTheHeadOfWhatSaveWrote()
{
    const Snapshots snaps(m_dir);
    // 500 fences of 20 entries each make a file over 256 KiB.
    const auto big = snaps.saveAt(QDateTime(QDate(2024, 5, 2), QTime(9, 0)), largeDocument(500),
                                  QStringLiteral("Grande"), false, nullptr);
    QVERIFY(big);
    const qint64 bigSize = QFileInfo(big->path).size();
    QVERIFY(bigSize > 256 * 1024);
    const QString earlier = QStringLiteral("20240501-090000000-auto.json");
    writeSnapshot(m_dir + QLatin1Char('/') + earlier, QStringLiteral("2024-05-01T09:00:00.000"), true,
                  QStringLiteral("Anterior"));
    // The text ends inside the "snapshot" object, so no name can be read and the file is not
    // listed, even though its name is the newest.
    qvtest::writeFile(m_dir + QStringLiteral("/20240503-090000000-manual.json"), "{\"snapshot\": {\"name\": ");

    ReadCount reads;
    const QList<SnapshotInfo> all = snaps.list();
    QCOMPARE(all.size(), 2);
    QCOMPARE(all.at(0).name, QStringLiteral("Grande"));
    QCOMPARE(all.at(0).when, QDateTime(QDate(2024, 5, 2), QTime(9, 0)));
    QVERIFY(!all.at(0).automatic);
    QCOMPARE(all.at(1).name, QStringLiteral("Anterior"));
    QVERIFY(all.at(1).automatic);
    const QHash<QString, qint64> bytes = reads.take();
    const QString bigName = QFileInfo(big->path).fileName();
    // Some of the big file must be read, but no more than 16 KiB.
    QVERIFY2(bytes.value(bigName) > 0 && bytes.value(bigName) <= 16 * 1024,
             qPrintable(QStringLiteral("%1 of %2 bytes read").arg(bytes.value(bigName)).arg(bigSize)));
    // The hand-written file has "snapshot" after the layout keys, so it must be read to its end.
    QVERIFY(bytes.value(earlier) >= QFileInfo(m_dir + QLatin1Char('/') + earlier).size());
}

// The daily check and the pruning tell the automatic snapshots by the names
// save gave them: only a file about to be deleted is looked into, and one
// named so by hand that holds no snapshot stays.
void TestSnapshots::dailyCheckAndPruneReadOnlyWhatGoes()
{
    const Snapshots snaps(m_dir);
    const Document doc = largeDocument(100);
    const QDateTime base(QDate(2024, 1, 1), QTime(8, 0));
    QStringList automatic;  // oldest first
    // Sixteen automatic saves, one day apart from 1 January 2024.
    for (int day = 0; day < 16; ++day) {
        const auto info = snaps.saveAt(base.addDays(day), doc, QStringLiteral("Automática"), true, nullptr);
        QVERIFY(info);
        automatic << QFileInfo(info->path).fileName();
    }
    const auto manual = snaps.saveAt(base.addDays(-30), doc, QStringLiteral("Mía"), false, nullptr);
    QVERIFY(manual);
    // Named like an automatic snapshot, but not JSON.
    const QString notASnapshot = QStringLiteral("20231201-080000000-auto.json");
    qvtest::writeFile(m_dir + QLatin1Char('/') + notASnapshot, "no JSON at all");
    const QString earlier = QStringLiteral("20231202-080000000-auto.json");
    // A hand-written automatic snapshot with a save-style name, dated in December 2023.
    writeSnapshot(m_dir + QLatin1Char('/') + earlier, base.addDays(-29).toString(Qt::ISODateWithMs), true);

    ReadCount reads;
    // No file name carries 1 February 2024, so the answer needs no reads.
    QVERIFY(snaps.needsDaily(QDate(2024, 2, 1)));
    QCOMPARE(reads.take(), (QHash<QString, qint64>{}));
    // Only the file named for 3 January is opened, and not read whole.
    QVERIFY(!snaps.needsDaily(QDate(2024, 1, 3)));
    const QHash<QString, qint64> one = reads.take();
    QCOMPARE(one.keys(), QStringList{automatic.at(2)});
    QVERIFY(one.value(automatic.at(2)) <= 16 * 1024);

    // Eighteen names look automatic: the sixteen saves, the non-JSON file and the hand-written
    // one. Keeping 14 marks the four oldest names, and each of those is read. The hand-written one
    // and the first two saves are deleted; the non-JSON file holds no snapshot and stays.
    snaps.pruneAutomatic(14);
    const QHash<QString, qint64> pruned = reads.take();
    QStringList looked = pruned.keys();
    looked.sort();
    QCOMPARE(looked, (QStringList{notASnapshot, earlier, automatic.at(0), automatic.at(1)}));
    for (const QString& name : {automatic.at(0), automatic.at(1)})
        QVERIFY2(pruned.value(name) <= 16 * 1024, qPrintable(name));

    QStringList left = QDir(m_dir).entryList(QDir::Files, QDir::Name);
    QStringList expected = automatic.mid(2);
    expected << notASnapshot << QFileInfo(manual->path).fileName();
    expected.sort();
    // What remains is the fourteen newest saves, the non-JSON file and the manual snapshot.
    QCOMPARE(left, expected);
}

// A snapshot's text goes to its file in pieces as it is made, never whole.
void TestSnapshots::saveWritesAsTheTextIsMade()
{
    QList<qint64> pieces;
    // The hook records the size of each write to the file.
    setSnapshotWriteHook([&pieces](const QString&, qint64 bytes) { pieces << bytes; });
    const Document doc = largeDocument(500);
    const auto info = Snapshots(m_dir).save(doc, QStringLiteral("Grande"), true, nullptr);
    setSnapshotWriteHook({});
    QVERIFY(info);
    const qint64 size = QFileInfo(info->path).size();
    // There is more than one piece, the pieces sum to the file's size, and none exceeds 256 KiB.
    QVERIFY(pieces.size() > 1);
    QCOMPARE(std::accumulate(pieces.cbegin(), pieces.cend(), qint64(0)), size);
    QVERIFY(*std::max_element(pieces.cbegin(), pieces.cend()) <= 256 * 1024);
    // What it holds is the layout form with its "snapshot" object.
    QJsonObject expected = doc.layoutJson();
    const QJsonObject written = qvtest::readJsonObject(info->path);
    // The "snapshot" object is copied from the file, since save sets its time.
    expected.insert(QStringLiteral("snapshot"), written.value(QStringLiteral("snapshot")));
    QCOMPARE(written, expected);
    QCOMPARE(written.value(QStringLiteral("snapshot")).toObject().value(QStringLiteral("name")).toString(),
             QStringLiteral("Grande"));
}

QV_TEST_MAIN(TestSnapshots, QCoreApplication)
#include "tst_snapshots.moc"
