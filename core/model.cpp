/*
 * Converts the enumerations to and from their JSON keys through the shared key tables, strips
 * control and line-break characters from titles and separator labels, and gives the document's
 * value types their merging and equality. Appearance holds optional fields, and over() lays the
 * set ones onto a base such as defaults(), so a look stores only what it changes. Colours compare
 * by validity and RGBA value alone. Document finds fences by id through a cache of positions. The
 * cache is rebuilt whenever the list's data pointer or size has changed since the last lookup, or
 * when a cached entry no longer matches.
 */
#include "core/model.h"

#include "core/keytables.h"

#include <algorithm>
#include <utility>

namespace qv {

namespace {

// Both empty are equal, and both set are equal when sameColor matches them; one set and one empty
// differ.
template <typename T>
bool sameOptColor(const std::optional<T>& a, const std::optional<T>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || sameColor(*a, *b);
}

// Only a set value replaces the result, so an empty field keeps the base's value.
template <typename T>
void overlay(std::optional<T>& result, const std::optional<T>& mine)
{
    if (mine)
        result = mine;
}

}  // namespace

// An unknown key reads as the table's first value, so "Name" (wrong case) gives SortMode 0,
// "manual". A value missing from the table writes as the table's first key.
QString sortModeKey(SortMode mode) { return keyOf(kSortKeys, int(mode)); }
SortMode sortModeFromKey(const QString& key) { return SortMode(valueOf(kSortKeys, key)); }
QString titleModeKey(TitleMode mode) { return keyOf(kTitleKeys, int(mode)); }
TitleMode titleModeFromKey(const QString& key) { return TitleMode(valueOf(kTitleKeys, key)); }
QString rollOpenKey(RollOpen mode) { return keyOf(kRollKeys, int(mode)); }
RollOpen rollOpenFromKey(const QString& key) { return RollOpen(valueOf(kRollKeys, key)); }
QString labelModeKey(LabelMode mode) { return keyOf(kLabelKeys, int(mode)); }
LabelMode labelModeFromKey(const QString& key) { return LabelMode(valueOf(kLabelKeys, key)); }
QString tintModeKey(TintMode mode) { return keyOf(kTintKeys, int(mode)); }
TintMode tintModeFromKey(const QString& key) { return TintMode(valueOf(kTintKeys, key)); }
QString tabStyleKey(TabStyle style) { return keyOf(kTabKeys, int(style)); }
TabStyle tabStyleFromKey(const QString& key) { return TabStyle(valueOf(kTabKeys, key)); }

QString defaultPeekShortcut()
{
    return QStringLiteral("Ctrl+Alt+Space");
}

// Takes both '/' and '\\' as separators and the end of the text as a last one. The result is true
// when some part is exactly "..", as in "a/../b" or "..\\x", but not for "a..b" or "...". An empty
// path gives false.
bool hasDotDotPart(const QString& path)
{
    // Read for every fence of a document: a scan, no split or pattern.
    qsizetype start = 0;
    // i runs one past the end so that the last part is checked as well.
    for (qsizetype i = 0; i <= path.size(); ++i) {
        if (i < path.size() && path.at(i) != QLatin1Char('/') && path.at(i) != QLatin1Char('\\'))
            continue;
        if (i - start == 2 && path.at(start) == QLatin1Char('.') && path.at(start + 1) == QLatin1Char('.'))
            return true;
        start = i + 1;
    }
    return false;
}

namespace {

// A line break or tab: a blank between the words it parts.
bool breaksLine(char16_t c)
{
    return c == 0x09 || (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// The C0 and C1 controls, DEL, the bidirectional embeddings, overrides and
// isolates, and the noncharacters (U+FDD0..U+FDEF and the last two code
// points of every plane), which are for a program's inner use, not texts.
bool dropped(char32_t c)
{
    // (c & 0xFFFE) == 0xFFFE matches the last two code points of every plane, as 0xFFFE, 0xFFFF,
    // 0x1FFFE and 0x1FFFF.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)
        || (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

// The code point at `i` and how many code units it takes; a lone
// surrogate stands for itself.
std::pair<char32_t, qsizetype> codePointAt(const QString& text, qsizetype i)
{
    const QChar c = text.at(i);
    // A high surrogate at the end, or before anything but a low surrogate, comes back alone with
    // length 1.
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text.at(i + 1)), 2};
    return {c.unicode(), 1};
}

}  // namespace

// Drops the dropped characters and turns each run of line breaks and tabs into at most one space
// between kept text. So "a\n\tb" gives "a b", "\na" gives "a", "a\n" gives "a", and "a \nb" gives
// "a b" with no doubled space.
QString plainTitle(const QString& text)
{
    const auto plain = [&text] {
        for (qsizetype i = 0; i < text.size();) {
            const auto [c, units] = codePointAt(text, i);
            if (dropped(c) || (c <= 0xFFFF && breaksLine(char16_t(c))))
                return false;
            i += units;
        }
        return true;
    };
    // A title that is already plain is returned as it is, without building a new string.
    if (plain())
        return text;
    QString out;
    out.reserve(text.size());
    bool blank = false;  // a line break or tab since the last character kept
    for (qsizetype i = 0; i < text.size();) {
        const auto [c, units] = codePointAt(text, i);
        const QStringView unit = QStringView(text).mid(i, units);
        i += units;
        if (c <= 0xFFFF && breaksLine(char16_t(c))) {
            blank = true;
            continue;
        }
        if (dropped(c))
            continue;
        // A space goes in only when something was kept before it, the output doesn't already end
        // in a space, and the next character isn't a space.
        if (blank && !out.isEmpty() && !out.endsWith(QLatin1Char(' ')) && c != U' ')
            out += QLatin1Char(' ');
        blank = false;
        out += unit;
    }
    return out;
}

// Two invalid colours are equal whatever else they hold. Valid ones are equal when their RGBA
// values match, so the colour spec plays no part.
bool sameColor(const QColor& a, const QColor& b)
{
    if (a.isValid() != b.isValid())
        return false;
    return !a.isValid() || a.rgba() == b.rgba();
}

// Every field but iconSize is set here, so a look laid over these defaults can leave only iconSize
// empty. titleFont is set to an empty string, not left unset.
Appearance Appearance::defaults()
{
    Appearance a;
    a.background = QColor(0, 0, 0);
    a.titleBackground = QColor(0, 0, 0);
    a.titleText = QColor(255, 255, 255);
    a.opacity = 33;
    a.intensity = 100;
    a.saturation = 100;
    a.outline = true;
    a.titleFont = QString();
    a.labels = LabelMode::Multi;
    a.tint = TintMode::Off;
    a.tintColor = QColor(0x4F, 0xC3, 0xF7);
    a.tintStrength = 60;
    a.neon = false;
    return a;
}

// Starts from the base and replaces each field this appearance sets. For example, a look with only
// opacity 50, laid over defaults(), gives the defaults with opacity 50.
Appearance Appearance::over(const Appearance& base) const
{
    Appearance r = base;
    overlay(r.background, background);
    overlay(r.titleBackground, titleBackground);
    overlay(r.titleText, titleText);
    overlay(r.opacity, opacity);
    overlay(r.intensity, intensity);
    overlay(r.saturation, saturation);
    overlay(r.outline, outline);
    overlay(r.titleFont, titleFont);
    overlay(r.iconSize, iconSize);
    overlay(r.labels, labels);
    overlay(r.tint, tint);
    overlay(r.tintColor, tintColor);
    overlay(r.tintStrength, tintStrength);
    overlay(r.neon, neon);
    return r;
}

// True when no field is set, that is, when over() would return the base unchanged.
bool Appearance::isEmpty() const
{
    return !background && !titleBackground && !titleText && !opacity && !intensity && !saturation
        && !outline && !titleFont && !iconSize && !labels && !tint && !tintColor && !tintStrength
        && !neon;
}

// Colour fields compare through sameOptColor, so colours of equal RGBA but different specs count
// as equal; the other fields use plain equality.
bool Appearance::operator==(const Appearance& o) const
{
    return sameOptColor(background, o.background)
        && sameOptColor(titleBackground, o.titleBackground)
        && sameOptColor(titleText, o.titleText) && opacity == o.opacity
        && intensity == o.intensity && saturation == o.saturation && outline == o.outline
        && titleFont == o.titleFont && iconSize == o.iconSize && labels == o.labels
        && tint == o.tint && sameOptColor(tintColor, o.tintColor)
        && tintStrength == o.tintStrength && neon == o.neon;
}

bool WormholeSpec::operator==(const WormholeSpec& o) const
{
    return enabled == o.enabled && byExtension == o.byExtension && categories == o.categories
        && extensions == o.extensions && roots == o.roots && excludes == o.excludes
        && includeHidden == o.includeHidden && includeMounts == o.includeMounts
        && limit == o.limit;
}

// Only File entries match, by exact case-sensitive name; the first match wins, and the result is
// -1 when none matches.
int Fence::indexOfFile(const QString& name) const
{
    for (int i = 0; i < entries.size(); ++i) {
        const FenceEntry& e = entries.at(i);
        if (e.kind == FenceEntry::File && e.name == name)
            return i;
    }
    return -1;
}

// A sub-path that is empty or has a ".." part is ignored, and the fence's own portalPath is used.
QString Fence::portalDir() const
{
    if (portalSub.isEmpty() || hasDotDotPart(portalSub))
        return portalPath;
    return portalPath + QLatin1Char('/') + portalSub;
}

void Fence::makeTextsPlain()
{
    // Separator labels are the only entry names cleaned; file names stay as they are.
    title = plainTitle(title);
    // Read first: the list is copied only when a label changes.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const FenceEntry& entry = std::as_const(entries).at(i);
        if (entry.kind != FenceEntry::Separator)
            continue;
        QString plain = plainTitle(entry.name);
        if (plain != entry.name)
            entries[i].name = std::move(plain);
    }
}

// look compares through Appearance::operator==, so its colours compare by RGBA value.
bool Fence::operator==(const Fence& o) const
{
    return id == o.id && title == o.title && entries == o.entries && sort == o.sort
        && locked == o.locked && rolledUp == o.rolledUp && excludeFromHide == o.excludeFromHide
        && titleMode == o.titleMode && look == o.look
        && invisibleUntilHover == o.invisibleUntilHover && listView == o.listView
        && page == o.page && portalPath == o.portalPath && portalNavigate == o.portalNavigate
        && portalSub == o.portalSub && hostId == o.hostId && tabs == o.tabs
        && activeTab == o.activeTab && wormhole == o.wormhole;
}

bool Settings::operator==(const Settings& o) const
{
    return language == o.language && iconSize == o.iconSize && snapEnabled == o.snapEnabled
        && snapSpacing == o.snapSpacing && snapSpacingInIcons == o.snapSpacingInIcons
        && snapToGrid == o.snapToGrid && gridSize == o.gridSize && titleMode == o.titleMode
        && rollOpen == o.rollOpen && rollPauseMs == o.rollPauseMs
        && quickHideEnabled == o.quickHideEnabled && quickHideOnlyFences == o.quickHideOnlyFences
        && autostart == o.autostart && look == o.look && darkenTitle == o.darkenTitle
        && blur == o.blur && tabStyle == o.tabStyle && tabColorsInactive == o.tabColorsInactive
        && chameleon == o.chameleon && chameleonMin == o.chameleonMin
        && autoHideMinutes == o.autoHideMinutes && autoHideShowOnReturn == o.autoHideShowOnReturn
        && pagesEnabled == o.pagesEnabled && pageCount == o.pageCount
        && edgeDelayMs == o.edgeDelayMs && peekHold == o.peekHold
        && peekShortcut == o.peekShortcut && autoSnapshots == o.autoSnapshots
        && configLocked == o.configLocked && loadAtStartPath == o.loadAtStartPath
        && firstRunDone == o.firstRunDone && nativeIconsBackup == o.nativeIconsBackup
        && hideNativeWhileRunning == o.hideNativeWhileRunning;
}

// m_fenceAt maps ids to indexes and is tied to the data pointer and size it was built from. A
// cached hit is still checked against the list, since a fence's id can change in place. An id
// missing from the cache costs a linear scan, and the cache is rebuilt only if the scan finds the
// id.
qsizetype Document::fenceIndex(const QString& id) const
{
    const auto valid = [this, &id](qsizetype at) { return at < fences.size() && fences.at(at).id == id; };
    auto it = m_fenceAt.cend();
    // A matching pointer and size don't prove that the ids are unchanged, which is why each hit is
    // checked through valid().
    if (m_fenceData == fences.constData() && m_fenceCount == fences.size()) {
        it = m_fenceAt.constFind(id);
        if (it != m_fenceAt.cend() && valid(*it))
            return *it;
        // An unknown id costs what it always did, unless a fence took it
        // in place meanwhile.
        if (it == m_fenceAt.cend()
            && std::none_of(fences.cbegin(), fences.cend(), [&id](const Fence& f) { return f.id == id; }))
            return -1;
    }
    // The list changed since (or the id is new): learn it again.
    m_fenceData = fences.constData();
    m_fenceCount = fences.size();
    m_fenceAt.clear();
    m_fenceAt.reserve(fences.size());
    // Backwards, so that the first of one id wins.
    for (qsizetype i = fences.size() - 1; i >= 0; --i)
        m_fenceAt.insert(fences.at(i).id, i);
    it = m_fenceAt.constFind(id);
    return it != m_fenceAt.cend() && valid(*it) ? *it : -1;
}

const Fence* Document::fence(const QString& id) const
{
    const qsizetype at = fenceIndex(id);
    return at < 0 ? nullptr : &fences.at(at);
}

Fence* Document::fence(const QString& id)
{
    // fences[at] can detach a shared list and change constData(), which makes the next lookup
    // rebuild the cache.
    const qsizetype at = fenceIndex(id);
    return at < 0 ? nullptr : &fences[at];
}

// The first fence in list order that holds a file entry of that name, or an empty string when none
// does.
QString Document::fenceOf(const QString& name) const
{
    for (const Fence& f : fences) {
        if (f.indexOfFile(name) >= 0)
            return f.id;
    }
    return QString();
}

// A fence with a hostId reports that host. An unknown id, or a fence with no host, gives back the
// id itself.
QString Document::hostOf(const QString& id) const
{
    const Fence* f = fence(id);
    if (f && !f->hostId.isEmpty())
        return f->hostId;
    return id;
}

// The fence lookup cache is left out, so two documents with equal content compare equal whatever
// their caches hold.
bool Document::operator==(const Document& o) const
{
    return fences == o.fences && layouts == o.layouts && lastSignature == o.lastSignature
        && useCount == o.useCount && hideExcluded == o.hideExcluded && rules == o.rules
        && rulesEnabled == o.rulesEnabled && settings == o.settings;
}

}  // namespace qv
