/*
 * Converts the window tree and the monitor list between the in-memory State and the line-based
 * text of the state file, and reads or changes that file through the shared state folder. parse
 * splits lines into blank-separated fields, checks numbers by range and strings by their escapes,
 * and drops duplicate ids, orphans and cycles. It then repairs next, focus and foreground.
 * serialise writes the same format back, and edit runs parse, the caller's change and serialise
 * inside one updateState call, so the read and the write happen under one hold of the lock.
 */
#include "platform/base/treestate.h"

#include "platform/base/statedir.h"

#include <cerrno>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <unordered_map>

namespace qv::platform::tree {

namespace {

const char kFile[] = "windows.txt";
// A string of kMaxText bytes can triple in length when every byte is escaped, so four times
// kMaxText leaves room for the other fields. A longer line is skipped whole.
constexpr size_t kMaxLine = 4 * kMaxText;

// Strings are written with a leading '=' so that an empty one is still a
// field; blanks, controls, '%' and bytes from 0x7f up are %XX escaped.
std::string encode(const std::string& text)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out = "=";
    for (const unsigned char c : text) {
        // Example: a blank (0x20) becomes "%20" and '%' becomes "%25", so an encoded field never
        // holds a blank or a newline that would split the line.
        if (c <= 0x20 || c >= 0x7f || c == '%') {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += char(c);
        }
    }
    return out;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool decode(const std::string& field, std::string* out)
{
    if (field.empty() || field[0] != '=')
        return false;
    std::string text;
    for (size_t i = 1; i < field.size(); ++i) {
        if (field[i] == '%') {
            // A '%' needs two more characters after it, so "%4" at the end of the field is
            // rejected.
            if (i + 2 >= field.size())
                return false;
            const int hi = hexValue(field[i + 1]);
            const int lo = hexValue(field[i + 2]);
            if (hi < 0 || lo < 0)
                return false;
            text += char(hi * 16 + lo);
            i += 2;
        } else {
            text += field[i];
        }
        // The decoded length is checked after every character, so an overlong string fails as soon
        // as it reaches kMaxText + 1 bytes.
        if (text.size() > kMaxText)
            return false;
    }
    *out = std::move(text);
    return true;
}

bool toInt(const std::string& field, long long low, long long high, long long* value)
{
    // Twenty characters fit a sign and the 19 digits of any long long. A range error from strtoll
    // and any trailing characters are rejected too.
    if (field.empty() || field.size() > 20)
        return false;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(field.c_str(), &end, 10);
    if (errno != 0 || end != field.c_str() + field.size() || v < low || v > high)
        return false;
    *value = v;
    return true;
}

bool toId(const std::string& field, WindowId* id)
{
    long long v = 0;
    if (!toInt(field, 0, std::numeric_limits<long long>::max(), &v))
        return false;
    *id = WindowId(v);
    return true;
}

bool toRect(const std::vector<std::string>& f, size_t at, Rect* r)
{
    const long long lo = std::numeric_limits<std::int32_t>::min();
    const long long hi = std::numeric_limits<std::int32_t>::max();
    long long v[4];
    for (int i = 0; i < 4; ++i) {
        if (!toInt(f[at + size_t(i)], lo, hi, &v[i]))
            return false;
    }
    *r = Rect{std::int32_t(v[0]), std::int32_t(v[1]), std::int32_t(v[2]), std::int32_t(v[3])};
    return true;
}

std::vector<std::string> split(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t blank = line.find(' ', start);
        // Splitting stops once 17 fields are held and the rest of the line is ignored. Every
        // record needs at most 12 fields, so such a line fails the parsers' count checks.
        fields.push_back(line.substr(start, blank == std::string::npos ? blank : blank - start));
        if (blank == std::string::npos || fields.size() > 16)
            break;
        start = blank + 1;
    }
    return fields;
}

bool parseWindow(const std::vector<std::string>& f, WindowInfo* w)
{
    if (f.size() != 12)
        return false;
    long long pid = 0;
    long long shown = 0;
    long long repaints = 0;
    // Id 0 is reserved for "no window" and the class name must not be empty. The pid must fit the
    // int range and the repaint count the unsigned range.
    if (!toId(f[1], &w->id) || w->id == 0 || !toId(f[2], &w->parent)
        || !toInt(f[3], 0, std::numeric_limits<int>::max(), &pid)
        || !toInt(f[4], 0, 1, &shown) || !toRect(f, 5, &w->rect)
        || !toInt(f[9], 0, std::numeric_limits<unsigned>::max(), &repaints)
        || !decode(f[10], &w->className) || w->className.empty() || !decode(f[11], &w->title))
        return false;
    w->pid = long(pid);
    w->shown = shown != 0;
    w->repaints = unsigned(repaints);
    return true;
}

bool parseMonitor(const std::vector<std::string>& f, Monitor* m)
{
    long long primary = 0;
    if (f.size() != 10 || !toRect(f, 1, &m->rect) || !toRect(f, 5, &m->work)
        || !toInt(f[9], 0, 1, &primary))
        return false;
    m->primary = primary != 0;
    return true;
}

// Keeps only windows whose chain of parents reaches the top level within
// kMaxDepth steps through windows that exist (no orphans, no cycles).
void dropOrphans(State* state)
{
    // Map from id to parent for the upward walk; ids are unique here because parse skipped
    // duplicates.
    std::unordered_map<WindowId, WindowId> parents;
    for (const WindowInfo& w : state->windows)
        parents.emplace(w.id, w.parent);
    std::vector<WindowInfo> kept;
    for (WindowInfo& w : state->windows) {
        WindowId at = w.parent;
        int steps = 0;
        // Example: A has parent 0, B has parent A and C has parent 9, which is missing. B reaches
        // 0 in one step and is kept, while C stops at 9 and is dropped. A cycle never reaches 0
        // and stops after kMaxDepth steps.
        while (at != 0 && steps < kMaxDepth) {
            const auto it = parents.find(at);
            if (it == parents.end())
                break;
            at = it->second;
            ++steps;
        }
        if (at == 0)
            kept.push_back(std::move(w));
    }
    state->windows = std::move(kept);
}

}  // namespace

