// Screenshots of stage 13's fights on the stand-in data: the LAP 1 mirror
// card while its shots fly to their mirror points, and the LAP 2 last card
// once the field has turned (PNGs under the build tree's screenshots
// folder).
#include "play/boss.h"
#include "play/spell_cards.h"
#include "stages/stage13/stage13_boss.h"
#include "tests/gl/fight_screen_fixture.h"
#include "tests/play/object_helpers.h"

namespace {

bool White(const Rgb& c)
{
    return c.r > 200 && c.g > 200 && c.b > 200;
}

void StartQuelm(int32_t phases)
{
    StartFighter("BOSS", phases, 4, "QUELMDOT", FighterName(Fighter::Quelm));
}

// The mirror: the fans' shots half-transparent on their way through the
// centre, the four-layer spell background, the card's name at the top.
TEST_F(FightScreenTest, StageThirteenLapOneMirrorCard)
{
    KeepOnlyTheFight(13);
    StartQuelm(7);
    Play(181 + 330);
    Shoot("stage13_lap1_mirror_card");
    EXPECT_STREQ(gBoss.spellName, SpellCardAt(kStage13MirrorCard)->name);
    EXPECT_EQ(gBoss.vars[0], 1.0);
    EXPECT_GT(gBulletManager.bulletCount, 100);
    EXPECT_GT(Count({32, 16, 416, 120}, White), 40);  // the name over the field
    EXPECT_GT(Lit({32, 16, 416, 464}), 20000);         // the spell background
}

// The last card of LAP 2 below 1400 hit points: the field's picture turned
// left to right, shots walking in from three edges.
TEST_F(FightScreenTest, StageThirteenLapTwoTurnCard)
{
    KeepOnlyTheFight(13);
    gStageState.lapTwo = 1;
    StartQuelm(1);
    Play(181);
    gBoss.hp = 1300;
    Play(200);
    Shoot("stage13_lap2_turn_card");
    EXPECT_STREQ(gBoss.spellName, SpellCardAt(kStage13TurnCardLapTwo)->name);
    EXPECT_EQ(gBoss.vars[0], 1.0);
    EXPECT_EQ(EffectsOfKind("TURN").size(), 1u);
    EXPECT_GT(gBulletManager.bulletCount, 20);
    EXPECT_GT(Lit({32, 16, 416, 464}), 20000);
}

}  // namespace
