// Fades, stage captions, music changes and the staff roll.
#include "play/game_status.h"
#include "play/stage_state.h"
#include "services/registries.h"
#include "services/save_file.h"
#include "services/sound_manager.h"
#include "tests/play/effect_kind_fixture.h"

#include <algorithm>
#include <set>

namespace {

class StageCaptionEffectTest : public EffectKindTest {
protected:
    // The volumes given to one sound handle, in order.
    std::vector<int32_t> VolumesOf(int32_t handle) const
    {
        std::vector<int32_t> volumes;
        for (const TraceRecord& r : Calls(KitOp::SndSetVolume))
            if (r.IntArg(0) == handle)
                volumes.push_back(r.IntArg(1));
        return volumes;
    }
};

TEST_F(StageCaptionEffectTest, FixedLifetimes)
{
    const LifetimeCase cases[] = {
        {"FADEIN", 0, 120, 121},  {"FADEOUT", 9, 60, 61},   {"FLUSH", 8, 60, 61},
        {"BOUT", 8, 45, 46},      {"ITEMLINE", 8, 0, 151},  {"BGMNAME", 8, 1, 300},
        {"BGMNAME", 8, 25, 300},  {"STAGECLEAR", 8, 2, 181}, {"BGMCHANGE", 0, 0, 120},
        {"BGMC", 0, 0, 361},
    };
    for (const LifetimeCase& c : cases)
        ExpectLifetimeAfterStoppedRuns(c, gPauseMenu.paused);
}

// The lock is taken in the second run and given back in the last, so the
// pause key still works in the first one.
TEST_F(StageCaptionEffectTest, FadeLockHeldExactlyWhileTheFadesRun)
{
    for (const char* kind : {"FADEIN", "FADEOUT", "FLUSH", "BOUT"}) {
        gFadeLock = 0;
        Spawn(kind, 8, 120);
        std::vector<int32_t> locked;
        for (int32_t run = 1; run <= 121; ++run) {
            Run(8);
            if (gFadeLock != 0)
                locked.push_back(run);
        }
        EXPECT_EQ(Find(kind), nullptr) << kind;
        ASSERT_EQ(locked.size(), 119u) << kind;
        EXPECT_EQ(locked.front(), 2) << kind;
        EXPECT_EQ(locked.back(), 120) << kind;
    }
}

// In the play: the lock comes with the fade's second run, so a Pause press
// in the frame after the fade's spawn still opens the menu, a later one not.
TEST_F(StageCaptionEffectTest, PauseIsRefusedOnlyOnceTheFadeHoldsTheLock)
{
    for (int32_t pressFrame : {2, 3}) {
        gEffectManager.Clear();
        gPauseMenu = PauseMenu();
        gFadeLock = 0;
        gStageState.stageClock = 100;
        Spawn("FADEIN", 0, 60);
        for (int32_t frame = 1; frame <= pressFrame; ++frame) {
            Hold(InputAction::Pause, frame == pressFrame ? 1 : 0);
            Frame();
        }
        EXPECT_EQ(gPauseMenu.paused, pressFrame == 2 ? 1 : 0) << pressFrame;
    }
}

// Cleared before its end, a fade leaves the lock set (start of play clears it).
TEST_F(StageCaptionEffectTest, AClearedFadeLeavesTheLockSet)
{
    Spawn("FADEOUT", 0, 60);
    Run(0, 10);
    gEffectManager.Clear();
    EXPECT_EQ(gFadeLock, 1);
}

// From black to clear (and back), the box covering the screen.
TEST_F(StageCaptionEffectTest, FadesRunFromOpaqueToClear)
{
    Spawn("FADEIN", 0, 120);
    Spawn("FADEOUT", 0, 120);
    Run(0, 121);
    const auto boxes = Calls(KitOp::GfxDrawBox);
    ASSERT_EQ(boxes.size(), 242u);
    EXPECT_EQ(boxes[0].state.blendParam, 255);
    EXPECT_EQ(boxes[1].state.blendParam, 0);
    EXPECT_EQ(boxes[120].state.blendParam, 127);  // frame 60: 255 - 127.5, cut
    EXPECT_EQ(boxes[240].state.blendParam, 0);
    EXPECT_EQ(boxes[241].state.blendParam, 255);
    EXPECT_EQ(boxes[0].IntArg(2), 640);
    EXPECT_EQ(boxes[0].IntArg(3), 480);
    EXPECT_EQ(boxes[0].state.blend, KitBlendAlpha);
}

// Paused in its last 30 frames a flash keeps fading, but ends only once the
// game goes on.
TEST_F(StageCaptionEffectTest, FlashFadesOnWhilePaused)
{
    Spawn("FLUSH", 8, 40);
    Run(8, 15);
    gPauseMenu.paused = 1;
    KitTraceClear();
    Run(8, 40);
    ASSERT_NE(Find("FLUSH"), nullptr);
    const auto boxes = Calls(KitOp::GfxDrawBox);
    ASSERT_EQ(boxes.size(), 40u);
    EXPECT_EQ(boxes[0].state.blendParam, 212);  // frames 10..14 faded already
    EXPECT_EQ(boxes[1].state.blendParam, 204);
    EXPECT_EQ(boxes.back().state.blendParam, 0);
    EXPECT_EQ(boxes[0].IntArg(4), static_cast<int32_t>(GfxColor(255, 255, 255)));
    gPauseMenu.paused = 0;
    EXPECT_EQ(RunsUntilGone("FLUSH", 8), 26);
}

TEST_F(StageCaptionEffectTest, StageClearTallyShowsTheBonusTerms)
{
    gGameStatus.lives = 3;
    Spawn("STAGECLEAR", 8, 2);
    Run(8, 31);
    EXPECT_NE(TextCall(KitOp::FntDrawString, "STAGE CLEAR"), nullptr);
    EXPECT_NE(TextCall(KitOp::FntDrawString, "LIFE×10000000"), nullptr);
    const TraceRecord* bombs = TextCall(KitOp::FntDrawString, "BOMB×1000000");
    ASSERT_NE(bombs, nullptr);
    EXPECT_EQ(bombs->IntArg(0), 54);
    EXPECT_EQ(bombs->IntArg(1), 200);
    const TraceRecord* life = TextCall(KitOp::FntDrawFormat, " = 20000000");
    ASSERT_NE(life, nullptr);
    EXPECT_EQ(life->IntArg(0), 241);
    EXPECT_EQ(life->IntArg(1), 170);
    EXPECT_NE(TextCall(KitOp::FntDrawFormat, " = 2000000"), nullptr);
    const auto texts = Calls(KitOp::FntDrawString);
    EXPECT_EQ(texts[4].state.blendParam, 8);  // frame 1: trunc(8.5)
    EXPECT_EQ(texts.back().state.blendParam, 255);
}

// The ramp restarts slot 0 every frame at the volume setting / 360 x frame,
// and the setting itself is never touched, also when cleared half-way.
TEST_F(StageCaptionEffectTest, MusicRampLeavesTheVolumeSettingAlone)
{
    gSoundManager.bgmVolume = 200;
    gSoundManager.bgmSlots[0] = 77;
    Spawn("BGMC", 0);
    Run(0, 100);
    gEffectManager.Clear();
    EXPECT_EQ(gSoundManager.bgmVolume, 200);
    const std::vector<int32_t> volumes = VolumesOf(77);
    // Run 1: the start at 0 (after the play's own setting), then the ramp's
    // play and volume; every later run: the play's setting, then the ramp.
    ASSERT_EQ(volumes.size(), 2u + 2u * 100u);
    EXPECT_EQ(volumes[0], 200);
    EXPECT_EQ(volumes[1], 0);
    EXPECT_EQ(volumes[3], 0);
    EXPECT_EQ(volumes.back(), 55);  // trunc(200 / 360 x 99)
    int32_t stops = 0;
    for (const TraceRecord& r : Calls(KitOp::SndStop))
        stops += r.IntArg(0) == 77 ? 1 : 0;
    EXPECT_EQ(stops, 100);
    const auto loops = Calls(KitOp::SndSetLoopPosition);
    EXPECT_EQ(loops.back().IntArg(1), 50526);
}

// Slot 1 fades out while slot 2 fades in over 120 frames.
TEST_F(StageCaptionEffectTest, CrossFadeBetweenSlotsOneAndTwo)
{
    gSoundManager.bgmVolume = 240;
    gSoundManager.bgmSlots[1] = 81;
    gSoundManager.bgmSlots[2] = 82;
    Spawn("BGMCHANGE", 0);
    RunsUntilGone("BGMCHANGE", 0);
    const std::vector<int32_t> down = VolumesOf(81);
    const std::vector<int32_t> up = VolumesOf(82);
    ASSERT_EQ(down.size(), 120u);
    ASSERT_EQ(up.size(), 120u);
    EXPECT_EQ(down[0], 238);
    EXPECT_EQ(up[0], 2);
    EXPECT_EQ(down[59], 120);
    EXPECT_LE(down.back(), 1);
    EXPECT_GE(up.back(), 239);
    EXPECT_EQ(gSoundManager.bgmVolume, 240);
}

// Reddened in frames 11..20, 31..40, ..., 131..140.
TEST_F(StageCaptionEffectTest, ItemLineFlashes)
{
    Spawn("ITEMLINE", 8, 0, 12);
    RunsUntilGone("ITEMLINE", 8);
    std::set<int32_t> red;
    const auto draws = Calls(KitOp::GfxDrawImage);
    for (size_t frame = 0; frame < draws.size(); ++frame) {
        EXPECT_EQ(draws[frame].IntArg(0), 32);
        EXPECT_EQ(draws[frame].IntArg(1), 150);
        if (draws[frame].state.brightG == 128)
            red.insert(static_cast<int32_t>(frame));
    }
    EXPECT_EQ(red.size(), 70u);
    for (int32_t frame : {11, 20, 31, 131, 140})
        EXPECT_TRUE(red.count(frame)) << frame;
    for (int32_t frame : {10, 21, 30, 141, 150})
        EXPECT_FALSE(red.count(frame)) << frame;
    EXPECT_EQ(draws.back().state.blend, KitBlendAdd);
}

// Slides in 2.9 pixels a frame for 60 frames, sinks from frame 241.
TEST_F(StageCaptionEffectTest, MusicTitleSlidesInAndSinks)
{
    Spawn("BGMNAME", 8, 24);
    Run(8, 300);
    const auto titles = Calls(KitOp::FntDrawString);
    ASSERT_EQ(titles.size(), 300u);
    EXPECT_EQ(titles[0].text, "BGM. Force");
    EXPECT_EQ(titles[0].IntArg(0), 416);
    EXPECT_EQ(titles[0].IntArg(1), 451);
    EXPECT_EQ(titles[60].IntArg(0), 242);
    EXPECT_EQ(titles[241].IntArg(1), 451);
    EXPECT_EQ(titles[299].IntArg(1), 465);  // 58 steps of a quarter
    gEffectManager.Clear();
    KitTraceClear();
    Spawn("BGMNAME", 8, 0);
    Run(8, 5);
    EXPECT_TRUE(Calls(KitOp::FntDrawString).empty());
}

// --- the staff roll -----------------------------------------------------------

class StaffRollTest : public StageCaptionEffectTest {
protected:
    void SetUp() override
    {
        StageCaptionEffectTest::SetUp();
        dir->MakeDir("SAVEDATA");
        dir->WriteFile("SAVEDATA/Music.svd", "");
        gImageRegistry.Register("NAMEGRA", 91);
        gImageRegistry.Register("NAMEMU", 92);
        gImageRegistry.Register("NAMESE", 93);
        gStageState.param[0] = 1;
        Spawn("STAFFROLL", 9);
    }
};

// The first run puts the staff-roll music in slot 0 and marks it heard.
TEST_F(StaffRollTest, StartsItsMusicOnce)
{
    Run(9, 3);
    const auto loads = Calls(KitOp::SndLoad);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].text, "GameData/music/staffroll.ogg");
    EXPECT_EQ(gSoundManager.bgmSlots[0], loads[0].result);
    EXPECT_EQ(Calls(KitOp::SndSetLoopPosition).back().IntArg(1), 112000);
    EXPECT_EQ(gSaveFile.ReadInt(kMusicFile, 26), 1);
    EXPECT_EQ(gSaveFile.ReadInt(kMusicFile, 25), 0);
}

