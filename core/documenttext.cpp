// The configuration document written straight to its JSON text: the same
// bytes as Qt's text of Document::toJson, without building that object
// first. Every object's members are written in the order Qt keeps its keys
// (ascending), the optional ones under the same conditions as toJson.
#include "core/documenttext.h"

#include "core/jsontext.h"
#include "core/keytables.h"
#include "core/rules.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace qv {

namespace {

// Written as the last member, "version", of both the full document and a snapshot.
constexpr int kVersion = 1;

// Each string is preceded by element(), which puts the comma, line break and indent before every
// element after the first. An empty list gives "[" followed by a line break, the enclosing depth's
// indent and "]".
void writeStrings(JsonText& out, const QStringList& list)
{
    out.beginArray();
    for (const QString& s : list) {
        out.element();
        out.value(s);
    }
    out.endArray();
}

// An unset colour writes neither key nor value. QColor::name() gives the "#rrggbb" form, so any
// alpha is not written.
template <size_t N>
void writeColor(JsonText& out, const char (&key)[N], const std::optional<QColor>& color)
{
    if (color) {
        out.key(key);
        out.value(color->name());
    }
}

// An unset value writes nothing. T must match one of JsonText::value's overloads.
template <size_t N, typename T>
void writeOptional(JsonText& out, const char (&key)[N], const std::optional<T>& value)
{
    if (value) {
        out.key(key);
        out.value(*value);
    }
}

// The members are written in ascending key order: "iconSize" before "intensity" because 'c' < 'n',
// and "tint" before "tintColor" because the shorter prefix sorts first. labels and tint go through
// their key tables by their int value. With nothing set, the result is an empty object.
void writeLook(JsonText& out, const Appearance& a)
{
    out.beginObject();
    writeColor(out, "background", a.background);
    writeOptional(out, "iconSize", a.iconSize);
    writeOptional(out, "intensity", a.intensity);
    if (a.labels) {
        out.key("labels");
        out.value(keyName(kLabelKeys, int(*a.labels)));
    }
    writeOptional(out, "neon", a.neon);
    writeOptional(out, "opacity", a.opacity);
    writeOptional(out, "outline", a.outline);
    writeOptional(out, "saturation", a.saturation);
    if (a.tint) {
        out.key("tint");
        out.value(keyName(kTintKeys, int(*a.tint)));
    }
    writeColor(out, "tintColor", a.tintColor);
    writeOptional(out, "tintStrength", a.tintStrength);
    writeColor(out, "titleBackground", a.titleBackground);
    writeOptional(out, "titleFont", a.titleFont);
    writeColor(out, "titleText", a.titleText);
    out.endObject();
}

// Every member is written unconditionally. The spec's enabled flag is not written itself, because
// writeFence writes this object only when that flag is set.
void writeWormhole(JsonText& out, const WormholeSpec& w)
{
    out.beginObject();
    out.key("byExtension");
    out.value(w.byExtension);
    out.key("categories");
    writeStrings(out, w.categories);
    out.key("excludes");
    writeStrings(out, w.excludes);
    out.key("extensions");
    writeStrings(out, w.extensions);
    out.key("includeHidden");
    out.value(w.includeHidden);
    out.key("includeMounts");
    out.value(w.includeMounts);
    out.key("limit");
    out.value(w.limit);
    out.key("roots");
    writeStrings(out, w.roots);
    out.endObject();
}

void writeFence(JsonText& out, const Fence& f)
{
    out.beginObject();
    // tabbed gates both "activeTab" and "tabs", so a fence without tabs writes neither, whatever
    // activeTab holds. portal likewise gates all three portal members together.
    const bool tabbed = !f.tabs.isEmpty();
    const bool portal = !f.portalPath.isEmpty();
    if (tabbed) {
        out.key("activeTab");
        out.value(f.activeTab);
    }
    out.key("entries");
    out.beginArray();
    for (const FenceEntry& e : f.entries) {
        out.element();
        out.beginObject();
        out.key("kind");
        // Any kind other than File is written as "separator".
        out.value(e.kind == FenceEntry::File ? "file" : "separator");
        out.key("name");
        out.value(e.name);
        out.endObject();
    }
    out.endArray();
    out.key("excludeFromHide");
    out.value(f.excludeFromHide);
    if (!f.hostId.isEmpty()) {
        out.key("hostId");
        out.value(f.hostId);
    }
    out.key("id");
    out.value(f.id);
    // invisibleUntilHover and listView are left out when false, whereas locked, rolledUp and
    // excludeFromHide are always written.
    if (f.invisibleUntilHover) {
        out.key("invisibleUntilHover");
        out.value(true);
    }
    if (f.listView) {
        out.key("listView");
        out.value(true);
    }
    out.key("locked");
    out.value(f.locked);
    if (!f.look.isEmpty()) {
        out.key("look");
        writeLook(out, f.look);
    }
    // Page 0 is left out; -1 and every other page are written.
    if (f.page != 0) {
        out.key("page");
        out.value(f.page);
    }
    if (portal) {
        out.key("portalNavigate");
        out.value(f.portalNavigate);
        out.key("portalPath");
        out.value(f.portalPath);
        out.key("portalSub");
        out.value(f.portalSub);
    }
    out.key("rolledUp");
    out.value(f.rolledUp);
    out.key("sort");
    out.value(keyName(kSortKeys, int(f.sort)));
    if (tabbed) {
        out.key("tabs");
        writeStrings(out, f.tabs);
    }
    out.key("title");
    out.value(f.title);
    if (f.titleMode) {
        out.key("titleMode");
        out.value(keyName(kTitleKeys, int(*f.titleMode)));
    }
    if (f.wormhole.enabled) {
        out.key("wormhole");
        writeWormhole(out, f.wormhole);
    }
    out.endObject();
}

// QHash iterates in no fixed order, so both maps go through sortedEntries to get the ascending key
// order. The rect's keys h, w, x, y are already in that order.
void writeLayout(JsonText& out, const Layout& layout)
{
    out.beginObject();
    out.key("fences");
    out.beginObject();
    // head only serves the sort. id and geometry point into layout's hash, so they stay valid only
    // while layout is unchanged.
    for (const auto& [head, id, geometry] : sortedEntries(layout.fences)) {
        out.key(*id);
        out.beginObject();
        out.key("rect");
        out.beginObject();
        out.key("h");
        out.value(geometry->rect.height());
        out.key("w");
        out.value(geometry->rect.width());
        out.key("x");
        out.value(geometry->rect.x());
        out.key("y");
        out.value(geometry->rect.y());
        out.endObject();
        out.key("screen");
        out.value(geometry->screen);
        out.endObject();
    }
    out.endObject();
    out.key("icons");
    out.beginObject();
    for (const auto& [head, name, cell] : sortedEntries(layout.icons)) {
        out.key(*name);
        out.beginObject();
        out.key("col");
        out.value(cell->col);
        out.key("row");
        out.value(cell->row);
        out.key("screen");
        out.value(cell->screen);
        out.endObject();
    }
    out.endObject();
    out.endObject();
}

void writeRule(JsonText& out, const Rule& r)
{
    out.beginObject();
    out.key("enabled");
    out.value(r.enabled);
    out.key("fence");
    out.value(r.fence);
    out.key("kind");
    out.value(ruleKindKey(r.kind));
    out.key("value");
    out.value(r.value);
    out.endObject();
}

// Every setting is always written. Keys compare by UTF-16 code unit: "autoSnapshots" comes before
// "autostart" because 'S' (0x53) < 's' (0x73), and "chameleon" before "chameleonMin" because it is
// a prefix.
void writeSettings(JsonText& out, const Settings& s)
{
    out.beginObject();
    out.key("autoHideMinutes");
    out.value(s.autoHideMinutes);
    out.key("autoHideShowOnReturn");
    out.value(s.autoHideShowOnReturn);
    out.key("autoSnapshots");
    out.value(s.autoSnapshots);
    out.key("autostart");
    out.value(s.autostart);
    out.key("blur");
    out.value(s.blur);
    out.key("chameleon");
    out.value(s.chameleon);
    out.key("chameleonMin");
    out.value(s.chameleonMin);
    out.key("configLocked");
    out.value(s.configLocked);
    out.key("darkenTitle");
    out.value(s.darkenTitle);
    out.key("edgeDelayMs");
    out.value(s.edgeDelayMs);
    out.key("firstRunDone");
    out.value(s.firstRunDone);
    out.key("gridSize");
    out.value(s.gridSize);
    out.key("hideNativeWhileRunning");
    out.value(s.hideNativeWhileRunning);
    out.key("iconSize");
    out.value(s.iconSize);
    out.key("language");
    out.value(s.language);
    out.key("loadAtStartPath");
    out.value(s.loadAtStartPath);
    out.key("look");
    writeLook(out, s.look);
    out.key("nativeIconsBackup");
    // nativeIconsBackup is written with Qt's own text of the object, with its lines indented to
    // this depth.
    out.value(s.nativeIconsBackup);
    out.key("pageCount");
    out.value(s.pageCount);
    out.key("pagesEnabled");
    out.value(s.pagesEnabled);
    out.key("peekHold");
    out.value(s.peekHold);
    out.key("peekShortcut");
    out.value(s.peekShortcut);
    out.key("quickHideEnabled");
    out.value(s.quickHideEnabled);
    out.key("quickHideOnlyFences");
    out.value(s.quickHideOnlyFences);
    out.key("rollOpen");
    // Enums are written by their int value's name in the matching key table.
    out.value(keyName(kRollKeys, int(s.rollOpen)));
    out.key("rollPauseMs");
    out.value(s.rollPauseMs);
    out.key("snapEnabled");
    out.value(s.snapEnabled);
    out.key("snapSpacing");
    out.value(s.snapSpacing);
    out.key("snapSpacingInIcons");
    out.value(s.snapSpacingInIcons);
    out.key("snapToGrid");
    out.value(s.snapToGrid);
    out.key("tabColorsInactive");
    out.value(s.tabColorsInactive);
    out.key("tabStyle");
    out.value(keyName(kTabKeys, int(s.tabStyle)));
    out.key("titleMode");
    out.value(keyName(kTitleKeys, int(s.titleMode)));
    out.endObject();
}

// The members of the layout form, from "fences" to "rulesEnabled".
void writeLayoutMembers(JsonText& out, const Document& d)
{
    // No braces are written here, so writeDocument and writeSnapshotText can each wrap these
    // members with their own. Every key they add afterwards sorts after "rulesEnabled".
    out.key("fences");
    out.beginArray();
    // Fences and rules are arrays, so they keep list order and are not sorted.
    for (const Fence& f : d.fences) {
        out.element();
        writeFence(out, f);
    }
    out.endArray();
    out.key("hideExcluded");
    out.beginArray();
    for (const QString& name : d.hideExcluded) {
        out.element();
        out.value(name);
    }
    out.endArray();
    out.key("lastSignature");
    out.value(d.lastSignature);
    out.key("layouts");
    out.beginObject();
    // Layouts are keyed by signature and sorted just like their inner maps.
    for (const auto& [head, signature, layout] : sortedEntries(d.layouts)) {
        out.key(*signature);
        writeLayout(out, *layout);
    }
    out.endObject();
    out.key("rules");
    out.beginArray();
    for (const Rule& r : d.rules) {
        out.element();
        writeRule(out, r);
    }
    out.endArray();
    out.key("rulesEnabled");
    out.value(d.rulesEnabled);
}

// The keys that follow the layout members ("settings", "useCount", "version") sort in that order
// after "rulesEnabled": 'r' < 's' < 'u' < 'v'.
void writeDocument(JsonText& out, const Document& d)
{
    out.beginObject();
    writeLayoutMembers(out, d);
    out.key("settings");
    writeSettings(out, d.settings);
    out.key("useCount");
    out.beginObject();
    // use counts are sorted by item name.
    for (const auto& [head, name, count] : sortedEntries(d.useCount)) {
        out.key(*name);
        out.value(*count);
    }
    out.endObject();
    out.key("version");
    out.value(kVersion);
    out.endObject();
}

// Pieces handed to a sink: large enough that the sink's calls cost
// nothing, small enough to stay in the cache.
constexpr qsizetype kChunk = 256 * 1024;

}  // namespace

