// The configuration document and its value types.
//
// Everything here is a plain value: copied member by member, compared by
// value, no identity and no virtual functions. The Qt containers are
// implicitly shared, so copying a whole document is cheap.
#pragma once

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace qv {

enum class SortMode : int { Manual = 0, Name, Type, Date, Size, Used };
enum class TitleMode : int { Always = 0, Hover, Hidden };
enum class RollOpen : int { Hover = 0, Click, Pause };
enum class LabelMode : int { Multi = 0, Single, Hidden };
enum class TintMode : int { Off = 0, Color, Auto };
enum class TabStyle : int { Classic = 0, Rounded, Segmented, Underline };

// Key conversions. An unknown key reads as the first value; a value outside
// the table writes as the first key.
QString sortModeKey(SortMode mode);
SortMode sortModeFromKey(const QString& key);
QString titleModeKey(TitleMode mode);
TitleMode titleModeFromKey(const QString& key);
QString rollOpenKey(RollOpen mode);
RollOpen rollOpenFromKey(const QString& key);
QString labelModeKey(LabelMode mode);
LabelMode labelModeFromKey(const QString& key);
QString tintModeKey(TintMode mode);
TintMode tintModeFromKey(const QString& key);
QString tabStyleKey(TabStyle style);
TabStyle tabStyleFromKey(const QString& key);

QString defaultPeekShortcut();

// True when splitting the path at slashes or backslashes gives a part "..":
// a path built from document values must not climb out of its folder.
bool hasDotDotPart(const QString& path);

// A title or name as one plain line: control characters and the
// bidirectional embedding, override and isolate marks are dropped (they
// draw as boxes, break the line or turn the text around), and line breaks
// and tabs between words become one blank. Other text, right-to-left
// letters included, is kept as it is.
QString plainTitle(const QString& text);

// Colours count as equal when their 8-bit RGBA values are, whatever colour
// model they were built in; both invalid also counts as equal.
bool sameColor(const QColor& a, const QColor& b);

// A look whose every member is optional; a fence's look is laid over the
// general look member by member.
struct Appearance {
    std::optional<QColor> background;
    std::optional<QColor> titleBackground;
    std::optional<QColor> titleText;
    std::optional<int> opacity;      // 0..100
    std::optional<int> intensity;    // 0..200
    std::optional<int> saturation;   // 0..200
    std::optional<bool> outline;
    std::optional<QString> titleFont;  // QFont::toString form; empty = widget font
    std::optional<int> iconSize;     // 16..256
    std::optional<LabelMode> labels;
    std::optional<TintMode> tint;
    std::optional<QColor> tintColor;
    std::optional<int> tintStrength; // 0..100
    std::optional<bool> neon;

    // The built-in general look: every member but iconSize engaged.
    static Appearance defaults();
    // This look's engaged members, the base's for the rest.
    Appearance over(const Appearance& base) const;
    bool isEmpty() const;  // no member engaged

    QJsonObject toJson() const;
    static Appearance fromJson(const QJsonObject& object);

    bool operator==(const Appearance& other) const;
    bool operator!=(const Appearance& other) const { return !(*this == other); }
};

struct FenceEntry {
    enum Kind { File = 0, Separator = 1 };
    int kind = File;
    QString name;  // a file's item name, or a separator's label

    bool operator==(const FenceEntry& o) const { return kind == o.kind && name == o.name; }
    bool operator!=(const FenceEntry& o) const { return !(*this == o); }
};

}  // namespace qv

// Lists of them move by memory, not member by member.
Q_DECLARE_TYPEINFO(qv::FenceEntry, Q_RELOCATABLE_TYPE);

namespace qv {

struct WormholeSpec {
    bool enabled = false;
    bool byExtension = false;
    QStringList categories;
    QStringList extensions;
    QStringList roots;     // relative to the home folder; empty = all of it
    QStringList excludes;
    bool includeHidden = false;
    bool includeMounts = false;
    int limit = 0;         // 0 = all

    bool operator==(const WormholeSpec& o) const;
    bool operator!=(const WormholeSpec& o) const { return !(*this == o); }
};

struct Fence {
    QString id;
    QString title;
    QList<FenceEntry> entries;
    SortMode sort = SortMode::Manual;
    bool locked = false;
    bool rolledUp = false;
    bool excludeFromHide = false;
    std::optional<TitleMode> titleMode;
    Appearance look;
    bool invisibleUntilHover = false;
    bool listView = false;
    int page = 0;  // -1 = every page
    QString portalPath;
    bool portalNavigate = true;
    QString portalSub;
    QString hostId;
    QStringList tabs;
    QString activeTab;
    WormholeSpec wormhole;

