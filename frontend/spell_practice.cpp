// The spell-practice screen's choices: an area and team, a card of the
// stage, a game mode; and the start of the practice play.
#include "services/front_end.h"

#include "frontend/spell_practice.h"
#include "platform/kit.h"
#include "play/game_status.h"
#include "play/player.h"
#include "play/spell_cards.h"
#include "play/stage_state.h"
#include "services/game.h"
#include "services/play_counts.h"
#include "services/save_file.h"
#include "services/sound_manager.h"

namespace {

// The screen's three levels, held in subState: a decide climbs one level and a cancel goes back
// one.
enum PracticeLevel : int32_t { LevelArea = 0, LevelCard = 1, LevelMode = 2 };

constexpr int32_t kModeCount = 3;
constexpr int32_t kLayeredThemeStage = 5;
constexpr const char* kLayeredSecondTheme = "GameData/music/Boss05-2.ogg";

// The music of a practice play: from a stage's first row on, until the next
// entry of the same stage.
struct PracticeMusic {
    int32_t stage;
    int32_t firstRow;
    const char* path;
    // Passed to PlaySlot as the position the tune starts from.
    int32_t loopMs;
};

// Each stage's entries are in ascending firstRow, since PracticeRowEntry keeps the last match;
// stage 14 row 3 matches (14,0) and (14,2) and gets Boss14, and row 5 gets Boss14-2.
constexpr PracticeMusic kPracticeMusic[] = {
    {1, 0, "GameData/music/Stage01.ogg", 20270},  {1, 1, "GameData/music/Boss01.ogg", 7171},
    {2, 0, "GameData/music/Boss02.ogg", 22153},   {3, 0, "GameData/music/Boss03.ogg", 12001},
    {4, 0, "GameData/music/Boss04.ogg", 13091},   {5, 0, "GameData/music/Boss05.ogg", 20571},
    {6, 0, "GameData/music/Stage06.ogg", 20869},  {6, 1, "GameData/music/Boss06.ogg", 22516},
    {7, 0, "GameData/music/Stage07.ogg", 20281},  {7, 1, "GameData/music/Boss07.ogg", 3037},
    {8, 0, "GameData/music/Stage07.ogg", 20281},  {8, 1, "GameData/music/Boss08.ogg", 25263},
    {9, 0, "GameData/music/Stage04.ogg", 14546},  {9, 1, "GameData/music/Boss09.ogg", 14815},
    {10, 0, "GameData/music/Boss10.ogg", 38899},  {11, 0, "GameData/music/Stage06.ogg", 20869},
    {11, 2, "GameData/music/Boss11.ogg", 17528},  {12, 0, "GameData/music/Boss12.ogg", 19200},
    {13, 0, "GameData/music/Boss13.ogg", 12080},  {14, 0, "GameData/music/Stage05.ogg", 33103},
    {14, 2, "GameData/music/Boss14.ogg", 21333},  {14, 4, "GameData/music/Boss14-2.ogg", 21333},
    {15, 0, "GameData/music/Stage08.ogg", 50526}, {15, 3, "GameData/music/Boss15.ogg", 29080},
    {16, 0, "GameData/music/Boss16.ogg", 7058},
};

// Keeps a negative step in range: Wrap(-1, 3) = (-1 + 3) % 3 = 2, so Up on the first entry lands
// on the last; count must be above 0.
int32_t Wrap(int32_t value, int32_t count)
{
    return (value % count + count) % count;
}

// One step of the mode: three modes on the OVERDRIVE row, LAP 2 alone on a
// LAP-2-only row, else the two laps.
int32_t StepMode(int32_t stage, int32_t row, int32_t mode, int32_t step)
{
    // Only the OVERDRIVE row walks the three modes, mode 2 plus 1 wrapping to 0.
    if (row == PracticeOverdriveRow(stage))
        return Wrap(mode + step, kModeCount);
    // A LAP-2-only row stays on LAP 2, whichever way the step goes.
    if (PracticeRowLapTwoOnly(stage, row))
        return SpellCardLap2;
    // Elsewhere each step flips between the laps, so its direction does not matter.
    return mode == SpellCardLap1 ? SpellCardLap2 : SpellCardLap1;
}

// The tune goes into slot 1 and plays from its loop position; stage 5's
// second boss theme runs muted in step in slot 2.
void StartPracticeMusic(int32_t stage, int32_t row)
{
    const PracticeMusic* music = PracticeRowEntry(kPracticeMusic, stage, row);
    if (!music)
        return;
    gSoundManager.SetSlot(SndLoad(music->path, 3, -1), 1);
    gSoundManager.PlaySlot(music->loopMs, 1);
    if (stage == kLayeredThemeStage) {
        gSoundManager.SetSlot(SndLoad(kLayeredSecondTheme, 3, -1), 2);
        gSoundManager.PlaySlot(music->loopMs, 2);
        // The second theme starts at the same position as slot 1 and is muted, so it stays in step
        // with the first.
        gSoundManager.SetSlotVolume(2, 0);
    }
}

}  // namespace

