/*
 * Tests how configfile::write exports a Document to a JSON file with a top-level quorvaneExport
 * marker, how configfile::read takes it back, and the exact error text for each refusal. Before
 * each test, init makes a fresh temporary folder and m_path inside it. After each test, cleanup
 * deletes that folder, so no file carries over from one test to the next. Refusal tests check that
 * reading leaves both the file and the folder untouched. Write-failure tests check that an
 * existing target keeps its bytes. One of them runs the export in a child process under a
 * file-size limit, through the kExport work item. The size tests set the default locale because
 * the messages format their numbers with it.
 */
#include "core/configfile.h"
#include "core/store.h"
#include "tests/common/childprocess.h"
#include "tests/common/testfiles.h"
#include "tests/common/testmain.h"

#include <QJsonDocument>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/stat.h>

using namespace qv;

namespace {

// This is the one message for every content that is not a marked top-level JSON object, however it
// fails: empty, not JSON, cut short, an array, or an unmarked object.
const QString kNotAnExport =
    QStringLiteral("El archivo no es una configuración exportada de Brindlewick Quorvane.");

QByteArray withMark(const QJsonValue& mark)
{
    // Starts from the default document's full JSON, so only the marker differs between rows.
    QJsonObject o = Document().toJson();
    // Insert replaces nothing here, because a document's own JSON has no quorvaneExport key.
    o.insert(QStringLiteral("quorvaneExport"), mark);
    // The text is QJsonDocument's default indented form, the same shape an export has.
    return QJsonDocument(o).toJson();
}

// In a child on a full disk: exports an empty document to args[0].
const qvtest::ChildWorkName kExport("export", [](const QStringList& args) {
    QString error;
    // With no argument, args.value(0) gives an empty path instead of going out of range.
    const bool ok = configfile::write(Document(), args.value(0), &error);
    // fullDiskLeavesTarget reads the outcome and message back as child.ok and child.error.
    return qvtest::fullDiskResult(ok, error);
});

}  // namespace

class TestConfigFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void writeAndReadBack();
    void refused_data();
    void refused();
    void anyMarkerValueIsAccepted_data();
    void anyMarkerValueIsAccepted();
    void missingFile();
    void specialFilesAreRefused();
    void writeFailureLeavesTarget();
    void fullDiskLeavesTarget();
    void documentTheStoreCouldNotLoadIsRefused();
    void fileOverTheLimitIsTooLarge();

private:
    // Owned through a raw pointer. init creates it before each test and cleanup deletes it after,
    // and deleting a QTemporaryDir removes its folder and everything in it.
    QTemporaryDir* m_dir = nullptr;
    QString m_path;
};

void TestConfigFile::init()
{
    m_dir = new QTemporaryDir;
    // Every test that writes m_path uses this one file name, so the folder-listing checks expect
    // exactly "copia.json".
    m_path = m_dir->filePath(QStringLiteral("copia.json"));
}

void TestConfigFile::cleanup()
{
    delete m_dir;
    m_dir = nullptr;
}

void TestConfigFile::writeAndReadBack()
{
    Document d;
    Fence f;
    f.id = QStringLiteral("f1");
    f.title = QStringLiteral("Fotos");
    f.entries = {{FenceEntry::File, QStringLiteral("playa.jpg")}};
    f.page = 1;
    d.fences = {f};
    // Non-default values in useCount and settings make the round trip prove these members are
    // written and read, not just left at their defaults.
    d.useCount.insert(QStringLiteral("playa.jpg"), 4);
    d.settings.language = QStringLiteral("it");
    d.settings.firstRunDone = true;
    d.settings.nativeIconsBackup = QJsonObject{{QStringLiteral("k"), 1}};
    d.settings.pageCount = 3;

    QString error;
    QVERIFY2(configfile::write(d, m_path, &error), qPrintable(error));
    const QJsonObject o = QJsonDocument::fromJson(qvtest::readFile(m_path)).object();
    // The marker written is the number 1, although reading accepts any value (see
    // anyMarkerValueIsAccepted).
    QCOMPARE(o.value(QStringLiteral("quorvaneExport")), QJsonValue(1));
    QVERIFY(o.contains(QStringLiteral("settings")));
    QVERIFY(o.contains(QStringLiteral("useCount")));
    // A newline followed by four spaces and a quote only appears in indented output; compact
    // output puts no newline inside the object.
    QVERIFY(qvtest::readFile(m_path).contains("\n    \""));  // indented

    const auto back = configfile::read(m_path, &error);
    QVERIFY2(back, qPrintable(error));
    // The Document read back must equal the one written, member for member.
    QCOMPARE(*back, d);
}

