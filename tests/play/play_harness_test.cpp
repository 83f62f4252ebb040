// Whole plays on the harness: a recording plays back to the same state in
// every frame (a pause in the middle and fast-forward included), a fixed
// seed gives the same play, the fast-forward stops with the play, the
// invulnerability switch, and the events of a boss fight in phase order.
#include "play/boss_fight.h"
#include "services/front_end.h"
#include "services/game.h"
#include "services/input_state.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "tests/play/object_helpers.h"
#include "tests/play/play_harness.h"
#include "tests/support/test_sound.h"

#include <algorithm>

namespace {

constexpr int32_t kShot = 1u << static_cast<int32_t>(InputAction::Shot);

// Aimed rings at the player until the game is over.
void AimedRings(StageState& stage)
{
    if (stage.stageClock % 20 != 0)
        return;
    BulletArgs a;
    a.x = gPlayer.x;
    a.y = gPlayer.y - 60;
    a.speed = 3.0;
    SpawnBulletRing(a, 36, 10, 0.0, 0.0);
}

// Moving, firing, focusing; Esc at pump 70 (the 70th play pass) opens the
// pause menu, Esc at pump 90 closes it, Left let go while it is up.
constexpr const char* kRecordedInput =
    "0 Z\n"
    "40 Z LEFT\n"
    "70 Z LEFT ESC\n"
    "71 Z LEFT\n"
    "80 Z\n"
    "90 Z ESC\n"
    "91 Z\n"
    "130 Z RIGHT LSHIFT\n"
    "180 UP\n";

class HarnessTest : public PlayHarnessTest {
protected:
    // Records a play with a pause from pump 70 to the end of the menu's
    // closing fade; the digests of the recorded play.
    void RecordWithPause(std::vector<uint64_t>& recorded)
    {
        InstallTestStage(RandomShower);
        PlayCheckOptions options;
        options.fixedSeed = true;
        options.seed = 4242;
        options.inputScript = kRecordedInput;
        StartPlay(options);
        Run(70);
        ASSERT_EQ(gPauseMenu.paused, 1);
        Run(60);
        ASSERT_EQ(gPauseMenu.paused, 0);
        Run(120);
        recorded = digests;
        EndPlay("Replay1.rpy");
    }

    void PlayBack(const std::string& input = "")
    {
        PlayCheckOptions options;
        options.playback = "Replay/Replay1.rpy";
        options.inputScript = input;
        StartPlay(options);
    }
};

}  // namespace

TEST_F(HarnessTest, ARecordingPlaysBackToTheSameStateInEveryFrame)
{
    std::vector<uint64_t> recorded;
    RecordWithPause(recorded);
    // The pass that opens the menu and those with the menu up do not run the
    // play; the one in which its closing fade ends does.
    ASSERT_GT(recorded.size(), 69u + 120);
    ASSERT_LT(recorded.size(), 70u + 60 + 120);
    PlayBack();
    Run(static_cast<int64_t>(recorded.size()));
    EXPECT_EQ(digests, recorded);
    EXPECT_GT(gBulletManager.bulletCount, 0);
    EXPECT_EQ(gGame.sceneState, SceneState::Play);
}

// Skip held during the playback: four frames per pass, the same frames.
TEST_F(HarnessTest, AFastForwardedPlaybackRunsFourFramesAPassInStep)
{
    std::vector<uint64_t> recorded;
    RecordWithPause(recorded);
    PlayBack("0 LCTRL\n");
    Run(static_cast<int64_t>(recorded.size() / 4));
    ASSERT_EQ(digests.size(), recorded.size() / 4);
    for (size_t i = 0; i < digests.size(); ++i)
        EXPECT_EQ(digests[i], recorded[4 * i + 3]) << "pass " << i;
}

// An orb that follows the player and hits it while it is drawn: an
// invulnerable player's hit is dropped after each drawing, so a
// fast-forwarded playback, which draws four frames a pass, stays in step.
TEST_F(HarnessTest, AnInvulnerableFastForwardDropsTheDrawnHitsOfEveryFrame)
{
    InstallTestStage([](StageState& stage) {
        if (stage.stageClock == 20)
            gEffectManager.Spawn(gPlayer.x, gPlayer.y, "ITEMSHOT", 0, 2, 0.0, 0);
    });
    RegisterTestSounds();
    KitTraceEnable(true);
    PlayCheckOptions options;
    options.fixedSeed = true;
    options.invulnerable = true;
    StartPlay(options);
    Run(200);
    const std::vector<uint64_t> recorded = digests;
    EndPlay("Replay1.rpy");
    ASSERT_GT(Plays("MISS"), 100);

    PlayCheckOptions playback;
    playback.playback = "Replay/Replay1.rpy";
    playback.invulnerable = true;
    playback.inputScript = "0 LCTRL\n";
    StartPlay(playback);
    Run(50);
    ASSERT_EQ(digests.size(), 50u);
    for (size_t i = 0; i < digests.size(); ++i)
        ASSERT_EQ(digests[i], recorded[4 * i + 3]) << "pass " << i;
    EXPECT_EQ(gPlayer.hit, 0);
}

