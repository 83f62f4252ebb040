// The system's calendar clock.
#include "services/calendar_clock.h"

namespace {

std::time_t SystemNow()
{
    return std::time(nullptr);
}

std::tm SystemToLocal(std::time_t t)
{
    std::tm local{};
    // localtime_r writes into this function's own struct instead of shared static storage; if it
    // fails, the result stays all zero from its initialisation.
    localtime_r(&t, &local);
    return local;
}

}  // namespace

CalendarClock SystemCalendarClock()
{
    return CalendarClock{SystemNow, SystemToLocal};
}

CalendarClock gCalendarClock = SystemCalendarClock();