// With Skip held it scrolls 8 a frame; the credits, and each credit's own
// frames, advance as fast.
TEST_F(StaffRollTest, SkipScrollsEightTimesAsFast)
{
    Hold(InputAction::Skip);
    Run(9, 23);
    EXPECT_EQ(Find("STAFFROLL")->scratch[0], 184);
    EXPECT_EQ(Find("STAFFNAME"), nullptr);
    Run(9);
    const Effect* credit = Find("STAFFNAME");
    ASSERT_NE(credit, nullptr);
    EXPECT_EQ(credit->image, 91);
    EXPECT_EQ(credit->x, 190);
    EXPECT_EQ(credit->y, 240);
    EXPECT_EQ(RunsUntilGone("STAFFNAME", 9), 45);
    const auto backs = Calls(KitOp::GfxDrawImage);
    EXPECT_EQ(backs[0].IntArg(1), 0);
    EXPECT_EQ(backs[1].IntArg(1), -1);  // trunc(-8 x 0.24)

    // The scroll past 1020 shows two credits at once.
    Find("STAFFROLL")->scratch[0] = 1021;
    Find("STAFFROLL")->scratch[1] = 2;
    Run(9);
    EXPECT_EQ(Count("STAFFNAME"), 2);
    EXPECT_EQ(Find("STAFFROLL")->scratch[1], 3);
}

