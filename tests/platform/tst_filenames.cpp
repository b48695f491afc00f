// File names by their bytes: every byte string comes back exactly, and
// well-formed UTF-8 reads as Qt reads it.
#include "platform/filenames.h"
#include "tests/common/testmain.h"

#include <QtTest>

using namespace qv::platform;

class TestFileNames : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
};

void TestFileNames::roundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const auto escaped = [](std::initializer_list<int> bytes) {
        QString out;
        for (const int b : bytes)
            out += QChar(char16_t(0xEF00 + b));
        return out;
    };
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

QV_TEST_MAIN(TestFileNames, QCoreApplication)
#include "tst_filenames.moc"
