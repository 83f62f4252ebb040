// A pause leaves no trace in the play: whatever the passes with the pause
// menu up do (bullets ending their appearance, sparks dying at their first
// frame, the guard's recall, a kind that hits the player, removes bullets and
// draws random numbers while paused), a recording with pauses plays back,
// without them, to the same play state and looks at every frame.
#include "play/effect_draw.h"
#include "play/paused_play.h"
#include "services/rng.h"
#include "tests/play/object_helpers.h"
#include "tests/play/play_harness.h"

namespace {

struct PausedPlay {
    const char* what;
    int32_t stage;
    int32_t lap;
    int32_t seed;
    int64_t passes;
    const char* input;
};

// Each recorded with an invulnerable player.
const PausedPlay kPausedPlays[] = {
    {"a bullet ends its appearance in a paused pass", 3, 2, 1404684761, 1600,
     "0 UP RIGHT\n1425 ESC UP RIGHT\n1426 UP RIGHT\n1445 ESC UP RIGHT\n1446 UP RIGHT\n"},
    {"sparks born as the menu opens meet their end in a paused pass", 1, 1, 4242, 12000,
     "0 Z LCTRL\n11003 ESC Z LCTRL\n11004 Z LCTRL\n11043 ESC Z LCTRL\n11044 Z LCTRL\n"},
    {"the same in a card", 1, 1, 777, 19000,
     "0 Z LCTRL\n18001 ESC Z LCTRL\n18002 Z LCTRL\n18041 ESC Z LCTRL\n18042 Z LCTRL\n"},
    {"the guard is recalled with Bomb and Slow while the menu is up", 2, 1, 31, 900,
     "0 Z LSHIFT\n300 Z LSHIFT X\n301 Z LSHIFT\n420 ESC Z LSHIFT\n421 Z LSHIFT\n430 X Z LSHIFT\n"
     "450 Z LSHIFT\n460 ESC Z LSHIFT\n461 Z LSHIFT\n"},
};

class PausePlaybackTest : public PlayHarnessTest {
protected:
    // Records the play, then plays it back; the digests of both.
    void RecordAndPlayBack(const PlayCheckOptions& recording, int64_t passes, std::vector<PlayDigests>& recorded,
                           std::vector<PlayDigests>& played)
    {
        StartPlay(recording);
        Run(passes);
        recorded = frameDigests;
        EndPlay("Replay1.rpy");
        PlayCheckOptions playback;
        playback.playback = "Replay/Replay1.rpy";
        playback.invulnerable = recording.invulnerable;
        StartPlay(playback);
        Run(passes);
        played = frameDigests;
    }
};

}  // namespace

TEST_F(PausePlaybackTest, RecordingsWithPausesPlayBackAlikeAtEveryFrame)
{
    for (const PausedPlay& c : kPausedPlays) {
        PlayCheckOptions options;
        options.stage = c.stage;
        options.lap = c.lap;
        options.fixedSeed = true;
        options.seed = c.seed;
        options.inputScript = c.input;
        options.invulnerable = true;
        std::vector<PlayDigests> recorded, played;
        RecordAndPlayBack(options, c.passes, recorded, played);
        // The passes with the menu up are neither recorded nor played.
        ASSERT_LT(recorded.size(), static_cast<size_t>(c.passes) - 30) << c.what;
        ASSERT_GE(played.size(), recorded.size()) << c.what;
        played.resize(recorded.size());
        EXPECT_EQ(FirstDifference(recorded, played), "") << c.what;
        EndPlay();
    }
}

// --- a kind that acts while paused ----------------------------------------

namespace {

// State of a stage kept outside the engine's objects.
struct ProbeState {
    int32_t pausedRuns = 0;
    double lastDraw = 0.0;
};

ProbeState gProbeState;
const bool kProbeStateKept = KeepThroughPauses(gProbeState);

// Does in every paused run what later kinds do while paused: counts in the
// stage's own state, draws a random number, hits the player, removes the
// bullets, spawns an effect and moves itself.
void RunPausedProbe(Effect& e)
{
    if (PlayPaused()) {
        ++gProbeState.pausedRuns;
        gProbeState.lastDraw = RngNextInt(99);
        gPlayer.hit = 1;
        gBulletManager.CancelAll();
        gEffectManager.Spawn(e.x, e.y, "SHOTEFFECT", 0, 0, 0, 0);
        e.y += 1;
        e.scratch[0] += 1;
    }
    e.AdvanceFrame();
}

// The shower of bullets, and the probe from clock 40.
void ShowerAndProbe(StageState& stage)
{
    if (stage.stageClock == 40)
        gEffectManager.Spawn(200, 100, "PAUSEPROBE", 0, 7, 0, 0);
    RandomShower(stage);
}

class PausedKindTest : public PausePlaybackTest {
protected:
    void SetUp() override
    {
        PausePlaybackTest::SetUp();
        gEffectKinds.Register("PAUSEPROBE", RunPausedProbe);
        gProbeState = ProbeState();
        InstallTestStage(ShowerAndProbe);
    }
    void TearDown() override
    {
        gEffectKinds.Unregister("PAUSEPROBE");
        PausePlaybackTest::TearDown();
    }