// Once the closing words are in, Shot starts a fade-out of 180 frames and
// the music's fade; then the stage script is told and the roll ends.
TEST_F(StaffRollTest, ShotLeavesAfterTheClosingWords)
{
    Effect& roll = *Find("STAFFROLL");
    roll.scratch[0] = 2990;
    Hold(InputAction::Shot);
    Run(9, 119);
    EXPECT_EQ(Find("FADEOUT"), nullptr);
    EXPECT_NE(TextCall(KitOp::FntDrawString, "Thank you for playing ! "), nullptr);
    EXPECT_EQ(Find("STAFFROLL")->scratch[0], 3000);
    Run(9);
    const Effect* fade = Find("FADEOUT");
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->param, 180);
    EXPECT_EQ(fade->layer, 9);
    EXPECT_EQ(RunsUntilGone("STAFFROLL", 9), 179);
    EXPECT_EQ(gStageState.param[0], 0);
}

// Without Shot the roll waits at its end.
TEST_F(StaffRollTest, WaitsForShot)
{
    Find("STAFFROLL")->scratch[0] = 2990;
    Run(9, 500);
    EXPECT_NE(Find("STAFFROLL"), nullptr);
    EXPECT_EQ(Find("FADEOUT"), nullptr);
    EXPECT_EQ(gStageState.param[0], 1);
}

}  // namespace
