// The JSON form of the configuration document: the writer writes the
// document as it is; the reader takes any object, clamps and repairs.
#include "core/model.h"

#include "core/jsontext.h"
#include "core/keytables.h"
#include "core/rules.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QDir>
#include <QJsonArray>
#include <QJsonValue>

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

namespace qv {

namespace {

constexpr int kVersion = 1;
constexpr int kMaxPage = 63;
// Layout rectangles outside this range cannot be on any screen and would
// overflow the inclusive right and bottom edges.
constexpr int kMaxCoord = 1000000;

// A document of many fences is read into a list made room for at once;
// should the list still grow, its fences move without copying a member.
static_assert(std::is_nothrow_move_constructible_v<Fence>);

QString str(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key)).toString();
}

bool flag(const QJsonObject& o, const char* key, bool def)
{
    return o.value(QLatin1String(key)).toBool(def);
}

int number(const QJsonObject& o, const char* key, int def)
{
    return o.value(QLatin1String(key)).toInt(def);
}

int clamped(const QJsonObject& o, const char* key, int def, int lo, int hi)
{
    return std::clamp(number(o, key, def), lo, hi);
}

QJsonObject object(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key)).toObject();
}

QJsonArray array(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key)).toArray();
}

bool has(const QJsonObject& o, const char* key)
{
    return o.contains(QLatin1String(key));
}

// Each element as text, trimmed, appended when not empty.
QStringList textList(const QJsonArray& a)
{
    QStringList out;
    out.reserve(a.size());
    for (const QJsonValue& v : a) {
        const QString t = v.toString().trimmed();
        if (!t.isEmpty())
            out.append(t);
    }
    return out;
}

QJsonArray toArray(const QStringList& list)
{
    QJsonArray a;
    for (const QString& s : list)
        a.append(s);
    return a;
}

void setColor(std::optional<QColor>& member, const QJsonObject& o, const char* key)
{
    if (!has(o, key))
        return;
    const QColor c = QColor::fromString(str(o, key));
    if (c.isValid())
        member = c.toRgb();
}

void setClamped(std::optional<int>& member, const QJsonObject& o, const char* key, int lo, int hi)
{
    if (has(o, key))
        member = clamped(o, key, 0, lo, hi);
}

void putColor(QJsonObject& o, const char* key, const std::optional<QColor>& c)
{
    if (c)
        o.insert(QLatin1String(key), c->name());
}

template <typename T>
void put(QJsonObject& o, const char* key, const std::optional<T>& v)
{
    if (v)
        o.insert(QLatin1String(key), *v);
}

QJsonObject rectJson(const QRect& r)
{
    QJsonObject o;
    o.insert(QStringLiteral("h"), r.height());
    o.insert(QStringLiteral("w"), r.width());
    o.insert(QStringLiteral("x"), r.x());
    o.insert(QStringLiteral("y"), r.y());
    return o;
}

// The small objects a document holds by the thousand (entries, icon cells,
// fence geometries) as copies of a finished object of the same keys with
// the values put in: a copy takes its room at once, where an object built
// key by key grows at every key. This halves the time of a large save.
class SmallObjects {
public:
    QJsonObject entry(const FenceEntry& e) const
    {
        QJsonObject o = e.kind == FenceEntry::File ? m_file : m_separator;
        o.insert(QStringLiteral("name"), e.name);
        return o;
    }

    QJsonObject cell(const IconCell& cell)
    {
        QJsonObject o = onScreen(m_cells, cell.screen, [] {
            QJsonObject c;
            c.insert(QStringLiteral("col"), 0);
            c.insert(QStringLiteral("row"), 0);
            return c;
        });
        o.insert(QStringLiteral("col"), cell.col);
        o.insert(QStringLiteral("row"), cell.row);
        return o;
    }

