// The staff roll after the ending of the last two stages: the scrolling
// background, the credit pictures between turning gears, the closing words
// and the way out on the Shot action.
#include "play/effect_draw.h"
#include "play/effect_groups.h"
#include "play/stage_state.h"
#include "services/save_file.h"
#include "services/sound_manager.h"

#include <algorithm>

namespace {

constexpr const char* kStaffRollMusic = "GameData/music/staffroll.ogg";
constexpr int32_t kStaffRollLoopMs = 112000;
constexpr int32_t kStaffRollMusicCell = 26;
constexpr double kScrollEnd = 3000;
constexpr double kClosingFrom = 2700;
constexpr double kClosingFadeFrames = 120;
constexpr int32_t kLeaveFrames = 180;

// Scratch values of STAFFROLL.
constexpr int kScroll = 0;
constexpr int kCreditsShown = 1;
constexpr int kClosingFade = 2;
constexpr int kLeaveAsked = 3;
constexpr int kLeaveFramesDone = 4;

struct CreditPicture {
    const char* key;
    int32_t x, y;
};

struct Credit {
    double scroll;  // shown once the scroll is past this
    CreditPicture pictures[2];
    int32_t pictureCount;
};

constexpr Credit kCredits[] = {
    {180, {{"NAMEGRA", 190, 240}}, 1},
    {600, {{"NAMEPRO", 190, 240}}, 1},
    {1020, {{"NAMEMU", 60, 240}, {"NAMESE", 360, 240}}, 2},
    {1440, {{"NAMEWE", 190, 240}}, 1},
    {1860, {{"NAMEDI", 190, 240}}, 1},
    {2280, {{"NAMEST", 190, 240}}, 1},
};

// The first run: the staff-roll music in slot 0, counted as heard (also
// while a replay plays).
void StartMusic()
{
    SoundManager& sound = gSoundManager;
    sound.StopSlots(1, 1, 1);
    sound.SetSlot(SndLoad(kStaffRollMusic, 3, -1), 0);
    sound.PlaySlot(kStaffRollLoopMs, 0);
    if (gSaveFile.ReadInt(kMusicFile, kStaffRollMusicCell) != 1)
        gSaveFile.WriteInt(kMusicFile, kStaffRollMusicCell, 1);
}

void ShowCredits(Effect& e)
{
    const int32_t count = sizeof kCredits / sizeof kCredits[0];
    for (int32_t i = 0; i < count; ++i) {
        const Credit& credit = kCredits[i];
        if (!(e.scratch[kScroll] > credit.scroll && e.scratch[kCreditsShown] == i))
            continue;
        for (int32_t p = 0; p < credit.pictureCount; ++p) {
            const CreditPicture& picture = credit.pictures[p];
            gEffectManager.Spawn(picture.x, picture.y, "STAFFNAME", ImageByKey(picture.key), 9, 0,
                                 0);
        }
        e.scratch[kCreditsShown] += 1;
    }
}

void DrawClosingWords(int32_t alpha)
{
    BlendAlpha(alpha);
    DrawText(60, 120, "AND YOU ! ", GfxColor(255, 255, 0), "STAFFLOGO", GfxColor(128, 128, 255));
    DrawText(110, 210, "Thank you for playing ! ", GfxColor(0, 0, 255), "CSTFONT",
             GfxColor(255, 128, 128));
    DrawRotated(314, 300, 1, 0, ImageByKey(gStageState.lapTwo != 0 ? "NAMEOT2" : "NAMEOT1"));
    BlendOff();
}

// Once the closing words are in, the Shot action asks to leave: a fade to
// black and a music fade of 180 frames, then the stage script's signal.
void RunClosing(Effect& e)
{
    double* s = e.scratch;
    DrawClosingWords(Trunc(s[kClosingFade] * 2.125));
    s[kClosingFade] = std::min(s[kClosingFade] + 1, kClosingFadeFrames);
    if (s[kClosingFade] == kClosingFadeFrames && Held(InputAction::Shot))
        s[kLeaveAsked] = 1;
    if (s[kLeaveAsked] != 1)
        return;
    if (s[kLeaveFramesDone] == 0)
        gEffectManager.Spawn(0, 0, "FADEOUT", 0, 9, kLeaveFrames, 0);
    s[kLeaveFramesDone] += 1;
    gSoundManager.FadeOutBgm(kLeaveFrames);
    if (s[kLeaveFramesDone] == kLeaveFrames) {
        gStageState.SetParam(0, 0.0);
        e.dead = true;
    }
}

// Runs alike paused or not (no pause can open during the ending); the frame
// counter is not used.
void RunStaffRoll(Effect& e)
{
    double* s = e.scratch;
    if (s[kScroll] == 0)
        StartMusic();
    GfxDrawImage(0, Trunc(-s[kScroll] * 0.24), ImageByKey("EDBACK"), 0);
    ShowCredits(e);
    if (s[kScroll] > kClosingFrom)
        RunClosing(e);
    s[kScroll] = std::min(s[kScroll] + (Held(InputAction::Skip) ? 8 : 1), kScrollEnd);
}

// One credit picture between two gears; Skip runs it 8 frames a frame.
void RunStaffName(Effect& e)
{
    BlendAlpha(PlateAlpha(e.frame));
    const int32_t y = Trunc(e.y);
    DrawRotated(Trunc(e.x + 30), y, 1, e.scratch[0] * 0.1, ImageByKey("EDGEAR01"));
    DrawRotated(Trunc(e.x + 80), y, 1, -e.scratch[0] * 0.15, ImageByKey("EDGEAR02"));
    GfxDrawImage(Trunc(e.x - 60), Trunc(e.y - 128 + e.scratch[0] * 0.5333333333333333), e.image, 1);
    BlendOff();
    const int32_t step = Held(InputAction::Skip) ? 8 : 1;
    e.frame += step;
    if (PlateMoving(e.frame))
        e.scratch[0] += step;
    if (e.frame >= 360)
        e.dead = true;
}

}  // namespace

void RegisterStaffRollEffects(EffectKindTable& table)
{
    table.Register("STAFFROLL", RunStaffRoll);
    table.Register("STAFFNAME", RunStaffName);
}
