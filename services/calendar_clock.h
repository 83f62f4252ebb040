// The calendar time and its local breakdown, as the replay seed and date
// take them. Tests put a fixed clock in place of the system's.
#pragma once

#include <ctime>

struct CalendarClock {
    std::time_t (*now)();
    std::tm (*toLocal)(std::time_t);
};

extern CalendarClock gCalendarClock;

// The system's clock.
CalendarClock SystemCalendarClock();
