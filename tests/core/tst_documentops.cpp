/*
 * Unit tests for the Document editing operations: moving files between fences, forgetting and
 * renaming files, adding and removing fences, stacking and detaching tabs, importing, restoring a
 * snapshot and applying a template. Each _data function fills a QtTest table whose rows are
 * fetched by the slot of the same name. The helpers in the anonymous namespace build fences and a
 * shared tab-group document. Many tests copy the document before a call and compare it afterwards,
 * to prove that a refused call leaves every field as it was.
 */
#include "core/model.h"
#include "tests/common/testmain.h"

#include <QUuid>

using namespace qv;

namespace {

// Builds a fence with the given id and one File entry per name, kept in the given order; every
// other field keeps its default.
Fence fenceWith(const char* id, const QStringList& files)
{
    Fence f;
    f.id = QLatin1String(id);
    for (const QString& name : files)
        f.entries.append({FenceEntry::File, name});
    return f;
}

// Returns the names of every entry in the fence, in order and of any kind, so a separator's name
// is listed too; the fence must exist, because the result of fence() is dereferenced without a
// check.
QStringList filesOf(const Document& d, const char* id)
{
    QStringList names;
    for (const FenceEntry& e : d.fence(QLatin1String(id))->entries)
        names.append(e.name);
    return names;
}

// Counts File entries with this name across all fences; the boolean adds 0 or 1, and separators
// with the same name are not counted.
int fileEntries(const Document& d, const QString& name)
{
    int n = 0;
    for (const Fence& f : d.fences) {
        for (const FenceEntry& e : f.entries)
            n += e.kind == FenceEntry::File && e.name == name;
    }
    return n;
}

// Host "A" with tabs B and C, and a stand-alone "T"; every fence has a
// geometry on both layouts and a rule.
Document tabGroup(const char* active)
{
    Document d;
    Fence a = fenceWith("A", {QStringLiteral("a1"), QStringLiteral("a2")});
    // Inserting at index 1 makes A's entries a1, sep, a2, so the tests can show that removeFence
    // reports only file names and not separators.
    a.entries.insert(1, {FenceEntry::Separator, QStringLiteral("sep")});
    // Tab order matters: when the host is removed, the group passes to the first tab, B.
    a.tabs = QStringList{QStringLiteral("B"), QStringLiteral("C")};
    // The argument picks which member the group shows: "A" for the host itself, or one of its
    // tabs.
    a.activeTab = QLatin1String(active);
    Fence b = fenceWith("B", {QStringLiteral("b1")});
    b.hostId = QStringLiteral("A");
    Fence c = fenceWith("C", {});
    c.hostId = QStringLiteral("A");
    // The list order matters: hosts() reports A before T, and the snapshot tests index fences[0]
    // to fences[3] as A, B, C, T.
    d.fences = {a, b, c, fenceWith("T", {})};
    for (const char* sig : {"S1", "S2"}) {
        // operator[] creates each layout on first use, so S1 and S2 both exist afterwards.
        Layout& l = d.layouts[QLatin1String(sig)];
        l.fences.insert(QStringLiteral("A"), {QStringLiteral("DP-1"), QRect(10, 20, 300, 200)});
        l.fences.insert(QStringLiteral("T"), {QStringLiteral("DP-1"), QRect(400, 20, 300, 200)});
    }
    // Only S2 holds a leftover geometry for the tab B; removing the host must replace it with A's
    // rectangle, and removing B must drop it.
    d.layouts[QStringLiteral("S2")].fences.insert(QStringLiteral("B"),
                                                 {QStringLiteral("stale"), QRect(1, 1, 9, 9)});
    // A gets two rules and T one, so the removal test can check that every rule naming the removed
    // fence goes, not just the first.
    for (const char* id : {"A", "T", "A"}) {
        Rule r;
        r.fence = QLatin1String(id);
        d.rules.append(r);
    }
    return d;
}

}  // namespace

