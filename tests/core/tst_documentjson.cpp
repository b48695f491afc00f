/*
 * Tests the document's JSON reader and writers: Document::fromJson, toJson, layoutJson, toJsonText
 * and writeJsonText. They cover how the reader repairs a messy fixture (duplicate ids, broken tab
 * groups, bad geometry, settings out of range), how it clamps or refuses numbers, that it refuses
 * newer versions, and that documents written and read back come back equal. Helpers build
 * documents from the fixture file, from every UTF-16 code unit, or in bulk as tab groups. The text
 * writer is compared byte for byte with QJsonDocument's indented output, both whole and streamed
 * in pieces. Replacing malloc, calloc and realloc lets one test count allocations and compare the
 * cost of reading per fence at two sizes; this counting is compiled out under AddressSanitizer.
 */
#include "core/documenttext.h"
#include "core/model.h"
#include "tests/common/testmain.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <atomic>
#include <cstdlib>
#include <limits>

// Registers Document as a metatype so it can be a QTest data column in textAsQtWritesIt_data.
Q_DECLARE_METATYPE(qv::Document)

using namespace qv;

// Every allocation of this program counted, so that a test can tell what
// reading costs from how long it took: the C library's allocator, reached
// through its own names, behind ours. Left out under the sanitizers, which
// keep the allocator to themselves.
#ifndef __SANITIZE_ADDRESS__
#define QV_COUNTS_ALLOCATIONS 1
namespace {
// The counter is relaxed because only the total matters, not its order against other memory, and
// it may be bumped from any thread.
std::atomic<quint64> g_allocations{0};
}
extern "C" {
// These are the C library's own entry points. Forwarding to them keeps the replacements below from
// calling themselves.
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
// Each call counts once, whatever its size. A test reads the counter before and after a call and
// takes the difference.
void* malloc(size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
// A realloc counts even when it shrinks a block or leaves it in place, so the figure is calls, not
// fresh blocks.
void* realloc(void* p, size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
}
#endif

namespace {

QJsonObject parse(const QByteArray& text)
{
    QJsonParseError e;
    const QJsonDocument d = QJsonDocument::fromJson(text, &e);
    // The assert only acts in debug builds. In release, bad text gives an empty object, because
    // object() of an empty or failed document is empty.
    Q_ASSERT(e.error == QJsonParseError::NoError);
    return d.object();
}

QJsonObject fixture(const char* name)
{
    // QV_TEST_DATA is the base folder of the test data. A missing fixture stops the whole run at
    // once through qFatal.
    QFile f(QStringLiteral(QV_TEST_DATA "/core/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return parse(f.readAll());
}

const Fence& fenceById(const Document& d, const char* id)
{
    // fence() returns null for an unknown id. Stopping with a message is better than dereferencing
    // it in the assertions that follow.
    const Fence* f = d.fence(QLatin1String(id));
    if (!f)
        qFatal("no fence %s", id);
    return *f;
}

// Every UTF-16 code unit once, in texts of 512 units, and the awkward
// neighbours: pairs, halves of pairs alone, at either end, reversed or
// doubled, private-use and non-characters, quotes, backslashes, controls.
QStringList everyCodeUnit()
{
    QStringList texts;
    // 0x10000 / 512 gives 128 texts. Together they hold every code unit once, U+0000 and every
    // lone surrogate included.
    for (int from = 0; from < 0x10000; from += 512) {
        QString t;
        for (int u = from; u < from + 512; ++u)
            t += QChar(char16_t(u));
        texts << t;
    }
    // The extra texts are: characters outside the Basic Multilingual Plane as pairs; a lone high
    // half; a lone low half; the halves reversed; a high half doubled before its low half; a high
    // half at the end; private-use and non-characters; JSON's escaped characters and controls; and
    // the empty string.
    texts << QStringLiteral("\U0001F600 \U000F0000 \U0010FFFD \U0010FFFF") << QString(QChar(0xd83d))
          << QString(QChar(0xde00)) << QString(QChar(0xde00)) + QChar(0xd83d)
          << QString(QChar(0xd83d)) + QChar(0xd83d) + QChar(0xde00) << QStringLiteral("a") + QChar(0xdbff)
          << QStringLiteral("\uE000\uF8FF\uFDD0\uFFFE\uFFFF") << QStringLiteral("\"\\/\b\f\n\r\t\x01\x1f\x7f")
          << QString();
    return texts;
}

// A document with every optional member set somewhere, every enumeration
// value, and `texts` in every place a text is written, keys included.
Document everyMember(const QStringList& texts)
{
    // This document is only written, never read back, so values the reader would repair are
    // allowed in it (kinds and enum values out of range, extreme rectangles).
    Document d;
    // The modulo makes any index valid. With a list of 3 texts, text(4) is texts[1], so short
    // lists repeat in every place.
    const auto text = [&](int i) { return texts.at(i % texts.size()); };
    // 24 fences are enough for every combination of the moduli used below (2, 3, 4, 5, 6, 7, 8 and
    // 16) to occur.
    for (int i = 0; i < 24; ++i) {
        Fence f;
        f.id = QStringLiteral("f%1").arg(i) + text(i);
        f.title = text(i + 1);
        f.entries << FenceEntry{FenceEntry::File, text(i + 2) + QString::number(i)}
                  << FenceEntry{FenceEntry::Separator, text(i + 3)} << FenceEntry{7, QStringLiteral("x")};
        f.sort = SortMode(i % 7);
        f.locked = i % 2;
        f.rolledUp = i % 3 == 0;
        f.excludeFromHide = i % 5 == 0;
        // TitleMode is set to casts 0 to 2 on three of every four fences, and left unset when i is
        // a multiple of 4.
        if (i % 4 != 0)
            f.titleMode = TitleMode(i % 4 - 1);
        // Odd fences get a full look with changed members. Even fences not divisible by 3 get only
        // a negative saturation. The rest keep a default look.
        if (i % 2) {
            f.look = Appearance::defaults();
            f.look.iconSize = 16 + i;
            f.look.titleFont = text(i + 4);
            f.look.labels = LabelMode(i % 4);
            f.look.tint = TintMode(i % 4);
            f.look.neon = i % 3 == 0;
        } else if (i % 3) {
            f.look.saturation = -i;
        }
        f.invisibleUntilHover = i % 3 == 1;
        f.listView = i % 4 == 1;
        // Pages run from -1 to 3, so -1 occurs every fifth fence.
        f.page = i % 5 - 1;
        if (i % 3 == 2) {
            f.portalPath = text(i + 5);
            f.portalNavigate = i % 2;
            f.portalSub = i % 4 ? text(i + 6) : QString();
        }
        if (i % 6 == 1) {
            f.wormhole.enabled = true;
            f.wormhole.byExtension = i % 4 == 1;
            f.wormhole.categories = {text(i), QStringLiteral("image")};
            f.wormhole.extensions = {text(i + 7)};
            f.wormhole.roots = {};
            f.wormhole.excludes = {text(i + 8), text(i + 9)};
            f.wormhole.includeHidden = true;
            // A limit of 0 for i = 7's predecessor is not reached: only i = 1, 7, 13 and 19 get
            // here, so the limit is 100, 700, 1300 or 1900.
            f.wormhole.limit = 100 * i;
        }
        if (i % 8 == 0) {
            f.tabs = {QStringLiteral("f%1").arg(i + 1), text(i)};
            // i = 8 makes itself the active tab; i = 0 and i = 16 leave the active tab empty,
            // because i % 16 is 0.
            f.activeTab = i % 16 ? f.id : QString();
        } else {
            // Fences with i % 8 == 1 name fence 0's id as host; every other non-host has an empty
            // hostId.
            f.hostId = i % 8 == 1 ? QStringLiteral("f0") + text(0) : QString();
        }
        d.fences << f;
    }
    for (int l = 0; l < 3; ++l) {
        Layout layout;
        for (int i = 0; i < texts.size(); ++i) {
            layout.fences.insert(text(i) + QString::number(l),
                                 {text(i + l), QRect(-i * 1000, i, 2147483647 - i, -5)});
            layout.icons.insert(text(i), {text(i + 1), i - 3, std::numeric_limits<int>::min() + i});
        }
        // The layout key embeds a text, so keys of objects get the same escaping as values.
        d.layouts.insert(text(l) + QStringLiteral("|DP-%1:1920x1080").arg(l), layout);
    }
    // An empty layout must still be written as an entry with empty contents.
    d.layouts.insert(QStringLiteral("empty"), Layout());
    d.lastSignature = text(5);
    for (int i = 0; i < texts.size(); ++i) {
        d.useCount.insert(text(i), i - 2);
        d.hideExcluded.insert(text(i) + QLatin1Char('h'));
    }
    // One kind past Rule::Everything is included, to cover a value beyond the named ones.
    for (int k = 0; k <= int(Rule::Everything) + 1; ++k) {
        Rule r;
        r.kind = Rule::Kind(k);
        r.value = text(k);
        r.fence = d.fences.at(k % d.fences.size()).id;
        r.enabled = k % 2;
        d.rules << r;
    }
    d.rulesEnabled = false;
    Settings& s = d.settings;
    s.language = text(2);
    s.titleMode = TitleMode::Hidden;
    // 9 is cast to RollOpen without checking, to cover a setting out of range.
    s.rollOpen = RollOpen(9);
    s.tabStyle = TabStyle::Underline;
    s.peekShortcut = text(3);
    s.loadAtStartPath = text(4);
    s.look.iconSize = 256;
    s.look.titleFont = QString();
    s.nativeIconsBackup = QJsonObject{
        {text(6), QJsonArray{1, 2.5, -0.0, 1e300, 9007199254740993LL, QJsonValue(), true, QJsonObject(), QJsonArray(),
                             QJsonArray{QJsonObject{{text(7), QJsonArray{QString()}}}}}},
        {QStringLiteral("icons"), QJsonObject{{QStringLiteral("a"), 1}, {QStringLiteral("b"), QJsonObject()}}},
        {QStringLiteral("n"), std::numeric_limits<qint64>::min()}};
    return d;
}

// Hundreds of fences in tab groups, files and separators, cells and
// geometries on two screens under two arrangements.
Document manyFences(int count)
{
    Document d;
    const QStringList screens = {QStringLiteral("DP-1"), QStringLiteral("HDMI-2")};
    for (int i = 0; i < count; ++i) {
        Fence f;
        f.id = QStringLiteral("f%1").arg(i);
        f.title = QStringLiteral("Cerco %1").arg(i);
        for (int e = 0; e < 3; ++e)
            f.entries << FenceEntry{FenceEntry::File, QStringLiteral("a-%1-%2.pdf").arg(i).arg(e)};
        // The separator goes in at index 1, giving file, separator, file, file.
        f.entries.insert(1, FenceEntry{FenceEntry::Separator, QStringLiteral("- %1 -").arg(i)});
        // Every third fence hosts the next two, and the other two name it as host. Example: f3
        // lists f4 and f5, and f4 and f5 have host f3 (4 - 4 % 3 = 3).
        if (i % 3 == 0) {
            f.tabs = {QStringLiteral("f%1").arg(i + 1), QStringLiteral("f%1").arg(i + 2)};
            // The active tab alternates between the first and second tab by the host's parity.
            f.activeTab = f.tabs.at(i % 2);
        } else {
            f.hostId = QStringLiteral("f%1").arg(i - i % 3);
        }
        d.fences << f;
    }
    for (const QString& signature : {QStringLiteral("DP-1:1920x1080|HDMI-2:1280x1024"),
                                     QStringLiteral("DP-1:2560x1440|HDMI-2:1280x1024")}) {
        Layout layout;
        // Only hosts get a rectangle, alternating between the two screens.
        for (int i = 0; i < count; i += 3)
            layout.fences.insert(d.fences.at(i).id, {screens.at(i % 2), QRect(i, i / 2, 300 + i, 200)});
        // There are 1.5 times count loose icons. The screen switches every 7 icons, with column i
        // % 30 and row i / 30.
        for (int i = 0; i < 3 * count / 2; ++i)
            layout.icons.insert(QStringLiteral("suelto-%1.txt").arg(i), {screens.at(i / 7 % 2), i % 30, i / 30});
        d.layouts.insert(signature, layout);
    }
    return d;
}

// `count` fences in tab groups of four (a host and the three it lists),
// ten file entries each and a look of their own; the hosts placed.
Document groupedFences(int count)
{
    Document d;
    Layout layout;
    for (int i = 0; i < count; ++i) {
        // The host is i rounded down to a multiple of 4; for example, i = 10 has host 8.
        const int host = i - i % 4;
        Fence f;
        // Ids are padded to six digits, for example "f000010".
        f.id = QStringLiteral("f%1").arg(i, 6, 10, QLatin1Char('0'));
        f.title = QStringLiteral("Cerco %1").arg(i);
        for (int e = 0; e < 10; ++e)
            f.entries << FenceEntry{FenceEntry::File, QStringLiteral("archivo-%1-%2.pdf").arg(i).arg(e)};
        f.look.opacity = 40;
        f.look.background = QColor(0x20, 0x30, 0x40);
        if (i == host) {
            // std::min cuts the last group short when count is not a multiple of 4, so no tab
            // names a fence that does not exist.
            for (int t = i + 1; t < std::min(i + 4, count); ++t)
                f.tabs << QStringLiteral("f%1").arg(t, 6, 10, QLatin1Char('0'));
            f.activeTab = f.id;
            // Only hosts are placed in the layout; their tabs share the host's window.
            layout.fences.insert(f.id, {QStringLiteral("DP-1"), QRect(i % 3000, i % 2000, 300, 200)});
        } else {
            f.hostId = QStringLiteral("f%1").arg(host, 6, 10, QLatin1Char('0'));
        }
        d.fences << f;
    }
    d.layouts.insert(QStringLiteral("DP-1:1920x1080"), layout);
    return d;
}

QStringList ids(const Document& d)
{
    QStringList out;
    for (const Fence& f : d.fences)
        out << f.id;
    return out;
}

}  // namespace

class TestDocumentJson : public QObject {
    Q_OBJECT
private slots:
    void version_data();
    void version();
    void fencesAndEntries();
    void titlesReadPlain();
    void pagesAndPortals();
    void wormholeReading();
    void tabGroups();
    void layouts();
    void rulesCountsExclusions();
    void settingsClampsAndDefaults();
    void pageCountBounds_data();
    void pageCountBounds();
    void numberConversions_data();
    void numberConversions();
    void defaultDocumentRoundTrip();
    void fullDocumentRoundTrip();
    void manyFencesInTabGroupsRoundTrip();
    void readingCostsTheSameForEachFence();
    void optionalFenceKeys();
    void colourAlphaDropped();
    void layoutJsonLeavesOutSettings();
    void textAsQtWritesIt_data();
    void textAsQtWritesIt();
    void refusedPieceEndsTheText();
};

void TestDocumentJson::version_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty object") << QByteArray("{}") << QString();
    // A version given as text is not taken as a number, so "2" is not refused.
    QTest::newRow("string two") << QByteArray(R"({"version":"2"})") << QString();
    QTest::newRow("one") << QByteArray(R"({"version":1})") << QString();
    // 1.5 is not refused as newer.
    QTest::newRow("one and a half") << QByteArray(R"({"version":1.5})") << QString();
    QTest::newRow("two") << QByteArray(R"({"version":2})") << QStringLiteral("version 2 > 1");
    // 2.0 is a whole number, read as version 2 and refused. The fence that comes with it is
    // discarded too: the result is still the default document.
    QTest::newRow("two point zero") << QByteArray(R"({"version":2.0,"fences":[{"id":"x"}]})")
                                    << QStringLiteral("version 2 > 1");
}

void TestDocumentJson::version()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, error);
    QString got;
    const Document d = Document::fromJson(parse(json), &got);
    QCOMPARE(got, error);
    // Every row, whether refused or not, yields the default Document, since none of these inputs
    // holds fences or settings.
    QCOMPARE(d, Document());
    // A null error pointer is allowed.
    Document::fromJson(parse(json), nullptr);
}

void TestDocumentJson::fencesAndEntries()
{
    QString error;
    const Document d = Document::fromJson(fixture("repairs.json"), &error);
    QVERIFY(error.isEmpty());
    // Fences keep their order from the file; repairs drop or change fences but do not reorder
    // them.
    QCOMPARE(ids(d), QStringList({"F1", "F2", "P1", "P2", "W1", "H", "A", "B", "X", "E", "C1",
                                  "C2", "N1", "N2", "N3"}));
    const Fence& f1 = fenceById(d, "F1");
    QCOMPARE(f1.title, QStringLiteral("Primero"));  // the first of two equal ids wins
    const QList<FenceEntry> expected = {{FenceEntry::File, QStringLiteral("a.txt")},
                                        {FenceEntry::Separator, QStringLiteral("Grupo")},
                                        {FenceEntry::Separator, QStringLiteral("Grupo")},
                                        {FenceEntry::File, QStringLiteral("b.txt")}};
    // Two equal separators in a row are both kept, each in its place.
    QCOMPARE(f1.entries, expected);
    QCOMPARE(f1.sort, SortMode::Manual);
    QVERIFY(!f1.locked);
    QCOMPARE(fenceById(d, "F2").entries,
             QList<FenceEntry>({{FenceEntry::File, QStringLiteral("c.txt")}}));
    // After reading, no fence holds dup-only.txt.
    QVERIFY(d.fenceOf(QStringLiteral("dup-only.txt")).isEmpty());
}

void TestDocumentJson::titlesReadPlain()
{
    QJsonObject fence{{QStringLiteral("id"), QStringLiteral("f")},
                      {QStringLiteral("title"), QString(QStringLiteral("Tra") + QChar(0)
                                                        + QStringLiteral("bajo\x1b[2J\u202E\r\nViejo"))},
                      {QStringLiteral("entries"),
                       QJsonArray{QJsonObject{{QStringLiteral("kind"), QStringLiteral("separator")},
                                              {QStringLiteral("name"), QStringLiteral("\u2066Grupo\u2069\n")}},
                                  QJsonObject{{QStringLiteral("kind"), QStringLiteral("file")},
                                              {QStringLiteral("name"), QStringLiteral("a\tb.txt")}}}}};
    const QJsonObject o{{QStringLiteral("fences"), QJsonArray{fence}}};
    QString error;
    const Document d = Document::fromJson(o, &error);
    QVERIFY(error.isEmpty());
    const Fence& f = fenceById(d, "f");
    // From "Tra", NUL, "bajo", ESC "[2J", U+202E, CR LF, "Viejo": NUL, ESC and U+202E are dropped
    // and the CR LF becomes one space, giving "Trabajo[2J Viejo".
    QCOMPARE(f.title, QStringLiteral("Trabajo[2J Viejo"));
    const QList<FenceEntry> expected = {{FenceEntry::Separator, QStringLiteral("Grupo")},
                                        {FenceEntry::File, QStringLiteral("a\tb.txt")}};
    // The isolate marks and the trailing newline leave the separator's name, but the tab in the
    // file name is kept: file names are not cleaned the way titles and separators are.
    QCOMPARE(f.entries, expected);
}

void TestDocumentJson::pagesAndPortals()
{
    const Document d = Document::fromJson(fixture("repairs.json"), nullptr);
    QCOMPARE(d.settings.pageCount, 4);
    QCOMPARE(fenceById(d, "F1").page, 3);
    QCOMPARE(fenceById(d, "F2").page, -1);
    QCOMPARE(fenceById(d, "X").page, 0);

    const Fence& p1 = fenceById(d, "P1");
    QCOMPARE(p1.portalSub, QString());
    QVERIFY(!p1.wormhole.enabled);
    QVERIFY(p1.portalNavigate);
    // toJson writes fences in the document's order, so index 2 is P1.
    const QJsonArray written = d.toJson().value(QLatin1String("fences")).toArray();
    QCOMPARE(written.at(2).toObject().value(QLatin1String("id")).toString(), QStringLiteral("P1"));
    // A disabled wormhole writes no key at all.
    QVERIFY(!written.at(2).toObject().contains(QLatin1String("wormhole")));
    const Fence& p2 = fenceById(d, "P2");
    QCOMPARE(p2.portalSub, QStringLiteral("uno/dos"));
    QVERIFY(!p2.portalNavigate);
}

void TestDocumentJson::wormholeReading()
{
    const Document d = Document::fromJson(fixture("repairs.json"), nullptr);
    const WormholeSpec& w = fenceById(d, "W1").wormhole;
    QVERIFY(w.enabled);
    // Of the fixture's wormhole settings, these values survive reading.
    QCOMPARE(w.categories, QStringList({"image"}));
    QCOMPARE(w.roots, QStringList({"Fotos/2024"}));
    QCOMPARE(w.limit, 0);
    QVERIFY(w.includeHidden);
    QVERIFY(!w.includeMounts);
    QVERIFY(!fenceById(d, "F1").wormhole.enabled);
}

void TestDocumentJson::tabGroups()
{
    const Document d = Document::fromJson(fixture("repairs.json"), nullptr);
    const Fence& h = fenceById(d, "H");
    // H keeps only A. B names another host, Z does not exist, and a repeated A is kept once.
    QCOMPARE(h.tabs, QStringList({"A"}));  // B names another host, Z is gone, A once
    QCOMPARE(h.activeTab, QStringLiteral("H"));
    QCOMPARE(fenceById(d, "A").hostId, QStringLiteral("H"));
    QCOMPARE(fenceById(d, "B").hostId, QString());
    const Fence& e = fenceById(d, "E");
    QVERIFY(e.tabs.isEmpty());
    QCOMPARE(e.activeTab, QString());

    // A cycle of two hosts dissolves: both stand alone and stay in the document.
    for (const char* id : {"C1", "C2"}) {
        const Fence& c = fenceById(d, id);
        QVERIFY(c.hostId.isEmpty());
        QVERIFY(c.tabs.isEmpty());
        QVERIFY(c.activeTab.isEmpty());
    }
    // A tab that also hosts keeps its place and gives up its own tabs.
    QCOMPARE(fenceById(d, "N1").tabs, QStringList({"N2"}));
    QCOMPARE(fenceById(d, "N1").activeTab, QStringLiteral("N2"));
    QCOMPARE(fenceById(d, "N2").hostId, QStringLiteral("N1"));
    QVERIFY(fenceById(d, "N2").tabs.isEmpty());
    QVERIFY(fenceById(d, "N3").hostId.isEmpty());

    // Every fence either has a window of its own or is the tab of one that does.
    for (const Fence& f : d.fences) {
        if (f.hostId.isEmpty())
            continue;
        // The dereference relies on the reader never leaving a hostId that names a missing fence.
        const Fence& host = *d.fence(f.hostId);
        QVERIFY2(host.hostId.isEmpty(), qPrintable(f.id));
        QCOMPARE(host.tabs.count(f.id), 1);
    }
}

void TestDocumentJson::layouts()
{
    const Document d = Document::fromJson(fixture("repairs.json"), nullptr);
    const Layout l = d.layouts.value(QStringLiteral("A:1920x1080"));
    QCOMPARE(l.fences.value(QStringLiteral("F1")).rect, QRect(10, 20, 300, 200));
    QVERIFY(!l.fences.contains(QStringLiteral("F2")));     // zero width
    QVERIFY(!l.fences.contains(QStringLiteral("ghost")));  // negative height
    const QRect huge = l.fences.value(QStringLiteral("W1")).rect;
    QCOMPARE(huge, QRect(-1000000, 1000000, 1000000, 50));
    // right() is left + width - 1. For left -1000000 and width 1000000 it is -1, which is greater
    // than left; an overflowing sum would not be.
    QVERIFY(huge.right() > huge.left());  // no overflow at the edges
    const IconCell c = l.icons.value(QStringLiteral("c.txt"));
    QCOMPARE(c.col, -1);
    QCOMPARE(c.row, 2);
}

void TestDocumentJson::rulesCountsExclusions()
{
    const Document d = Document::fromJson(fixture("repairs.json"), nullptr);
    // Only two of the fixture's rules survive reading.
    QCOMPARE(d.rules.size(), 2);
    QCOMPARE(d.rules.at(0).fence, QStringLiteral("F1"));
    QCOMPARE(d.rules.at(1).kind, Rule::Everything);
    QCOMPARE(d.rules.at(1).value, QString());
    QVERIFY(d.rules.at(1).enabled);
    QCOMPARE(d.useCount.value(QStringLiteral("a.txt")), 3);
    QCOMPARE(d.useCount.value(QStringLiteral("b.txt")), -2);
    // The default of 99 shows that c.txt is present with the count 0, not missing.
    QCOMPARE(d.useCount.value(QStringLiteral("c.txt"), 99), 0);
    // The empty string is kept as an exclusion.
    QCOMPARE(d.hideExcluded, QSet<QString>({"a.txt", ""}));
    QVERIFY(d.rulesEnabled);
}

void TestDocumentJson::settingsClampsAndDefaults()
{
    const Document d = Document::fromJson(fixture("repairs.json"), nullptr);
    const Settings& s = d.settings;
    QCOMPARE(s.iconSize, 16);
    QCOMPARE(s.gridSize, 200);
    QCOMPARE(s.peekShortcut, QString());
    QCOMPARE(s.titleMode, TitleMode::Always);
    Appearance look = Appearance::defaults();
    look.opacity = 80;
    QCOMPARE(s.look, look);

    const Settings absent = Document::fromJson(parse("{}"), nullptr).settings;
    QCOMPARE(absent, Settings());
    QCOMPARE(absent.peekShortcut, QStringLiteral("Ctrl+Alt+Space"));

    const Settings big = Document::fromJson(
        parse(R"({"settings":{"iconSize":1000,"rollPauseMs":1,"autoHideMinutes":999,
                  "edgeDelayMs":"5","chameleonMin":-1,"tabStyle":"rounded"}})"),
        nullptr).settings;
    QCOMPARE(big.iconSize, 256);
    QCOMPARE(big.rollPauseMs, 100);
    QCOMPARE(big.autoHideMinutes, 240);
    // The text "5" is not converted to a number, so edgeDelayMs reads as 400.
    QCOMPARE(big.edgeDelayMs, 400);
    // -1 is clamped up to 0.
    QCOMPARE(big.chameleonMin, 0);
    QCOMPARE(big.tabStyle, TabStyle::Rounded);
}