    static PlayCheckOptions Recording()
    {
        PlayCheckOptions options;
        options.fixedSeed = true;
        options.seed = 99;
        // The menu opens at pass 200, a resume is asked at 240.
        options.inputScript = "0 Z\n200 Z ESC\n201 Z\n240 Z ESC\n241 Z\n";
        return options;
    }
};

}  // namespace

TEST_F(PausedKindTest, WhatItDoesWhilePausedIsShownThenUndone)
{
    StartPlay(Recording());
    Run(199);
    ASSERT_EQ(gPauseMenu.paused, 0);
    ASSERT_GT(gBulletManager.bulletCount, 0);
    const PlayDigests before = PlayStateDigests();
    const int32_t draws = static_cast<int32_t>(RngDrawCount());
    Run(20);
    ASSERT_EQ(gPauseMenu.paused, 1);
    EXPECT_EQ(gProbeState.pausedRuns, 20);
    EXPECT_EQ(gPlayer.hit, 1);
    EXPECT_EQ(gBulletManager.bulletCount, 0);
    EXPECT_GT(static_cast<int32_t>(RngDrawCount()), draws);
    // The pass whose closing fade ends puts the play back before it runs.
    while (gPauseMenu.paused != 0)
        Run(1);
    EXPECT_EQ(gProbeState.pausedRuns, 0);
    EXPECT_EQ(gProbeState.lastDraw, 0.0);
    EXPECT_GT(gBulletManager.bulletCount, 0);
    EXPECT_NE(PlayStateDigests(), before);  // one frame on
}

TEST_F(PausedKindTest, ARecordingWithItPlaysBackAlikeAtEveryFrame)
{
    std::vector<PlayDigests> recorded, played;
    RecordAndPlayBack(Recording(), 500, recorded, played);
    ASSERT_GE(played.size(), recorded.size());
    played.resize(recorded.size());
    EXPECT_EQ(FirstDifference(recorded, played), "");
    EXPECT_EQ(gProbeState.pausedRuns, 0);
}

// --- the stage kinds that act while paused ------------------------------------

namespace {

// From clock 150 the fifth phase of a card: the partner's two shadows, which
// count their runs also while paused, and the giant saw, which reaches the
// player below it also while paused.
void ShowerShadowsAndSaw(StageState& stage)
{
    if (stage.stageClock == 150) {
        gBoss.spellActive = 1;
        gBoss.phasesLeft = 5;
        gEffectManager.Spawn(0, 0, "DORWENS", 0, 3, 0, 0);
        gEffectManager.Spawn(0, 0, "DORWENM", 0, 3, 0, 0);
        gEffectManager.Spawn(224, 528, "NOKOGIRI", 0, 7, 0, 0);
    }
    RandomShower(stage);
}

}  // namespace

TEST_F(PausePlaybackTest, ShadowsAndTheSawActingWhilePausedPlayBackAlike)
{
    InstallTestStage(ShowerShadowsAndSaw);
    PlayCheckOptions options;
    options.fixedSeed = true;
    options.seed = 711;
    options.invulnerable = true;
    // Down at the field's foot, under the saw's reach; the menu opens at
    // pass 220, a resume is asked at 260.
    options.inputScript = "0 Z DOWN\n220 Z DOWN ESC\n221 Z DOWN\n260 Z DOWN ESC\n261 Z DOWN\n";
    StartPlay(options);
    Run(222);
    ASSERT_EQ(gPauseMenu.paused, 1);
    ASSERT_EQ(EffectsOfKind("DORWENS").size(), 1u);
    const Effect* shadow = EffectsOfKind("DORWENS")[0];
    const double runs = shadow->scratch[6];
    Run(10);
    EXPECT_EQ(shadow->scratch[6], runs + 10) << "the paused shadow counts its runs";
    EndPlay();

    std::vector<PlayDigests> recorded, played;
    RecordAndPlayBack(options, 500, recorded, played);
    ASSERT_GE(played.size(), recorded.size());
    played.resize(recorded.size());
    EXPECT_EQ(FirstDifference(recorded, played), "");
}