// QtTest runs these private slots in declaration order, and pairs each _data slot with the test
// slot of the same name.
class TestDocumentOps : public QObject {
    Q_OBJECT
private slots:
    void assign_data();
    void assign();
    void assignToMissingFenceChangesNothing();
    void assignDropsCellsInEveryLayout();
    void unassignRemovesFirstOnly();
    void forgetFile();
    void renameFile();
    void renameFileKeepsOneEntryPerName_data();
    void renameFileKeepsOneEntryPerName();
    void addFenceGivesFreshIds();
    void hostsAreFencesWithoutHost();
    void removeHostHandsGroupToFirstTab();
    void removeHostThatShowedItself();
    void removeTab();
    void removeMissingFence();
    void stackFence();
    void stackFenceRefusals_data();
    void stackFenceRefusals();
    void detachTab();
    void changesDoNotReachCopies();
    void importFromKeepsLocalFlags();
    void restoreLayoutKeepsSettingsAndClampsPages();
    void applyTemplate_data();
    void applyTemplate();
};

void TestDocumentOps::assign_data()
{
    // The index counts positions in the list before the move. For example, moving f1 to 3 places
    // it just before f3, giving f0, f2, f1, f3, and moving f1 to 1 changes nothing.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("expectedF");
    QTest::addColumn<QStringList>("expectedG");
    // F = [f0, f1, f2, f3], G = [g0]
    QTest::newRow("down within fence") << "f1" << 3 << QStringList{"f0", "f2", "f1", "f3"}
                                       << QStringList{"g0"};
    QTest::newRow("up to the front") << "f2" << 0 << QStringList{"f2", "f0", "f1", "f3"}
                                     << QStringList{"g0"};
    QTest::newRow("same place") << "f1" << 1 << QStringList{"f0", "f1", "f2", "f3"}
                                << QStringList{"g0"};
    // A negative index appends, so f0 moves from the front to the back.
    QTest::newRow("negative appends") << "f0" << -1 << QStringList{"f1", "f2", "f3", "f0"}
                                      << QStringList{"g0"};
    // "new" is in no fence yet, so assign adds it, and an index beyond the size is treated as an
    // append.
    QTest::newRow("past the end appends") << "new" << 9
                                          << QStringList{"f0", "f1", "f2", "f3", "new"}
                                          << QStringList{"g0"};
    QTest::newRow("at the end") << "new" << 4 << QStringList{"f0", "f1", "f2", "f3", "new"}
                                << QStringList{"g0"};
    // Moving g0 into F takes it out of G, leaving G empty, so a file sits in only one fence.
    QTest::newRow("from another fence") << "g0" << 2 << QStringList{"f0", "f1", "g0", "f2", "f3"}
                                        << QStringList{};
}

void TestDocumentOps::assign()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QStringList, expectedF);
    QFETCH(QStringList, expectedG);
    Document d;
    d.fences = {fenceWith("F", {"f0", "f1", "f2", "f3"}), fenceWith("G", {"g0"})};
    d.assign(name, QStringLiteral("F"), index);
    QCOMPARE(filesOf(d, "F"), expectedF);
    QCOMPARE(filesOf(d, "G"), expectedG);
}

void TestDocumentOps::assignToMissingFenceChangesNothing()
{
    Document d;
    d.fences = {fenceWith("F", {"a"})};
    d.layouts[QStringLiteral("S")].icons.insert(QStringLiteral("b"), {QStringLiteral("DP-1"), 1, 2});
    const Document before = d;
    // Both the file already in F and the file that only has an icon cell stay exactly as they
    // were, so a missing target fence is detected before anything is removed or dropped.
    d.assign(QStringLiteral("a"), QStringLiteral("nobody"), 0);
    d.assign(QStringLiteral("b"), QStringLiteral("nobody"), 0);
    QCOMPARE(d, before);
}

void TestDocumentOps::assignDropsCellsInEveryLayout()
{
    Document d;
    d.fences = {fenceWith("F", {})};
    for (const char* sig : {"S1", "S2", "S3"})
        d.layouts[QLatin1String(sig)].icons.insert(QStringLiteral("x"), {QStringLiteral("DP-1"), 0, 0});
    d.layouts[QStringLiteral("S1")].icons.insert(QStringLiteral("y"), {QStringLiteral("DP-1"), 0, 1});
    d.useCount.insert(QStringLiteral("x"), 3);
    d.hideExcluded.insert(QStringLiteral("x"));
    // Putting x into a fence drops its desktop cell in every layout and leaves y's cell in place;
    // the use count and the hide exclusion are kept.
    d.assign(QStringLiteral("x"), QStringLiteral("F"), 0);
    for (const Layout& l : std::as_const(d.layouts))
        QVERIFY(!l.icons.contains(QStringLiteral("x")));
    QVERIFY(d.layouts.value(QStringLiteral("S1")).icons.contains(QStringLiteral("y")));
    QCOMPARE(d.useCount.value(QStringLiteral("x")), 3);
    QVERIFY(d.hideExcluded.contains(QStringLiteral("x")));
}