void TestDocumentJson::pageCountBounds_data()
{
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<int>("readCount");
    QTest::addColumn<int>("secondPageFence");  // where a fence on page 2 ends
    // With 0 or -5 read as 1, a fence on page 2 is beyond the last page and moves to page 0, not
    // to -1 (every page).
    QTest::newRow("0 reads as 1") << 0 << 1 << 0;
    QTest::newRow("-5 reads as 1") << -5 << 1 << 0;
    QTest::newRow("3 stays") << 3 << 3 << 2;
    // 99 is clamped to 64, so page 2 stays valid.
    QTest::newRow("99 reads as 64") << 99 << 64 << 2;
}

void TestDocumentJson::pageCountBounds()
{
    QFETCH(int, pageCount);
    QFETCH(int, readCount);
    QFETCH(int, secondPageFence);
    QJsonObject settings{{QStringLiteral("pageCount"), pageCount}};
    QJsonArray fences{QJsonObject{{QStringLiteral("id"), QStringLiteral("two")}, {QStringLiteral("page"), 2}},
                      QJsonObject{{QStringLiteral("id"), QStringLiteral("all")}, {QStringLiteral("page"), -1}}};
    const Document d = Document::fromJson(
        QJsonObject{{QStringLiteral("settings"), settings}, {QStringLiteral("fences"), fences}}, nullptr);
    QCOMPARE(d.settings.pageCount, readCount);
    // A fence is never put on every page by a page count out of range.
    QCOMPARE(fenceById(d, "two").page, secondPageFence);
    QCOMPARE(fenceById(d, "all").page, -1);
}