    // Index of the first file entry with that name, else -1.
    int indexOfFile(const QString& name) const;
    // The folder a portal shows: portalPath, plus portalSub when set and
    // free of ".." parts.
    QString portalDir() const;
    // The title and the separators' labels as plainTitle gives them; file
    // names are left alone.
    void makeTextsPlain();

    bool operator==(const Fence& o) const;
    bool operator!=(const Fence& o) const { return !(*this == o); }
};

struct FenceGeometry {
    QString screen;
    QRect rect;  // in the coordinates of that screen's surface

    bool operator==(const FenceGeometry& o) const { return screen == o.screen && rect == o.rect; }
    bool operator!=(const FenceGeometry& o) const { return !(*this == o); }
};

struct IconCell {
    QString screen;
    int col = 0;
    int row = 0;

    bool operator==(const IconCell& o) const
    {
        return screen == o.screen && col == o.col && row == o.row;
    }
    bool operator!=(const IconCell& o) const { return !(*this == o); }
};

struct Layout {
    QHash<QString, FenceGeometry> fences;  // by fence id
    QHash<QString, IconCell> icons;        // by item name

    bool operator==(const Layout& o) const { return fences == o.fences && icons == o.icons; }
    bool operator!=(const Layout& o) const { return !(*this == o); }
};

struct Settings {
    QString language;
    int iconSize = 48;
    bool snapEnabled = true;
    int snapSpacing = 10;
    bool snapSpacingInIcons = false;
    bool snapToGrid = false;
    int gridSize = 16;
    TitleMode titleMode = TitleMode::Always;
    RollOpen rollOpen = RollOpen::Hover;
    int rollPauseMs = 500;
    bool quickHideEnabled = true;
    bool quickHideOnlyFences = false;
    bool autostart = true;
    Appearance look = Appearance::defaults();
    bool darkenTitle = true;
    bool blur = true;
    TabStyle tabStyle = TabStyle::Classic;
    bool tabColorsInactive = false;
    bool chameleon = false;
    int chameleonMin = 35;
    int autoHideMinutes = 0;
    bool autoHideShowOnReturn = true;
    bool pagesEnabled = false;
    int pageCount = 2;
    int edgeDelayMs = 400;
    bool peekHold = false;
    QString peekShortcut = defaultPeekShortcut();
    bool autoSnapshots = true;
    bool configLocked = false;
    QString loadAtStartPath;
    bool firstRunDone = false;
    QJsonObject nativeIconsBackup;
    bool hideNativeWhileRunning = true;

    bool operator==(const Settings& o) const;
    bool operator!=(const Settings& o) const { return !(*this == o); }
};

// The facts of an item that rules and categories test.
struct ItemFacts {
    QString name;
    QString mimeName;
    bool isDir = false;
    bool program = false;
    bool executable = false;
    QDateTime modified;
    qint64 size = 0;
    QString target;  // a shortcut's target
};

// The sort input of one entry.
struct SortKey {
    QString name;
    QString label;
    QString type;
    QDateTime modified;
    qint64 size = 0;
    int useCount = 0;
    bool isDir = false;
};

}  // namespace qv

// A list of thousands of them grows by moving memory, not by copying
// each key (its texts and time) to the new place.
Q_DECLARE_TYPEINFO(qv::SortKey, Q_RELOCATABLE_TYPE);

namespace qv {

struct SnapshotInfo {
    QString path;
    QString name;
    QDateTime when;
    bool automatic = false;
};

struct Rule {
    enum Kind : int {
        Category = 0,
        Extension,
        Wildcard,
        ModifiedWithinDays,
        ModifiedOlderThanDays,
        SizeAboveKiB,
        SizeBelowKiB,
        TargetContains,
        Everything,
    };

    Kind kind = Everything;
    QString value;
    QString fence;  // target fence id
    bool enabled = true;

    bool matches(const ItemFacts& item, const QDateTime& now) const;

    QJsonObject toJson() const;
    static Rule fromJson(const QJsonObject& object);

    bool operator==(const Rule& o) const
    {
        return kind == o.kind && value == o.value && fence == o.fence && enabled == o.enabled;
    }
    bool operator!=(const Rule& o) const { return !(*this == o); }
};

struct Document {
    enum Template : int { Locked = 0, Flexible = 1, Free = 2 };