void TestDocumentOps::unassignRemovesFirstOnly()
{
    Document d;
    Fence f = fenceWith("F", {"x", "y", "x"});
    f.entries.prepend({FenceEntry::Separator, QStringLiteral("x")});
    d.fences = {f};
    d.layouts[QStringLiteral("S")].icons.insert(QStringLiteral("x"), {});
    // Entries are [separator x, x, y, x]. Only the first File entry named x goes: the separator is
    // skipped, the later x stays and the icon cell is untouched.
    d.unassign(QStringLiteral("x"));
    QCOMPARE(d.fences.at(0).entries.size(), 3);
    QCOMPARE(d.fences.at(0).entries.at(0).kind, int(FenceEntry::Separator));
    // filesOf includes the separator's name, so the leading "x" here is the separator, followed by
    // y and the second file x.
    QCOMPARE(filesOf(d, "F"), (QStringList{"x", "y", "x"}));
    QVERIFY(d.layouts.value(QStringLiteral("S")).icons.contains(QStringLiteral("x")));
}

void TestDocumentOps::forgetFile()
{
    Document d;
    d.fences = {fenceWith("F", {"a", "x"})};
    d.layouts[QStringLiteral("S1")].icons.insert(QStringLiteral("x"), {});
    d.layouts[QStringLiteral("S2")].icons.insert(QStringLiteral("x"), {});
    d.useCount.insert(QStringLiteral("x"), 4);
    d.hideExcluded = {QStringLiteral("x"), QStringLiteral("a")};
    // Forgetting removes every trace of x: its fence entry, its cells in both layouts, its use
    // count and its hide exclusion, while a's exclusion stays.
    d.forgetFile(QStringLiteral("x"));
    QCOMPARE(filesOf(d, "F"), QStringList{"a"});
    QVERIFY(!d.layouts.value(QStringLiteral("S1")).icons.contains(QStringLiteral("x")));
    QVERIFY(!d.layouts.value(QStringLiteral("S2")).icons.contains(QStringLiteral("x")));
    QVERIFY(!d.useCount.contains(QStringLiteral("x")));
    QCOMPARE(d.hideExcluded, QSet<QString>{QStringLiteral("a")});
}

void TestDocumentOps::renameFile()
{
    Document d;
    d.fences = {fenceWith("F", {"a", "old", "b"})};
    d.layouts[QStringLiteral("S1")].icons.insert(QStringLiteral("old"), {QStringLiteral("DP-1"), 1, 1});
    d.layouts[QStringLiteral("S1")].icons.insert(QStringLiteral("new"), {QStringLiteral("DP-1"), 7, 7});
    d.layouts[QStringLiteral("S2")].icons.insert(QStringLiteral("new"), {QStringLiteral("DP-2"), 5, 5});
    d.useCount = {{QStringLiteral("old"), 2}, {QStringLiteral("new"), 5}};
    d.hideExcluded = {QStringLiteral("old")};

    // In S1 both names have cells, so the old cell (1, 1) must overwrite the existing new cell (7,
    // 7); S2 has no old cell and keeps its own.
    d.renameFile(QStringLiteral("old"), QStringLiteral("new"));
    QCOMPARE(filesOf(d, "F"), (QStringList{"a", "new", "b"}));
    QCOMPARE(d.layouts.value(QStringLiteral("S1")).icons.value(QStringLiteral("new")),
             (IconCell{QStringLiteral("DP-1"), 1, 1}));
    QVERIFY(!d.layouts.value(QStringLiteral("S1")).icons.contains(QStringLiteral("old")));
    // A layout without a cell for the old name is left alone.
    QCOMPARE(d.layouts.value(QStringLiteral("S2")).icons.value(QStringLiteral("new")),
             (IconCell{QStringLiteral("DP-2"), 5, 5}));
    // The count of "new" becomes 2, the value of "old", not 5 and not 7, so the old entry replaces
    // the new one rather than adding to it.
    QCOMPARE(d.useCount, (QHash<QString, int>{{QStringLiteral("new"), 2}}));
    QCOMPARE(d.hideExcluded, QSet<QString>{QStringLiteral("new")});

    // Not excluded before: not excluded after.
    d.renameFile(QStringLiteral("a"), QStringLiteral("c"));
    // Renaming a to c adds no exclusion, because a was not excluded before.
    QCOMPARE(d.hideExcluded, QSet<QString>{QStringLiteral("new")});
}

