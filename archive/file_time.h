// Times of find results: FILETIME (100 ns from 1601) and Unix times as local
// dates (year, month, day, hour, minute, second).
#pragma once

#include <cstdint>
#include <ctime>

void UnixTimeToLocalDate(int64_t seconds, int32_t out[6]);
void FileTimeToLocalDate(uint64_t fileTime, int32_t out[6]);
uint64_t UnixTimeToFileTime(int64_t seconds);
