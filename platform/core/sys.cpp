// Start-up, window settings, message pump, clock and the debug print.
#include "archive/archive_routing.h"
#include "platform/core/debug_overlay.h"
#include "platform/core/image_prefetch.h"
#include "platform/core/kit_state.h"
#include "platform/core/snd_kit.h"
#include "platform/core/startup_trace.h"
#include "platform/core/trace.h"
#include "platform/base/fpu.h"
#include "platform/kit.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

void SysSetLogFile(int32_t enabled)
{
    gKit.logFile = enabled != 0;
}

void SysSetWindowScale(double x, double y)
{
    gKit.window.scaleX = x;
    gKit.window.scaleY = y;
}

void SysSetWindowed(int32_t windowed)
{
    gKit.window.windowed = windowed != 0;
}

void SysSetWindowTitle(const char* title)
{
    // A null title is stored as an empty one.
    gKit.window.title = title ? title : "";
}

int32_t SysCheckDisplay()
{
    std::string why;
    // Returns 0 when the backend can reach a display; otherwise prints the backend's reason to
    // stderr and returns -1.
    if (KitBackend().DisplayReachable(why))
        return 0;
    std::fprintf(stderr, "Velmoria cannot open its window: no display (%s).\n", why.c_str());
    return -1;
}

int32_t SysInit()
{
    // A call after a successful start does nothing and reports success.
    if (gKit.started)
        return 0;
    StartupTraceMark("sys-init");
    FpuSetGameMode();
    InitArchiveRouting();
    ImagePrefetchStart();
    StartupTraceMark("prefetch-started");
    // The sound device opens while the window does.
    bool ok = KitBackend().Start();
    // The sound device is opened only when Start succeeded.
    if (ok)
        SndOpenDevice();
    ok = ok && KitBackend().Init(gKit.window);
    StartupTraceMark("backend-ready");
    // On failure the steps are undone in turn: the sound device, then the backend, then the
    // prefetcher.
    if (!ok) {
        SndCloseDevice();
        KitBackend().Shutdown();
        ImagePrefetchStop();
        return -1;
    }
    gKit.started = true;
    gKit.closed = false;
    return 0;
}

void SysShutdown()
{
    // Does nothing unless SysInit succeeded. Sound and prefetch stop before the kit state is reset
    // and the backend shut down, and archive routing ends last.
    if (!gKit.started)
        return;
    SndCloseDevice();
    ImagePrefetchStop();
    KitResetState();
    KitBackend().Shutdown();
    EndArchiveRouting();
}

int32_t SysProcessMessages()
{
    if (!gKit.started)
        return -1;
    // Sound gets its per-pass call even after the window has closed.
    SndBeginPass();
    // Once the backend reports a close, events are no longer pumped and every later call returns
    // -1.
    if (!gKit.closed)
        gKit.closed = KitBackend().PumpEvents();
    return gKit.closed ? -1 : 0;
}

void SysSetRunWhileInactive(int32_t flag)
{
    gKit.runWhileInactive = flag != 0;
    KitBackend().SetRunWhileInactive(gKit.runWhileInactive);
}

int32_t SysGetTickMs()
{
    return static_cast<int32_t>(KitBackend().NowMs());
}

void SysDebugPrintf(const char* format, ...)
{
    char text[1024];
    va_list args;
    va_start(args, format);
    // Text beyond 1023 characters is cut off, and a null format prints empty text. The result goes
    // both to the overlay and to the trace.
    vsnprintf(text, sizeof text, format ? format : "", args);
    va_end(args);
    DebugOverlayPrint(text);
    KitTraceAdd(KitOp::SysDebugPrintf, 0, {}, text);
}

void SysDebugPrintOnScreen(const char* text)
{
    // A null text is shown and traced as empty.
    DebugOverlayPrint(text ? text : "", false);
    KitTraceAdd(KitOp::SysDebugPrintf, 0, {}, text ? text : "");
}
