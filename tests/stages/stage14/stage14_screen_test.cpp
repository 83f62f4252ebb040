// Screenshots of stage 14's fights on the stand-in data (PNGs under the
// build tree's screenshots folder).
#include "play/boss.h"
#include "play/pause_menu.h"
#include "play/spell_cards.h"
#include "stages/stage14/stage14_boss.h"
#include "stages/stage14/stage14_midboss.h"
#include "tests/gl/fight_screen_fixture.h"
#include "tests/play/object_helpers.h"

namespace {

bool White(const Rgb& c)
{
    return c.r > 200 && c.g > 200 && c.b > 200;
}

// Ostria's virus card on LAP 1: the rolled-out virus bullets drifting at
// the player, the counter at the player, her spell background and the
// card's name.
TEST_F(FightScreenTest, StageFourteenLapOneVirusCard)
{
    KeepOnlyTheFight(14);
    StartFighter("MIDDLE", 4, 2, "OSTRIADOT", FighterName(Fighter::Ostria));
    gBoss.x = 224;
    gBoss.y = 136;
    Play(181 + 300);
    Shoot("stage14_lap1_virus_card");
    EXPECT_STREQ(gBoss.spellName, SpellCardAt(kStage14VirusCard)->name);
    EXPECT_EQ(EffectsOfKind("VIRUS").size(), 1u);
    EXPECT_GT(gBulletManager.bulletCount, 50);
    EXPECT_GT(Count({32, 16, 416, 120}, White), 40);  // the name over the field
    EXPECT_GT(Lit({32, 16, 416, 464}), 20000);         // the spell background
}

void StartHulvet(int32_t phases)
{
    StartFighter("BOSS", phases, 4, "HULVETDOT", FighterName(Fighter::Hulvet));
    gBoss.x = 224;
    gBoss.y = 136;
}

// The boss's search cone card on LAP 1: the headless boss firing her laser
// fans, her head chasing the player with its cone, red while the player
// stands in it, and laying its standing trail; the gauge's numbers above
// the player.
TEST_F(FightScreenTest, StageFourteenLapOneSearchConeCard)
{
    KeepOnlyTheFight(14);
    StartHulvet(7);
    gPlayer.y = 300.0;
    Play(181 + 60 + 260);
    Shoot("stage14_lap1_search_cone_card");
    EXPECT_STREQ(gBoss.spellName, SpellCardAt(kStage14SearchCard)->name);
    ASSERT_EQ(EffectsOfKind("HEAD1").size(), 1u);
    EXPECT_GT(EffectsOfKind("HEAD1")[0]->scratch[3], 0.0);  // the player has been seen
    EXPECT_EQ(gBoss.spriteHandle, gImageRegistry.Get("HULVETNHDOT"));
    EXPECT_GT(gBulletManager.laserCount, 0);
    EXPECT_GT(gBulletManager.bulletCount, 20);
    EXPECT_GT(Count({32, 16, 416, 120}, White), 40);  // the name over the field
    EXPECT_GT(Lit({32, 16, 416, 464}), 20000);         // the spell background
}

// The orbiting heads card on LAP 2: nine heads round the field's centre,
// each with its searching ray aimed at the player, and their fans.
TEST_F(FightScreenTest, StageFourteenLapTwoOrbitingHeadsCard)
{
    KeepOnlyTheFight(14);
    gStageState.lapTwo = 1;
    StartHulvet(5);
    Play(181 + 60 + 480 + 60);
    Shoot("stage14_lap2_orbiting_heads_card");
    EXPECT_STREQ(gBoss.spellName, SpellCardAt(kStage14OrbitCardLapTwo)->name);
    EXPECT_EQ(EffectsOfKind("HEAD2").size(), 9u);
    EXPECT_EQ(gPauseMenu.gameOver, 0);
    EXPECT_GT(Lit({32, 16, 416, 464}), 20000);
}

}  // namespace
