// The stage objects of stages 7 and 8: the fountain, the box pictures, the
// bullet auras and the partner's shadows.
#include "play/boss.h"
#include "play/bullet.h"
#include "play/player.h"
#include "play/stage_state.h"
#include "services/registries.h"
#include "tests/play/effect_kind_fixture.h"

#include <string>
#include <vector>

namespace {

class Stage07EffectTest : public EffectKindTest {
protected:
    void SetUp() override
    {
        EffectKindTest::SetUp();
        RegisterTestSounds();
        int32_t key = 700;
        for (const char* image : {"DAENB", "DAENY", "DAENR"})
            gImageRegistry.Register(image, key++);
    }

    static std::vector<int32_t> BulletImages()
    {
        std::vector<int32_t> images;
        for (const Bullet& b : gBulletManager.bullets)
            images.push_back(b.image);
        return images;
    }
};

// LAP 1: one shot every 5 frames for 120 frames, the first twelve blue.
// LAP 2: a ring of ten every 3 frames for 180, blue, yellow, then red.
TEST_F(Stage07EffectTest, FountainFiresByLapThenEnds)
{
    struct Case {
        uint8_t lapTwo;
        int32_t runs, blue, yellow, red;
    };
    for (const Case c : {Case{0, 120, 12, 12, 0}, Case{1, 180, 200, 200, 200}}) {
        gBulletManager.ClearAll();
        gEffectManager.Clear();
        gStageState.lapTwo = c.lapTwo;
        gEffectManager.Spawn(100.0, 50.0, "SETSHOT", 0, 0, 90.0, 0);
        gPauseMenu.paused = 1;
        Run(0, 4);
        gPauseMenu.paused = 0;
        EXPECT_EQ(gBulletManager.bulletCount, 0);
        EXPECT_EQ(RunsUntilGone("SETSHOT", 0), c.runs) << int(c.lapTwo);
        int32_t blue = 0, yellow = 0, red = 0;
        for (const int32_t image : BulletImages()) {
            blue += image == 700;
            yellow += image == 701;
            red += image == 702;
        }
        EXPECT_EQ(blue, c.blue) << int(c.lapTwo);
        EXPECT_EQ(yellow, c.yellow) << int(c.lapTwo);
        EXPECT_EQ(red, c.red) << int(c.lapTwo);
        const Bullet& first = *gBulletManager.bullets.begin();
        EXPECT_EQ(first.x, 100.0);
        EXPECT_EQ(first.y, 50.0);
        EXPECT_DOUBLE_EQ(first.speed, c.lapTwo ? 6.0 : 3.0);
    }
}

// The ring follows its bullet and is gone, undrawn, in the run after the
// bullet is.
TEST_F(Stage07EffectTest, AuraRingFollowsItsBulletUntilItIsGone)
{
    BulletArgs a;
    a.x = 123.6;
    a.y = 77.2;
    Bullet* b = SpawnBullet(a);
    ASSERT_NE(b, nullptr);
    Spawn("AURAWAKU", 0, b->id, 55);
    Run(0);
    std::vector<TraceRecord> draws = Calls(KitOp::GfxDrawImageRotated);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].IntArg(0), 123);
    EXPECT_EQ(draws[0].IntArg(1), 77);
    EXPECT_EQ(draws[0].state.blend, KitBlendSubtract);
    gBulletManager.ClearAll();
    KitTraceClear();
    Run(0);
    EXPECT_EQ(Find("AURAWAKU"), nullptr);
    EXPECT_TRUE(Calls(KitOp::GfxDrawImagePartRotated).empty());
    EXPECT_TRUE(Calls(KitOp::GfxDrawImageRotated).empty());
}

// The spark draws its angle in its first run (paused or not) and steps
// through four cells in 12 frames.
TEST_F(Stage07EffectTest, AuraSparkDrawsItsAngleAndLastsTwelveFrames)
{
    Bullet* b = SpawnBullet(BulletArgs());
    Spawn("AURASPARK", 2, b->id, 56);
    EXPECT_EQ(DrawsMadeBy([] { Run(2); }), 1);
    EXPECT_EQ(DrawsMadeBy([] { Run(2); }), 0);
    EXPECT_EQ(RunsUntilGone("AURASPARK", 2), 10);
    Spawn("AURASPARK", 2, 999, 56);
    Run(2);
    EXPECT_EQ(Find("AURASPARK"), nullptr);
}

// LAP 1 above the boss's x at half height; LAP 2 above the player; the
// mirror through the field's centre. Drawn from the cell's corner.
TEST_F(Stage07EffectTest, ShadowsStandByLap)
{
    struct Case {
        const char* kind;
        uint8_t lapTwo;
        int32_t x, y;  // the cell's centre
    };
    for (const Case c : {Case{"DORWENS", 0, 300, 240}, Case{"DORWENS", 1, 100, 340}, Case{"DORWENM", 0, 348, 80},
                         Case{"DORWENM", 1, 348, 80}}) {
        gEffectManager.Clear();
        gStageState.lapTwo = c.lapTwo;
        gBoss.x = 300;
        gBoss.spellActive = 1;
        gPlayer.x = 100.0;
        gPlayer.y = 400.0;
        Spawn(c.kind, 3, 0.0, 57);
        KitTraceClear();
        Run(3);
        const std::vector<TraceRecord> draws = Calls(KitOp::GfxDrawImagePart);
        ASSERT_EQ(draws.size(), 1u) << c.kind;
        EXPECT_EQ(draws[0].IntArg(0), c.x - 43) << c.kind << " LAP " << c.lapTwo + 1;
        EXPECT_EQ(draws[0].IntArg(1), c.y - 43) << c.kind << " LAP " << c.lapTwo + 1;
        EXPECT_EQ(draws[0].state.blend, KitBlendAdd);
        EXPECT_EQ(RunsUntilGone(c.kind, 3), 119) << c.kind;
    }
}

