// The stage objects of stage 11's boss: the saw tracks and bands bound to
// their phases, the bands' motion, the press's deadly frames, the giant
// saw's reach, and what paused runs do.
#include "play/boss.h"
#include "play/player.h"
#include "play/stage_state.h"
#include "tests/play/effect_kind_fixture.h"

#include <string>

namespace {

class Stage11EffectTest : public EffectKindTest {
protected:
    void SetUp() override
    {
        EffectKindTest::SetUp();
        RegisterTestSounds();
        gEffectManager.Clear();
        gPlayer.x = 224.0;
        gPlayer.y = 400.0;
        Unhurt();
    }
};

// Each kind lives exactly as long as the boss stays in its phase.
TEST_F(Stage11EffectTest, KindsDieWhenTheBossLeavesTheirPhase)
{
    struct Case {
        const char* kind;
        int32_t layer, phase;
    };
    const Case cases[] = {{"SAWFRAME1", 2, 8}, {"SAWFRAME2", 2, 6}, {"SAWFRAME3", 2, 4}, {"SAWFRAME4", 2, 4},
                          {"SAWFRAME5", 2, 2}, {"COLORFULT", 1, 7}, {"COLORFULY", 1, 7}, {"NOKOGIRI", 7, 5},
                          {"HOTPRESS", 7, 3}};
    for (const Case& c : cases) {
        gEffectManager.Clear();
        gBoss.phasesLeft = c.phase;
        gPlayer.y = 0.0;
        Spawn(c.kind, c.layer, 0.0, 0, 100.0, 100.0);
        Run(c.layer, 10);
        EXPECT_EQ(Count(c.kind), 1) << c.kind;
        gBoss.phasesLeft = c.phase - 1;
        Run(c.layer);
        EXPECT_EQ(Count(c.kind), 0) << c.kind;
    }
}

// The bands move 2 pixels a frame, down or across, and die past the
// field's far edge; a band of a colour outside 0..3 draws nothing but
// still moves.
TEST_F(Stage11EffectTest, BandsSweepTheFieldAndDieAtItsEdge)
{
    struct Case {
        const char* kind;
        double x, y, param;
        int32_t runs;
        size_t boxes;
    };
    for (const Case c : {Case{"COLORFULT", 32.0, -48.0, 1.0, 257, 1}, Case{"COLORFULY", -32.0, 16.0, 3.0, 225, 1},
                         Case{"COLORFULT", 32.0, -48.0, 4.0, 257, 0}}) {
        gEffectManager.Clear();
        gBoss.phasesLeft = 7;
        Spawn(c.kind, 1, c.param, 0, c.x, c.y);
        KitTraceClear();
        Run(1);
        EXPECT_EQ(Calls(KitOp::GfxDrawBox).size(), c.boxes) << c.kind << " " << c.param;
        const Effect* e = Find(c.kind);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(c.kind == std::string("COLORFULT") ? e->y : e->x,
                  (c.kind == std::string("COLORFULT") ? c.y : c.x) + 2) << c.kind;
        EXPECT_EQ(RunsUntilGone(c.kind, 1), c.runs - 1) << c.kind << " " << c.param;
    }
}

// The press is deadly from frame 166 to 254, and only where it stands.
TEST_F(Stage11EffectTest, PressHitsOnlyInItsDeadlyFrames)
{
    struct Case {
        int32_t frame;
        double x;
        bool hit;
    };
    for (const Case c : {Case{165, 200.0, false}, Case{166, 200.0, true}, Case{254, 200.0, true},
                         Case{255, 200.0, false}, Case{200, 289.0, true}, Case{200, 290.0, false}}) {
        gEffectManager.Clear();
        gBoss.phasesLeft = 3;
        Spawn("HOTPRESS", 7, 0.0, 0, 200.0, 300.0);
        Find("HOTPRESS")->frame = c.frame;
        gPlayer.x = c.x;
        gPlayer.y = 300.0;
        Unhurt();
        Run(7);
        EXPECT_EQ(gPlayer.hit, c.hit ? 1 : 0) << c.frame << " " << c.x;
    }
    // It is gone after its 280th frame.
    gEffectManager.Clear();
    gPlayer.x = 0.0;
    Spawn("HOTPRESS", 7, 0.0, 0, 200.0, 300.0);
    EXPECT_EQ(RunsUntilGone("HOTPRESS", 7), 281);
}

// The giant saw hits whoever is lower than 45 pixels above its centre; it
// rises 0.6 a frame (LAP 2 0.9) for its first 120 frames.
TEST_F(Stage11EffectTest, GiantSawReachesEverythingBelowIt)
{
    for (const uint8_t lap : {0, 1}) {
        gEffectManager.Clear();
        gStageState.lapTwo = lap;
        gBoss.phasesLeft = 5;
        gPlayer.y = 0.0;
        Spawn("NOKOGIRI", 7, 0.0, 0, 224.0, 528.0);
        Run(7, 120);
        const Effect* e = Find("NOKOGIRI");
        ASSERT_NE(e, nullptr);
        EXPECT_NEAR(e->scratch[0], lap ? -108.0 : -72.0, 1e-3) << int(lap);
        const double line = e->y - 45;
        gPlayer.y = line + 1;
        Run(7);
        EXPECT_EQ(gPlayer.hit, 1) << int(lap);
        Unhurt();
        gPlayer.y = Find("NOKOGIRI")->y - 46;
        Run(7);
        EXPECT_EQ(gPlayer.hit, 0) << int(lap);
    }
    gStageState.lapTwo = 0;
}

// A run with the pause menu up draws and moves nothing: no frame, motion or
// glow. The giant saw still reaches a player below it; the press, whose
// glow would climb while the game stands, waits with its crush too.
TEST_F(Stage11EffectTest, PausedRunsDrawAndOnlyTheSawHits)
{
    struct Case {
        const char* kind;
        int32_t layer, phase, frame;
        bool hit;
    };
    const Case cases[] = {{"SAWFRAME1", 2, 8, 30, false}, {"SAWFRAME4", 2, 4, 30, false},
                          {"COLORFULT", 1, 7, 30, false}, {"NOKOGIRI", 7, 5, 30, true},
                          {"HOTPRESS", 7, 3, 10, false},  {"HOTPRESS", 7, 3, 200, false}};
    for (const Case& c : cases) {
        gEffectManager.Clear();
        gBoss.phasesLeft = c.phase;
        Spawn(c.kind, c.layer, 0.0, 0, 200.0, 300.0);
        Find(c.kind)->frame = c.frame;
        gPlayer.x = 200.0;
        gPlayer.y = 300.0;
        Unhurt();
        const Effect before = *Find(c.kind);
        gPauseMenu.paused = 1;
        KitTraceClear();
        Run(c.layer, 5);
        gPauseMenu.paused = 0;
        const Effect* e = Find(c.kind);
        ASSERT_NE(e, nullptr) << c.kind;
        EXPECT_FALSE(KitTrace().empty()) << c.kind;
        EXPECT_EQ(e->frame, before.frame) << c.kind;
        EXPECT_EQ(e->x, before.x) << c.kind;
        EXPECT_EQ(e->y, before.y) << c.kind;
        for (int32_t i = 0; i < kEffectScratchCount; ++i)
            EXPECT_EQ(e->scratch[i], before.scratch[i]) << c.kind << " scratch " << i;
        EXPECT_EQ(gPlayer.hit, c.hit ? 1 : 0) << c.kind << " " << c.frame;
    }
}

}  // namespace
