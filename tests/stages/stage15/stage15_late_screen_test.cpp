// Screenshots of stage 15's last cards on the stand-in data: the LAP 1
// black holes over the darkened field, and the LAP 2 wandering hit points
// round the ship among the knife rings (PNGs under the build tree's
// screenshots folder).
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

// Part A of the black holes: blue holes with their circles spreading from
// the centre, stars among them, the field dark under the spell background.
TEST_F(FightScreenTest, StageFifteenLapOneBlackHoleCard)
{
    KeepOnlyTheFight(15);
    StartWendaro(2);
    Play(121 + 180 + 900);
    Shoot("stage15_lap1_black_hole_card");
    EXPECT_STREQ(gBoss.spellName, SpellCardAt(Stage15Fight::kBlackHoleCard)->name);
    EXPECT_EQ(gBoss.y, -9999);
    EXPECT_EQ(EffectsOfKind("DARKR").size(), 1u);
    EXPECT_GT(EffectsOfKind("BHOLLB").size(), 8u);
    EXPECT_GT(gBulletManager.bulletCount, 20);
    EXPECT_GT(Lit({32, 16, 416, 464}), 5000);
}

// The second stage of LAP 2's last card: two hit points swinging round the
// ship, the boss's machine and the knives.
TEST_F(FightScreenTest, StageFifteenLapTwoWanderingPointCard)
{
    KeepOnlyTheFight(15);
    gStageState.lapTwo = 1;
    StartWendaro(1);
    Play(121 + 180 + 200);
    gBoss.hp = 2200;
    Play(100);
    Shoot("stage15_lap2_wandering_point_card");
    EXPECT_STREQ(gBoss.spellName, SpellCardAt(Stage15Fight::kWanderingHitCardLapTwo)->name);
    EXPECT_EQ(gBoss.vars[0], 2.0);
    EXPECT_EQ(EffectsOfKind("ATARI").size(), 2u);
    EXPECT_EQ(gPlayer.vulnerable, 0);
    EXPECT_GT(gBulletManager.bulletCount, 20);
    EXPECT_GT(Lit({32, 16, 416, 464}), 5000);
}

}  // namespace
