// The fence body: layout of the shown entries, scrolling and painting.
#include "views/fencewidget.h"

#include "app/controller.h"
#include "core/listshift.h"
#include "desktop/desktopfolder.h"
#include "wormhole/wormholeservice.h"

#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QPaintEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace qv {

namespace {

constexpr int kMargin = 6;
constexpr int kSeparatorHeight = 24;
constexpr int kNotch = 120;  // angle delta of one wheel notch

}  // namespace

FenceBody::FenceBody(Controller* controller, FenceWidget* owner)
    : ItemView(controller, owner), widget(owner), shownId(owner->fenceId())
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Its fence widget lays it out again on itemsChanged.
    connect(controller, &Controller::itemsChanged, this, [this] {
        const QSet<QString>* only = this->controller()->itemsChangedOnly();
        if (!only || showsAnyOf(*only))
            update();
    });
}

FenceBody::~FenceBody() = default;

const Fence* FenceBody::fence() const
{
    return controller()->document().fence(shownId);
}

bool FenceBody::manualOrder() const
{
    const Fence* f = fence();
    return f && f->portalPath.isEmpty() && !f->wormhole.enabled && f->sort == SortMode::Manual;
}

bool FenceBody::showsAnyOf(const QSet<QString>& names) const
{
    const Fence* f = fence();
    // A portal or a wormhole shows the items of a source of its own.
    if (!f || !f->portalPath.isEmpty() || f->wormhole.enabled)
        return false;
    return std::any_of(f->entries.cbegin(), f->entries.cend(), [&names](const FenceEntry& e) {
        return e.kind == FenceEntry::File && names.contains(e.name);
    });
}

QList<QString> FenceBody::visibleItems() const
{
    return shownNames;
}

// The slots lie in rows from the top down, so those that meet the area
// are found by halving, not by a look at every one.
QList<QString> FenceBody::itemsIn(const QRect& area) const
{
    QList<QString> names;
    if (area.isEmpty())
        return names;
    const int top = area.top() + offset;
    const int bottom = area.bottom() + offset;
    qsizetype lo = 0;
    qsizetype hi = slotList.size();
    while (lo < hi) {
        const qsizetype mid = lo + (hi - lo) / 2;
        if (slotRect(mid).bottom() < top)
            lo = mid + 1;
        else
            hi = mid;
    }
    for (qsizetype i = lo; i < slotList.size() && slotRect(i).top() <= bottom; ++i) {
        if (slotList.at(i).kind == FenceEntry::File)
            names.append(slotList.at(i).name);
    }
    return names;
}

DesktopFolder* FenceBody::source() const
{
    return controller()->sourceFor(shownId);
}

CellMetrics FenceBody::viewMetrics() const
{
    return metricsOf(fence());
}

CellMetrics FenceBody::metricsOf(const Fence* f) const
{
    const bool list = f && f->listView;
    CellMetrics m = controller()->metricsFor(viewLook(), list);
    if (m.list)
        m.cellWidth = std::max(80, width() - 12);
    return m;
}

Appearance FenceBody::viewLook() const
{
    return controller()->fenceLook(shownId);
}

QRect FenceBody::itemRect(const QString& name) const
{
    const int i = slotIndexOf(name);
    if (i < 0)
        return QRect();
    return slotRect(i).translated(0, -offset);
}

QRect FenceBody::slotRect(qsizetype index) const
{
    if (separators > 0)
        return slotList.at(index).rect;
    const int cellWidth = std::max(1, metrics.cellWidth);
    return QRect(gridLeft + int(index % gridColumns) * cellWidth, kMargin + int(index / gridColumns) * metrics.cellHeight,
                 cellWidth, metrics.cellHeight);
}

const QList<FenceBody::Slot>& FenceBody::layoutSlots() const
{
    for (; placedUpTo < slotList.size(); ++placedUpTo) {
        slotList[placedUpTo].rect = slotRect(placedUpTo);
        ++placed;
    }
    return slotList;
}