void TestDocumentJson::numberConversions_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("settingsIconSize");
    QTest::addColumn<int>("lookIconSize");
    QTest::newRow("whole") << QByteArray("64") << 64 << 64;
    // A whole number written as a float, 3.0e1, reads as 30.
    QTest::newRow("whole as float") << QByteArray("3.0e1") << 30 << 30;
    // On a fraction, text or an out-of-range value, settings fall back to 48 and a fence's look to
    // 16.
    QTest::newRow("fraction") << QByteArray("64.5") << 48 << 16;
    QTest::newRow("text") << QByteArray("\"64\"") << 48 << 16;
    // 4294967360 is 2^32 + 64. Cutting it to 32 bits would give 64, and this row shows it is
    // refused instead.
    QTest::newRow("beyond 32 bits") << QByteArray("4294967360") << 48 << 16;
}

void TestDocumentJson::numberConversions()
{
    QFETCH(QByteArray, value);
    QFETCH(int, settingsIconSize);
    QFETCH(int, lookIconSize);
    const QByteArray json = "{\"settings\":{\"iconSize\":" + value
        + "},\"fences\":[{\"id\":\"f\",\"look\":{\"iconSize\":" + value + "}}]}";
    const Document d = Document::fromJson(parse(json), nullptr);
    QCOMPARE(d.settings.iconSize, settingsIconSize);
    // look.iconSize is optional: a key that is present is set, even when its value is not
    // accepted.
    QVERIFY(d.fences.at(0).look.iconSize);  // a present key is set
    QCOMPARE(*d.fences.at(0).look.iconSize, lookIconSize);
}

