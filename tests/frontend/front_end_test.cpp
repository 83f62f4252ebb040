#include "platform/kit.h"
#include "services/front_end.h"
#include "services/game.h"
#include "services/save_file.h"
#include "tests/frontend/front_end_fixture.h"

#include <climits>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

std::string ScoreFile(std::initializer_list<int64_t> cells)
{
    std::string out;
    for (int64_t v : cells)
        out.append(reinterpret_cast<const char*>(&v), 8);
    return out;
}

}  // namespace

// A lock set before frame F's update blocks F .. F+13 (decide) or F, F+1
// (repeat) and is clear again from the update of frame F+14 or F+2; setting
// it again while set does not restart it.
TEST_F(FrontEndTest, TheInputLocksClearAfterFifteenAndThreeFrames)
{
    gFrontEnd.decideLock = 1;
    gFrontEnd.repeatLock = 1;
    for (int frame = 1; frame <= 15; ++frame) {
        EXPECT_EQ(gFrontEnd.decideLock, 1) << frame;
        EXPECT_EQ(gFrontEnd.repeatLock, frame <= 3 ? 1 : 0) << frame;
        if (frame == 5)
            gFrontEnd.decideLock = 1;
        gFrontEnd.Update();
    }
    EXPECT_EQ(gFrontEnd.decideLock, 0);
    EXPECT_EQ(gFrontEnd.decideLockTimer, 0);
    EXPECT_EQ(gFrontEnd.repeatLockTimer, 0);
}

TEST_F(FrontEndTest, TheSceneDrawsTheScreenOfItsIndexBetweenTheEffectLayers)
{
    const struct {
        int32_t screen;
        const char* english;
        const char* japanese;
    } headed[] = {
        {FrontEndScreenReplaySelect, "REPLAY", "ログチェック"},
        {FrontEndScreenMusicRoom, "MUSIC ROOM", "エンベデッド蓄音機"},
        {FrontEndScreenOption, "OPTION", "メンテナンス"},
        {FrontEndScreenReplaySave, "REPLAY SAVE", "ログ記録"},
        {FrontEndScreenGallery, "GALLERY", "シークレットファイル"},
    };
    for (const auto& h : headed) {
        gFrontEnd.screen = h.screen;
        const Log log = DrawScene();
        ASSERT_GE(log.size(), 5u) << h.screen;
        EXPECT_EQ(Log(log.begin(), log.begin() + 4), (Log{"Image", "@RunLayer1", std::string("Text:") + h.english,
                                                           std::string("Text:") + h.japanese}))
            << h.screen;
        EXPECT_EQ(log.back(), "@RunLayer0") << h.screen;
    }
    // Indexes of no screen.
    for (int32_t screen : {14, -1, 99}) {
        gFrontEnd.screen = screen;
        EXPECT_EQ(DrawScene(), (Log{"Image", "@RunLayer1", "@RunLayer0"})) << screen;
    }
    // The Logo draws its own background in place of the title's image: a
    // white page with a notice.
    gFrontEnd.screen = FrontEndScreenLogo;
    EXPECT_EQ(DrawScene(), (Log{"GfxDrawBox", "Text:この物語はフィクションです。", "@RunLayer1", "@RunLayer0"}));
}

TEST_F(FrontEndTest, AHeadingIsDrawnInItsFontsAndColours)
{
    gGame.fonts.Register("TITLELLOGO", 41);
    gGame.fonts.Register("TITLELLOGOJ", 42);
    gFrontEnd.backgroundImage = 7;
    gFrontEnd.screen = FrontEndScreenGallery;
    DrawScene();
    auto image = Calls(KitOp::GfxDrawImage);
    ASSERT_EQ(image.size(), 1u);
    EXPECT_EQ(image[0].IntArg(2), 7);
    EXPECT_EQ(image[0].IntArg(3), 1);  // transparent
    auto text = Calls(KitOp::FntDrawString);
    ASSERT_EQ(text.size(), 2u);
    const double english[] = {0, 0, double(GfxColor(155, 155, 155)), 41, double(GfxColor(255, 255, 255))};
    const double japanese[] = {10, 50, double(GfxColor(255, 255, 255)), 42, double(GfxColor(155, 155, 155))};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(text[0].Arg(i), english[i]) << i;
        EXPECT_EQ(text[1].Arg(i), japanese[i]) << i;
    }
}