int FenceBody::slotIndexOf(const QString& name) const
{
    const auto it = slotOfName.constFind(name);
    if (it == slotOfName.cend())
        return -1;
    const auto isAt = [&](int i) {
        return i >= 0 && i < slotList.size() && slotList.at(i).kind == FenceEntry::File && slotList.at(i).name == name;
    };
    // Nearest first: with no drift, where it was written.
    for (int d = 0; d <= slotDrift; ++d) {
        if (isAt(*it + d))
            return *it + d;
        if (d > 0 && isAt(*it - d))
            return *it - d;
    }
    return -1;
}

void FenceBody::relayoutContent()
{
    ++relayoutCount;
    const Fence* f = fence();
    if (!f) {
        slotList.clear();
        placedUpTo = 0;
        separators = 0;
        slotOfName.clear();
        slotDrift = 0;
        shownNames.clear();
        return;
    }
    // The entries to show and each one's place among the stored ones (-1:
    // not stored); read in place, so that the slots that stay cost no copy.
    QList<FenceEntry> shown;
    std::vector<int> indexes;
    const bool manual = f->portalPath.isEmpty() && !f->wormhole.enabled && f->sort == SortMode::Manual;
    if (manual) {
        const DesktopFolder* folder = controller()->desktopSource();
        shown.reserve(f->entries.size());
        indexes.reserve(size_t(f->entries.size()));
        for (int i = 0; i < f->entries.size(); ++i) {
            const FenceEntry& e = f->entries.at(i);
            if (e.kind == FenceEntry::Separator || (folder && folder->item(e.name))) {
                shown.append(e);
                indexes.push_back(i);
            }
        }
    } else {
        const bool stored = f->portalPath.isEmpty() && !f->wormhole.enabled;
        shown = controller()->displayEntries(shownId);
        // displayEntries may change the document (a new source): look again.
        f = fence();
        if (stored && f) {
            // A sorted plain fence's entries are found by name once, not by
            // a walk of the stored entries for each.
            QHash<QString, int> storedAt;
            storedAt.reserve(f->entries.size());
            for (int i = f->entries.size() - 1; i >= 0; --i) {
                if (f->entries.at(i).kind == FenceEntry::File)
                    storedAt.insert(f->entries.at(i).name, i);
            }
            indexes.reserve(size_t(shown.size()));
            for (const FenceEntry& e : std::as_const(shown))
                indexes.push_back(storedAt.value(e.name, -1));
        } else {
            indexes.assign(size_t(shown.size()), -1);
        }
    }
    takeSlots(shown, indexes, metricsOf(f));
}

void FenceBody::repositionContent()
{
    placeRects(viewMetrics());
}

namespace {

bool sameMetrics(const CellMetrics& a, const CellMetrics& b)
{
    return a.iconSize == b.iconSize && a.cellWidth == b.cellWidth && a.cellHeight == b.cellHeight
        && a.labelLines == b.labelLines && a.list == b.list;
}

// Up to this many slots put in or taken out are patched into a body of
// more; beyond, the slots are made anew.
constexpr qsizetype kPatchAtMost = 256;
// The lookup by name is written anew once its indexes may lie this far
// from their slots: a lookup then looks at a few slots at most.
constexpr int kDriftAtMost = 64;

}  // namespace

void FenceBody::takeSlots(const QList<FenceEntry>& shown, const std::vector<int>& indexes, const CellMetrics& m)
{
    const auto kindOf = [](const FenceEntry& e) {
        return e.kind == FenceEntry::Separator ? int(FenceEntry::Separator) : int(FenceEntry::File);
    };
    const auto same = [&](const Slot& slot, qsizetype i) {
        const FenceEntry& e = shown.at(i);
        return slot.kind == kindOf(e) && slot.index == indexes[size_t(i)] && slot.name == e.name;
    };
    const auto slotsOf = [&](qsizetype from, qsizetype count) {
        QList<Slot> made;
        made.reserve(count);
        for (qsizetype i = from; i < from + count; ++i)
            made.append(Slot{kindOf(shown.at(i)), shown.at(i).name, indexes[size_t(i)], {}});
        return made;
    };
    const qsizetype oldSize = slotList.size();
    const qsizetype newSize = shown.size();
    const qsizetype common = std::min(oldSize, newSize);
    qsizetype prefix = 0;
    while (prefix < common && same(slotList.at(prefix), prefix))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < common - prefix && same(slotList.at(oldSize - 1 - suffix), newSize - 1 - suffix))
        ++suffix;
    const qsizetype oldMiddle = oldSize - prefix - suffix;
    const qsizetype newMiddle = newSize - prefix - suffix;
    if (oldMiddle == 0 && newMiddle == 0) {
        // Nothing shown changed: the cells stay unless the width or the
        // metrics did.
        if (placedWidth != width() || !sameMetrics(metrics, m))
            placeRects(m);
        return;
    }
    // Slots put in at the end (a folder filling in the order shown) are
    // patched in however many: nothing after them moves.
    const bool atEnd = suffix == 0 && prefix > 0;
    if ((atEnd || oldMiddle + newMiddle <= kPatchAtMost) && oldMiddle + newMiddle < oldSize) {
        patchSlots(slotsOf(prefix, newMiddle), prefix, oldMiddle);
        placeRects(m, prefix);
    } else {
        makeSlots(slotsOf(0, newSize));
        placeRects(m);
    }
}

