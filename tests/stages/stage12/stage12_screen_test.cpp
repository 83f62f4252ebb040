// Screenshots of stage 12's fights, played frame by frame and drawn by the
// real backend from the stand-in data: the LAP 1 thunder card with its
// balls inside the edge lines, and the LAP 2 rhythm card with its snakes
// (PNGs under the build tree's screenshots folder).
#include "play/spell_cards.h"
#include "tests/gl/fight_screen_fixture.h"
#include "tests/play/object_helpers.h"

namespace {

// Only the fight, its bullets, lasers and spell background, with team 1.
class Stage12ScreenTest : public FightScreenTest {
protected:
    void SetUp() override
    {
        FightScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        KeepOnlyTheFight(12);
        gPlayer.SetTeam(1);
        gGame.SetupTeamSprites();
        RngSeed(1);
    }

    static void StartBoss(uint8_t lapTwo, int32_t phases)
    {
        gStageState.lapTwo = lapTwo;
        StartFighter("BOSS", phases, 4, "GUSTENDOT", FighterName(Fighter::Gusten));
    }
};

bool White(const Rgb& c)
{
    return c.r > 200 && c.g > 200 && c.b > 200;
}

int32_t CountBehaviour(const char* behaviour)
{
    int32_t n = 0;
    for (const Bullet& b : gBulletManager.bullets)
        n += b.behaviour == behaviour ? 1 : 0;
    return n;
}

// The LAP 1 thunder card after its four balls: the edge lines armed along
// the field's sides, the balls and their showers, the tiles and swinging
// layer of the spell background, the card's name at the top.
TEST_F(Stage12ScreenTest, LapOneThunderCard)
{
    StartBoss(0, 5);
    Play(181 + 300);
    Shoot("stage12_lap1_thunder_card");
    EXPECT_STREQ(gBoss.spellName, SpellCardAt(83)->name);
    EXPECT_EQ(CountBehaviour("BALL"), 4);
    EXPECT_EQ(gBulletManager.laserCount, 4);
    EXPECT_GT(Count({32, 16, 416, 120}, White), 40);  // the name over the field
    EXPECT_GT(Lit({32, 16, 416, 464}), 20000);         // the spell background
}

// The LAP 2 rhythm card as its first snakes have turned twice, under the
// rings of curling notes.
TEST_F(Stage12ScreenTest, LapTwoRhythmCard)
{
    StartBoss(1, 3);
    Play(121 + 120 + 100);
    Shoot("stage12_lap2_rhythm_card");
    EXPECT_STREQ(gBoss.spellName, SpellCardAt(88)->name);
    EXPECT_EQ(gBulletManager.laserCount, 10);
    EXPECT_GT(gBulletManager.bulletCount, 40);
    EXPECT_GT(Lit({32, 16, 416, 464}), 20000);
}

}  // namespace
