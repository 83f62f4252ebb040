// The reset of the front end before every entry, with the score copies.
#include "frontend/front_end.h"

#include "shell/save_file.h"

void FrontEnd::LoadScoreTotals()
{
    frameCounter = 0;
    screen = FrontEndScreenLogo;
    decideLock = 0;
    decideLockTimer = 0;
    repeatLock = 0;
    repeatLockTimer = 0;
    editFlag = 0;
    titleTransitionTimer = 0;
    gameStartPending = 0;
    returnPending = 0;
    listTop = 0;
    practiceModeAvailable[0] = 0;
    practiceModeAvailable[1] = 0;

    // Without Score.svd the copies keep their old values.
    if (gSaveFile.Exists(kScoreFile) != 0)
        return;
    teamTotals[0] = 0;
    teamTotals[1] = 0;
    bothTeamsTotal = 0;
    for (int32_t i = 0; i < kScoreCells; ++i) {
        scores[i] = gSaveFile.ReadInt64(kScoreFile, i);
        // Crafted cells may overflow the sum: it wraps instead.
        int64_t& total = teamTotals[i & 1];
        total = static_cast<int64_t>(static_cast<uint64_t>(total) + static_cast<uint64_t>(scores[i]));
    }
}
