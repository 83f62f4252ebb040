#include "platform/base/fs.h"
#include "platform/core/movie_prefetch.h"
#include "platform/kit.h"
#include "play/game_status.h"
#include "play/pause_menu.h"
#include "play/stage_state.h"
#include "services/front_end.h"
#include "services/game.h"
#include "services/input_state.h"
#include "tests/shell/fake_play.h"
#include "tests/support/kit_fixture.h"

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

constexpr int32_t kDefaultButtons[kInputActionCount] = {1, 3, 2, 0, 5, 4, 11, 7, 13};

class MainLoopTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        ResetGameObjects();
        null().SetClock(1000);
        for (int32_t a = 0; a < kInputActionCount; ++a)
            gInputState.SetActionButton(a, kDefaultButtons[a]);
    }

    // One pass; its trace as short names.
    Log Pass(bool expectGoOn = true)
    {
        KitTraceClear();
        EXPECT_EQ(gGame.RunPass(), expectGoOn);
        return TraceLog();
    }

    void HoldKeys(std::initializer_list<int32_t> keys)
    {
        uint8_t state[256] = {};
        for (int32_t k : keys)
            state[k] = 1;
        null().SetInput(state, 0);
    }
};

}  // namespace

TEST_F(MainLoopTest, TheLoadPassLeadsToTheLogoAndTheLogoToTheTitle)
{
    dir->MakeDir("SAVEDATA");
    gFrontEnd.screen = FrontEndScreenOption;
    Pass();
    EXPECT_EQ(gGame.sceneState, SceneState::FrontEnd);
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenLogo);
    EXPECT_TRUE(FsExists("SAVEDATA/PadConfig.svd"));

    // The Logo is drawn over its own background, not the title's image.
    EXPECT_EQ(Pass(), (Log{"Clear", "GfxDrawBox", "Text:この物語はフィクションです。", "@RunLayer1", "@RunLayer0",
                           "Present"}));
    for (int i = 2; i < 210; ++i)
        Pass();
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenLogo);
    Pass();
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenTitle);
    // The title over the title's image, between the two effect layers.
    const Log title = Pass();
    ASSERT_GE(title.size(), 5u);
    EXPECT_EQ(Log(title.begin(), title.begin() + 3), (Log{"Clear", "Image", "@RunLayer1"}));
    EXPECT_EQ(Log(title.end() - 2, title.end()), (Log{"@RunLayer0", "Present"}));
}

TEST_F(MainLoopTest, APlayPassRecordsItsInputBeforeTheSceneStep)
{
    gGame.sceneState = SceneState::Play;
    int32_t frameSeenByUpdate = -1;
    gFakePlay.onUpdate = [&] { frameSeenByUpdate = gInputState.replayFrame; };
    EXPECT_EQ(Pass(), (Log{"Clear", "@PlayScene::Update", "@DrawPlayScreen", "Present"}));
    EXPECT_EQ(frameSeenByUpdate, 1);
}

// Recording runs only in Play, outside playback and outside the pause menu.
TEST_F(MainLoopTest, OnlyPlayOutsidePlaybackAndPauseIsRecorded)
{
    const struct {
        SceneState scene;
        uint8_t replaying;
        uint8_t paused;
        int32_t recorded;
    } cases[] = {
        {SceneState::Play, 0, 0, 1},     {SceneState::Play, 1, 0, 0},
        {SceneState::Play, 0, 1, 0},     {SceneState::FrontEnd, 0, 0, 0},
        {SceneState::StartPlay, 0, 0, 0},
    };
    for (const auto& c : cases) {
        gGame.sceneState = c.scene;
        gGameStatus.replaying = c.replaying;
        gPauseMenu.paused = c.paused;
        gInputState.replayFrame = 0;
        Pass();
        EXPECT_EQ(gInputState.replayFrame, c.recorded)
            << static_cast<int>(c.scene) << int(c.replaying) << int(c.paused);
    }
}

// Holding Skip while a replay plays runs four rounds, each an update, a
// drawing pass and the frame-rate text; only the live Skip counts. The round
// that leaves the play (a playback stopped by Pause or ended by its marker)
// is the pass's last: no further round runs on the emptied field.
TEST_F(MainLoopTest, SkipDuringPlaybackRunsFourRoundsPerPass)
{
    gGame.averageFrameMs = 1000.0 / 60.0;
    const Log round = {"@PlayScene::Update", "@DrawPlayScreen", "Text:60.0 fps"};
    const struct {
        uint8_t replaying;
        bool skipHeld;
        int32_t leavingRound;  // 0: the play goes on
        size_t rounds;
    } cases[] = {{1, true, 0, 4}, {1, false, 0, 1}, {0, true, 0, 1}, {1, true, 1, 1}, {1, true, 3, 3}};
    for (const auto& c : cases) {
        gGame.sceneState = SceneState::Play;
        gGameStatus.replaying = c.replaying;
        if (c.skipHeld)
            HoldKeys({KitKeyLControl});
        else
            HoldKeys({});
        int32_t updates = 0;
        gFakePlay.onUpdate = [&] {
            if (++updates == c.leavingRound)
                gGame.sceneState = SceneState::FrontEnd;
        };
        Log expected = {"Clear"};
        for (size_t r = 0; r < c.rounds; ++r)
            expected.insert(expected.end(), round.begin(), round.end());
        expected.push_back("Present");
        EXPECT_EQ(Pass(), expected) << int(c.replaying) << c.skipHeld << c.leavingRound;
    }
}