void FenceBody::makeSlots(QList<Slot> wanted)
{
    made += wanted.size();
    slotList = std::move(wanted);
    placedUpTo = 0;
    separators = 0;
    shownNames.clear();
    shownNames.reserve(slotList.size());
    for (const Slot& slot : std::as_const(slotList)) {
        if (slot.kind == FenceEntry::File)
            shownNames.append(slot.name);
        else
            ++separators;
    }
    indexSlots();
}

void FenceBody::indexSlots()
{
    slotOfName.clear();
    slotDrift = 0;
    slotOfName.reserve(slotList.size());
    for (int i = 0; i < slotList.size(); ++i) {
        if (slotList.at(i).kind != FenceEntry::File)
            continue;
        slotOfName.insert(slotList.at(i).name, i);
        ++indexed;
    }
}

// The slots after the changed ones move by the difference.
void FenceBody::patchSlots(QList<Slot> middle, qsizetype prefix, qsizetype oldMiddle)
{
    const qsizetype newMiddle = middle.size();
    made += newMiddle;
    qsizetype filesBefore = 0;
    for (qsizetype i = 0; i < prefix; ++i)
        filesBefore += slotList.at(i).kind == FenceEntry::File ? 1 : 0;
    qsizetype filesOut = 0;
    for (qsizetype i = prefix; i < prefix + oldMiddle; ++i) {
        const Slot& slot = slotList.at(i);
        if (slot.kind != FenceEntry::File) {
            --separators;
            continue;
        }
        ++filesOut;
        if (slotIndexOf(slot.name) == int(i))
            slotOfName.remove(slot.name);
    }
    // The lists grow where they are (see insertInPlace): a copy into a
    // new block, in memory touched for the first time, would cost a big
    // portal's GUI thread tens of milliseconds for one slot put in.
    slotList.remove(prefix, oldMiddle);
    shownNames.remove(filesBefore, filesOut);
    QStringList namesIn;
    for (const Slot& slot : std::as_const(middle)) {
        if (slot.kind == FenceEntry::File)
            namesIn.append(slot.name);
        else
            ++separators;
    }
    insertInPlace(slotList, prefix, newMiddle, Slot());
    std::move(middle.begin(), middle.end(), slotList.begin() + prefix);
    insertInPlace(shownNames, filesBefore, namesIn.size(), QString());
    std::copy(namesIn.cbegin(), namesIn.cend(), shownNames.begin() + filesBefore);
    // The files put in are found where they are; those after them lie
    // further by the difference, until the lookup is written anew.
    if (prefix + newMiddle < slotList.size())
        slotDrift += int(std::abs(newMiddle - oldMiddle));
    if (slotDrift > kDriftAtMost) {
        indexSlots();
        return;
    }
    for (qsizetype i = prefix; i < prefix + newMiddle; ++i) {
        const Slot& slot = slotList.at(i);
        if (slot.kind != FenceEntry::File)
            continue;
        slotOfName.insert(slot.name, int(i));
        ++indexed;
    }
}