    QJsonObject geometry(const FenceGeometry& geometry)
    {
        QJsonObject o = onScreen(m_geometries, geometry.screen, [this] {
            QJsonObject g;
            g.insert(QStringLiteral("rect"), m_rect);
            return g;
        });
        QJsonObject rect = m_rect;
        rect.insert(QStringLiteral("h"), geometry.rect.height());
        rect.insert(QStringLiteral("w"), geometry.rect.width());
        rect.insert(QStringLiteral("x"), geometry.rect.x());
        rect.insert(QStringLiteral("y"), geometry.rect.y());
        o.insert(QStringLiteral("rect"), rect);
        return o;
    }

private:
    // The finished object for that screen: what `make` gives, with the
    // screen's name.
    template <typename Make>
    static const QJsonObject& onScreen(QHash<QString, QJsonObject>& made, const QString& screen, Make make)
    {
        auto it = made.constFind(screen);
        if (it == made.cend()) {
            QJsonObject o = make();
            o.insert(QStringLiteral("screen"), screen);
            it = made.insert(screen, o);
        }
        return *it;
    }

    static QJsonObject entryOf(const QString& kind)
    {
        QJsonObject o;
        o.insert(QStringLiteral("kind"), kind);
        o.insert(QStringLiteral("name"), QString());
        return o;
    }

    const QJsonObject m_file = entryOf(QStringLiteral("file"));
    const QJsonObject m_separator = entryOf(QStringLiteral("separator"));
    const QJsonObject m_rect = rectJson(QRect());
    QHash<QString, QJsonObject> m_cells;       // by screen
    QHash<QString, QJsonObject> m_geometries;  // by screen
};

QJsonObject wormholeJson(const WormholeSpec& w)
{
    QJsonObject o;
    o.insert(QStringLiteral("byExtension"), w.byExtension);
    o.insert(QStringLiteral("categories"), toArray(w.categories));
    o.insert(QStringLiteral("extensions"), toArray(w.extensions));
    o.insert(QStringLiteral("roots"), toArray(w.roots));
    o.insert(QStringLiteral("excludes"), toArray(w.excludes));
    o.insert(QStringLiteral("includeHidden"), w.includeHidden);
    o.insert(QStringLiteral("includeMounts"), w.includeMounts);
    o.insert(QStringLiteral("limit"), w.limit);
    return o;
}

QJsonObject fenceJson(const Fence& f, const SmallObjects& small)
{
    QJsonObject o;
    o.insert(QStringLiteral("id"), f.id);
    o.insert(QStringLiteral("title"), f.title);
    QJsonArray entries;
    for (const FenceEntry& e : f.entries)
        entries.append(small.entry(e));
    o.insert(QStringLiteral("entries"), entries);
    o.insert(QStringLiteral("sort"), keyOf(kSortKeys, int(f.sort)));
    o.insert(QStringLiteral("locked"), f.locked);
    o.insert(QStringLiteral("rolledUp"), f.rolledUp);
    o.insert(QStringLiteral("excludeFromHide"), f.excludeFromHide);
    if (f.titleMode)
        o.insert(QStringLiteral("titleMode"), keyOf(kTitleKeys, int(*f.titleMode)));
    if (!f.look.isEmpty())
        o.insert(QStringLiteral("look"), f.look.toJson());
    if (f.invisibleUntilHover)
        o.insert(QStringLiteral("invisibleUntilHover"), true);
    if (f.listView)
        o.insert(QStringLiteral("listView"), true);
    if (f.page != 0)
        o.insert(QStringLiteral("page"), f.page);
    if (!f.portalPath.isEmpty()) {
        o.insert(QStringLiteral("portalPath"), f.portalPath);
        o.insert(QStringLiteral("portalNavigate"), f.portalNavigate);
        o.insert(QStringLiteral("portalSub"), f.portalSub);
    }
    if (!f.hostId.isEmpty())
        o.insert(QStringLiteral("hostId"), f.hostId);
    if (f.wormhole.enabled)
        o.insert(QStringLiteral("wormhole"), wormholeJson(f.wormhole));
    if (!f.tabs.isEmpty()) {
        o.insert(QStringLiteral("tabs"), toArray(f.tabs));
        o.insert(QStringLiteral("activeTab"), f.activeTab);
    }
    return o;
}