    QList<Fence> fences;
    QHash<QString, Layout> layouts;  // by screen signature
    QString lastSignature;
    QHash<QString, int> useCount;
    QSet<QString> hideExcluded;
    QList<Rule> rules;
    bool rulesEnabled = true;
    Settings settings;

    // First fence with that id, else null. Constant time for a known id:
    // views and placement ask for every fence, again and again.
    const Fence* fence(const QString& id) const;
    // The same, changeable; the fence list is made unshared first. The
    // pointer is valid until a fence is added or removed.
    Fence* fence(const QString& id);
    // Id of the first fence holding a file entry with that name, else empty.
    QString fenceOf(const QString& name) const;
    // The host of that fence's tab group; the id itself for a host, a
    // stand-alone fence or an unknown id.
    QString hostOf(const QString& id) const;

    // Ids, in list order, of the fences with a window of their own:
    // stand-alone fences and tab-group hosts.
    QStringList hosts() const;

    // Puts the item into the fence at the index (appended when the index
    // is out of range), taking it out of every other fence and every
    // layout's loose icons. Nothing changes when the fence is missing.
    void assign(const QString& name, const QString& fenceId, int index);
    // Takes the item out of its fence; its cells and counts stay.
    void unassign(const QString& name);
    // Drops every trace of an item that left the desktop folder.
    void forgetFile(const QString& name);
    // Carries entry, cells, count and exclusion over to the new name. The
    // renamed entry is then the only file entry of that name.
    void renameFile(const QString& oldName, const QString& newName);
    // Appends a fence with a fresh id and no geometry; the title as
    // plainTitle gives it.
    Fence* addFence(const QString& title);
    // Deletes the fence, its geometries and its rules; a host hands its group
    // to its first tab. Returns the item names it held.
    QStringList removeFence(const QString& id);
    // Makes the fence (with its own tabs) tabs of the target's group; false
    // when nothing changed.
    bool stackFence(const QString& id, const QString& ontoId);
    // Makes a tab stand alone again; false for a fence that is not a tab.
    bool detachTab(const QString& id);
    // Takes the whole of another document, but keeps this one's first-run
    // flag and native icon backup.
    void importFrom(const Document& other);
    // Takes the layout part of a snapshot; pages are clamped to this
    // document's page count.
    void restoreLayout(const Document& other);
    void applyTemplate(Template t);

    QJsonObject toJson() const;
    // toJson as indented JSON text: byte for byte what QJsonDocument writes
    // of it, written straight from the document in time linear in its size.
    QByteArray toJsonText() const;
    // toJson without "settings" and "useCount", for snapshots.
    QJsonObject layoutJson() const;
    // Reads, clamps and repairs. Only a newer version is refused: then
    // *error is filled and the default document returned.
    static Document fromJson(const QJsonObject& object, QString* error);
    // As fromJson, for a snapshot's layout form: it carries no page count,
    // so pages are kept in [-1, 63] and restoreLayout clamps them later.
    static Document fromLayoutJson(const QJsonObject& object, QString* error);

    bool operator==(const Document& o) const;
    bool operator!=(const Document& o) const { return !(*this == o); }

private:
    qsizetype fenceIndex(const QString& id) const;
    // Where each fence stood when last looked up, by id. `fences` stays the
    // one truth: every use checks the entry against it, and a stale or
    // missing one has the table made anew. Like the rest of the document,
    // read from one thread at a time.
    mutable QHash<QString, qsizetype> m_fenceAt;
    // The list the table was made for: another allocation or length (a
    // fence added, removed, or the list replaced) has it made anew.
    mutable const void* m_fenceData = nullptr;
    mutable qsizetype m_fenceCount = -1;
};

// Screen signatures: one "name:WxH" entry per screen, sorted, joined by "|".

// The signature itself when known, else the first known one with the same
// screen sizes, else empty.
QString matchSignature(const QString& signature, const QList<QString>& known);
// The layout on the same sizes under other screen names.
Layout remapLayout(const Layout& layout, const QString& from, const QString& to);
// The layout carried to another arrangement: screens paired by name, else by
// position, fence rectangles scaled to the new sizes.
Layout scaleLayout(const Layout& layout, const QString& oldSignature,
                   const QString& newSignature);

}  // namespace qv