void TestConfigFile::refused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");
    QTest::newRow("configuration without marker")
        << QJsonDocument(Document().toJson()).toJson() << kNotAnExport;
    QTest::newRow("empty file") << QByteArray() << kNotAnExport;
    QTest::newRow("array") << QByteArray(R"([{"quorvaneExport": 1}])") << kNotAnExport;
    QTest::newRow("not JSON") << QByteArray("quorvaneExport") << kNotAnExport;
    // The first 40 bytes of a real export end in the middle of the object, so parsing fails.
    QTest::newRow("cut short") << withMark(1).left(40) << kNotAnExport;
    QTest::newRow("marker nested only")
        << QByteArray(R"({"settings": {"quorvaneExport": 1}})") << kNotAnExport;
    QTest::newRow("newer version")
        << QByteArray(R"({"version": 3, "quorvaneExport": 1})") << "version 3 > 1";
}

void TestConfigFile::refused()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    qvtest::writeFile(m_path, content);
    QString got;
    // The read must fail, and got must receive that row's exact message.
    QVERIFY(!configfile::read(m_path, &got));
    QCOMPARE(got, error);
    // Reading never changes or moves the file.
    QCOMPARE(qvtest::readFile(m_path), content);
    // The folder still holds only the one file, so reading created no temporary or backup file
    // beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"copia.json"});
}

void TestConfigFile::anyMarkerValueIsAccepted_data()
{
    QTest::addColumn<QByteArray>("content");
    // Only the key's presence matters. 1, false, a text, an object and null are all accepted.
    QTest::newRow("1") << withMark(1);
    QTest::newRow("false") << withMark(false);
    QTest::newRow("text") << withMark(QStringLiteral("no"));
    QTest::newRow("object") << withMark(QJsonObject{});
    QTest::newRow("null") << withMark(QJsonValue::Null);
    // An object holding nothing but the marker reads as the default Document, because every
    // missing key takes its default.
    QTest::newRow("marker alone") << QByteArray(R"({"quorvaneExport": 0})");
}

void TestConfigFile::anyMarkerValueIsAccepted()
{
    QFETCH(QByteArray, content);
    qvtest::writeFile(m_path, content);
    QString error;
    const auto d = configfile::read(m_path, &error);
    QVERIFY2(d, qPrintable(error));
    // A successful read leaves the error empty and does not write a stray message.
    QVERIFY(error.isEmpty());
    QCOMPARE(*d, Document());
}

void TestConfigFile::missingFile()
{
    QString error;
    QVERIFY(!configfile::read(m_dir->filePath(QStringLiteral("nada.json")), &error));
    // The file named, the system's reason after it.
    const QString head = QStringLiteral("no se pudo leer %1: ").arg(m_dir->filePath(QStringLiteral("nada.json")));
    // The message must be longer than the head, so some reason follows the path; the reason's text
    // depends on the system.
    QVERIFY2(error.startsWith(head) && error.size() > head.size(), qPrintable(error));
    // A null error pointer is allowed when a read fails.
    QVERIFY(!configfile::read(m_dir->filePath(QStringLiteral("nada.json")), nullptr));
}

void TestConfigFile::specialFilesAreRefused()
{
    // A pipe nobody writes to must not block the import; the reason is
    // what the path is.
    const QString fifo = m_dir->filePath(QStringLiteral("pipe.json"));
    // mkfifo returns 0 on success; 0600 gives only the owner read and write.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QString error;
    QVERIFY(!configfile::read(fifo, &error));
    QCOMPARE(error, QStringLiteral("No es un archivo normal."));
    error.clear();
    // A folder is refused with the same message as a pipe.
    QVERIFY(!configfile::read(m_dir->path(), &error));
    QCOMPARE(error, QStringLiteral("No es un archivo normal."));
    // Nor may a device that never ends fill the memory.
    const QString zero = m_dir->filePath(QStringLiteral("zero.json"));
    // On Unix QFile::link makes a symbolic link. The read must still refuse it with the same
    // message and not read endless zeros.
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), zero));
    error.clear();
    QVERIFY(!configfile::read(zero, &error));
    QCOMPARE(error, QStringLiteral("No es un archivo normal."));
}