// Hashes are written in the order QJsonObject keeps its keys (sortedEntries).
// Inserting in that order appends; inserting in hash order would shift the
// sorted keys on every insert and make saving quadratic in the number of
// entries.
QJsonObject layoutJsonOf(const Layout& layout, SmallObjects& small)
{
    QJsonObject fences;
    for (const auto& [head, id, geometry] : sortedEntries(layout.fences))
        fences.insert(*id, small.geometry(*geometry));
    QJsonObject icons;
    for (const auto& [head, name, cell] : sortedEntries(layout.icons))
        icons.insert(*name, small.cell(*cell));
    QJsonObject o;
    o.insert(QStringLiteral("fences"), fences);
    o.insert(QStringLiteral("icons"), icons);
    return o;
}

QJsonObject settingsJson(const Settings& s)
{
    QJsonObject o;
    o.insert(QStringLiteral("language"), s.language);
    o.insert(QStringLiteral("iconSize"), s.iconSize);
    o.insert(QStringLiteral("snapEnabled"), s.snapEnabled);
    o.insert(QStringLiteral("snapSpacing"), s.snapSpacing);
    o.insert(QStringLiteral("snapSpacingInIcons"), s.snapSpacingInIcons);
    o.insert(QStringLiteral("snapToGrid"), s.snapToGrid);
    o.insert(QStringLiteral("gridSize"), s.gridSize);
    o.insert(QStringLiteral("titleMode"), keyOf(kTitleKeys, int(s.titleMode)));
    o.insert(QStringLiteral("rollOpen"), keyOf(kRollKeys, int(s.rollOpen)));
    o.insert(QStringLiteral("rollPauseMs"), s.rollPauseMs);
    o.insert(QStringLiteral("quickHideEnabled"), s.quickHideEnabled);
    o.insert(QStringLiteral("quickHideOnlyFences"), s.quickHideOnlyFences);
    o.insert(QStringLiteral("autostart"), s.autostart);
    o.insert(QStringLiteral("look"), s.look.toJson());
    o.insert(QStringLiteral("darkenTitle"), s.darkenTitle);
    o.insert(QStringLiteral("blur"), s.blur);
    o.insert(QStringLiteral("tabStyle"), keyOf(kTabKeys, int(s.tabStyle)));
    o.insert(QStringLiteral("tabColorsInactive"), s.tabColorsInactive);
    o.insert(QStringLiteral("chameleon"), s.chameleon);
    o.insert(QStringLiteral("chameleonMin"), s.chameleonMin);
    o.insert(QStringLiteral("autoHideMinutes"), s.autoHideMinutes);
    o.insert(QStringLiteral("autoHideShowOnReturn"), s.autoHideShowOnReturn);
    o.insert(QStringLiteral("pagesEnabled"), s.pagesEnabled);
    o.insert(QStringLiteral("pageCount"), s.pageCount);
    o.insert(QStringLiteral("edgeDelayMs"), s.edgeDelayMs);
    o.insert(QStringLiteral("peekHold"), s.peekHold);
    o.insert(QStringLiteral("peekShortcut"), s.peekShortcut);
    o.insert(QStringLiteral("autoSnapshots"), s.autoSnapshots);
    o.insert(QStringLiteral("configLocked"), s.configLocked);
    o.insert(QStringLiteral("loadAtStartPath"), s.loadAtStartPath);
    o.insert(QStringLiteral("firstRunDone"), s.firstRunDone);
    o.insert(QStringLiteral("nativeIconsBackup"), s.nativeIconsBackup);
    o.insert(QStringLiteral("hideNativeWhileRunning"), s.hideNativeWhileRunning);
    return o;
}

