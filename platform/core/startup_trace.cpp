/*
 * Prints timed start-up marks to stderr when an environment variable enables them. One mark is
 * taken while the program loads; start-up code and the first presented frames add more.
 */
#include "platform/core/startup_trace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool Enabled()
{
    // Read once: any non-empty value other than "0" turns tracing on.
    static const bool on = [] {
        const char* v = std::getenv("VELMORIA_STARTUP_TRACE");
        return v && *v && std::strcmp(v, "0") != 0;
    }();
    return on;
}

constexpr int kMarkedPresents = 3;

}  // namespace

void StartupTraceMark(const char* label)
{
    if (!Enabled())
        return;
    // Set at the first enabled mark, normally the load-time one, so that mark shows 0 ms.
    static const auto first = std::chrono::steady_clock::now();
    const auto since = std::chrono::steady_clock::now() - first;
    const auto wall = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(stderr, "startup %s %lld %.2f\n", label,
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(wall).count()),
                 std::chrono::duration<double, std::milli>(since).count());
}

void StartupTracePresented()
{
    // Counts even when tracing is off, so only the first three presents of the process are ever
    // labelled.
    static int presented = 0;
    if (presented >= kMarkedPresents)
        return;
    char label[24];
    std::snprintf(label, sizeof label, "present-%d", ++presented);
    StartupTraceMark(label);
}

namespace {

// Once the dynamic linker has done its work, before main.
[[maybe_unused]] const bool kMarkedAtLoad = (StartupTraceMark("loaded"), true);

}  // namespace
