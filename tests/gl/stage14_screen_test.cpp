// Screenshots of stage 14's fights on the stand-in data (PNGs under the
// build tree's screenshots folder).
#include "play/boss.h"
#include "play/spell_cards.h"
#include "stages/stage14_midboss.h"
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
    gBoss.Start(4, 2, gImageRegistry.Get("OSTRIADOT"), "MIDDLE", FighterName(Fighter::Ostria));
    gBoss.present = 1;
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

}  // namespace