Settings readSettings(const QJsonObject& o)
{
    const Settings d;
    Settings s;
    s.language = str(o, "language");
    s.iconSize = clamped(o, "iconSize", d.iconSize, 16, 256);
    s.snapEnabled = flag(o, "snapEnabled", d.snapEnabled);
    s.snapSpacing = clamped(o, "snapSpacing", d.snapSpacing, 0, 200);
    s.snapSpacingInIcons = flag(o, "snapSpacingInIcons", d.snapSpacingInIcons);
    s.snapToGrid = flag(o, "snapToGrid", d.snapToGrid);
    s.gridSize = clamped(o, "gridSize", d.gridSize, 4, 200);
    if (has(o, "titleMode"))
        s.titleMode = TitleMode(valueOf(kTitleKeys, str(o, "titleMode")));
    if (has(o, "rollOpen"))
        s.rollOpen = RollOpen(valueOf(kRollKeys, str(o, "rollOpen")));
    s.rollPauseMs = clamped(o, "rollPauseMs", d.rollPauseMs, 100, 5000);
    s.quickHideEnabled = flag(o, "quickHideEnabled", d.quickHideEnabled);
    s.quickHideOnlyFences = flag(o, "quickHideOnlyFences", d.quickHideOnlyFences);
    s.autostart = flag(o, "autostart", d.autostart);
    s.firstRunDone = flag(o, "firstRunDone", d.firstRunDone);
    s.nativeIconsBackup = object(o, "nativeIconsBackup");
    s.hideNativeWhileRunning = flag(o, "hideNativeWhileRunning", d.hideNativeWhileRunning);
    s.look = Appearance::fromJson(object(o, "look")).over(Appearance::defaults());
    s.darkenTitle = flag(o, "darkenTitle", d.darkenTitle);
    s.blur = flag(o, "blur", d.blur);
    if (has(o, "tabStyle"))
        s.tabStyle = TabStyle(valueOf(kTabKeys, str(o, "tabStyle")));
    s.tabColorsInactive = flag(o, "tabColorsInactive", d.tabColorsInactive);
    s.chameleon = flag(o, "chameleon", d.chameleon);
    s.chameleonMin = clamped(o, "chameleonMin", d.chameleonMin, 0, 100);
    s.autoHideMinutes = clamped(o, "autoHideMinutes", d.autoHideMinutes, 0, 240);
    s.autoHideShowOnReturn = flag(o, "autoHideShowOnReturn", d.autoHideShowOnReturn);
    s.pagesEnabled = flag(o, "pagesEnabled", d.pagesEnabled);
    s.pageCount = clamped(o, "pageCount", d.pageCount, 1, 64);
    s.edgeDelayMs = clamped(o, "edgeDelayMs", d.edgeDelayMs, 100, 3000);
    s.peekHold = flag(o, "peekHold", d.peekHold);
    if (has(o, "peekShortcut"))
        s.peekShortcut = str(o, "peekShortcut");
    s.autoSnapshots = flag(o, "autoSnapshots", d.autoSnapshots);
    s.configLocked = flag(o, "configLocked", d.configLocked);
    s.loadAtStartPath = str(o, "loadAtStartPath");
    return s;
}

WormholeSpec readWormhole(const QJsonObject& o)
{
    WormholeSpec w;
    w.enabled = true;
    w.byExtension = flag(o, "byExtension", false);
    w.categories = textList(array(o, "categories"));
    w.extensions = textList(array(o, "extensions"));
    w.excludes = textList(array(o, "excludes"));
    const QStringList roots = textList(array(o, "roots"));
    for (const QString& root : roots) {
        // Roots stay inside the home folder: no absolute path, no ".." at
        // either separator.
        if (QDir::isRelativePath(root) && !hasDotDotPart(root))
            w.roots.append(root);
    }
    w.includeHidden = flag(o, "includeHidden", false);
    w.includeMounts = flag(o, "includeMounts", false);
    w.limit = std::max(0, number(o, "limit", 0));
    return w;
}

