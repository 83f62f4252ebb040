// Screenshots of stage 16's fight on the stand-in data (PNGs under the build
// tree's screenshots folder).
#include "play/boss.h"
#include "play/spell_cards.h"
#include "stages/stage16/stage16_boss.h"
#include "tests/gl/fight_screen_fixture.h"
#include "tests/play/object_helpers.h"

namespace {

void StartNarvosk(int32_t phases)
{
    StartFighter("BOSS", phases, 9, "NARVDOT", FighterName(Fighter::Narvosk));
}

// The wing card of LAP 1: the four wings spread round the boss with their
// afterimages, the two blinking lasers sweeping in, and the first ellipse of
// arrows.
TEST_F(FightScreenTest, StageSixteenLapOneWingCard)
{
    KeepOnlyTheFight(16);
    StartNarvosk(6);
    Play(181 + 430);
    Shoot("stage16_lap1_wing_card");
    EXPECT_STREQ(gBoss.spellName, SpellCardAt(kStage16WingCard)->name);
    EXPECT_EQ(EffectsOfKind("OMEGAEFFECT").size(), 1u);
    EXPECT_FALSE(EffectsOfKind("OMEGAOBJS").empty());
    EXPECT_GE(gBulletManager.laserCount, 2);
    EXPECT_GE(gBulletManager.bulletCount, 40);
    EXPECT_GT(Lit({32, 16, 416, 464}), 20000);
}

// The energy-ball card of LAP 1: the first ball has struck the right wall
// and its chain of explosions runs up the wall and along the top, each
// link firing at the player.
TEST_F(FightScreenTest, StageSixteenLapOneExplosionCard)
{
    KeepOnlyTheFight(16);
    gStageState.lapTwo = 0;
    StartNarvosk(4);
    gBoss.x = 224;
    gBoss.y = 136;
    Play(181 + 179 + 120);
    Shoot("stage16_lap1_explosion_card");
    EXPECT_STREQ(gBoss.spellName, SpellCardAt(kStage16ExplosionCard)->name);
    EXPECT_FALSE(EffectsOfKind("EVACEXP").empty());
    EXPECT_GE(gBulletManager.bulletCount, 20);
    EXPECT_GT(Lit({32, 16, 416, 464}), 5000);
}

// The corridor card of LAP 2: the boss gone above the field, the block of
// standing bullets, the four zones with their exit lines and arrows, and
// the first wave crossing from the right and from below.
TEST_F(FightScreenTest, StageSixteenLapTwoCorridorCard)
{
    KeepOnlyTheFight(16);
    gStageState.lapTwo = 1;
    StartNarvosk(3);
    gBoss.x = 224;
    gBoss.y = 136;
    gPlayer.x = 100.0;
    gPlayer.y = 300.0;
    Play(121 + 180 + 480);
    Shoot("stage16_lap2_corridor_card");
    gStageState.lapTwo = 0;
    EXPECT_STREQ(gBoss.spellName, SpellCardAt(kStage16CorridorCard + kStage16LapTwoCards)->name);
    EXPECT_EQ(EffectsOfKind("GRAVR").size(), 1u);
    EXPECT_GE(gBulletManager.bulletCount, 30 + 12);
    EXPECT_LT(gBoss.y, -400);
    EXPECT_GT(Lit({32, 16, 416, 464}), 20000);
}

}  // namespace
