// File names by their bytes: every byte string comes back exactly, and
// well-formed UTF-8 reads as Qt reads it; a typed name is taken literally;
// file URLs hold and give back the exact bytes.
#include "platform/filenames.h"
#include "platform/fileurls.h"
#include "tests/common/testmain.h"

#include <QtTest>

using namespace qv::platform;

class TestFileNames : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void editedName_data();
    void editedName();
    void urlOfPath_data();
    void urlOfPath();
    void pathOfUrl_data();
    void pathOfUrl();
};

namespace {

QString escaped(std::initializer_list<int> bytes)
{
    QString out;
    for (const int b : bytes)
        out += QChar(char16_t(0xEF00 + b));
    return out;
}

}  // namespace

void TestFileNames::roundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("informe.pdf") << "informe.pdf";
    QTest::newRow("utf-8") << QByteArray("año ✓ 😀.txt") << QString::fromUtf8("año ✓ 😀.txt");
    QTest::newRow("stray bytes") << QByteArray("malo\xff\xfe.txt")
                                 << "malo" + escaped({0xff, 0xfe}) + ".txt";
    QTest::newRow("latin-1") << QByteArray("a\xf1o") << "a" + escaped({0xf1}) + "o";
    QTest::newRow("cut short at the end") << QByteArray("x\xe2\x9c") << "x" + escaped({0xe2, 0x9c});
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << escaped({0xc0, 0xaf});
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << escaped({0xed, 0xa0, 0x80});
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80")
                                   << escaped({0xf4, 0x90, 0x80, 0x80});
    // A real name holding an escape code point is escaped too, so that the
    // text of "\xff" and that of U+EFFF's own bytes differ.
    QTest::newRow("escape code point") << QByteArray("\xee\xbf\xbf") << escaped({0xee, 0xbf, 0xbf});
    QTest::newRow("next to the escapes") << QByteArray("\xee\xbd\xbf") << QString(QChar(0xEF7F));
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestFileNames::roundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeFileName(bytes), text);
    QCOMPARE(encodeFileName(text), bytes);
    QCOMPARE(hasRawBytes(text), QString::fromUtf8(bytes).toUtf8() != bytes
                                    || bytes.contains("\xee\xbe") || bytes.contains("\xee\xbf"));
    QCOMPARE(nativePath(text), bytes.toStdString());
}

// A rename edits the name as shown ("�" for a stray byte): what is kept
// keeps its bytes, what is typed is written as typed, a private-use
// character included.
void TestFileNames::editedName_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QByteArray>("result");
    const QString bad(QChar::ReplacementCharacter);
    QTest::newRow("unchanged") << QByteArray("caf\xe9.txt") << "caf" + bad + ".txt" << QByteArray("caf\xe9.txt");
    QTest::newRow("new extension") << QByteArray("caf\xe9.txt") << "caf" + bad + ".md" << QByteArray("caf\xe9.md");
    QTest::newRow("new start") << QByteArray("caf\xe9.txt") << "el caf" + bad + ".txt"
                               << QByteArray("el caf\xe9.txt");
    QTest::newRow("the stray byte typed over") << QByteArray("caf\xe9.txt") << QStringLiteral("café.txt")
                                               << QByteArray("caf\xc3\xa9.txt");
    QTest::newRow("a typed private-use character")
        << QByteArray("a.txt") << QStringLiteral("a") + QChar(0xEFE9) + QStringLiteral(".txt")
        << QByteArray("a\xee\xbf\xa9.txt");
    QTest::newRow("a typed replacement character") << QByteArray("a.txt") << "a" + bad + ".txt"
                                                   << QByteArray("a\xef\xbf\xbd.txt");
    QTest::newRow("all typed anew") << QByteArray("\xff\xfe") << QStringLiteral("nuevo")
                                    << QByteArray("nuevo");
    QTest::newRow("a pair of surrogates kept whole")
        << QByteArray("x\xf0\x9f\x98\x80") << QString::fromUtf8("x\xf0\x9f\x98\x81")
        << QByteArray("x\xf0\x9f\x98\x81");
}

void TestFileNames::editedName()
{
    QFETCH(QByteArray, original);
    QFETCH(QString, edited);
    QFETCH(QByteArray, result);
    const QString name = decodeFileName(original);
    QCOMPARE(shownFileName(name).size(), name.size());
    QCOMPARE(encodeFileName(editedFileName(name, edited)), result);
    // Typed whole, every character is what it is.
    QCOMPARE(encodeFileName(typedFileName(edited)), edited.toUtf8());
}

// What other programs read: the name's own bytes, percent-encoded; a name
// Qt can hold gets exactly Qt's address.
void TestFileNames::urlOfPath_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("uri");
    QTest::newRow("latin-1") << QByteArray("/tmp/caf\xe9.txt") << QByteArray("file:///tmp/caf%E9.txt");
    QTest::newRow("latin-1 and marks") << QByteArray("/tmp/a b#(1)%\xe9;=.txt")
                                       << QByteArray("file:///tmp/a%20b%23(1)%25%E9;=.txt");
    QTest::newRow("in a folder's name") << QByteArray("/tmp/d\xff/a\xc3\xb1o")
                                        << QByteArray("file:///tmp/d%FF/a%C3%B1o");
    QTest::newRow("the bytes of an escape code point") << QByteArray("/x\xee\xbf\xbf")
                                                       << QByteArray("file:///x%EE%BF%BF");
    QTest::newRow("utf-8") << QByteArray("/tmp/año #1.txt") << QByteArray("file:///tmp/a%C3%B1o%20%231.txt");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestFileNames::urlOfPath()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, uri);
    const QString ours = decodeFileName(path);
    QCOMPARE(fileUri(ours), uri);
    QCOMPARE(fileUrl(ours).toEncoded(), uri);
    // The address as a whole (a QUrl read from the text, as QMimeData reads
    // a list of them) gives the path back.
    QCOMPARE(encodeFileName(pathOfFileUrl(QUrl::fromEncoded(uri))), path);
    QCOMPARE(encodeFileName(pathOfFileUrl(fileUrl(ours))), path);
    if (!hasRawBytes(ours)) {
        QCOMPARE(fileUrl(ours), QUrl::fromLocalFile(ours));
        QCOMPARE(pathOfFileUrl(fileUrl(ours)), QUrl::fromLocalFile(ours).toLocalFile());
    }
}

// Addresses as other programs give them.
void TestFileNames::pathOfUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("path");
    QTest::newRow("percent-encoded latin-1") << "file:///home/u/caf%E9.txt" << QByteArray("/home/u/caf\xe9.txt");
    QTest::newRow("localhost") << "file://localhost/tmp/x%FF" << QByteArray("/tmp/x\xff");
    QTest::newRow("plain") << "file:///tmp/a b.txt" << QByteArray("/tmp/a b.txt");
    QTest::newRow("another host") << "file://servidor/tmp/x" << QByteArray();
    QTest::newRow("a NUL byte") << "file:///tmp/a%00b" << QByteArray();
    QTest::newRow("no file") << "https://example.org/a%E9" << QByteArray();
    QTest::newRow("not a URL") << QString() << QByteArray();
}

void TestFileNames::pathOfUrl()
{
    QFETCH(QString, url);
    QFETCH(QByteArray, path);
    QCOMPARE(encodeFileName(pathOfFileUrl(QUrl(url))), path);
}

QV_TEST_MAIN(TestFileNames, QCoreApplication)
#include "tst_filenames.moc"