// Reads one element of "fences"; the file names already taken by earlier
// fences are in (and added to) `taken`.
Fence readFence(const QJsonObject& o, const QString& id, QSet<QString>& taken)
{
    Fence f;
    f.id = id;
    f.title = plainTitle(str(o, "title"));
    // The entries through the CBOR form Qt keeps JSON in: an entry's kind is
    // compared where it lies, not copied out as a text first. A document
    // holds thousands of entries, and each text made is an allocation.
    static const QCborValue separator(QLatin1String("separator"));
    const QCborArray entries = QCborArray::fromJsonArray(array(o, "entries"));
    f.entries.reserve(entries.size());
    for (const QCborValue& v : entries) {
        const QCborMap e = v.toMap();
        FenceEntry entry;
        entry.kind = e.value(QLatin1String("kind")) == separator ? FenceEntry::Separator : FenceEntry::File;
        entry.name = e.value(QLatin1String("name")).toString();
        if (entry.kind == FenceEntry::Separator) {
            entry.name = plainTitle(entry.name);
        } else {
            if (entry.name.isEmpty())
                continue;
            // One look-up: the name is new when the set grew.
            const qsizetype before = taken.size();
            taken.insert(entry.name);
            if (taken.size() == before)
                continue;
        }
        f.entries.append(std::move(entry));
    }
    f.sort = SortMode(valueOf(kSortKeys, str(o, "sort")));
    f.locked = flag(o, "locked", false);
    f.rolledUp = flag(o, "rolledUp", false);
    f.excludeFromHide = flag(o, "excludeFromHide", false);
    if (has(o, "titleMode"))
        f.titleMode = TitleMode(valueOf(kTitleKeys, str(o, "titleMode")));
    f.look = Appearance::fromJson(object(o, "look"));
    f.invisibleUntilHover = flag(o, "invisibleUntilHover", false);
    f.listView = flag(o, "listView", false);
    const int page = number(o, "page", 0);
    f.page = page < 0 ? -1 : std::min(page, kMaxPage);
    f.portalPath = str(o, "portalPath");
    f.portalNavigate = flag(o, "portalNavigate", true);
    f.portalSub = str(o, "portalSub");
    if (hasDotDotPart(f.portalSub))
        f.portalSub.clear();
    f.hostId = str(o, "hostId");
    const QJsonArray tabs = array(o, "tabs");
    f.tabs.reserve(tabs.size());
    for (const QJsonValue& v : tabs)
        f.tabs.append(v.toString());
    f.activeTab = str(o, "activeTab");
    if (has(o, "wormhole") && f.portalPath.isEmpty())
        f.wormhole = readWormhole(object(o, "wormhole"));
    return f;
}

void fixActiveTab(Fence& f)
{
    if (f.tabs.isEmpty())
        f.activeTab.clear();
    else if (f.activeTab != f.id && !f.tabs.contains(f.activeTab))
        f.activeTab = f.id;
}

// Makes every tab group one host with its tabs: each tab is listed once by
// the host it names, and no fence is both a tab and a host. `index` gives
// each fence's position by id. Linear in the number of fences and listed
// tabs.
void repairTabGroups(QList<Fence>& fences, const QHash<QString, int>& index)
{
    // A kept tab names its host, so "listed by the host it names" is
    // "listed by some host".
    QSet<QString> listed;
    listed.reserve(fences.size());
    for (Fence& f : fences) {
        if (f.tabs.isEmpty()) {
            f.activeTab.clear();
            continue;
        }
        QStringList kept;
        kept.reserve(f.tabs.size());
        for (const QString& tab : std::as_const(f.tabs)) {
            const auto it = index.constFind(tab);
            if (it == index.cend() || tab == f.id || listed.contains(tab))
                continue;
            if (fences.at(*it).hostId != f.id)
                continue;
            kept.append(tab);
            listed.insert(tab);
        }
        f.tabs = kept;
        fixActiveTab(f);
    }

    QSet<QString> isTab;
    isTab.reserve(fences.size());
    for (Fence& f : fences) {
        if (f.hostId.isEmpty())
            continue;
        if (!index.contains(f.hostId) || !listed.contains(f.id))
            f.hostId.clear();
        else
            isTab.insert(f.id);
    }

    // A tab that also hosts (a nested group, or a cycle of hosts) gives up
    // its own tabs, which stand alone again.
    for (Fence& f : fences) {
        if (!isTab.contains(f.id) || f.tabs.isEmpty())
            continue;
        for (const QString& tab : std::as_const(f.tabs)) {
            Fence& t = fences[index.value(tab)];
            if (t.hostId == f.id)
                t.hostId.clear();
        }
        f.tabs.clear();
        fixActiveTab(f);
    }
}

