// A whole play of stage 1, headless: an invulnerable player holding Shot
// from the first wave through the midboss and the boss to the stage clear,
// every frame updated and drawn. The fights end at once here; their own
// tests drive them.
#include "frontend/front_end.h"
#include "shell/calendar_clock.h"
#include "shell/game.h"
#include "shell/input_state.h"
#include "shell/save_file.h"
#include "stages/stage01.h"
#include "tests/stages/stage_fixture.h"

#include <string>

namespace {

constexpr int32_t kFrameLimit = 20000;

std::time_t FixedNow()
{
    return 0x5EED;
}

std::tm FixedLocal(std::time_t)
{
    return std::tm{};
}

// A stand-in fight: won on its first frame.
void WinAtOnce(Boss& boss)
{
    boss.present = 0;
    boss.defeated = 1;
}

struct RunResult {
    int32_t frames = 0;
    int64_t score = 0;
    int32_t midbossClock = -1;  // the clock when each fighter started
    int32_t bossClock = -1;
    int64_t clearBonus = 0;     // the score's jump in the clear frame
};

class Stage01RunTest : public StageTest {
protected:
    static RunResult Play(uint8_t lapTwo)
    {
        KitTraceEnable(false);  // some 5000 frames of draw calls
        gCalendarClock = CalendarClock{FixedNow, FixedLocal};
        gStageState.lapTwo = lapTwo;
        gGame.sceneState = SceneState::Play;
        PlayScene::Start();
        gStageHooks[0].updateBoss = WinAtOnce;
        RunResult r;
        std::string kind;
        while (gGame.sceneState == SceneState::Play && r.frames < kFrameLimit) {
            gPlayer.vulnerable = 0;
            gPlayer.invincible = 1;
            gPlayer.stateTimer = 0;
            const int32_t clock = gStageState.stageClock;
            const int64_t score = gGameStatus.score;
            Hold({InputAction::Shot, InputAction::Skip});
            Frame();
            ++r.frames;
            if (gBoss.kind != kind) {
                kind = gBoss.kind;
                (kind == "MIDDLE" ? r.midbossClock : r.bossClock) = clock;
            }
            if (clock == 2230)
                r.clearBonus = gGameStatus.score - score;
        }
        r.score = gGameStatus.score;
        return r;
    }
};

TEST_F(Stage01RunTest, InvulnerablePlayerHoldingShotReachesTheClear)
{
    struct Case {
        uint8_t lapTwo;
        int32_t cell;
    };
    for (const Case c : {Case{0, 0}, Case{1, 18}}) {
        for (const char* name : {"Score", "Flags", "System"})
            dir->WriteFile(std::string("SAVEDATA/") + name + ".svd", "");
        const RunResult r = Play(c.lapTwo);
        const std::string lap = "LAP " + std::to_string(c.lapTwo + 1);
        ASSERT_EQ(gGame.sceneState, SceneState::FrontEnd) << lap;
        EXPECT_EQ(r.midbossClock, 800) << lap;
        EXPECT_EQ(r.bossClock, 1999) << lap;
        // Three lives and three bombs at the clear.
        EXPECT_EQ(r.clearBonus, 23000000) << lap;
        EXPECT_EQ(gStageState.stageClock, 2320) << lap;
        EXPECT_EQ(gStageState.waveTimer, 121) << lap;
        EXPECT_EQ(gFrontEnd.screen, FrontEndScreenSaveReplayQuestion) << lap;
        EXPECT_EQ(gInputState.replayFile, nullptr) << lap;
        EXPECT_EQ(gSaveFile.ReadInt(kFlagsFile, c.cell), 1) << lap;
        EXPECT_EQ(gSaveFile.ReadInt64(kScoreFile, c.cell), r.score) << lap;
        // The play-time count of the last frame follows its script.
        EXPECT_EQ(gSaveFile.ReadInt(kSystemFile, 1), gGameStatus.playFrames - 1) << lap;
        EXPECT_GT(r.frames, 2320) << lap;
        // The same seed and input play the same stage again.
        const RunResult again = Play(c.lapTwo);
        EXPECT_EQ(again.frames, r.frames) << lap;
        EXPECT_EQ(again.score, r.score) << lap;
    }
}

}  // namespace