void FrontEnd::UpdateSpellPractice()
{
    // The stage comes from the area and team as they stood before this frame's input, so a card or
    // mode step uses the stage already chosen.
    const int32_t stage = PracticeStage(cursor, subCursor);
    // Up is tested first, so when both are taken Up wins.
    const int32_t step = TakeMove(InputAction::Up, MenuRepeat::FirstFrame)     ? -1
                         : TakeMove(InputAction::Down, MenuRepeat::FirstFrame) ? 1
                                                                               : 0;
    if (step != 0) {
        if (subState == LevelArea)
            cursor = Wrap(cursor + step, kAreaCount);
        else if (subState == LevelCard)
            practiceSpell = Wrap(practiceSpell + step, SpellCardRowCount(stage));
        else
            practiceMode = StepMode(stage, practiceSpell, practiceMode, step);
    } else if (MovePressed(InputAction::Left, MenuRepeat::FirstFrame) ||
               MovePressed(InputAction::Right, MenuRepeat::FirstFrame)) {
        // The team changes at the first level only; elsewhere the press is
        // swallowed without a sound.
        if (subState == LevelArea && (TakeMove(InputAction::Left, MenuRepeat::FirstFrame) ||
                                      TakeMove(InputAction::Right, MenuRepeat::FirstFrame)))
            subCursor = subCursor == 0 ? 1 : 0;
    } else if (DecidePressed()) {
        DecideSpellPractice(stage);
    } else if (CancelPressed()) {
        CancelSpellPractice();
    }
}

void FrontEnd::DecideSpellPractice(int32_t stage)
{
    // An unoffered mode is refused with the CANCEL sound played directly, not through AcceptWith,
    // and the level stays.
    if (subState == LevelMode && practiceModeAvailable[practiceMode] != 1) {
        gSoundManager.PlayEffect("CANCEL", 1.0);
        return;
    }
    AcceptWith("DECIDE");
    if (subState == LevelMode) {
        StartSpellPractice();
        return;
    }
    // Entering the mode level presets a mode the row has: LAP 2 for a LAP-2-only row, else LAP 1.
    if (subState == LevelCard)
        practiceMode = PracticeRowLapTwoOnly(stage, practiceSpell) ? SpellCardLap2 : SpellCardLap1;
    ++subState;
}

void FrontEnd::CancelSpellPractice()
{
    AcceptWith("CANCEL");
    // Stepping back resets the value of the level being left, so the card and mode lists start
    // again from the top.
    if (subState == LevelMode) {
        practiceMode = SpellCardLap1;
        subState = LevelCard;
    } else if (subState == LevelCard) {
        practiceSpell = 0;
        subState = LevelArea;
    } else {
        // Leaving the first level returns to the title with its cursor on the spell-practice entry
        // and clears every practice choice.
        screen = FrontEndScreenTitle;
        cursor = TitleMenuSpellPractice;
        frameCounter = 1;
        subCursor = 0;
        practiceSpell = 0;
        practiceMode = SpellCardLap1;
        gGameStatus.practice = 0;
    }
}

void FrontEnd::StartSpellPractice()
{
    // Fixed speeds are used here in place of the kPlayerSpeeds table that the team choice uses.
    gPlayer.SetSpeeds(-5, 5, -5, 5, -2, 2, -2, 2);
    gPlayer.SetTeam(subCursor);
    // Reads the team back after SetTeam, with the area from cursor.
    gStageState.stage = PracticeStage(cursor, gPlayer.team);
    // lapTwo is set for OVERDRIVE as well as for LAP 2; overdrive is set only for OVERDRIVE.
    gStageState.lapTwo = practiceMode != SpellCardLap1 ? 1 : 0;
    gStageState.overdrive = practiceMode == SpellCardOverdrive ? 1 : 0;
    CountPlay();
    gSoundManager.StopSlots(1, 1, 1);
    frameCounter = 0;
    decideLock = 1;
    gGameStatus.practice = 1;
    gGame.sceneState = SceneState::StartPlay;
    // The music starts last, after StopSlots has emptied the slots and the stage has been set,
    // using that stage and the chosen card row.
    StartPracticeMusic(gStageState.stage, practiceSpell);
}