// Pause stops a fast-forwarded playback in the pass's first round; no
// round after it runs the script on the emptied field or opens the menu.
TEST_F(HarnessTest, PauseStopsAFastForwardedPlaybackWithinItsPass)
{
    std::vector<uint64_t> recorded;
    RecordWithPause(recorded);
    RegisterTestSounds();
    PlayBack("0 LCTRL\n20 LCTRL ESC\n");
    Run(19);
    const int32_t clock = gStageState.stageClock;
    ASSERT_TRUE(WriteTestWav("stage.wav", TestRamp(100)));
    const int32_t stageMusic = SndLoad("stage.wav", 1, -1);
    ASSERT_GT(stageMusic, 0);
    gSoundManager.SetSlot(stageMusic, 0);
    KitTraceEnable(true);
    EXPECT_FALSE(session.Pass());
    EXPECT_EQ(gStageState.stageClock, clock);
    EXPECT_EQ(gPauseMenu.paused, 0);
    EXPECT_EQ(gGameStatus.replaying, 0);
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenReplaySelect);
    EXPECT_EQ(Plays("PAUSE"), 0);
    // The play's music is released, the title music loaded, and nothing
    // stops the music after it.
    const std::vector<TraceRecord>& trace = KitTrace();
    const auto title = std::find_if(trace.begin(), trace.end(), [](const TraceRecord& r) {
        return r.op == KitOp::SndLoad && r.text == "GameData/music/title.ogg";
    });
    ASSERT_NE(title, trace.end());
    EXPECT_TRUE(std::any_of(trace.begin(), title, [stageMusic](const TraceRecord& r) {
        return r.op == KitOp::GfxDeleteHandle && r.IntArg(0) == stageMusic;
    }));
    EXPECT_TRUE(std::none_of(title, trace.end(), [](const TraceRecord& r) { return r.op == KitOp::SndStop; }));
}

TEST_F(HarnessTest, TheSameSeedGivesTheSamePlayAndAnotherSeedAnother)
{
    InstallTestStage(RandomShower);
    uint64_t last[3] = {};
    const int32_t seeds[3] = {77, 77, 78};
    for (int i = 0; i < 3; ++i) {
        PlayCheckOptions options;
        options.fixedSeed = true;
        options.seed = seeds[i];
        options.heldActions = kShot;
        StartPlay(options);
        Run(300);
        last[i] = digests.back();
        EndPlay();
    }
    EXPECT_EQ(last[0], last[1]);
    EXPECT_NE(last[0], last[2]);
}

TEST_F(HarnessTest, AnInvulnerablePlayerLosesNoLife)
{
    InstallTestStage(AimedRings);
    const ScriptHook script = gStageHooks[0].script;
    for (const bool invulnerable : {false, true}) {
        PlayCheckOptions options;
        options.fixedSeed = true;
        options.invulnerable = invulnerable;
        StartPlay(options);
        Run(1500);
        EXPECT_EQ(gGameStatus.lives, invulnerable ? 3 : 0) << invulnerable;
        EXPECT_EQ(std::count(events.begin(), events.end(), "game over"), invulnerable ? 0 : 1);
        EndPlay();
    }
    // The switch lives outside the game: the stage's script is its own again.
    EXPECT_EQ(gStageHooks[0].script, script);
}

// A game-over replay ends at its end marker, in the frame in which the
// game-over menu opened, on the title; up to there it is the play.
TEST_F(HarnessTest, AGameOverReplayEndsOnTheTitleInStep)
{
    InstallTestStage(AimedRings);
    PlayCheckOptions options;
    options.fixedSeed = true;
    options.inputScript = "0 Z LEFT\n200 Z RIGHT\n";
    StartPlay(options);
    Run(1500);
    ASSERT_EQ(gPauseMenu.gameOver, 1);
    const std::vector<uint64_t> recorded = digests;
    EndPlay("Replay1.rpy");
    PlayBack();
    Run(1500);
    EXPECT_EQ(digests, recorded);
    EXPECT_EQ(events.back(), "play left for front-end screen 1");
    EXPECT_EQ(gGameStatus.replaying, 0);
    EXPECT_EQ(gInputState.replayFile, nullptr);
}