void TestDocumentJson::defaultDocumentRoundTrip()
{
    const QJsonObject o = Document().toJson();
    QCOMPARE(o.value(QLatin1String("version")).toInt(), 1);
    // Nine top-level keys, each of them written even when empty.
    QCOMPARE(o.size(), 9);
    for (const char* key : {"fences", "hideExcluded", "rules"})
        QVERIFY(o.value(QLatin1String(key)).toArray().isEmpty());
    for (const char* key : {"layouts", "useCount"})
        QVERIFY(o.value(QLatin1String(key)).toObject().isEmpty());
    QCOMPARE(o.value(QLatin1String("lastSignature")).toString(), QString());
    QCOMPARE(o.value(QLatin1String("rulesEnabled")).toBool(false), true);
    const QJsonObject settings = o.value(QLatin1String("settings")).toObject();
    // All 33 settings keys are written. The look inside settings leaves out iconSize, which
    // settings hold at their own level.
    QCOMPARE(settings.size(), 33);
    QVERIFY(!settings.value(QLatin1String("look")).toObject().contains(QLatin1String("iconSize")));

    QString error;
    QCOMPARE(Document::fromJson(o, &error), Document());
    QVERIFY(error.isEmpty());
}

void TestDocumentJson::fullDocumentRoundTrip()
{
    // What the reader produced from a messy file is written and read back
    // unchanged.
    const Document d = Document::fromJson(fixture("repairs.json"), nullptr);
    const QByteArray text = QJsonDocument(d.toJson()).toJson(QJsonDocument::Indented);
    // What the reader produces is a fixed point: written and read again, the document comes back
    // equal.
    QCOMPARE(Document::fromJson(parse(text), nullptr), d);
}