void TestDocumentOps::renameFileKeepsOneEntryPerName_data()
{
    QTest::addColumn<QStringList>("f");
    QTest::addColumn<QStringList>("g");
    QTest::addColumn<QStringList>("expectedF");
    QTest::addColumn<QStringList>("expectedG");
    // The old entry is renamed where it stands, and G's existing "new" is dropped, so the name
    // stays in a single fence.
    QTest::newRow("new name in another fence")
        << QStringList{"a", "old"} << QStringList{"new", "z"}
        << QStringList{"a", "new"} << QStringList{"z"};
    // [new, a, old] becomes [a, new]: the earlier duplicate goes and the renamed entry keeps old's
    // position.
    QTest::newRow("new name earlier in the same fence")
        << QStringList{"new", "a", "old"} << QStringList{}
        << QStringList{"a", "new"} << QStringList{};
    // With no entry named old, the fences are left alone, including G's existing "new".
    QTest::newRow("old name is loose")
        << QStringList{"a"} << QStringList{"new"}
        << QStringList{"a"} << QStringList{"new"};
    QTest::newRow("same name") << QStringList{"old"} << QStringList{}
                               << QStringList{"old"} << QStringList{};
}

void TestDocumentOps::renameFileKeepsOneEntryPerName()
{
    QFETCH(QStringList, f);
    QFETCH(QStringList, g);
    QFETCH(QStringList, expectedF);
    QFETCH(QStringList, expectedG);
    Document d;
    d.fences = {fenceWith("F", f), fenceWith("G", g)};
    // The "same name" row renames old to old, which must leave F unchanged; every other row
    // renames to "new".
    const QString newName = QTest::currentDataTag() == QByteArray("same name") ? QStringLiteral("old")
                                                                                 : QStringLiteral("new");
    d.renameFile(QStringLiteral("old"), newName);
    QCOMPARE(filesOf(d, "F"), expectedF);
    QCOMPARE(filesOf(d, "G"), expectedG);
    // Whatever the row, at most one File entry across all fences may carry the resulting name.
    QVERIFY(fileEntries(d, newName) <= 1);
}

void TestDocumentOps::addFenceGivesFreshIds()
{
    Document d;
    // addFence returns a pointer into d.fences.
    Fence* first = d.addFence(QStringLiteral("Uno"));
    // The id is copied before the second call, because appending to d.fences may reallocate it and
    // leave first dangling.
    const QString firstId = first->id;
    Fence* second = d.addFence(QStringLiteral("Dos"));
    QCOMPARE(d.fences.size(), 2);
    // The returned pointer is the element just appended.
    QCOMPARE(second, &d.fences.last());
    QCOMPARE(second->title, QStringLiteral("Dos"));
    QVERIFY(firstId != second->id);
    for (const QString& id : {firstId, second->id}) {
        // 36 characters, no braces, lower case and parseable as a UUID: the hyphenated 8-4-4-4-12
        // form of a fresh UUID.
        QCOMPARE(id.size(), 36);
        QVERIFY(!id.contains(QLatin1Char('{')));
        QCOMPARE(id, id.toLower());
        QVERIFY(!QUuid::fromString(id).isNull());
    }
    // Defaults of a new fence, and no geometry anywhere.
    Fence expected;
    expected.id = second->id;
    expected.title = QStringLiteral("Dos");
    // Apart from its id and title, the new fence equals a default-constructed one.
    QCOMPARE(*second, expected);
    // Adding a fence creates no layout and no geometry entry.
    QVERIFY(d.layouts.isEmpty());
}

