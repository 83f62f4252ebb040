/*
 * Adds one to the system save file's play count cell, wrapping at INT32_MAX.
 */
#include "services/play_counts.h"

#include "services/numeric.h"
#include "services/save_file.h"

void CountPlay()
{
    const int32_t plays = gSaveFile.ReadInt(kSystemFile, kPlayCountCell);
    gSaveFile.WriteInt(kSystemFile, kPlayCountCell, WrapAdd(plays, 1));
}
