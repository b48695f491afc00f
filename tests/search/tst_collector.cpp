// The collector of metadata lines, the work budget and the bounded byte
// readers and decoders.
#include "search/readers.h"
#include "tests/common/testmain.h"

using namespace Search;

class TestCollector : public QObject {
    Q_OBJECT

private slots:
    // Tab, CR and LF each become a space, so "\r\n" leaves two. Other control characters are
    // dropped, the value is trimmed, an empty name leaves the value alone on the line, and a blank
    // value adds no line. Names longer than 256 characters are cut to 256.
    void add_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("line");
        QTest::newRow("plain") << "Make" << "Canon" << "Make: Canon\n";
        QTest::newRow("tabs and breaks") << "T" << QStringLiteral("a\tb\r\nc") << "T: a b  c\n";
        QTest::newRow("controls dropped") << "T" << QStringLiteral("a\x01\x7f" "b") << "T: ab\n";
        QTest::newRow("trimmed") << "T" << "  x  " << "T: x\n";
        QTest::newRow("empty name") << "" << "solo" << "solo\n";
        QTest::newRow("blank value") << "T" << QStringLiteral(" \t\x02\r ") << "";
        QTest::newRow("unicode line breaks") << "T" << QStringLiteral("a\u2028b\u0085c") << "T: a b c\n";
        // A name from the file cannot start a line of its own either.
        QTest::newRow("name with break") << QStringLiteral("x\nFake") << "v" << "x Fake: v\n";
        QTest::newRow("long name cut") << QString(300, QLatin1Char('n')) << "v"
                                       << QString(256, QLatin1Char('n')) + ": v\n";
    }
    void add()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, line);
        Collector c;
        c.add(name, value);
        QCOMPARE(c.text, line);
    }

    // Values are cut to 4096 characters, and repeated lines are kept. Once the text passes
    // kTextLimit the collector is full and ignores further adds. The bound allows one last line of
    // at most "F: " plus 4096 characters plus a newline.
    void limits()
    {
        Collector c;
        c.add(QStringLiteral("V"), QString(5000, QLatin1Char('x')));
        QCOMPARE(c.text, QStringLiteral("V: ") + QString(4096, QLatin1Char('x')) + QLatin1Char('\n'));
        c.add(QStringLiteral("V"), QStringLiteral("same"));
        c.add(QStringLiteral("V"), QStringLiteral("same"));
        QVERIFY(c.text.endsWith(QStringLiteral("V: same\nV: same\n")));
        while (c.text.size() <= kTextLimit)
            c.add(QStringLiteral("F"), QString(4000, QLatin1Char('y')));
        QVERIFY(c.full());
        const qsizetype closed = c.text.size();
        QVERIFY(closed <= kTextLimit + 4096 + 4);
        c.add(QStringLiteral("F"), QStringLiteral("z"));
        QCOMPARE(c.text.size(), closed);
    }

    void budget()
    {
        // spend(60) twice on a budget of 100: the second call would go past 100, so it fails and
        // leaves the budget exhausted, after which step() fails too.
        Budget b(100);
        QVERIFY(b.spend(60));
        QVERIFY(!b.spend(60));
        QVERIFY(b.exhausted());
        QVERIFY(!b.step());
        // A spent budget stops every read through it.
        const QByteArray bytes(64, 'a');
        QVERIFY(bufferReader(bytes, &b)(0, 4).isEmpty());
    }

    void text8_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // Bytes that are not valid UTF-8 are read as Latin-1, and a zero byte ends the text.
        QTest::newRow("latin1 fallback") << QByteArray("Caf\xE9") << QStringLiteral("Café");
        QTest::newRow("utf8") << QByteArray("Caf\xC3\xA9") << QStringLiteral("Café");
        QTest::newRow("cut at zero") << QByteArray("ab\0cd", 5) << QStringLiteral("ab");
    }
    void text8()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(Search::text8(bytes), text);
    }

    void text16_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("little");
        QTest::addColumn<QString>("text");
        // A mark overrides the byte order argument either way. A zero code unit ends the text, and
        // a trailing odd byte is dropped.
        QTest::newRow("bom overrides order") << QByteArray("\xFF\xFE" "A\0", 4) << false << QStringLiteral("A");
        QTest::newRow("big endian cut at zero") << QByteArray("\0A\0\0\0B", 6) << false << QStringLiteral("A");
        QTest::newRow("big endian bom") << QByteArray("\xFE\xFF\0B", 4) << true << QStringLiteral("B");
        QTest::newRow("odd byte") << QByteArray("A\0B", 3) << true << QStringLiteral("A");
    }
    void text16()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, little);
        QFETCH(QString, text);
        QCOMPARE(Search::text16(bytes, little), text);
    }

    // joinValues skips blank entries and joins the rest with " / ". num reads 4 bytes at an offset
    // in the chosen order and gives 0 when fewer than 4 remain or the offset is negative.
    // 0xFFFFFFFF comes back unsigned, not as −1.
    void joinAndNum()
    {
        QCOMPARE(joinValues({QStringLiteral("a"), QStringLiteral("  "), QStringLiteral("b")}), QStringLiteral("a / b"));
        QCOMPARE(joinValues({}), QString());
        const QByteArray b("\x01\x02\x03\x04\x05", 5);
        QCOMPARE(num(b, 0, true), qint64(0x04030201));
        QCOMPARE(num(b, 1, false), qint64(0x02030405));
        QCOMPARE(num(b, 2, true), qint64(0));
        QCOMPARE(num(b, -1, true), qint64(0));
        QCOMPARE(num(QByteArray("\xFF\xFF\xFF\xFF"), 0, true), qint64(0xFFFFFFFF));
    }

    // readAt clamps at the end of the file (offset 8, length 100 gives "89"). It gives empty for a
    // negative offset, a zero length, a length over kMaxRead or an offset past the end. fileReader
    // offsets count from its base, so base 4 plus offset 1 reads "56". A base of the largest
    // qint64 plus an offset still yields empty, and bufferReader clamps the same way.
    void readers()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("f")));
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.write("0123456789");
        QCOMPARE(readAt(f, 2, 3), QByteArray("234"));
        QCOMPARE(readAt(f, 8, 100), QByteArray("89"));
        QVERIFY(readAt(f, -1, 3).isEmpty());
        QVERIFY(readAt(f, 0, 0).isEmpty());
        QVERIFY(readAt(f, 0, kMaxRead + 1).isEmpty());
        QVERIFY(readAt(f, 20, 1).isEmpty());
        const Reader r = fileReader(f, 4);
        QCOMPARE(r(1, 2), QByteArray("56"));
        QVERIFY(r(-5, 2).isEmpty());
        QVERIFY(fileReader(f, std::numeric_limits<qint64>::max())(10, 2).isEmpty());
        const QByteArray bytes("abcdef");
        const Reader b = bufferReader(bytes);
        QCOMPARE(b(4, 10), QByteArray("ef"));
        QVERIFY(b(6, 1).isEmpty());
        QVERIFY(b(0, 0).isEmpty());
        QVERIFY(b(-1, 2).isEmpty());
    }
};

QV_TEST_MAIN(TestCollector, QCoreApplication)
#include "tst_collector.moc"
