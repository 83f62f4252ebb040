// A whole play of stage 16, headless: an invulnerable player holding Shot
// and Skip from the first wave through the wait for an empty field, the
// boss (won at once here), the clear and the ending of team 1 (its dialogue
// and the staff roll) back to the front end; and the same play recorded and
// played back, to the same states and without a write to the save files.
#include "play/game_status.h"
#include "services/front_end.h"
#include "services/game.h"
#include "services/save_file.h"
#include "stages/stage16/stage16.h"
#include "tests/play/object_helpers.h"
#include "tests/play/play_harness.h"
#include "tests/stages/stage_run_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int32_t kClearClock = 3280;
constexpr int32_t kStage = 16;

// Our own ending lines for the test: the ending runs them in picture mode.
void WriteEndingTalk(const TempDir& dir)
{
    dir.MakeDir("GAMEDATA/texts/Talks");
    dir.WriteFile("GAMEDATA/texts/Talks/Talk2-ED.csv",
                  "\"NAME\",\"TEXT\",\"PICTURE\",\"SIDE\"\n"
                  "\"A\",\"one\",\"SAME\",\"LEFT\"\n"
                  "\"B\",\"two\",\"SAME\",\"RIGHT\"\n"
                  "\"A\",\"three\",\"SAME\",\"LEFT\"\n");
}

class Stage16RunTest : public StageRunTest {
protected:
    void SetUp() override
    {
        StageRunTest::SetUp();
        WriteEndingTalk(*dir);
    }
};

TEST_F(Stage16RunTest, InvulnerablePlayerHoldingShotReachesTheEndingOfTeamOneAndTheFrontEnd)
{
    const WholeStageRun run{.stage = kStage, .clearClock = kClearClock, .frameLimit = 40000, .cells = {15, 33},
                            .midbossClock = -1, .bossClock = 3000, .stageClock = 3406,
                            .emptySaves = false, .releaseKeys = true};
    ExpectBothLapsReachTheClear(run, [](const RunResult&, const std::string& lap) {
        EXPECT_EQ(gStageState.param[0], 0.0) << lap << ": the staff roll has ended";
        EXPECT_NEAR(gSaveFile.ReadInt(kSystemFile, 1), gGameStatus.playFrames, 1) << lap << ": the play time";
        EXPECT_EQ(gSaveFile.ReadInt(kMusicFile, 22), 1) << lap << ": the stage theme was heard";
        EXPECT_EQ(gSaveFile.ReadInt(kMusicFile, 25), 1) << lap << ": the ending ran with its music";
    });
}

// The fight is won on its first frame; the rest of the stage is its own.
void WinAtOnce(Boss& boss)
{
    boss.present = 0;
    boss.defeated = 1;
}

class Stage16ReplayTest : public PlayHarnessTest {
protected:
    void SetUp() override
    {
        PlayHarnessTest::SetUp();
        savedRow_ = gStageHooks[kStage - 1];
        WriteEndingTalk(*dir);
        for (const char* name : {"Score", "Flags", "System", "Music", "Spells"})
            EmptySave(name);
    }

    void TearDown() override
    {
        PlayHarnessTest::TearDown();
        gStageHooks[kStage - 1] = savedRow_;
    }

    void EmptySave(const char* name) const { dir->WriteFile(std::string("SAVEDATA/") + name + ".svd", ""); }

    int32_t Count(const std::string& event) const
    {
        return static_cast<int32_t>(std::count_if(events.begin(), events.end(), [&](const std::string& line) {
            return line.find(event) != std::string::npos;
        }));
    }

    // Runs the play until it leaves (at most 40000 passes); the number of
    // play frames up to the stage clear. Notes whether the staff roll ran.
    size_t RunToTheFrontEnd()
    {
        size_t clearAt = 0;
        staffRoll = false;
        for (int32_t i = 0; i < 40000 && gGame.sceneState == SceneState::Play; ++i) {
            const size_t seen = events.size();
            Run(1);
            staffRoll = staffRoll || !EffectsOfKind("STAFFROLL").empty();
            for (size_t k = seen; k < events.size(); ++k) {
                if (events[k].find("stage clear") != std::string::npos)
                    clearAt = digests.size();
            }
        }
        return clearAt;
    }

    bool staffRoll = false;

private:
    StageHooks savedRow_{};
};

TEST_F(Stage16ReplayTest, RecordedPlayToTheEndingPlaysBackAlikeAndWritesNothing)
{
    gStageHooks[kStage - 1].updateBoss = WinAtOnce;
    PlayCheckOptions options;
    options.stage = kStage;
    options.lap = 1;
    options.fixedSeed = true;
    options.seed = 3;
    options.invulnerable = true;
    options.heldActions = (1u << static_cast<int>(InputAction::Shot)) | (1u << static_cast<int>(InputAction::Skip));
    StartPlay(options);
    const size_t clearAt = RunToTheFrontEnd();
    ASSERT_EQ(gGame.sceneState, SceneState::FrontEnd);
    ASSERT_GT(clearAt, 8000u);
    EXPECT_EQ(Count("dialogue start"), 2) << "before the fight, and the ending";
    EXPECT_TRUE(staffRoll);
    EXPECT_EQ(Count("play left for front-end screen " + std::to_string(FrontEndScreenSaveReplayQuestion)), 1);
    EXPECT_EQ(gSaveFile.ReadInt(kFlagsFile, 15), 1);
    const std::vector<uint64_t> recorded = digests;
    EndPlay("Replay1.rpy");

    for (const char* name : {"Score", "Flags", "System"})
        EmptySave(name);
    gStageHooks[kStage - 1].updateBoss = WinAtOnce;
    PlayCheckOptions back;
    back.playback = "Replay/Replay1.rpy";
    back.invulnerable = true;
    StartPlay(back);
    EXPECT_EQ(RunToTheFrontEnd(), clearAt);
    ASSERT_EQ(gGame.sceneState, SceneState::FrontEnd);
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenReplaySelect);
    // Alike through the clear and the fade after it; the playback then passes
    // the ending's dialogue and staff roll at once.
    ASSERT_GE(digests.size(), clearAt + 120);
    const std::vector<uint64_t> upToTheEnding(recorded.begin(), recorded.begin() + clearAt + 120);
    EXPECT_EQ(std::vector<uint64_t>(digests.begin(), digests.begin() + clearAt + 120), upToTheEnding);
    EXPECT_LT(digests.size(), recorded.size());
    EXPECT_EQ(Count("dialogue start"), 1) << "no ending dialogue in playback";
    EXPECT_FALSE(staffRoll);
    for (const char* file : {kScoreFile, kFlagsFile, kSystemFile})
        EXPECT_EQ(gSaveFile.ReadInt(file, 15), 0) << file << ": nothing written in playback";
    EXPECT_EQ(gSaveFile.ReadInt(kSystemFile, 1), 0);
}

}  // namespace