TEST_F(MainLoopTest, ThePassThatAsksForARestartIsNotShown)
{
    gGame.sceneState = SceneState::Play;
    gFakePlay.onUpdate = [] { gGame.sceneState = SceneState::StartPlay; };
    EXPECT_EQ(Pass(), (Log{"Clear", "@PlayScene::Update", "@DrawPlayScreen"}));
    gFakePlay.onUpdate = nullptr;
    // The StartPlay pass shows the cleared screen; the next shows the play.
    EXPECT_EQ(Pass(), (Log{"Clear", "@PlayScene::Start", "@Game::SetupTeamSprites", "Present"}));
    EXPECT_EQ(gGame.sceneState, SceneState::Play);
    EXPECT_EQ(Pass(), (Log{"Clear", "@PlayScene::Update", "@DrawPlayScreen", "Present"}));
}

// The StartPlay pass has the kit open the stage's movie ahead, so the play's
// first pass, which loads it, finds it open; a stage behind a still picture
// has nothing opened.
TEST_F(MainLoopTest, TheStartPlayPassOpensTheStagesMovieAhead)
{
    const struct {
        int32_t stage;
        const char* movie;  // the end of the key asked for, "" for none
    } cases[] = {{1, "STAGE01.WMV"}, {9, "STAGE04.WMV"}, {11, "STAGE06.WMV"}, {5, ""}, {16, ""}};
    for (const auto& c : cases) {
        MoviePrefetchStop();
        gStageState.stage = c.stage;
        gGame.sceneState = SceneState::StartPlay;
        Pass();
        const std::string pending = MoviePrefetchPending();
        const std::string want = c.movie;
        EXPECT_TRUE(pending.size() >= want.size() && pending.compare(pending.size() - want.size(), want.size(), want) == 0 &&
                    pending.empty() == want.empty())
            << "stage " << c.stage << " asked for \"" << pending << "\"";
    }
    MoviePrefetchStop();
}

// The pass that asks for a play (here a restart) already starts opening
// the stage's movie, a pass before the StartPlay pass; a replay's stage is
// known only once its header is read, so its asking pass opens nothing.
TEST_F(MainLoopTest, ThePassThatAsksForAPlayStartsOpeningItsMovie)
{
    for (const uint8_t replaying : {uint8_t{0}, uint8_t{1}}) {
        MoviePrefetchStop();
        gGameStatus.replaying = replaying;
        gStageState.stage = 1;
        gGame.sceneState = SceneState::Play;
        gFakePlay.onUpdate = [] { gGame.sceneState = SceneState::StartPlay; };
        Pass();
        const std::string pending = MoviePrefetchPending();
        if (replaying)
            EXPECT_EQ(pending, "");
        else
            EXPECT_NE(pending.find("STAGE01.WMV"), std::string::npos) << pending;
    }
    gFakePlay.onUpdate = nullptr;
    gGameStatus.replaying = 0;
    MoviePrefetchStop();
}

TEST_F(MainLoopTest, QuitEndsTheLoopAfterPacingWithoutShowingThePass)
{
    gGame.sceneState = SceneState::Play;
    gFakePlay.onUpdate = [] { gGame.quitRequested = 1; };
    EXPECT_EQ(Pass(false), (Log{"Clear", "@PlayScene::Update", "@DrawPlayScreen"}));
    EXPECT_EQ(gGame.frameIndex, 1);
}

TEST_F(MainLoopTest, ASceneOutOfRangePrintsASequenceErrorEveryPass)
{
    gGame.sceneState = static_cast<SceneState>(7);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Pass(), (Log{"Clear", "シーケンスエラー\n", "Present"}));
}

TEST_F(MainLoopTest, TheLoopEndsWhenTheWindowCloses)
{
    gGame.sceneState = SceneState::FrontEnd;
    gFrontEnd.screen = FrontEndScreenTitle;
    null().SetFrameLimit(5);
    gGame.RunMainLoop();
    EXPECT_EQ(Calls(KitOp::GfxPresent).size(), 5u);
    EXPECT_EQ(Calls(KitOp::GfxClearScreen).size(), 5u);
}