void FenceBody::placeRects(const CellMetrics& m, qsizetype from)
{
    const int cellWidth = std::max(1, m.cellWidth);
    int columns = 1;
    int left = kMargin;
    if (!m.list) {
        const int avail = std::max(width() - 12, cellWidth);
        columns = std::max(1, avail / cellWidth);
        left = (avail - columns * cellWidth) / 2 + kMargin;
    }
    const bool sameGrid = sameMetrics(metrics, m) && columns == gridColumns && left == gridLeft;
    metrics = m;
    placedWidth = width();
    gridColumns = columns;
    gridLeft = left;

    if (separators == 0) {
        // Rows of cells alone: each cell follows from its index.
        placedUpTo = sameGrid ? std::min(placedUpTo, from) : 0;
        placedUpTo = std::min(placedUpTo, slotList.size());
        const qsizetype rows = (slotList.size() + columns - 1) / columns;
        content = slotList.isEmpty() ? 2 * kMargin : int(2 * kMargin + rows * m.cellHeight);
        clampScroll();
        return;
    }
    placed += slotList.size();
    placedUpTo = slotList.size();
    int y = kMargin;
    int column = 0;
    for (Slot& slot : slotList) {
        if (slot.kind == FenceEntry::Separator) {
            if (column != 0)
                y += m.cellHeight;
            slot.rect = QRect(QPoint(kMargin, y), QPoint(width() - 7, y + kSeparatorHeight - 1));
            column = 0;
            y += kSeparatorHeight;
        } else {
            slot.rect = QRect(left + column * cellWidth, y, cellWidth, m.cellHeight);
            if (++column == columns) {
                y += m.cellHeight;
                column = 0;
            }
        }
    }
    if (column != 0)
        y += m.cellHeight;
    y += kMargin;
    content = slotList.isEmpty() ? 2 * kMargin : y;
    clampScroll();
}

void FenceBody::clampScroll()
{
    const int maxScroll = std::max(0, content - height());
    const int clamped = std::min(std::max(offset, 0), maxScroll);
    if (clamped != offset)
        applyScroll(clamped);
}

void FenceBody::setFenceId(const QString& id)
{
    if (id == shownId)
        return;
    shownId = id;
    clearSelection();
    offset = 0;
    wheelRest = 0;
    relayoutContent();
}

int FenceBody::insertIndexAt(const QPoint& position) const
{
    const int y = position.y() + offset;
    const int x = position.x();
    for (qsizetype i = 0; i < slotList.size(); ++i) {
        const Slot& slot = slotList.at(i);
        if (slot.index < 0)
            continue;
        const QRect r = slotRect(i);
        if (slot.kind == FenceEntry::Separator) {
            if (y < (r.top() + r.bottom()) / 2)
                return slot.index;
        } else if (y < r.top() || (y <= r.bottom() && x < (r.left() + r.right()) / 2)) {
            return slot.index;
        }
    }
    const Fence* f = fence();
    return f ? int(f->entries.size()) : -1;
}

void FenceBody::applyScroll(int value)
{
    if (value == offset)
        return;
    offset = value;
    update();
    emit scrolled(value);
}

void FenceBody::setScroll(int value)
{
    const int maxScroll = content - height();
    applyScroll(maxScroll <= 0 ? 0 : std::clamp(value, 0, maxScroll));
}

void FenceBody::wheelEvent(QWheelEvent* event)
{
    if (content <= height()) {
        wheelRest = 0;
        event->ignore();
        return;
    }
    const int cellHeight = viewMetrics().cellHeight;
    const int step = cellHeight < 50 ? 24 : cellHeight / 2;
    // Touchpads send small deltas: they add up until a whole notch is
    // reached, and the rest waits for the next event.
    wheelRest += event->angleDelta().y();
    const int notches = wheelRest / kNotch;
    wheelRest -= notches * kNotch;
    applyScroll(std::clamp(offset - notches * step, 0, content - height()));
    event->accept();
}

void FenceBody::ensureItemVisible(const QString& name)
{
    const int i = slotIndexOf(name);
    if (i < 0)
        return;
    const QRect rect = slotRect(i);
    const int h = height();
    int target;
    if (rect.top() < offset)
        target = rect.top() - kMargin;
    else if (rect.bottom() > offset + h)
        target = rect.bottom() + kMargin - h;
    else
        return;
    applyScroll(std::clamp(target, 0, std::max(0, content - h)));
}