void TestDocumentJson::manyFencesInTabGroupsRoundTrip()
{
    // Written and read back, nothing is lost, mixed up between screens or
    // repaired.
    const Document d = manyFences(600);
    const QByteArray text = QJsonDocument(d.toJson()).toJson(QJsonDocument::Indented);
    QString error;
    const Document back = Document::fromJson(parse(text), &error);
    QVERIFY(error.isEmpty());
    QCOMPARE(back.fences.size(), d.fences.size());
    // Fence 3 hosts f4 and f5, so this checks that a tab group's list comes through in order.
    QCOMPARE(back.fences.at(3).tabs, d.fences.at(3).tabs);
    QCOMPARE(back.layouts, d.layouts);
    QCOMPARE(back, d);
}

// A large configuration costs no more to read for each fence than a small
// one, counted in allocations (what made the time grow faster than the
// fences): 1,000 and 4,000 fences in tab groups, read from the text as the
// program reads its file. What is kept (an id, a title, a file name) is
// made once; what is only looked at (an entry's kind) makes nothing.
void TestDocumentJson::readingCostsTheSameForEachFence()
{
#ifndef QV_COUNTS_ALLOCATIONS
    QSKIP("the sanitizers keep the allocator to themselves");
#else
    // Holds allocations divided by fences, one figure per size.
    QList<double> perFence;
    for (int count : {1000, 4000}) {
        const Document written = groupedFences(count);
        // Producing and parsing the text happen before the counter is read, so only
        // Document::fromJson is counted.
        const QJsonObject o = parse(QJsonDocument(written.toJson()).toJson(QJsonDocument::Compact));
        const quint64 before = g_allocations.load();
        const Document d = Document::fromJson(o, nullptr);
        // For example, 18,000 allocations while reading 1,000 fences gives 18.0.
        perFence << double(g_allocations.load() - before) / count;
        QCOMPARE(d, written);
    }
    qInfo("allocations per fence: %.2f at 1,000 fences, %.2f at 4,000", perFence.at(0), perFence.at(1));
    // Ten file names, an id, a title and the entry list, a host's tabs or
    // a tab's host, a colour's text; a few for the tables of the whole.
    QVERIFY2(perFence.at(1) <= 20, qPrintable(QStringLiteral("%1 allocations per fence").arg(perFence.at(1))));
    // The figure for 4,000 fences may be at most 1% above the one for 1,000, so the cost per fence
    // does not grow with the document.
    QVERIFY2(perFence.at(1) <= perFence.at(0) * 1.01,
             qPrintable(QStringLiteral("%1 then %2 per fence").arg(perFence.at(0)).arg(perFence.at(1))));
#endif
}

