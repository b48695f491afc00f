/*
 * Provides a wrapping millisecond counter from CLOCK_BOOTTIME, unless the state file freezes it.
 * The last-input tick is the counter minus the X server's idle time, or else the simulated value
 * in the state file. xServer() keeps its own X connection for the current $DISPLAY: opened on
 * first use, reopened when the name changes, closed when it is unset.
 */
#include "platform/lastinput.h"

#include "platform/jsonstate.h"

#include <QJsonObject>

#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <string>

namespace qv::platform {

namespace {

const char kFile[] = "input.json";

// The parts of libX11 and libXss that the idle query needs, looked up by
// name. The record filled by the query, laid out as the library writes it.
struct IdleRecord {
    // The library writes this record, so the fields follow its layout; only idle is read.
    unsigned long window;
    int state;
    int kind;
    unsigned long tilOrSince;
    unsigned long idle;  // milliseconds since the last input
    unsigned long eventMask;
};
using OpenDisplay = void* (*)(const char*);
using CloseDisplay = int (*)(void*);
using RootWindow = unsigned long (*)(void*);
using Free = int (*)(void*);
using QueryExtension = int (*)(void*, int*, int*);
using AllocInfo = IdleRecord* (*)();
using QueryInfo = int (*)(void*, unsigned long, IdleRecord*);

struct XIdle {
    // True only when every symbol resolved; xServer() uses nothing unless it is.
    bool loaded = false;
    OpenDisplay openDisplay = nullptr;
    CloseDisplay closeDisplay = nullptr;
    RootWindow rootWindow = nullptr;
    Free free = nullptr;
    QueryExtension queryExtension = nullptr;
    AllocInfo allocInfo = nullptr;
    QueryInfo queryInfo = nullptr;

    // The connection for the display named `name`, kept while $DISPLAY names it.
    std::string name;
    // Set after an attempt to open `name`, so a failed open is not retried until $DISPLAY changes.
    bool tried = false;
    void* display = nullptr;
    bool hasExtension = false;
};

XIdle& xIdle()
{
    static XIdle x = [] {
        XIdle s;
        void* lib = ::dlopen("libXss.so.1", RTLD_LAZY | RTLD_LOCAL);
        if (!lib)
            return s;
        // The handle also reaches libX11, which libXss depends on.
        s.openDisplay = reinterpret_cast<OpenDisplay>(::dlsym(lib, "XOpenDisplay"));
        s.closeDisplay = reinterpret_cast<CloseDisplay>(::dlsym(lib, "XCloseDisplay"));
        s.rootWindow = reinterpret_cast<RootWindow>(::dlsym(lib, "XDefaultRootWindow"));
        s.free = reinterpret_cast<Free>(::dlsym(lib, "XFree"));
        s.queryExtension = reinterpret_cast<QueryExtension>(::dlsym(lib, "XScreenSaverQueryExtension"));
        s.allocInfo = reinterpret_cast<AllocInfo>(::dlsym(lib, "XScreenSaverAllocInfo"));
        s.queryInfo = reinterpret_cast<QueryInfo>(::dlsym(lib, "XScreenSaverQueryInfo"));
        s.loaded = s.openDisplay && s.closeDisplay && s.rootWindow && s.free && s.queryExtension
                   && s.allocInfo && s.queryInfo;
        return s;
    }();
    return x;
}

// The X connection for the current $DISPLAY with the extension, or null.
XIdle* xServer()
{
    // $DISPLAY is read on every call, so a change or removal is seen on the next query.
    const char* env = std::getenv("DISPLAY");
    const std::string name = env ? env : "";
    if (name.empty()) {
        XIdle& x = xIdle();
        if (x.display) {
            x.closeDisplay(x.display);
            x.display = nullptr;
        }
        x.name.clear();
        x.tried = false;
        return nullptr;
    }
    XIdle& x = xIdle();
    if (!x.loaded)
        return nullptr;
    // The result for the same name is cached, failure included.
    if (x.tried && x.name == name)
        return x.display && x.hasExtension ? &x : nullptr;
    if (x.display)
        x.closeDisplay(x.display);
    x.name = name;
    x.tried = true;
    x.hasExtension = false;
    x.display = x.openDisplay(name.c_str());
    if (x.display) {
        int event = 0;
        int error = 0;
        x.hasExtension = x.queryExtension(x.display, &event, &error) != 0;
    }
    return x.display && x.hasExtension ? &x : nullptr;
}

std::optional<quint32> xIdleMs()
{
    XIdle* x = xServer();
    if (!x)
        return std::nullopt;
    // A record is allocated per query and freed with XFree on both outcomes.
    IdleRecord* info = x->allocInfo();
    if (!info)
        return std::nullopt;
    std::optional<quint32> idle;
    // A status other than 0 means the query succeeded; otherwise idle stays empty.
    if (x->queryInfo(x->display, x->rootWindow(x->display), info) != 0)
        idle = quint32(info->idle);
    x->free(info);
    return idle;
}

QJsonObject simulated()
{
    return readJsonState(kFile).object();
}

// Accepts only JSON numbers from 0 to 4294967295, cut to whole numbers: 12.7 gives 12, while -1 or
// the string "5" gives nothing. NaN fails the comparison and is rejected too.
std::optional<quint32> tickValue(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    if (!(d >= 0 && d <= 4294967295.0))
        return std::nullopt;
    return quint32(d);
}

bool setSimulated(const char* key, std::optional<quint32> tick)
{
    // An empty tick removes the key instead of storing it.
    return updateJsonState(kFile, [&](QJsonDocument& doc) {
        QJsonObject o = doc.object();
        if (tick)
            o.insert(QLatin1String(key), double(*tick));
        else
            o.remove(QLatin1String(key));
        doc.setObject(o);
        return true;
    });
}

}  // namespace

quint32 tickCount()
{
    if (const auto frozen = tickValue(simulated(), "tickCount"))
        return *frozen;
    timespec ts{};
    ::clock_gettime(CLOCK_BOOTTIME, &ts);
    // Keeps the low 32 bits: 4294967301 ms after boot reads as 5.
    const quint64 ms = quint64(ts.tv_sec) * 1000 + quint64(ts.tv_nsec) / 1000000;
    return quint32(ms);  // wraps as the counter does
}

std::optional<quint32> lastInputTick()
{
    // The unsigned subtraction wraps with the counter: tick 100 and idle 300 give 4294967096. A
    // frozen counter is used here too.
    if (const auto idle = xIdleMs())
        return tickCount() - *idle;
    // The simulated value is used only when the X server gives no answer.
    return tickValue(simulated(), "lastInputTick");
}

bool inputFromXServer()
{
    return xServer() != nullptr;
}

bool setSimulatedLastInput(quint32 tick)
{
    return setSimulated("lastInputTick", tick);
}

bool setSimulatedTickCount(std::optional<quint32> tick)
{
    return setSimulated("tickCount", tick);
}

}  // namespace qv::platform