QRect readRect(const QJsonObject& o)
{
    const int x = clamped(o, "x", 0, -kMaxCoord, kMaxCoord);
    const int y = clamped(o, "y", 0, -kMaxCoord, kMaxCoord);
    const int w = std::min(number(o, "w", 0), kMaxCoord);
    const int h = std::min(number(o, "h", 0), kMaxCoord);
    return QRect(x, y, w, h);
}

// `screens` holds the screen names met so far: the same few names stand in
// every cell and geometry, and equal ones share one string.
Layout readLayout(const QJsonObject& o, QSet<QString>& screens)
{
    Layout layout;
    const QJsonObject fences = object(o, "fences");
    layout.fences.reserve(fences.size());
    for (auto it = fences.constBegin(); it != fences.constEnd(); ++it) {
        const QJsonObject g = it.value().toObject();
        FenceGeometry geometry;
        geometry.screen = *screens.insert(str(g, "screen"));
        geometry.rect = readRect(object(g, "rect"));
        // An empty rectangle would keep the fence invisible; without a
        // geometry it gets a free spot instead.
        if (geometry.rect.width() <= 0 || geometry.rect.height() <= 0)
            continue;
        layout.fences.insert(it.key(), geometry);
    }
    const QJsonObject icons = object(o, "icons");
    layout.icons.reserve(icons.size());
    for (auto it = icons.constBegin(); it != icons.constEnd(); ++it) {
        const QJsonObject c = it.value().toObject();
        IconCell cell;
        cell.screen = *screens.insert(str(c, "screen"));
        cell.col = number(c, "col", 0);
        cell.row = number(c, "row", 0);
        layout.icons.insert(it.key(), cell);
    }
    return layout;
}

}  // namespace

QJsonObject Appearance::toJson() const
{
    QJsonObject o;
    putColor(o, "background", background);
    putColor(o, "titleBackground", titleBackground);
    putColor(o, "titleText", titleText);
    putColor(o, "tintColor", tintColor);
    put(o, "opacity", opacity);
    put(o, "intensity", intensity);
    put(o, "saturation", saturation);
    put(o, "iconSize", iconSize);
    put(o, "tintStrength", tintStrength);
    put(o, "outline", outline);
    put(o, "neon", neon);
    put(o, "titleFont", titleFont);
    if (labels)
        o.insert(QStringLiteral("labels"), keyOf(kLabelKeys, int(*labels)));
    if (tint)
        o.insert(QStringLiteral("tint"), keyOf(kTintKeys, int(*tint)));
    return o;
}

Appearance Appearance::fromJson(const QJsonObject& o)
{
    Appearance a;
    setColor(a.background, o, "background");
    setColor(a.titleBackground, o, "titleBackground");
    setColor(a.titleText, o, "titleText");
    setColor(a.tintColor, o, "tintColor");
    setClamped(a.opacity, o, "opacity", 0, 100);
    setClamped(a.intensity, o, "intensity", 0, 200);
    setClamped(a.saturation, o, "saturation", 0, 200);
    setClamped(a.iconSize, o, "iconSize", 16, 256);
    setClamped(a.tintStrength, o, "tintStrength", 0, 100);
    if (has(o, "outline"))
        a.outline = flag(o, "outline", false);
    if (has(o, "neon"))
        a.neon = flag(o, "neon", false);
    if (has(o, "titleFont"))
        a.titleFont = str(o, "titleFont");
    if (has(o, "labels"))
        a.labels = LabelMode(valueOf(kLabelKeys, str(o, "labels")));
    if (has(o, "tint"))
        a.tint = TintMode(valueOf(kTintKeys, str(o, "tint")));
    return a;
}