void TestConfigFile::writeFailureLeavesTarget()
{
    QString error;
    // No folder is created for the user's path.
    QVERIFY(!configfile::write(Document(), m_dir->filePath(QStringLiteral("no/such/x.json")), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("no"))));

    // A target in a read-only folder keeps its content.
    const QString locked = m_dir->filePath(QStringLiteral("ro"));
    QDir().mkpath(locked);
    const QString target = locked + QStringLiteral("/x.json");
    qvtest::writeFile(target, "antes");
    // Read and search but no write on the folder, so no new file can be created inside it. A write
    // that goes through a file beside the target therefore fails before the target is touched.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Under rights that ignore folder permissions the write would succeed, so the test cannot show
    // anything and is skipped.
    if (QFileInfo(locked).isWritable())
        QSKIP("running with rights that ignore folder permissions");
    error.clear();
    QVERIFY(!configfile::write(Document(), target, &error));
    QVERIFY(!error.isEmpty());
    // After the failed write the target still holds its old bytes.
    QCOMPARE(qvtest::readFile(target), QByteArray("antes"));
    // Write permission is given back so that cleanup can delete the folder.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestConfigFile::fullDiskLeavesTarget()
{
    qvtest::writeFile(m_path, "antes");
    // The child may write at most 256 bytes to any file. The default document's export is larger,
    // so the write fails with EFBIG.
    const qvtest::ChildResult child = qvtest::withFileSizeLimit(256, "export", {m_path});
    QVERIFY(child.exited);
    QVERIFY2(!child.ok, "an export that could not be written reported success");
    // The message names the path in the platform's native separators.
    QVERIFY2(child.error.contains(QDir::toNativeSeparators(m_path)), qPrintable(child.error));
    // qt_error_string(EFBIG) is the system's text for a file too large; the message must carry it.
    QVERIFY2(child.error.contains(qt_error_string(EFBIG)), qPrintable(child.error));
    QCOMPARE(qvtest::readFile(m_path), QByteArray("antes"));
    // Hidden files are listed too, so a leftover hidden temporary file would also fail the test.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"copia.json"});
}

void TestConfigFile::documentTheStoreCouldNotLoadIsRefused()
{
    // Spanish writes the decimal comma that the expected "64,0" contains.
    QLocale::setDefault(QLocale(QLocale::Spanish));
    // Compact, the file is within the load limit; saved indented, as the
    // store writes it, it would not be.
    QByteArray text = R"({"quorvaneExport":1,"fences":[{"id":"f","entries":[)";
    // Compact, each entry such as {"kind":"file","name":"n123456"} takes about 33 bytes, about 22
    // MiB for all of them. Indented four levels deep, each takes about 110 bytes, about 74 MiB.
    const int count = 700000;
    // Reserving about 36 bytes per entry avoids repeated growth while the 700,000 entries are
    // appended.
    text.reserve(count * 36);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += ',';
        text += R"({"kind":"file","name":"n)" + QByteArray::number(i) + R"("})";
    }
    text += "]}]}";
    // This is a precondition: the file on disk is under the store's size limit, so the refusal
    // must come from the size the document would take when saved.
    QVERIFY(text.size() < Store::kMaxFileSize);
    qvtest::writeFile(m_path, text);
    // The text's memory is released before reading, which builds its own copy.
    text.clear();

    QString error;
    QVERIFY(!configfile::read(m_path, &error));
    QVERIFY2(error.startsWith(QStringLiteral("La configuración ocuparía ")), qPrintable(error));
    // Only the start and end are checked, because the computed size in the middle depends on the
    // writer's exact output.
    QVERIFY2(error.endsWith(QStringLiteral("más de los 64,0 MiB que se pueden cargar.")), qPrintable(error));
}

void TestConfigFile::fileOverTheLimitIsTooLarge()
{
    // Sparse: 100 MiB on paper, no disk used. Said as a configuration that
    // would be too large, like one read whole.
    {
        QFile big(m_path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        // Resizing an empty file makes it sparse: it reports 100 MiB while holding no data blocks.
        QVERIFY(big.resize(100 * 1024 * 1024));
    }
    QLocale::setDefault(QLocale(QLocale::Spanish));
    QString error;
    QVERIFY(!configfile::read(m_path, &error));
    // The size check uses the file's reported size, and 100 MiB is formatted with one decimal in
    // the locale's style.
    QCOMPARE(error, QStringLiteral("La configuración ocuparía 100,0 MiB, más de los 64,0 MiB que se pueden cargar."));
    // Numbers as the interface language writes them.
    QLocale::setDefault(QLocale(QLocale::Japanese));
    QVERIFY(!configfile::read(m_path, &error));
    // The locale is restored before the comparison, because a failed QCOMPARE returns at once and
    // would leave Japanese for later tests.
    QLocale::setDefault(QLocale(QLocale::Spanish));
    QCOMPARE(error, QStringLiteral("La configuración ocuparía 100.0 MiB, más de los 64.0 MiB que se pueden cargar."));
    // Reading did not truncate or change the file.
    QCOMPARE(QFileInfo(m_path).size(), 100 * 1024 * 1024);
}

QV_TEST_MAIN(TestConfigFile, QCoreApplication)
#include "tst_configfile.moc"
