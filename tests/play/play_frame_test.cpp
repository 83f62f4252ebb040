// One play frame: the pause entry and its gating, the menu locks, the
// playback stop, the boss clocks before the boss hook, and the music after
// the pause.
#include "play/boss.h"
#include "play/game_status.h"
#include "play/pause_menu.h"
#include "play/resume_music.h"
#include "play/talk.h"
#include "services/front_end.h"
#include "services/game.h"
#include "services/input_state.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/common/stage_common.h"
#include "tests/play/object_helpers.h"

namespace {

// Counts the runs of CountingScript; the menu test zeroes it and expects it to stay zero.
int gScriptRuns = 0;

void CountingScript(StageState&)
{
    ++gScriptRuns;
}

// Wraps MoveNormalBullet so it fits the row's updateBullet slot.
void MovePlainly(Bullet& bullet)
{
    MoveNormalBullet(bullet);
}

class PlayFrameTest : public PlayTest {
protected:
    void SetUp() override
    {
        PlayTest::SetUp();
        RegisterTestSounds();
        gStageState.stage = 1;
        gGameStatus.lives = 3;
    }

    // Sets the hold count of whichever button is mapped to Pause. A count of 1 is the first frame
    // of a press, and a larger count means the button is held on.
    static void HoldPause(int32_t frames)
    {
        gInputState.padHold[gInputState.GetActionButton(static_cast<int32_t>(InputAction::Pause))] = frames;
    }
};

TEST_F(PlayFrameTest, PauseOpensOnTheFirstFrameOfAPressOnly)
{
    struct Case {
        const char* name;
        int32_t stage, clock, held;
        uint8_t fadeLock, practice;
        bool opens;
    };
    // The pause opens only on a press's first frame, with the clock past 30 and no fade lock. It
    // stays shut at stage 15's clock 3401, while stage 16 at 3400 and spell practice still open
    // it.
    const Case cases[] = {
        {"clock 30", 1, 30, 1, 0, 0, false},
        {"clock 31", 1, 31, 1, 0, 0, true},
        {"held on", 1, 100, 2, 0, 0, false},
        {"under a fade", 1, 100, 1, 1, 0, false},
        {"stage 15 ending", 15, 3401, 1, 0, 0, false},
        {"stage 16 before its ending", 16, 3400, 1, 0, 0, true},
        {"spell practice", 1, 100, 1, 0, 1, true},
    };
    for (const Case& c : cases) {
        // ResetPlayObjects replaces the sound manager, so the test sounds are registered again.
        // The trace is cleared so the SndStop check sees only this case's calls.
        ResetPlayObjects();
        RegisterTestSounds();
        KitTraceClear();
        gStageState.stage = c.stage;
        gStageState.stageClock = c.clock;
        gFadeLock = c.fadeLock;
        gGameStatus.practice = c.practice;
        HoldPause(c.held);
        PlayScene::Update();
        EXPECT_EQ(gPauseMenu.paused, c.opens ? 1 : 0) << c.name;
        EXPECT_EQ(Plays("PAUSE"), c.opens ? 1 : 0) << c.name;
        // Outside spell practice the music stops with the pause.
        const bool stops = c.opens && c.practice == 0;
        EXPECT_EQ(!Calls(KitOp::SndStop).empty(), stops) << c.name;
    }
    // The fixture's TearDown clears the fade lock as well; this only leaves the global at 0 for
    // the rest of the test body.
    gFadeLock = 0;
}

// While a menu is up the frame runs the menu alone, and its drawing pass
// moves nothing and draws no random number.
TEST_F(PlayFrameTest, NothingAdvancesWhileAMenuIsUp)
{
    gStageHooks[0].script = CountingScript;
    gStageHooks[0].updateBullet = MovePlainly;
    gScriptRuns = 0;
    gBoss.Start(1, 1, 0, "BOSS", "Test");
    gBoss.present = 1;
    gBoss.BeginPhase(1, 100, 30, 16.0, 32.0, 1, 1000);
    gGameStatus.score = 50;
    BulletArgs moving;
    moving.speed = 2.0;
    const Bullet* bullet = SpawnReadyBullet(moving);
    // Past its first run, in which the burst draws its angle even while paused.
    gEffectManager.Spawn(100.0, 100.0, "BULLETEFFECT", 0, 0, 1.0, 0);
    gEffectManager.effects[0].frame = 1;
    // The first round runs with the pause menu up, the second with the game-over menu. Each round
    // runs five whole frames and checks that no random number was drawn.
    for (const uint8_t gameOver : {uint8_t{0}, uint8_t{1}}) {
        gPauseMenu.paused = 1 - gameOver;
        gPauseMenu.gameOver = gameOver;
        const uint64_t draws = RngDrawCount();
        for (int i = 0; i < 5; ++i)
            Frame();
        EXPECT_EQ(RngDrawCount(), draws);
    }
    EXPECT_EQ(gScriptRuns, 0);
    // The bullet has speed 2, yet it stays where it was spawned, so no frame moved it.
    EXPECT_EQ(bullet->x, 200.0);
    EXPECT_EQ(gEffectManager.effects[0].frame, 1);
    EXPECT_EQ(gGameStatus.playFrames, 0);
    // The score is 50, yet the high score stays 0, so the high-score update is skipped under a
    // menu too.
    EXPECT_EQ(gGameStatus.hiScore, 0);
    EXPECT_EQ(gBoss.timerFrames, 0);
    EXPECT_EQ(gBoss.bonusFrames, 0);
}

TEST_F(PlayFrameTest, MenuLocksClearAfterTheirFrames)
{
    gPauseMenu.paused = 1;
    gPauseMenu.openLock = 1;
    gPauseMenu.repeatLock = 1;
    // repeatLock survives two updates and clears on the third, with repeatFrames back at 0. The
    // loop below brings the count to 14 updates; openLock survives those and clears on the 15th.
    for (int i = 0; i < 2; ++i)
        PlayScene::Update();
    EXPECT_EQ(gPauseMenu.repeatLock, 1);
    PlayScene::Update();
    EXPECT_EQ(gPauseMenu.repeatLock, 0);
    EXPECT_EQ(gPauseMenu.repeatFrames, 0);
    for (int i = 3; i < 14; ++i)
        PlayScene::Update();
    EXPECT_EQ(gPauseMenu.openLock, 1);
    PlayScene::Update();
    EXPECT_EQ(gPauseMenu.openLock, 0);
}

TEST_F(PlayFrameTest, BossClocksTickBeforeTheHookUnlessHidden)
{
    struct Case {
        uint8_t hidden, spell;
        int32_t timerFrames, spellFrames, bonusFrames;
    };
    // A visible spell phase ticks all three clocks, and a visible plain attack ticks only the
    // timer. A hidden boss ticks none. Each case restarts the boss with Start and BeginPhase and
    // runs one update.
    for (const Case c : {Case{0, 1, 1, 1, 1}, Case{0, 0, 1, 0, 0}, Case{1, 1, 0, 0, 0}}) {
        gBoss.Start(1, 1, 0, "BOSS", "Test");
        gBoss.present = 1;
        gBoss.BeginPhase(c.spell, 100, 30, 16.0, 32.0, 1, 1000);
        gBoss.hidden = c.hidden;
        PlayScene::Update();
        EXPECT_EQ(gBoss.timerFrames, c.timerFrames);
        EXPECT_EQ(gBoss.spellClockFrames, c.spellFrames);
        EXPECT_EQ(gBoss.bonusFrames, c.bonusFrames);
    }
}

TEST_F(PlayFrameTest, HighScoreFollowsAsUnsignedAndPlayTimeCountsOutsideTalk)
{
    struct Case {
        int64_t hiScore, score;
        int64_t want;
    };
    // The high score rises to a lower stored value (100 to 150) and keeps a higher one (200). -1
    // also stays, since read as unsigned it is the largest value. Each case is one update outside
    // talk, so three updates leave playFrames at 3.
    for (const Case c : {Case{100, 150, 150}, Case{200, 150, 200}, Case{-1, 150, -1}}) {
        gGameStatus.hiScore = c.hiScore;
        gGameStatus.score = c.score;
        PlayScene::Update();
        EXPECT_EQ(gGameStatus.hiScore, c.want);
    }
    EXPECT_EQ(gGameStatus.playFrames, 3);
}

TEST_F(PlayFrameTest, PauseDuringPlaybackStopsItWithTheTitleMusic)
{
    // A 40-byte file of zeros is opened as the playback stream. With replaying set, a pause press
    // ends the playback instead of opening the menu.
    dir->WriteFile("play.rpy", std::string(4 * 10, '\0'));
    gInputState.replayFile = std::fopen("play.rpy", "rb");
    gGameStatus.replaying = 1;
    gStageState.stageClock = 5;  // any frame of the play, any frame of the hold
    SpawnReadyBullet({});
    HoldPause(3);
    PlayScene::Update();
    EXPECT_EQ(gGameStatus.replaying, 0);
    EXPECT_EQ(gPauseMenu.paused, 0);
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenReplaySelect);
    EXPECT_EQ(gGame.sceneState, SceneState::FrontEnd);
    // The stop empties the bullets, closes the stream and loads only the title music.
    EXPECT_EQ(gBulletManager.bulletCount, 0);
    EXPECT_EQ(gGameStatus.playFrames, 0);  // the frame ends with the stop
    EXPECT_EQ(gInputState.replayFile, nullptr);
    EXPECT_EQ(gInputState.replayFrame, 0);  // no playback step
    const std::vector<TraceRecord> loads = Calls(KitOp::SndLoad);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].text, "GameData/music/title.ogg");
}


