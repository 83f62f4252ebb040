// Stage 5's timeline and backgrounds: the waves with their spawns, lengths
// and clock jumps, the sensor lines of each lap, the cannon bands, the
// robots' starts and the jump after the second, the white flash and the
// second picture, and the water sliding over the spell background.
#include "platform/kit.h"
#include "play/game_status.h"
#include "play/pause_menu.h"
#include "play/talk.h"
#include "services/registries.h"
#include "stages/stage05/stage05.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_script_fixture.h"

#include <map>
#include <string>
#include <vector>

namespace {

class Stage05ScriptTest : public StageScriptTest<5, Stage05Script> {
protected:
    static std::map<std::string, int32_t> Counts() { return CountsByPatternAndParam1(); }
};

TEST_F(Stage05ScriptTest, WavesHoldTheClockSpawnAndJump)
{
    using Counted = std::map<std::string, int32_t>;
    struct Case {
        int32_t clock, frames, next;
        Counted counts;
    };
    const Case cases[] = {
        // Waves A and B end above their length, C, D and E at it.
        {250, 481, 311, {{"GUN0", 4}, {"GUN1", 4}}},
        {2580, 301, 2881, {{"GUN0", 11}}},
        {3800, 600, 3801, {{"GUN0", 10}, {"GUN1", 10}, {"LASERMEKA1", 1}}},
        {4280, 600, 4281, {{"WALLS0", 14}, {"WALLS1", 14}}},
        {5640, 300, 5941, {{"WALLS0", 5}, {"WALLS1", 5}}},
        {1200, 1, 1201, {{"LASERMEKA0", 1}, {"LASERMEKA1", 1}}},
        {1460, 1, 1461, {{"LASERMEKA0", 1}}},
        {2060, 1, 2061, {{"LASERMEKA1", 1}}},
        {5520, 1, 5521, {{"LASERMEKA0", 1}, {"LASERMEKA1", 1}}},
    };
    for (const Case& c : cases) {
        ClearField(0);
        EXPECT_EQ(RunEntry(c.clock), c.frames) << c.clock;
        EXPECT_EQ(gStageState.stageClock, c.next) << c.clock;
        EXPECT_EQ(Counts(), c.counts) << c.clock;
        EXPECT_EQ(gStageState.holdClock, 0) << c.clock;
        EXPECT_EQ(gStageState.waveTimer, 0) << c.clock;
        EXPECT_EQ(gStageState.param[0], 0.0) << c.clock;
    }
}

// Wave A: left robots at timer 0, 45, 90 and 135, right ones from the third
// spawn frame (90) to 225; wave E right robots first, left ones from 150.
TEST_F(Stage05ScriptTest, WaveSidesByTimer)
{
    struct Case {
        int32_t clock;
        const char* order;  // the param1 of each spawn in spawn order
    };
    for (const Case c : {Case{250, "0 0 0 1 0 1 1 1 "}, Case{5640, "1 1 1 1 1 0 0 0 0 0 "}}) {
        ClearField(0);
        RunEntry(c.clock);
        std::string order;
        for (const Enemy* e : Enemies())
            order += std::to_string(e->param[0]) + " ";
        EXPECT_EQ(order, c.order) << c.clock;
    }
}

// LAP 1 two lines of each orientation, LAP 2 four; still, thin and harmless.
TEST_F(Stage05ScriptTest, SensorLinesOfEachLap)
{
    struct Case {
        uint8_t lapTwo;
        int32_t clock;
        int32_t param;
        std::vector<double> at;  // x of the vertical lines, y of the others
    };
    const Case cases[] = {
        {0, 3690, 0, {160.0, 288.0}},
        {1, 3690, 0, {109.0, 186.0, 263.0, 340.0}},
        {0, 4040, 1, {165.0, 314.0}},
        {1, 4040, 1, {105.6, 195.2, 284.8, 374.4}},
    };
    for (const Case& c : cases) {
        ClearField(c.lapTwo);
        RunEntry(c.clock);
        ASSERT_EQ(gBulletManager.laserCount, static_cast<int32_t>(c.at.size())) << c.clock;
        int32_t i = 0;
        for (Laser& l : gBulletManager.lasers) {
            const LaserNode& head = *l.Head();
            EXPECT_EQ(l.behaviour, "SENSOR");
            EXPECT_EQ(l.param, c.param);
            EXPECT_EQ(l.collidable, 0);
            EXPECT_EQ(head.speed, 0.0);
            EXPECT_EQ(head.halfWidth, 2.0);
            EXPECT_EQ(head.hitRadius, 0.0);
            EXPECT_NEAR(c.param == 0 ? head.x : head.y, c.at[i], 1e-4) << c.clock << " line " << i;
            EXPECT_EQ(c.param == 0 ? head.y : head.x, c.param == 0 ? -2.0 : 32.0);
            EXPECT_EQ(static_cast<int32_t>(l.nodes.size()), c.param == 0 ? 170 : 142);
            ++i;
        }
        EXPECT_EQ(Plays("SLASER"), 1);
        KitTraceClear();
    }
}

// The band events: 2460 opens one band per wall.
TEST_F(Stage05ScriptTest, CannonBands)
{
    struct Case {
        int32_t clock;
        std::vector<double> params;
    };
    const Case cases[] = {{320, {0.0}}, {1270, {1.0}}, {1780, {0.0}}, {2460, {2.0, 3.0}}, {4600, {0.0}},
                          {5520, {1.0}}};
    for (const Case& c : cases) {
        gEffectManager.Clear();
        RunEntry(c.clock);
        std::vector<double> params;
        for (const Effect* e : EffectsOfKind("TUIBI")) {
            params.push_back(e->param);
            EXPECT_EQ(e->layer, 1);
            EXPECT_EQ(e->image, gImageRegistry.Get("WLINE"));
        }
        EXPECT_EQ(params, c.params) << c.clock;
    }
}

// The robots start without a clear or dialogue and are present one clock
// later; the wait for the Interceptor jumps the clock by 120.
TEST_F(Stage05ScriptTest, RobotMidbossesAndTheJumpAfterTheSecond)
{
    struct Case {
        int32_t clock;
        const char* kind;
        const char* name;
    };
    for (const Case c : {Case{120, "MIDDLE1", kStage05SearcherName}, Case{3440, "MIDDLE2", kStage05InterceptorName}}) {
        gBoss.present = 0;
        RunEntry(c.clock);
        EXPECT_EQ(gBoss.kind, c.kind);
        EXPECT_STREQ(gBoss.displayName, c.name);
        EXPECT_EQ(gBoss.phasesLeft, 1);
        EXPECT_EQ(gBoss.spellsLeft, 0);
        EXPECT_EQ(gBoss.present, 0);
        EXPECT_EQ(gTalk.active, 0);
        RunEntry(c.clock + 1);
        EXPECT_EQ(gBoss.present, 1);
    }
    gBoss.defeated = 0;
    gStageState.stageClock = 3450;
    Stage05Script(gStageState);
    Stage05Script(gStageState);
    EXPECT_EQ(gStageState.stageClock, 3450);
    gBoss.defeated = 1;
    Stage05Script(gStageState);
    EXPECT_EQ(gStageState.stageClock, 3571);
}

// The flash at 6610 sets the switch; the second picture is loaded only at
// 6612, and from then on drawn still at the field's corner.
TEST_F(Stage05ScriptTest, FlashThenTheRoomPicture)
{
    RunEntry(6610);
    EXPECT_EQ(EffectsOfKind("FLUSH").size(), 1u);
    EXPECT_EQ(gStageState.backgroundSwitch, 1);
    KitTraceClear();
    for (int32_t clock : {6610, 6611}) {
        gStageState.stageClock = clock;
        Stage05DrawBackground(gStageState);
    }
    EXPECT_TRUE(Calls(KitOp::GfxLoadImage).empty());
    gStageState.stageClock = 6612;
    Stage05DrawBackground(gStageState);
    const std::vector<TraceRecord> loads = Calls(KitOp::GfxLoadImage);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_NE(loads[0].text.find("Stage05-2.png"), std::string::npos);
    const std::vector<TraceRecord> draws = Calls(KitOp::GfxDrawImage);
    EXPECT_EQ(draws.back().IntArg(0), 32);
    EXPECT_EQ(draws.back().IntArg(1), 16);
}

// Before the flash the works picture is drawn twice and scrolls one pixel
// a frame unless paused, back to 0 at 448; in practice the room is there
// from clock 1.
TEST_F(Stage05ScriptTest, WorksScrollAndPracticeRoom)
{
    gStageState.backgroundSwitch = 0;
    gStageState.stageClock = 1;
    Stage05DrawBackground(gStageState);
    gStageState.stageClock = 2;
    for (int32_t i = 0; i < 446; ++i)
        Stage05DrawBackground(gStageState);
    auto drawnAt = [&] {
        KitTraceClear();
        Stage05DrawBackground(gStageState);
        const std::vector<TraceRecord> draws = Calls(KitOp::GfxDrawImage);
        return std::vector<int32_t>{draws.at(0).IntArg(1), draws.at(1).IntArg(1)};
    };
    EXPECT_EQ(drawnAt(), (std::vector<int32_t>{447 - 432, 447 + 16}));
    EXPECT_EQ(drawnAt(), (std::vector<int32_t>{-432, 16}));
    gPauseMenu.paused = 1;
    EXPECT_EQ(drawnAt(), (std::vector<int32_t>{-431, 17}));
    EXPECT_EQ(drawnAt(), (std::vector<int32_t>{-431, 17}));
    gPauseMenu.paused = 0;

    gGameStatus.practice = 1;
    gStageState.stageClock = 1;
    KitTraceClear();
    Stage05DrawBackground(gStageState);
    EXPECT_NE(Calls(KitOp::GfxLoadImage).at(0).text.find("Stage05-2.png"), std::string::npos);
    EXPECT_EQ(Calls(KitOp::GfxDrawImage).at(0).IntArg(1), 16);
    gGameStatus.practice = 0;
}

// The water over the spell background: multiplied at two points 512 apart,
// one pixel a frame, standing while paused.
TEST_F(Stage05ScriptTest, SpellBackgroundWaterSlides)
{
    ASSERT_TRUE(WriteSpellBackPictures(5, 384, 512));
    gBoss.spellBackLoaded = 0;
    gBoss.spellBackScroll = 511.0;
    KitTraceClear();
    Stage05DrawSpellBackground(gBoss);
    EXPECT_EQ(Calls(KitOp::GfxLoadImage).size(), 2u);
    EXPECT_EQ(Calls(KitOp::GfxSetBlendMode).at(0).IntArg(0), 11);
    const std::vector<TraceRecord> draws = Calls(KitOp::GfxDrawImage);
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[1].IntArg(1), 511 - 496);
    EXPECT_EQ(draws[2].IntArg(1), 511 + 16);
    EXPECT_EQ(gBoss.spellBackScroll, 0.0);
    gPauseMenu.paused = 1;
    Stage05DrawSpellBackground(gBoss);
    gPauseMenu.paused = 0;
    EXPECT_EQ(gBoss.spellBackScroll, 0.0);
}

}  // namespace
