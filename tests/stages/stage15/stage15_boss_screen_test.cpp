// Screenshots of stage 15's boss on the stand-in data: the box card of LAP
// 1 with its four walls closed in and its bullets, and phase 8 of LAP 2
// with the looping lasers, the edge bars and the boss's machine (PNGs under
// the build tree's screenshots folder).
#include "play/boss.h"
#include "play/spell_cards.h"
#include "stages/stage15/stage15_boss_shared.h"
#include "tests/gl/fight_screen_fixture.h"
#include "tests/play/object_helpers.h"

namespace {

void StartWendaro(int32_t phases)
{
    StartFighter("BOSS", phases, 6, "WENDARODOT", FighterName(Fighter::Wendaro));
}

// Walls swaying inside the field's edges, drawn where they hit; the
// stream's bullets and the card's name.
TEST_F(FightScreenTest, StageFifteenLapOneBoxCard)
{
    KeepOnlyTheFight(15);
    StartWendaro(9);
    Play(181 + 640);
    Shoot("stage15_lap1_box_card");
    EXPECT_STREQ(gBoss.spellName, SpellCardAt(Stage15Fight::kBoxCard)->name);
    ASSERT_EQ(gBulletManager.laserCount, 4);
    EXPECT_NE(gBoss.vars[0], 0.0);
    EXPECT_GT(gBulletManager.bulletCount, 10);
    EXPECT_GT(Lit({32, 16, 416, 464}), 20000);  // the spell background
}

// The lasers looping round the sides, the red bars on the sides, and the
// machine turning round the boss with its satellites and jets.
TEST_F(FightScreenTest, StageFifteenLapTwoLoopingLasers)
{
    KeepOnlyTheFight(15);
    gStageState.lapTwo = 1;
    StartWendaro(8);
    Play(90 + 200);
    Shoot("stage15_lap2_looping_lasers");
    EXPECT_EQ(gBoss.vars[0], 1.0);
    EXPECT_GT(gBulletManager.laserCount, 0);
    EXPECT_EQ(EffectsOfKind("WENDAROEFFECT").size(), 1u);
    EXPECT_GT(EffectsOfKind("JET").size(), 0u);
    EXPECT_GT(Count({32, 100, 42, 400}, [](const Rgb& c) { return c.r > 200 && c.g < 60 && c.b < 60; }), 500);
}

}  // namespace