void TestDocumentJson::optionalFenceKeys()
{
    Document d;
    Fence f;
    f.id = QStringLiteral("f");
    f.look.tintStrength = 40;
    d.fences << f;
    Fence plain;
    plain.id = QStringLiteral("g");
    plain.page = -1;
    d.fences << plain;
    const QJsonArray fences = d.toJson().value(QLatin1String("fences")).toArray();
    const QJsonObject first = fences.at(0).toObject();
    // Only members of the look that differ from the default are written.
    QCOMPARE(first.value(QLatin1String("look")).toObject(),
             QJsonObject({{"tintStrength", 40}}));
    // keys() comes sorted. Page 0, empty tabs and host, and the other defaults are left out;
    // entries, flags, id, sort and title always appear.
    QCOMPARE(first.keys(), QStringList({"entries", "excludeFromHide", "id", "locked", "look",
                                        "rolledUp", "sort", "title"}));
    const QJsonObject second = fences.at(1).toObject();
    QVERIFY(!second.contains(QLatin1String("look")));
    // Page -1 differs from the default, so it is written.
    QCOMPARE(second.value(QLatin1String("page")).toInt(), -1);
}

void TestDocumentJson::colourAlphaDropped()
{
    const Document d = Document::fromJson(
        parse(R"({"fences":[{"id":"f","look":{"background":"#80ff0000","titleText":"navy",
                  "tintColor":"not a colour"}}]})"),
        nullptr);
    const Appearance& look = d.fences.at(0).look;
    // "#80ff0000" is read with its alpha; the colour is kept, but the alpha is dropped on writing.
    QVERIFY(look.background);
    // An unreadable colour leaves the member unset, not black.
    QVERIFY(!look.tintColor);
    const QJsonObject written = look.toJson();
    QCOMPARE(written.value(QLatin1String("background")).toString(), QStringLiteral("#ff0000"));
    // A named colour is written as its hex form, "#000080".
    QCOMPARE(written.value(QLatin1String("titleText")).toString(), QStringLiteral("#000080"));
}

