/*
 * Turns Unix seconds and FILETIME tick counts into six local date fields through localtime_r, and
 * Unix seconds into FILETIME.
 */
#include "archive/file_time.h"

#include "archive/archive_format.h"

void UnixTimeToLocalDate(int64_t seconds, int32_t out[6])
{
    time_t t = static_cast<time_t>(seconds);
    struct tm local {};
    // A time that localtime_r cannot convert gives six zero fields.
    if (!localtime_r(&t, &local)) {
        for (int i = 0; i < 6; ++i)
            out[i] = 0;
        return;
    }
    out[0] = local.tm_year + 1900;
    out[1] = local.tm_mon + 1;
    out[2] = local.tm_mday;
    out[3] = local.tm_hour;
    out[4] = local.tm_min;
    out[5] = local.tm_sec;
}

void FileTimeToLocalDate(uint64_t fileTime, int32_t out[6])
{
    // Dividing by 10000000 drops the sub-second ticks before the shift to the Unix epoch.
    UnixTimeToLocalDate(static_cast<int64_t>(fileTime / 10000000u) - kFileTimeUnixEpoch, out);
}

uint64_t UnixTimeToFileTime(int64_t seconds)
{
    return static_cast<uint64_t>(seconds + kFileTimeUnixEpoch) * 10000000u;
}
