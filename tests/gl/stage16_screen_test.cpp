// Screenshots of stage 16's fight on the stand-in data (PNGs under the build
// tree's screenshots folder).
#include "play/boss.h"
#include "play/spell_cards.h"
#include "stages/stage16_boss.h"
#include "tests/gl/fight_screen_fixture.h"
#include "tests/play/object_helpers.h"

namespace {

void StartNarvosk(int32_t phases)
{
    gBoss.Start(phases, 9, gImageRegistry.Get("NARVDOT"), "BOSS", FighterName(Fighter::Narvosk));
    gBoss.present = 1;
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

}  // namespace