int State::indexOf(WindowId id) const
{
    if (id == 0)
        return -1;
    for (size_t i = 0; i < windows.size(); ++i) {
        if (windows[i].id == id)
            return int(i);
    }
    return -1;
}

const WindowInfo* State::find(WindowId id) const
{
    const int i = indexOf(id);
    return i < 0 ? nullptr : &windows[size_t(i)];
}

WindowInfo* State::find(WindowId id)
{
    const int i = indexOf(id);
    return i < 0 ? nullptr : &windows[size_t(i)];
}

State parse(const std::string& text)
{
    State state;
    std::unordered_map<WindowId, bool> seen;
    WindowId highest = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (end - start <= kMaxLine) {
            const std::vector<std::string> f = split(text.substr(start, end - start));
            // split always returns at least one field, so f[0] exists even for an empty line.
            const std::string& tag = f[0];
            WindowId id = 0;
            if (tag == "window" && state.windows.size() < kMaxWindows) {
                WindowInfo w;
                // seen[w.id] inserts false for a new id, so the first line with a given id wins
                // and later ones are ignored.
                if (parseWindow(f, &w) && !seen[w.id]) {
                    seen[w.id] = true;
                    highest = std::max(highest, w.id);
                    state.windows.push_back(std::move(w));
                }
            } else if (tag == "monitor" && state.monitors.size() < kMaxMonitors) {
                Monitor m;
                if (parseMonitor(f, &m))
                    state.monitors.push_back(m);
            } else if (f.size() == 2 && toId(f[1], &id)) {
                if (tag == "next")
                    state.next = std::max(state.next, id);
                else if (tag == "focus")
                    state.focus = id;
                else if (tag == "foreground")
                    state.foreground = id;
            }
        }
        start = end + 1;
    }
    dropOrphans(&state);
    // Ids are handed out from next, so it is raised above every id in the file. With windows
    // 0x10000 and 0x10005 and "next 0x10002", next becomes 0x10006.
    if (state.next <= highest)
        state.next = highest + 1;
    if (state.indexOf(state.focus) < 0)
        state.focus = 0;
    if (state.indexOf(state.foreground) < 0)
        state.foreground = 0;
    return state;
}

std::string serialise(const State& state)
{
    std::string out = "next " + std::to_string(state.next) + "\n";
    out += "focus " + std::to_string(state.focus) + "\n";
    out += "foreground " + std::to_string(state.foreground) + "\n";
    const auto rect = [](const Rect& r) {
        return std::to_string(r.left) + ' ' + std::to_string(r.top) + ' ' + std::to_string(r.right)
            + ' ' + std::to_string(r.bottom);
    };
    for (const WindowInfo& w : state.windows) {
        out += "window " + std::to_string(w.id) + ' ' + std::to_string(w.parent) + ' '
            + std::to_string(w.pid) + ' ' + (w.shown ? '1' : '0') + ' ' + rect(w.rect) + ' '
            + std::to_string(w.repaints) + ' ' + encode(w.className) + ' ' + encode(w.title)
            + '\n';
    }
    for (const Monitor& m : state.monitors)
        out += "monitor " + rect(m.rect) + ' ' + rect(m.work) + ' ' + (m.primary ? '1' : '0') + '\n';
    return out;
}

State load()
{
    std::string text;
    if (!readState(kFile, &text))
        return State();
    return parse(text);
}

bool edit(const std::function<bool(State&)>& change)
{
    bool changed = false;
    const bool written = updateState(kFile, [&](std::string& text) {
        State state = parse(text);
        changed = change(state);
        if (changed)
            text = serialise(state);
        return changed;
    });
    // Both a change that returns false and a failed write give false; when the change returns
    // false the file is left untouched.
    return changed && written;
}

}  // namespace qv::platform::tree