void TestDocumentOps::hostsAreFencesWithoutHost()
{
    const Document d = tabGroup("A");
    // Hosts are the fences with an empty hostId, in list order; B and C are tabs of A, so they are
    // left out.
    QCOMPARE(d.hosts(), (QStringList{"A", "T"}));
}

void TestDocumentOps::removeHostHandsGroupToFirstTab()
{
    Document d = tabGroup("C");
    // The returned list holds A's file names only; its separator is not included.
    const QStringList items = d.removeFence(QStringLiteral("A"));
    QCOMPARE(items, (QStringList{"a1", "a2"}));
    QVERIFY(!d.fence(QStringLiteral("A")));
    const Fence* b = d.fence(QStringLiteral("B"));
    // B becomes the host: its hostId is cleared, it takes the remaining tab C, and it keeps C as
    // the active tab because C was showing.
    QVERIFY(b->hostId.isEmpty());
    QCOMPARE(b->tabs, QStringList{"C"});
    QCOMPARE(b->activeTab, QStringLiteral("C"));
    QCOMPARE(d.fence(QStringLiteral("C"))->hostId, QStringLiteral("B"));
    // The group keeps its place in every layout, the stale one replaced.
    for (const Layout& l : std::as_const(d.layouts)) {
        QVERIFY(!l.fences.contains(QStringLiteral("A")));
        // B takes A's rectangle in both layouts, and in S2 this replaces the stale (1, 1, 9, 9)
        // geometry.
        QCOMPARE(l.fences.value(QStringLiteral("B")),
                 (FenceGeometry{QStringLiteral("DP-1"), QRect(10, 20, 300, 200)}));
    }
    // Both rules for A are removed, leaving only T's rule.
    QCOMPARE(d.rules.size(), 1);
    QCOMPARE(d.rules.at(0).fence, QStringLiteral("T"));
    QCOMPARE(d.hosts(), (QStringList{"B", "T"}));
}

void TestDocumentOps::removeHostThatShowedItself()
{
    Document d = tabGroup("A");
    d.removeFence(QStringLiteral("A"));
    // When the removed host was the one showing, the new host B shows itself.
    QCOMPARE(d.fence(QStringLiteral("B"))->activeTab, QStringLiteral("B"));
}

void TestDocumentOps::removeTab()
{
    Document d = tabGroup("B");
    // Removing the tab B returns its file b1, drops it from A's tabs and moves the active tab back
    // to the host A.
    QCOMPARE(d.removeFence(QStringLiteral("B")), QStringList{"b1"});
    const Fence* a = d.fence(QStringLiteral("A"));
    QCOMPARE(a->tabs, QStringList{"C"});
    QCOMPARE(a->activeTab, QStringLiteral("A"));
    // B's stale geometry in S2 is removed, while S1 keeps exactly the A and T entries.
    QVERIFY(!d.layouts.value(QStringLiteral("S2")).fences.contains(QStringLiteral("B")));
    QCOMPARE(d.layouts.value(QStringLiteral("S1")).fences.size(), 2);
}

void TestDocumentOps::removeMissingFence()
{
    Document d = tabGroup("A");
    const Document before = d;
    // An unknown id returns an empty list and changes nothing.
    QVERIFY(d.removeFence(QStringLiteral("nobody")).isEmpty());
    QCOMPARE(d, before);
}