// The shadow's column: 0, 1, 2 and in place of 3 column 1, every third run
// column 3; it ends with the card. Paused runs count as runs, and on a frame
// that is a multiple of 15 each one steps the animation: the paused shadow
// flickers, its frame standing.
TEST_F(Stage07EffectTest, ShadowCountsItsRunsAlsoWhilePaused)
{
    gBoss.spellActive = 1;
    Spawn("DORWENS", 3, 0.0, 57);
    Effect* e = Find("DORWENS");
    const auto runPaused = [](int32_t runs) {
        gPauseMenu.paused = 1;
        Run(3, runs);
        gPauseMenu.paused = 0;
    };
    runPaused(20);
    EXPECT_EQ(e->frame, 0);
    EXPECT_EQ(e->scratch[1], 20.0);
    EXPECT_EQ(e->scratch[6], 20.0);
    EXPECT_EQ(Calls(KitOp::GfxDrawImagePart).size(), 20u);
    Run(3);
    runPaused(5);
    EXPECT_EQ(e->frame, 1);
    EXPECT_EQ(e->scratch[1], 20.0);
    EXPECT_EQ(e->scratch[6], 26.0);
    e->scratch[1] = 3.0;
    std::string columns;
    for (const int32_t runs : {0, 1, 2}) {
        e->scratch[6] = runs;
        KitTraceClear();
        Run(3);
        columns += std::to_string(Calls(KitOp::GfxDrawImagePart)[0].IntArg(2) / 86);
        e->scratch[1] = 3.0;
    }
    EXPECT_EQ(columns, "113");
    gBoss.spellActive = 0;
    Run(3);
    EXPECT_EQ(Find("DORWENS"), nullptr);
}

// The growing box ends with its card, or once the midboss's time is over
// (clock 604); the lines picture ends at its param or at the next card.
TEST_F(Stage07EffectTest, BoxPicturesEndAsTheirCardsDo)
{
    struct Case {
        const char* kind;
        uint8_t spellActive;
        int32_t clock;
        double param;
        int32_t runs;
    };
    const Case cases[] = {
        {"SCALE1", 1, 603, 0.0, 241}, {"SCALE1", 0, 603, 0.0, 1}, {"SCALE1", 1, 604, 0.0, 1},
        {"SCALE2", 1, 603, 0.0, 391}, {"TRANS", 0, 603, 664.0, 664}, {"TRANS", 1, 603, 664.0, 1},
    };
    for (const Case& c : cases) {
        gEffectManager.Clear();
        gBoss.spellActive = c.spellActive;
        gStageState.stageClock = c.clock;
        Spawn(c.kind, 5, c.param, 58, 224.0, 240.0);
        EXPECT_EQ(RunsUntilGone(c.kind, 5), c.runs) << c.kind << " " << int(c.spellActive) << " " << c.clock;
    }
}

// The growing box starts at the boss and widens 1.34 x 1.17 a frame.
TEST_F(Stage07EffectTest, GrowingBoxWidensFromTheBoss)
{
    gBoss.spellActive = 1;
    Spawn("SCALE1", 5, 0.0, 58, 224.0, 240.0);
    Run(5, 11);
    KitTraceClear();
    Run(5);
    const std::vector<TraceRecord> draws = Calls(KitOp::GfxDrawImageStretched);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].IntArg(0), 209);  // 224 - 11 x 1.34, cut toward zero
    EXPECT_EQ(draws[0].IntArg(1), 227);  // 240 - 11 x 1.17
    EXPECT_EQ(draws[0].IntArg(2), 238);
    EXPECT_EQ(draws[0].IntArg(3), 252);
}

// A run with the pause menu up only draws: no kind's frame, counters or
// life change, no bullet is fired, and the random numbers stay as they were.
// (The shadows count their runs also while paused: above.)
TEST_F(Stage07EffectTest, PausedRunsLeaveTheStageObjectsAsTheyWere)
{
    // Run first to a frame where a counter would move: 15 is a shot of the
    // fountain.
    struct Case {
        const char* kind;
        int32_t layer;
        int32_t runsBefore;
    };
    const Case cases[] = {{"SETSHOT", 0, 15},  {"TRANS", 5, 15},    {"SCALE1", 5, 15},   {"SCALE2", 5, 15},
                          {"AURAWAKU", 0, 15}, {"AURASPARK", 2, 3}};
    for (const Case& c : cases) {
        gEffectManager.Clear();
        gBulletManager.ClearAll();
        gBoss.spellActive = c.kind == std::string("TRANS") ? 0 : 1;
        const Bullet* b = SpawnBullet(BulletArgs());
        Spawn(c.kind, c.layer, c.kind == std::string("TRANS") ? 664.0 : b->id, 57, 100.0, 100.0);
        Run(c.layer, c.runsBefore);
        const Effect* e = Find(c.kind);
        ASSERT_NE(e, nullptr) << c.kind;
        const Effect before = *e;
        const int32_t bullets = gBulletManager.bulletCount;
        gPauseMenu.paused = 1;
        EXPECT_EQ(DrawsMadeBy([&] { Run(c.layer, 15); }), 0) << c.kind;
        gPauseMenu.paused = 0;
        ASSERT_EQ(Find(c.kind), e) << c.kind;
        EXPECT_EQ(e->frame, before.frame) << c.kind;
        for (int32_t i = 0; i < kEffectScratchCount; ++i)
            EXPECT_EQ(e->scratch[i], before.scratch[i]) << c.kind << " scratch " << i;
        EXPECT_EQ(gBulletManager.bulletCount, bullets) << c.kind;
    }
}

}  // namespace
