// The poison veil of stage 8's boss (POISONS): the bullets counted in the
// ring round the player, the hit at a full count, the gauge, the veil's
// thickening and its end with the card.
#include "platform/kit.h"
#include "play/effect.h"
#include "play/pause_menu.h"
#include "stages/stage08/stage08.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_fixture.h"

#include <string>

namespace {

constexpr int32_t kLayer = 8;

class Stage08EffectTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 8;
        Reset(0);
    }

    static void Reset(uint8_t lapTwo)
    {
        ClearField(lapTwo);
        gEffectManager.Clear();
        gBoss.spellActive = 1;
        for (double& v : gBoss.vars)
            v = 0.0;
        gPlayer.hit = 0;
        gPlayer.invincible = 0;
        gEffectManager.Spawn(0.0, 0.0, "POISONS", 0, kLayer, 0.0, 0);
    }

    // n bullets at distance d from the player.
    static void BulletsAround(int32_t n, double d)
    {
        for (int32_t i = 0; i < n; ++i)
            SpawnShot(gPlayer.x + d, gPlayer.y, BulletSpawn{});
    }

    static const Effect* Veil()
    {
        for (const Effect& e : gEffectManager.effects)
            if (e.kind == "POISONS")
                return &e;
        return nullptr;
    }
};

// 12 bullets inside 64 pixels hit on LAP 1, 22 on LAP 2; one fewer, or a
// bullet exactly 64 away, does not. A paused run counts and hits too.
TEST_F(Stage08EffectTest, FullCountHitsTheUnhurtPlayerPausedOrNot)
{
    struct Case {
        uint8_t lapTwo;
        int32_t inside;
        double distance;
        uint8_t paused;
        bool hit;
    };
    const Case cases[] = {
        {0, 12, 10.0, 0, true},  {0, 11, 10.0, 0, false}, {0, 12, 64.0, 0, false},
        {1, 22, 63.9, 0, true},  {1, 21, 10.0, 0, false}, {0, 30, 10.0, 1, true},  {0, 11, 10.0, 1, false},
    };
    for (const Case& c : cases) {
        Reset(c.lapTwo);
        BulletsAround(c.inside, c.distance);
        gPauseMenu.paused = c.paused;
        gEffectManager.RunLayer(kLayer);
        gPauseMenu.paused = 0;
        const std::string name = std::to_string(c.inside) + " at " + std::to_string(c.distance) + " LAP " +
                                 std::to_string(c.lapTwo + 1) + (c.paused ? " paused" : "");
        EXPECT_EQ(gPlayer.hit, c.hit ? 1 : 0) << name;
    }
    // A player already hurt is not hit again.
    Reset(0);
    BulletsAround(12, 10.0);
    gPlayer.invincible = 1;
    gEffectManager.RunLayer(kLayer);
    EXPECT_EQ(gPlayer.hit, 0);
}

// The gauge over the player fills by the count and stops full at the
// limit; it shows only while the card runs.
TEST_F(Stage08EffectTest, GaugeFillsByTheCountAndStopsAtTheLimit)
{
    struct Case {
        int32_t bullets;
        int32_t width;
    };
    for (const Case c : {Case{3, 16}, Case{30, 64}}) {
        Reset(0);
        gPlayer.invincible = 1;
        BulletsAround(c.bullets, 5.0);
        KitTraceClear();
        gEffectManager.RunLayer(kLayer);
        const std::vector<TraceRecord> boxes = Calls(KitOp::GfxDrawBox);
        ASSERT_EQ(boxes.size(), 4u) << c.bullets;
        const int32_t left = boxes[2].IntArg(0);
        EXPECT_EQ(boxes[2].IntArg(2) - left, c.width) << c.bullets;
        EXPECT_EQ(left, static_cast<int32_t>(gPlayer.x - 32)) << c.bullets;
    }
}

// The veil thickens by 0.036 a frame while the boss holds var 0 above 0,
// never while paused; the card's end removes it.
TEST_F(Stage08EffectTest, VeilThickensWithTheBossAndEndsWithTheCard)
{
    gEffectManager.RunLayer(kLayer);
    EXPECT_EQ(Veil()->scratch[1], 0.0);
    gBoss.vars[0] = 5.0;
    for (int32_t i = 0; i < 100; ++i)
        gEffectManager.RunLayer(kLayer);
    gPauseMenu.paused = 1;
    gEffectManager.RunLayer(kLayer);
    gPauseMenu.paused = 0;
    EXPECT_NEAR(Veil()->scratch[1], 3.6, 1e-4);
    KitTraceClear();
    gEffectManager.RunLayer(kLayer);
    const std::vector<TraceRecord> boxes = Calls(KitOp::GfxDrawBox);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0].state.blend, KitBlendAlpha);
    EXPECT_EQ(boxes[0].state.blendParam, 3);
    gBoss.spellActive = 0;
    gEffectManager.RunLayer(kLayer);
    EXPECT_EQ(Veil(), nullptr);
}

}  // namespace