void TestDocumentOps::stackFence()
{
    // A host with its tab X stacked onto T: both become T's tabs.
    Document d;
    Fence f = fenceWith("F", {});
    f.tabs = QStringList{QStringLiteral("X")};
    f.activeTab = QStringLiteral("X");
    Fence x = fenceWith("X", {});
    x.hostId = QStringLiteral("F");
    Fence t = fenceWith("T", {});
    t.tabs = QStringList{QStringLiteral("U")};
    t.activeTab = QStringLiteral("T");
    Fence u = fenceWith("U", {});
    u.hostId = QStringLiteral("T");
    d.fences = {f, x, t, u};
    Layout& l = d.layouts[QStringLiteral("S")];
    l.fences.insert(QStringLiteral("F"), {QStringLiteral("DP-1"), QRect(0, 0, 10, 10)});
    l.fences.insert(QStringLiteral("T"), {QStringLiteral("DP-1"), QRect(50, 0, 10, 10)});

    // Stacking onto a tab stacks onto its host.
    QVERIFY(d.stackFence(QStringLiteral("F"), QStringLiteral("U")));
    const Fence* host = d.fence(QStringLiteral("T"));
    // T keeps its tab U, then F is appended followed by F's former tab X, and F becomes the active
    // tab.
    QCOMPARE(host->tabs, (QStringList{"U", "F", "X"}));
    QCOMPARE(host->activeTab, QStringLiteral("F"));
    QCOMPARE(d.fence(QStringLiteral("F"))->hostId, QStringLiteral("T"));
    QCOMPARE(d.fence(QStringLiteral("X"))->hostId, QStringLiteral("T"));
    // F gives up its own group, so its tabs and active tab are cleared.
    QVERIFY(d.fence(QStringLiteral("F"))->tabs.isEmpty());
    QVERIFY(d.fence(QStringLiteral("F"))->activeTab.isEmpty());
    // As a tab, F loses its geometry; T's geometry is kept.
    QVERIFY(!d.layouts.value(QStringLiteral("S")).fences.contains(QStringLiteral("F")));
    QVERIFY(d.layouts.value(QStringLiteral("S")).fences.contains(QStringLiteral("T")));
    QCOMPARE(d.hosts(), QStringList{"T"});
}

void TestDocumentOps::stackFenceRefusals_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("onto");
    // Each row must return false and leave the document equal to its copy: A cannot stack onto its
    // own tab B, T cannot stack onto itself, the tab B cannot be stacked, and unknown ids are
    // refused.
    QTest::newRow("onto its own tab") << "A" << "B";
    QTest::newRow("onto itself") << "T" << "T";
    QTest::newRow("a tab") << "B" << "T";
    QTest::newRow("missing fence") << "nobody" << "T";
    QTest::newRow("missing target") << "T" << "nobody";
}

void TestDocumentOps::stackFenceRefusals()
{
    QFETCH(QString, id);
    QFETCH(QString, onto);
    Document d = tabGroup("A");
    const Document before = d;
    QVERIFY(!d.stackFence(id, onto));
    QCOMPARE(d, before);
}

void TestDocumentOps::detachTab()
{
    Document d = tabGroup("C");
    // T has no host and A is itself a host, so neither can be detached.
    QVERIFY(!d.detachTab(QStringLiteral("T")));
    QVERIFY(!d.detachTab(QStringLiteral("A")));
    QVERIFY(d.detachTab(QStringLiteral("C")));
    QVERIFY(d.fence(QStringLiteral("C"))->hostId.isEmpty());
    QCOMPARE(d.fence(QStringLiteral("A"))->tabs, QStringList{"B"});
    // A keeps only B as a tab; C was active, so the active tab falls back to the host A.
    QCOMPARE(d.fence(QStringLiteral("A"))->activeTab, QStringLiteral("A"));
    // C now counts as a host and appears between A and T, following its position in the fences
    // list.
    QCOMPARE(d.hosts(), (QStringList{"A", "C", "T"}));

    // A tab whose host is gone still comes free.
    Document orphan;
    Fence lone = fenceWith("L", {});
    lone.hostId = QStringLiteral("gone");
    orphan.fences = {lone};
    // L's hostId names a fence that is not in the document; detaching still succeeds and clears
    // it.
    QVERIFY(orphan.detachTab(QStringLiteral("L")));
    QVERIFY(orphan.fences.at(0).hostId.isEmpty());
}

void TestDocumentOps::changesDoNotReachCopies()
{
    Document live = tabGroup("A");
    // Document is copied by value.
    const Document copy = live;
    live.fence(QStringLiteral("T"))->title = QStringLiteral("cambiado");
    live.assign(QStringLiteral("b1"), QStringLiteral("T"), 0);
    live.removeFence(QStringLiteral("A"));
    // A title change made through fence(), an assign and a removeFence on the live document must
    // all leave the copy equal to a fresh tabGroup("A").
    QCOMPARE(copy, tabGroup("A"));
}