namespace {

// A boss of three phases: an attack that times out after a second, a card
// (k 3) that loses a hit point a frame, and a last card (k 4) that times out
// after two seconds. The fight opens with a dialogue.
void ThreePhaseBoss(Boss& boss)
{
    if (gTalk.active != 0) {
        boss.invulnerable = 1;
        return;
    }
    const bool begins = boss.phaseStarted == 0;
    switch (boss.phasesLeft) {
    case 3:
        if (begins)
            boss.BeginPhase(0, 100, 1, 18.5, 25.0, 1, 0);
        if (BossPhaseOver())
            EndPlainPhase();
        break;
    case 2:
        if (begins) {
            boss.BeginPhase(1, 50, 30, 18.5, 25.0, 2, 1000000);
            DeclareSpell("Card A", 3, 0);
        }
        --boss.hp;
        boss.CheckBonusLoss();
        if (BossPhaseOver())
            EndSpell(0, 3, 0);
        break;
    case 1:
        if (begins) {
            boss.BeginPhase(1, 100, 2, 18.5, 25.0, 2, 1000000);
            DeclareSpell("Card B", 4, 0);
        }
        boss.CheckBonusLoss();
        if (BossPhaseOver())
            EndSpell(1, 4, 0);
        break;
    }
}

void BossScript(StageState& stage)
{
    if (stage.stageClock == 10) {
        StartBossFight(3, 2, 0, "BOSS", "Test boss");
        gTalk.active = 1;
    }
    if (stage.stageClock == 20)
        gTalk.active = 0;
    if (stage.stageClock == 500)
        gEffectManager.Spawn(0.0, 0.0, "STAGECLEAR", 0, 8, 3.0, 0);
}

}  // namespace

TEST_F(HarnessTest, ABossFightIsReportedPhaseByPhase)
{
    InstallTestStage(BossScript, ThreePhaseBoss);
    PlayCheckOptions options;
    options.fixedSeed = true;
    StartPlay(options);
    Run(520);
    const std::vector<std::string> expected = {
        "boss start kind=BOSS phases=3 spells=2 name=Test boss",
        "dialogue start",
        "dialogue end",
        "phase start phase=3 attack",
        "phase start phase=2 spell k=3",
        "spell declared k=3 name=Card A",
        "spell captured k=3 bonus=1000000",
        "phase start phase=1 spell k=4",
        "spell declared k=4 name=Card B",
        "spell failed k=4",
        "boss defeated",
        "stage clear",
    };
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(watcher.Cleared());
    EXPECT_EQ(gGameStatus.score, 1000000);
}

// An effect held at its first frame by the pause menu draws its random
// numbers in every drawing pass while the menu is up; those draws are put
// back when the menu closes, and the pass that runs the play again draws
// them once, as the playback's single frame does.
TEST_F(HarnessTest, TheDrawsOfPassesWithTheMenuUpArePutBackWhenItCloses)
{
    InstallTestStage([](StageState&) {});
    PlayCheckOptions options;
    options.fixedSeed = true;
    options.inputScript = "40 ESC\n41\n70 ESC\n71\n";
    StartPlay(options);
    Run(39);
    gEffectManager.Spawn(100.0, 100.0, "BULLETEFFECT", 0, 0, 0.0, 0);
    const uint64_t before = RngDrawCount();
    Run(5);
    ASSERT_EQ(gPauseMenu.paused, 1);
    EXPECT_EQ(RngDrawCount(), before + 5);
    while (gPauseMenu.paused != 0)
        Run(1);
    EXPECT_EQ(RngDrawCount(), before + 1);
}

// Stage 1 as it is played, with two pauses through the real menu while its
// bullets and effects are alive: one left by the Pause key, one by choosing
// the resume entry with Shot. The recording plays back to the same state in
// every unpaused frame, and the playback never opens the menu.
TEST_F(HarnessTest, StageOneWithMenuPausesPlaysBackInStep)
{
    constexpr const char* kInput =
        "0 Z\n"
        "700 Z ESC\n"
        "701 Z\n"
        "740 Z ESC\n"
        "741 Z\n"
        "3000 Z ESC\n"
        "3001\n"
        "3100 Z\n"
        "3101 Z LEFT\n"
        "3200 Z RIGHT LSHIFT\n";
    PlayCheckOptions options;
    options.fixedSeed = true;
    options.seed = 99;
    options.invulnerable = true;
    options.inputScript = kInput;
    StartPlay(options);
    Run(700);
    EXPECT_EQ(gPauseMenu.paused, 1);
    Run(2300);
    EXPECT_EQ(gPauseMenu.paused, 1);
    EXPECT_GT(gBulletManager.bulletCount, 0);
    EXPECT_GT(gEffectManager.effects.Size(), 0);
    Run(900);
    ASSERT_EQ(gGame.sceneState, SceneState::Play);
    EXPECT_EQ(gPauseMenu.paused, 0);
    const std::vector<uint64_t> recorded = digests;
    ASSERT_GT(recorded.size(), 3700u);
    EndPlay("Replay1.rpy");

    PlayCheckOptions playback;
    playback.playback = "Replay/Replay1.rpy";
    playback.invulnerable = true;
    StartPlay(playback);
    Run(static_cast<int64_t>(recorded.size()));
    EXPECT_EQ(digests, recorded);
    EXPECT_TRUE(std::none_of(events.begin(), events.end(),
                             [](const std::string& e) { return e.find("pause") != std::string::npos; }));
}