void TestDocumentJson::layoutJsonLeavesOutSettings()
{
    const Document d = Document::fromJson(fixture("repairs.json"), nullptr);
    const QJsonObject o = d.layoutJson();
    // These are the same keys as toJson without settings and useCount.
    QCOMPARE(o.keys(), QStringList({"fences", "hideExcluded", "lastSignature", "layouts", "rules",
                                    "rulesEnabled", "version"}));
}

void TestDocumentJson::textAsQtWritesIt_data()
{
    QTest::addColumn<Document>("document");
    QTest::newRow("default") << Document();
    QTest::newRow("read from a messy file") << Document::fromJson(fixture("repairs.json"), nullptr);
    QTest::newRow("every member, every code unit") << everyMember(everyCodeUnit());
    QTest::newRow("every member, plain texts")
        << everyMember({QStringLiteral("Informe"), QStringLiteral("Árbol"), QStringLiteral("日本"), QStringLiteral("")});
    QTest::newRow("thousands of fences") << manyFences(6000);
    // Texts longer than the writer's pieces, with pairs across their seams.
    QString paired;
    for (int i = 0; i < 20; ++i)
        paired += QString(8191 - i % 3, QLatin1Char('a')) + QStringLiteral("\U0001F600\u00e9");
    QTest::newRow("long texts") << everyMember({paired, QString(50000, QChar(0x01)), QStringLiteral("x")});
}