void TestDocumentOps::importFromKeepsLocalFlags()
{
    Document live;
    live.settings.firstRunDone = true;
    live.settings.nativeIconsBackup = QJsonObject{{QStringLiteral("hidden"), true}};
    live.settings.language = QStringLiteral("de");
    live.fences = {fenceWith("OLD", {"x"})};

    Document other = tabGroup("A");
    other.settings.firstRunDone = false;
    other.settings.language = QStringLiteral("fr");
    other.settings.iconSize = 64;
    other.lastSignature = QStringLiteral("S1");
    other.useCount.insert(QStringLiteral("a1"), 9);
    other.hideExcluded = {QStringLiteral("a2")};
    other.rulesEnabled = false;

    live.importFrom(other);
    QVERIFY(live.settings.firstRunDone);
    QCOMPARE(live.settings.nativeIconsBackup, (QJsonObject{{QStringLiteral("hidden"), true}}));
    // Everything comes from other, including language "fr" and iconSize 64, except firstRunDone
    // and nativeIconsBackup, which keep their local values.
    Document expected = other;
    expected.settings.firstRunDone = true;
    expected.settings.nativeIconsBackup = live.settings.nativeIconsBackup;
    QCOMPARE(live, expected);
}

void TestDocumentOps::restoreLayoutKeepsSettingsAndClampsPages()
{
    Document live;
    live.settings.language = QStringLiteral("ja");
    live.settings.iconSize = 96;
    live.settings.pageCount = 3;
    live.useCount.insert(QStringLiteral("x"), 7);
    live.lastSignature = QStringLiteral("LIVE");

    Document snapshot = tabGroup("A");
    // With pageCount 3, page 5 is out of range and must be clamped.
    snapshot.fences[0].page = 5;   // beyond the live page count
    snapshot.fences[1].page = -1;  // every page
    snapshot.fences[3].page = 1;
    snapshot.hideExcluded = {QStringLiteral("a1")};
    snapshot.rulesEnabled = false;
    snapshot.lastSignature = QStringLiteral("OLD");

    // restoreLayout takes the fences, layouts, rules, hide exclusions and rulesEnabled flag from
    // the snapshot, and keeps the live settings, use counts and last signature.
    live.restoreLayout(snapshot);
    QCOMPARE(live.settings.language, QStringLiteral("ja"));
    QCOMPARE(live.settings.iconSize, 96);
    QCOMPARE(live.useCount.value(QStringLiteral("x")), 7);
    QCOMPARE(live.lastSignature, QStringLiteral("LIVE"));
    QCOMPARE(live.layouts, snapshot.layouts);
    QCOMPARE(live.rules, snapshot.rules);
    QCOMPARE(live.hideExcluded, snapshot.hideExcluded);
    QVERIFY(!live.rulesEnabled);
    QCOMPARE(live.fences.size(), 4);
    // Page 5 is clamped to pageCount - 1, which is 2 with three pages; -1 (every page) and 1 are
    // kept as they are.
    QCOMPARE(live.fences.at(0).page, 2);
    QCOMPARE(live.fences.at(1).page, -1);
    QCOMPARE(live.fences.at(3).page, 1);
}

void TestDocumentOps::applyTemplate_data()
{
    QTest::addColumn<int>("templ");
    QTest::addColumn<bool>("fencesLocked");
    QTest::addColumn<bool>("configLocked");
    // Locked locks both the fences and the configuration, Flexible locks only the fences, and Free
    // locks neither.
    QTest::newRow("locked") << int(Document::Locked) << true << true;
    QTest::newRow("flexible") << int(Document::Flexible) << true << false;
    QTest::newRow("free") << int(Document::Free) << false << false;
}

void TestDocumentOps::applyTemplate()
{
    QFETCH(int, templ);
    QFETCH(bool, fencesLocked);
    QFETCH(bool, configLocked);
    Document d = tabGroup("A");
    // fences[0] and configLocked start opposite to the expected result, so the test proves that
    // the template sets them rather than leaving them alone.
    d.fences[0].locked = !fencesLocked;
    d.settings.configLocked = !configLocked;
    Document expected = d;
    // The template must set every fence's locked flag and configLocked, and change no other field.
    d.applyTemplate(Document::Template(templ));
    for (Fence& f : expected.fences)
        f.locked = fencesLocked;
    expected.settings.configLocked = configLocked;
    QCOMPARE(d, expected);
}


QV_TEST_MAIN(TestDocumentOps, QCoreApplication)
#include "tst_documentops.moc"