// Uses the in-memory writer with no sink: its buffer at least doubles whenever a piece does not
// fit, and take() cuts it to exactly the bytes written.
QByteArray Document::toJsonText() const
{
    JsonText out;
    writeDocument(out, *this);
    return out.take();
}

// With a sink, makeRoom hands the kChunk-sized buffer over whenever it fills, and finish() passes
// on the rest. The call returns false if any call to the sink refused.
bool writeJsonText(const Document& doc, const std::function<bool(const char*, size_t)>& sink)
{
    JsonText out(sink, kChunk);
    writeDocument(out, doc);
    return out.finish();
}

// settings and useCount are not written, so a snapshot holds only "snapshot", the layout members
// and "version".
bool writeSnapshotText(const Document& doc, const QJsonObject& about,
                       const std::function<bool(const char*, size_t)>& sink)
{
    JsonText out(sink, kChunk);
    out.beginObject();
    out.key("snapshot");
    // `about` is written with Qt's own text of the object, with its lines indented one level to
    // sit inside the outer object.
    out.value(about);
    // The first key written in there calls separate(), which sees that "snapshot" has been written
    // and puts the comma before it.
    writeLayoutMembers(out, doc);
    out.key("version");
    out.value(kVersion);
    out.endObject();
    return out.finish();
}

}  // namespace qv