// The text the store writes is the text Qt writes of the document's JSON
// object, byte for byte: the same keys and order, numbers and escapes.
void TestDocumentJson::textAsQtWritesIt()
{
    QFETCH(Document, document);
    const QByteArray expected = QJsonDocument(document.toJson()).toJson(QJsonDocument::Indented);
    const QByteArray actual = document.toJsonText();
    // On a difference, the first differing byte is found, and the 160 bytes from 80 before it are
    // shown percent-encoded for both texts. Spaces, newlines and JSON punctuation stay readable.
    if (actual != expected) {
        qsizetype at = 0;
        while (at < actual.size() && at < expected.size() && actual.at(at) == expected.at(at))
            ++at;
        const qsizetype from = std::max<qsizetype>(0, at - 80);
        QFAIL(qPrintable(QStringLiteral("differs at byte %1 of %2 (Qt: %3)\nours: %4\nQt:   %5")
                             .arg(at)
                             .arg(actual.size())
                             .arg(expected.size())
                             .arg(QString::fromLatin1(actual.mid(from, 160).toPercentEncoding(" \n{}[]\":,")),
                                  QString::fromLatin1(expected.mid(from, 160).toPercentEncoding(" \n{}[]\":,")))));
    }

    // The same text streamed, in pieces.
    QByteArray streamed;
    int pieces = 0;
    QVERIFY(writeJsonText(document, [&](const char* data, size_t size) {
        streamed.append(data, qsizetype(size));
        ++pieces;
        // An empty piece counts as a refusal. writeJsonText returns true only when every piece was
        // accepted.
        return size > 0;
    }));
    QVERIFY(streamed == expected);
    // A text over 1 MiB must arrive in more than one piece, not be built whole and handed over at
    // once.
    if (expected.size() > 1024 * 1024)
        QVERIFY(pieces > 1);
}

// A sink that refuses a piece gets nothing more, and the writing fails.
void TestDocumentJson::refusedPieceEndsTheText()
{
    int calls = 0;
    // This sink refuses its first piece.
    QVERIFY(!writeJsonText(manyFences(6000), [&](const char*, size_t) {
        ++calls;
        return false;
    }));
    // After the refusal the writer stops, so the sink is called once and no more.
    QCOMPARE(calls, 1);
}

QV_TEST_MAIN(TestDocumentJson, QCoreApplication)
#include "tst_documentjson.moc"