// The logo comes out of black with the circle logo, goes back to black from
// frame 180 and hands over to the title after 210 frames, input or not.
TEST_F(FrontEndTest, TheLogoRunsItsEffectsAndMovesOnToTheTitleAfter210Frames)
{
    gFrontEnd.logoImageA = 31;
    gFrontEnd.logoImageB = 32;
    Hold(InputAction::Shot, 1);
    Frame();
    EXPECT_EQ(gFakePlay.screenEffects, (std::vector<SpawnedScreenEffect>{{"FADEOUT", 0, 0, 30},
                                                                         {"CIRCLELOGO", 31, 1, 32}}));
    for (int i = 1; i < 209; ++i)
        Frame();
    EXPECT_EQ(gFakePlay.screenEffects.size(), 3u);
    EXPECT_EQ(gFakePlay.screenEffects.back(), (SpawnedScreenEffect{"FADEIN", 0, 0, 30}));
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenLogo);
    EXPECT_EQ(gFrontEnd.frameCounter, 209);
    Frame();
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenTitle);
    EXPECT_EQ(gFrontEnd.frameCounter, 0);
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(FrontEndTest, LoadScoreTotalsResetsTheCountersAndCopiesTheScores)
{
    std::vector<int64_t> cells(50);
    for (int i = 0; i < 50; ++i)
        cells[i] = 1000 * (i + 1);
    std::string file;
    for (int64_t v : cells)
        file.append(reinterpret_cast<const char*>(&v), 8);
    dir->WriteFile("SAVEDATA/Score.svd", file.substr(0, 8 * 34));  // cells 34..49 read 0

    FrontEnd& fe = gFrontEnd;
    fe.screen = FrontEndScreenOption;
    fe.frameCounter = fe.decideLockTimer = fe.repeatLockTimer = fe.titleTransitionTimer = fe.listTop = 5;
    fe.decideLock = fe.repeatLock = fe.editFlag = fe.gameStartPending = fe.returnPending = 1;
    fe.practiceModeAvailable[0] = fe.practiceModeAvailable[1] = fe.practiceModeAvailable[2] = 1;
    fe.cursor = fe.subCursor = 3;
    fe.bothTeamsTotal = 99;
    fe.LoadScoreTotals();

    EXPECT_EQ(fe.screen, FrontEndScreenLogo);
    for (int32_t v : {fe.frameCounter, fe.decideLockTimer, fe.repeatLockTimer, fe.titleTransitionTimer, fe.listTop})
        EXPECT_EQ(v, 0);
    for (uint8_t v : {fe.decideLock, fe.repeatLock, fe.editFlag, fe.gameStartPending, fe.returnPending,
                      fe.practiceModeAvailable[0], fe.practiceModeAvailable[1]})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(fe.practiceModeAvailable[2], 1);
    EXPECT_EQ(fe.cursor, 3);
    EXPECT_EQ(fe.subCursor, 3);
    EXPECT_EQ(fe.bothTeamsTotal, 0);

    int64_t even = 0, odd = 0;
    for (int i = 0; i < 34; ++i)
        (i % 2 == 0 ? even : odd) += cells[i];
    EXPECT_EQ(fe.teamTotals[0], even);
    EXPECT_EQ(fe.teamTotals[1], odd);
    EXPECT_EQ(fe.scores[33], 34000);
    EXPECT_EQ(fe.scores[34], 0);
    EXPECT_TRUE(Calls(KitOp::SysDebugPrintf).empty());
}

// Score.svd deleted while the game runs: the counters are reset, the copies
// keep their old values.
TEST_F(FrontEndTest, WithoutScoreFileTheCopiesStay)
{
    gFrontEnd.scores[4] = 77;
    gFrontEnd.teamTotals[0] = 77;
    gFrontEnd.frameCounter = 9;
    gFrontEnd.LoadScoreTotals();
    EXPECT_EQ(gFrontEnd.frameCounter, 0);
    EXPECT_EQ(gFrontEnd.scores[4], 77);
    EXPECT_EQ(gFrontEnd.teamTotals[0], 77);
}

// Crafted cells can overflow a team total: the sum wraps.
TEST_F(FrontEndTest, TeamTotalsWrapOnOverflow)
{
    dir->WriteFile("SAVEDATA/Score.svd", ScoreFile({INT64_MAX, -1, 1, -1}));
    gFrontEnd.LoadScoreTotals();
    EXPECT_EQ(gFrontEnd.teamTotals[0], INT64_MIN);
    EXPECT_EQ(gFrontEnd.teamTotals[1], -2);
    // Team 0's scores are the even cells, compared unsigned by the screens.
    EXPECT_EQ(gFrontEnd.scores[0], INT64_MAX);
}

// The Load scene fills the front end's images from the resource catalogue;
// a failed load leaves the kit's failure value in its field.
TEST_F(FrontEndTest, LoadFillsTheImagesAndKeepsTheFailureValueOfAFailedLoad)
{
    ASSERT_TRUE(WriteTestPng(dir->Path() + "/GAMEDATA/img/system/title/IronPlate.png", 4, 4));
    ASSERT_TRUE(WriteTestPng(dir->Path() + "/GAMEDATA/img/back/title/back.png", 4, 4));
    gGame.LoadResources();
    EXPECT_GT(gFrontEnd.panelImage, 0);
    EXPECT_GT(gFrontEnd.backgroundImage, 0);
    for (int32_t handle : {gFrontEnd.cursorImage, gFrontEnd.clearMarkImage, gFrontEnd.logoImageA,
                           gFrontEnd.logoImageB, gFrontEnd.titleLogoImage, gFrontEnd.arrowImage})
        EXPECT_EQ(handle, -1);
}