void FenceBody::setDropIndex(int index)
{
    if (index == dropAt)
        return;
    dropAt = index;
    update();
}

// The system's own items dropped on a plain fence: reordered in place when
// it keeps a manual order, else appended and left to its sort.
void FenceBody::dropInternal(const QList<QString>& names, const QString&, const QPoint&, const QPoint& position)
{
    setDropIndex(-1);
    // Only a plain fence takes items; a sorted one appends them.
    const Fence* f = fence();
    if (!f || !f->portalPath.isEmpty() || f->wormhole.enabled)
        return;
    controller()->moveToFence(names, shownId, manualOrder() ? insertIndexAt(position) : -1);
}

DropTarget FenceBody::dropTargetAt(const QPoint& position) const
{
    DropTarget target;
    const Fence* f = fence();
    if (!f)
        return target;
    target.fenceId = shownId;
    if (!f->portalPath.isEmpty()) {
        // The folder the portal shows, as its source reads it: absolute and clean.
        if (const DesktopFolder* src = source())
            target.folder = src->path();
    } else if (manualOrder())
        target.insertIndex = insertIndexAt(position);
    return target;
}

void FenceBody::dragHover(const QPoint& position, bool onEmptySpace)
{
    setDropIndex(onEmptySpace && manualOrder() ? insertIndexAt(position) : -1);
}

void FenceBody::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const Appearance look = viewLook();
    const QColor text = look.titleText.value_or(QColor(Qt::white));
    const QFontMetrics fm(font());
    const QRect dirty = event->rect();

    for (qsizetype i = 0; separators > 0 && i < slotList.size(); ++i) {
        const Slot& slot = slotList.at(i);
        if (slot.kind != FenceEntry::Separator)
            continue;
        const QRect r = slot.rect.translated(0, -offset);
        if (!r.intersects(dirty))
            continue;
        const QString label = fm.elidedText(slot.name, Qt::ElideRight, r.width() / 2);
        const int advance = label.isEmpty() ? 0 : fm.horizontalAdvance(label) + 8;
        QColor c = text;
        c.setAlpha(204);
        p.setPen(c);
        // The label sits at the line's start on the left in every language, as
        // the rows of cells do.
        p.drawText(QRect(r.left(), r.top(), advance, r.height()), Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter,
                   label);
        c.setAlpha(71);
        p.setPen(QPen(c, 1));
        const int cy = (r.top() + r.bottom()) / 2;
        p.drawLine(r.left() + advance, cy, r.right(), cy);
    }

    paintItems(p, dirty);

    const Fence* f = fence();
    if (f && f->wormhole.enabled && shownNames.isEmpty()) {
        QColor c = text;
        c.setAlpha(178);
        p.setPen(c);
        const QString notice = controller()->wormholes()->announced(shownId)
                                   ? tr("No hay archivos de este tipo en las carpetas elegidas.")
                                   : tr("Buscando…");
        p.drawText(QRect(12, 6, width() - 24, height() - 12), Qt::AlignCenter | Qt::TextWordWrap, notice);
    }

    if (dropAt < 0 || slotList.isEmpty())
        return;
    const CellMetrics m = viewMetrics();
    p.setPen(QPen(palette().color(QPalette::Highlight), 3, Qt::SolidLine, Qt::RoundCap));
    const auto at = std::find_if(slotList.cbegin(), slotList.cend(), [this](const Slot& s) { return s.index == dropAt; });
    if (at != slotList.cend()) {
        const QRect r = slotRect(at - slotList.cbegin()).translated(0, -offset);
        if (m.list || (r.height() == kSeparatorHeight && r.right() - r.left() >= m.cellWidth))
            p.drawLine(r.left(), r.top(), r.right(), r.top());
        else
            p.drawLine(r.left(), r.top() + 4, r.left(), r.bottom() - 4);
    } else {
        const QRect l = slotRect(slotList.size() - 1).translated(0, -offset);
        if (m.list)
            p.drawLine(l.left(), l.bottom() + 1, l.right(), l.bottom() + 1);
        else
            p.drawLine(l.right() + 2, l.top() + 4, l.right() + 2, l.bottom() - 4);
    }
}

}  // namespace qv
