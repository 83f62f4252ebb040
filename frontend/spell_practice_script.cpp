// The spell-practice play's script, run in place of the stage's: the fade-in,
// the boss started at the chosen card, the wait for its defeat, the fade-out
// and the return to the practice screen. No waves, talk, music or results.
#include "services/front_end.h"

#include "frontend/spell_practice.h"
#include "play/fighter_names.h"
#include "play/spell_cards.h"
#include "services/game.h"
#include "services/input_state.h"
#include "services/play_counts.h"
#include "services/registries.h"
#include "services/save_file.h"
#include "services/sound_manager.h"
#include "stages/common/stage_common.h"

namespace {

constexpr int32_t kBossClock = 60;
constexpr int32_t kWaitClock = 61;
constexpr int32_t kFadeOutClock = 240;
constexpr int32_t kReturnClock = 300;
constexpr double kFadeInFrames = 15.0;
constexpr double kFadeOutFrames = 60.0;
constexpr int32_t kNoY = 0;
// Stages 3 and 4 force the movement: fast on row 0, focused after.
constexpr int32_t kForcedMoveStages[] = {3, 4};

// Who enters for a stage's rows from firstRow on (to the next entry of the
// stage): the sprite, whom the gauge names (and whom on the OVERDRIVE card,
// when that differs) and a Boss::y set after the start, kNoY for none.
struct PracticeBoss {
    int32_t stage;
    int32_t firstRow;
    const char* spriteKey;
    FighterBill bill;
    FighterBill overdriveBill;
    int32_t y;
};

constexpr FighterBill kSame = {};

constexpr PracticeBoss kPracticeBosses[] = {
    {1, 0, "FAYLINDOT", Billed(Fighter::Faylin), kSame, kNoY},
    {2, 0, "QESTADOT", Billed(Fighter::Qesta), kSame, kNoY},
    {3, 0, "HOLVINADOT", Billed(Fighter::Holvina), kSame, kNoY},
    {3, 1, "TERNIADOT", Billed(Fighter::Ternia), kSame, kNoY},
    {3, 2, "TERNIADOT", Billed(FighterGroup::Sisters), kSame, -9999},
    {4, 0, "SOLKADOT", Billed(Fighter::Solka), kSame, kNoY},
    {4, 2, "SOLKADOT", Billed(Fighter::Solka), kSame, -9999},
    {5, 0, "PEMBADOT", Billed(Fighter::Pemba), kSame, kNoY},
    {6, 0, "SOLKADOT", Billed(Fighter::Solka), kSame, kNoY},
    {6, 1, "LUSAVIDOT", Billed(Fighter::Lusavi), kSame, kNoY},
    {7, 0, "ETAMSUDOT", Billed(Fighter::Tamsu), kSame, kNoY},
    {7, 1, "ETOVINDOT", Billed(FighterGroup::TovinDorwen), Billed(FighterGroup::TovinDorwenTamsu), kNoY},
    {8, 0, "ETORBDOT", Billed(Fighter::Torb), kSame, kNoY},
    {8, 1, "EKESUDOT", Billed(Fighter::Kesu), Billed(FighterGroup::KesuTorb), kNoY},
    {8, 3, "EKESUDOT", Billed(Fighter::Kesu), kSame, -184},
    {9, 0, "FERATDOT", Billed(Fighter::Ferat), kSame, kNoY},
    {9, 4, "FERATDOT", Billed(Fighter::Ferat), kSame, -9999},
    {10, 0, "DALMEDOT", Billed(Fighter::Dalme), kSame, kNoY},
    {10, 3, "DALMEDOT", Billed(Fighter::Dalme), kSame, -184},
    {11, 0, "SOLKADOT", Billed(Fighter::Solka), kSame, kNoY},
    {11, 1, "SOLKADOT", Billed(Fighter::Solka), kSame, -184},
    {11, 2, "NOLVEDOT", Billed(Fighter::Nolve), kSame, kNoY},
    {12, 0, "GUSTENDOT", Billed(Fighter::Gusten), kSame, kNoY},
    {13, 0, "QUELMDOT", Billed(Fighter::Quelm), kSame, kNoY},
    {14, 0, "OSTRIADOT", Billed(Fighter::Ostria), kSame, kNoY},
    {14, 2, "HULVETDOT", Billed(Fighter::Hulvet), kSame, kNoY},
    {14, 4, "HULVETDOT", Billed(FighterGroup::HulvetOstria), kSame, kNoY},
    {15, 0, "PEMBADOT", Billed(Fighter::Pemba), kSame, kNoY},
    // Her last card has no fly-in in practice: she starts where it ends.
    {15, 2, "PEMBADOT", Billed(Fighter::Pemba), kSame, 166},
    {15, 3, "WENDARODOT", Billed(Fighter::Wendaro), kSame, kNoY},
    {16, 0, "NARVDOT", Billed(Fighter::Narvosk), kSame, kNoY},
};

void ForceMovement(int32_t stage, int32_t row)
{
    for (int32_t forced : kForcedMoveStages) {
        if (stage != forced)
            continue;
        if (row == 0)
            gPlayer.forceFast = 1;
        else
            gPlayer.forceFocus = 1;
    }
}

// The fight begins at the chosen card's phase, with one spell to go, so that
// its phase end is the end of the fight.
void StartPracticeBoss(int32_t stage, int32_t row, int32_t mode)
{
    const PracticeBoss* boss = PracticeRowEntry(kPracticeBosses, stage, row);
    const SpellCard* card = SpellCardAt(PracticeCardIndex(stage, row, mode));
    if (!boss || !card)
        return;
    const bool overdrive = mode == SpellCardOverdrive;
    const char* overdriveName = FighterBillName(boss->overdriveBill);
    const char* name = overdrive && *overdriveName ? overdriveName : FighterBillName(boss->bill);
    const char* kind = card->fighter == SpellCardMidboss ? "MIDDLE" : "BOSS";
    gBoss.Start(card->phasesLeft, 1, gImageRegistry.Get(boss->spriteKey), kind, name);
    if (boss->y != kNoY)
        gBoss.y = boss->y;
    gBoss.present = 1;
}

// The play time kept, the recording closed, the music released, and the
// practice screen with the title music.
void ReturnToPracticeScreen()
{
    gSaveFile.WriteInt(kSystemFile, kPlayFramesCell, gGameStatus.playFrames);
    gInputState.CloseReplayStream();
    gGame.sceneState = SceneState::FrontEnd;
    gSoundManager.StopSlots(1, 1, 1);
    gFrontEnd.LoadScoreTotals();
    gFrontEnd.screen = FrontEndScreenSpellPractice;
    gFrontEnd.PlayTitleMusic();
}

}  // namespace

void SpellPracticeScript(StageState& stage)
{
    const FrontEnd& fe = gFrontEnd;
    switch (stage.stageClock) {
    case 0:
        gEffectManager.Spawn(0.0, 0.0, "FADEIN", 0, 0, kFadeInFrames, 0);
        ForceMovement(stage.stage, fe.practiceSpell);
        break;
    case kBossClock:
        StartPracticeBoss(stage.stage, fe.practiceSpell, fe.practiceMode);
        break;
    case kWaitClock:
        StageScript::WaitForBoss(stage);
        break;
    case kFadeOutClock:
        gEffectManager.Spawn(0.0, 0.0, "FADEOUT", 0, 0, kFadeOutFrames, 0);
        break;
    case kReturnClock:
        ReturnToPracticeScreen();
        break;
    default:
        break;
    }
    AdvanceStageClock(stage);
}