QJsonObject Document::toJson() const
{
    SmallObjects small;
    QJsonObject o;
    o.insert(QStringLiteral("version"), kVersion);
    QJsonArray fenceArray;
    for (const Fence& f : fences)
        fenceArray.append(fenceJson(f, small));
    o.insert(QStringLiteral("fences"), fenceArray);
    QJsonObject layoutObject;
    for (const auto& [head, signature, layout] : sortedEntries(layouts))
        layoutObject.insert(*signature, layoutJsonOf(*layout, small));
    o.insert(QStringLiteral("layouts"), layoutObject);
    o.insert(QStringLiteral("lastSignature"), lastSignature);
    QJsonObject counts;
    for (const auto& [head, name, count] : sortedEntries(useCount))
        counts.insert(*name, *count);
    o.insert(QStringLiteral("useCount"), counts);
    QJsonArray excluded;
    for (const QString& name : hideExcluded)
        excluded.append(name);
    o.insert(QStringLiteral("hideExcluded"), excluded);
    QJsonArray ruleArray;
    for (const Rule& r : rules)
        ruleArray.append(r.toJson());
    o.insert(QStringLiteral("rules"), ruleArray);
    o.insert(QStringLiteral("rulesEnabled"), rulesEnabled);
    o.insert(QStringLiteral("settings"), settingsJson(settings));
    return o;
}

QJsonObject Document::layoutJson() const
{
    QJsonObject o = toJson();
    o.remove(QStringLiteral("settings"));
    o.remove(QStringLiteral("useCount"));
    return o;
}

namespace {

// clampToPageCount: the configuration and export files carry the page count
// their pages belong to; a snapshot does not, and its pages keep [-1, 63].
Document readDocument(const QJsonObject& o, QString* error, bool clampToPageCount)
{
    const int version = number(o, "version", 0);
    if (version > kVersion) {
        if (error)
            *error = QStringLiteral("version %1 > %2").arg(version).arg(kVersion);
        return Document();
    }

    // Room for every fence at once: a growing list would move each one
    // again at every step.
    const QJsonArray fences = array(o, "fences");
    Document doc;
    doc.fences.reserve(fences.size());
    QHash<QString, int> index;  // position by id
    index.reserve(fences.size());
    // Every file name is remembered: room for all of them, so that the set
    // is not rebuilt as it grows.
    qsizetype entryCount = 0;
    for (const QJsonValue& v : fences)
        entryCount += array(v.toObject(), "entries").size();
    QSet<QString> taken;
    taken.reserve(entryCount);
    for (const QJsonValue& v : fences) {
        const QJsonObject fo = v.toObject();
        const QString id = str(fo, "id");
        if (id.isEmpty() || index.contains(id))
            continue;
        index.insert(id, int(doc.fences.size()));
        doc.fences.append(readFence(fo, id, taken));
    }
    repairTabGroups(doc.fences, index);

    const QJsonObject layouts = object(o, "layouts");
    doc.layouts.reserve(layouts.size());
    QSet<QString> screens;
    for (auto it = layouts.constBegin(); it != layouts.constEnd(); ++it)
        doc.layouts.insert(it.key(), readLayout(it.value().toObject(), screens));

    doc.lastSignature = str(o, "lastSignature");
    const QJsonObject counts = object(o, "useCount");
    doc.useCount.reserve(counts.size());
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        doc.useCount.insert(it.key(), it.value().toInt(0));
    const QJsonArray excluded = array(o, "hideExcluded");
    doc.hideExcluded.reserve(excluded.size());
    for (const QJsonValue& v : excluded)
        doc.hideExcluded.insert(v.toString());
    const QJsonArray rules = array(o, "rules");
    doc.rules.reserve(rules.size());
    for (const QJsonValue& v : rules) {
        const Rule rule = Rule::fromJson(v.toObject());
        if (index.contains(rule.fence))
            doc.rules.append(rule);
    }
    doc.rulesEnabled = flag(o, "rulesEnabled", true);
    doc.settings = readSettings(object(o, "settings"));

    if (clampToPageCount) {
        const int lastPage = doc.settings.pageCount - 1;
        for (Fence& f : doc.fences)
            f.page = std::min(f.page, lastPage);
    }
    return doc;
}

}  // namespace

Document Document::fromJson(const QJsonObject& o, QString* error)
{
    return readDocument(o, error, true);
}

Document Document::fromLayoutJson(const QJsonObject& o, QString* error)
{
    return readDocument(o, error, false);
}

}  // namespace qv