// The loop position given to each music slot, and the slots set silent.
struct MusicCalls {
    // -1 marks a slot that got no loop-position call. silent turns true only on a volume-0 call.
    int32_t loop[3] = {-1, -1, -1};
    bool silent[3] = {};
};

TEST_F(PlayFrameTest, ResumeStageMusicPlaysTheTuneOfTheMoment)
{
    struct Case {
        const char* name;
        int32_t stage, clock;
        uint8_t bossMusic, practice, spell, talk;
        int32_t phasesLeft;
        MusicCalls want;
    };
    // Stage 16 sets no loop before clock 581, and a boss spell sets none. On stage 14 the silenced
    // slot moves from 2 to 1 once phasesLeft falls to 2 outside talk. Practice silences nothing.
    const Case cases[] = {
        {"stage 1", 1, 100, 0, 0, 0, 0, 0, {{20270, -1, -1}, {}}},
        {"stage 1 boss", 1, 100, 1, 0, 0, 0, 0, {{-1, 7171, -1}, {}}},
        {"stage 16 early", 16, 580, 0, 0, 0, 0, 0, {{-1, -1, -1}, {}}},
        {"stage 16 at 581", 16, 581, 0, 0, 0, 0, 0, {{50526, -1, -1}, {}}},
        {"stage 5 spell", 5, 100, 1, 0, 1, 0, 0, {{-1, -1, -1}, {}}},
        {"stage 5 boss", 5, 100, 1, 0, 0, 0, 0, {{-1, 20571, 20571}, {false, false, true}}},
        {"stage 14 practice", 14, 100, 0, 1, 0, 0, 6, {{-1, 21333, 21333}, {}}},
        {"stage 14 early phases", 14, 100, 1, 0, 0, 0, 6, {{-1, 21333, 21333}, {false, false, true}}},
        {"stage 14 talk", 14, 100, 1, 0, 0, 1, 2, {{-1, 21333, 21333}, {false, false, true}}},
        {"stage 14 late phases", 14, 100, 1, 0, 0, 0, 2, {{-1, 21333, 21333}, {false, true, false}}},
        {"stage 17", 17, 100, 0, 0, 0, 0, 0, {{-1, -1, -1}, {}}},
    };
    // Slots get handles 700 to 702, so subtracting 700 from a record's first argument gives its
    // slot. Records for any other handle are skipped below.
    constexpr int32_t kSlotHandle = 700;
    for (const Case& c : cases) {
        for (int32_t slot = 0; slot < 3; ++slot)
            gSoundManager.SetSlot(kSlotHandle + slot, slot);
        gStageState.stage = c.stage;
        gStageState.stageClock = c.clock;
        gBoss.bossMusicOn = c.bossMusic;
        gGameStatus.practice = c.practice;
        gBoss.spellActive = c.spell;
        gTalk.active = c.talk;
        gBoss.phasesLeft = c.phasesLeft;
        KitTraceClear();
        ResumeStageMusic();
        MusicCalls got;
        for (const TraceRecord& r : KitTrace()) {
            const int32_t slot = r.IntArg(0) - kSlotHandle;
            if (slot < 0 || slot > 2)
                continue;
            if (r.op == KitOp::SndSetLoopPosition)
                got.loop[slot] = r.IntArg(1);
            if (r.op == KitOp::SndSetVolume)
                got.silent[slot] = r.IntArg(1) == 0;
        }
        for (int32_t slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(got.loop[slot], c.want.loop[slot]) << c.name << " slot " << slot;
            EXPECT_EQ(got.silent[slot], c.want.silent[slot]) << c.name << " slot " << slot;
        }
    }
}

}  // namespace
