// What the title's entries load and set when chosen, up to the hand-over to
// the screens they open.
#include "services/front_end.h"

#include "platform/kit.h"
#include "services/game.h"
#include "services/numeric.h"
#include "services/play_counts.h"
#include "services/save_file.h"
#include "services/sound_manager.h"

namespace {

// The OVERDRIVE cards are the last sixteen.
constexpr int32_t kFirstOverdriveCard = 146;

// Each card's attempts (cell 2k) and captures (cell 2k + 1), cell by cell.
void ReadCardCopies(const char* file, int32_t* attempts, int32_t* captures)
{
    for (int32_t k = 0; k < kSpellCards; ++k) {
        attempts[k] = gSaveFile.ReadInt(file, 2 * k);
        captures[k] = gSaveFile.ReadInt(file, 2 * k + 1);
    }
}

// Music cell T above 0 unlocks bit T + 1; cell 39 would need a bit 40, which
// the set does not have, and is passed over.
void UnlockHeardMusic()
{
    int32_t heard[kMusicUnlockBits] = {};
    gSaveFile.ReadInts(kMusicFile, 0, heard, kMusicUnlockBits);
    for (int32_t track = 0; track + 1 < kMusicUnlockBits; ++track)
        if (heard[track] > 0)
            gSoundManager.unlockedMusic.set(track + 1);
}

}  // namespace

void FrontEnd::ChooseTitleEntry()
{
    gSoundManager.PlayEffect("DECIDE", 1.0);
    const int32_t entry = cursor;
    switch (entry) {
    case TitleMenuGameStart:
        // The wait begins on the next frame; no lock, the cursor stays.
        ReadScoreCopies();
        gameStartPending = 1;
        returnPending = 0;
        return;
    case TitleMenuSpellPractice:
        screen = FrontEndScreenSpellPractice;
        ReadCardCopies(kSpellsFile, spellAttempts, spellCaptures);
        ReadCardCopies(kSpellsPracticeFile, practiceAttempts, practiceCaptures);
        break;
    case TitleMenuResult:
        screen = FrontEndScreenResult;
        ReadScoreCopies();
        bothTeamsTotal = WrapAdd(teamTotals[0], teamTotals[1]);
        ReadCardCopies(kSpellsFile, spellAttempts, spellCaptures);
        playCount = gSaveFile.ReadInt(kSystemFile, kPlayCountCell);
        playTimeFrames = gSaveFile.ReadInt(kSystemFile, kPlayFramesCell);
        break;
    case TitleMenuReplay:
        screen = FrontEndScreenReplaySelect;
        BuildReplaySlotLines();
        break;
    case TitleMenuMusicRoom:
        screen = FrontEndScreenMusicRoom;
        UnlockHeardMusic();
        LoadMusicList();
        // The music goes on while the window is inactive.
        SysSetRunWhileInactive(1);
        break;
    case TitleMenuGallery:
        screen = FrontEndScreenGallery;
        ReadCardCopies(kSpellsPracticeFile, practiceAttempts, practiceCaptures);
        overdriveCaptureCount = 0;
        for (int32_t k = kFirstOverdriveCard; k < kSpellCards; ++k)
            overdriveCaptureCount += practiceCaptures[k] > 0 ? 1 : 0;
        UnlockGalleryEntries();
        break;
    case TitleMenuOption:
        screen = FrontEndScreenOption;
        break;
    case TitleMenuQuit:
        gGame.quitRequested = 1;
        break;
    default:
        return;
    }
    // The practice screen keeps the running counter, so that its entry
    // effects do not play when it is opened from here.
    if (entry != TitleMenuSpellPractice)
        frameCounter = 0;
    cursor = 0;
    decideLock = 1;
}
