// Screenshots of stage 15's fights on the stand-in data (PNGs under the
// build tree's screenshots folder).
#include "play/boss.h"
#include "play/spell_cards.h"
#include "stages/stage15/stage15_midboss.h"
#include "tests/gl/fight_screen_fixture.h"
#include "tests/play/object_helpers.h"

namespace {

constexpr Box kField{32, 16, 416, 464};

void StartPemba(int32_t phases)
{
    StartFighter("MIDDLE", phases, 3, "PEMBADOT", FighterName(Fighter::Pemba));
}

class Stage15ScreenTest : public FightScreenTest {
protected:
    // The share of the field's pixels (per cent) equal to the one on
    // their right.
    int SameAsRightNeighbour() const
    {
        int same = 0;
        for (int y = kField.y1; y < kField.y2; ++y)
            for (int x = kField.x1; x + 1 < kField.x2; ++x)
                same += At(x, y) == At(x + 1, y) ? 1 : 0;
        return same * 100 / ((kField.x2 - kField.x1 - 1) * (kField.y2 - kField.y1));
    }
};

// The midboss's clouded card on LAP 1: the field seen through the mosaic,
// her returning fans coarse blocks of colour. Neighbouring pixels across
// the field agree far more often than a sharp picture's do (about half).
TEST_F(Stage15ScreenTest, StageFifteenLapOneMosaicCard)
{
    KeepOnlyTheFight(15);
    StartPemba(2);
    Play(181 + 250);
    Shoot("stage15_lap1_mosaic_card");
    EXPECT_STREQ(gBoss.spellName, SpellCardAt(kStage15CloudCard)->name);
    EXPECT_EQ(EffectsOfKind("MOSAIC").size(), 1u);
    EXPECT_GT(gBulletManager.bulletCount, 40);
    EXPECT_GT(Lit(kField), 20000);
    EXPECT_GT(SameAsRightNeighbour(), 75) << "per cent";
}

// LAP 2: the four columns of standing orbs and the field rippling through
// the dive, which leaves few flat runs.
TEST_F(Stage15ScreenTest, StageFifteenLapTwoDiveCard)
{
    KeepOnlyTheFight(15);
    gStageState.lapTwo = 1;
    StartPemba(2);
    Play(181 + 250);
    Shoot("stage15_lap2_dive_card");
    EXPECT_STREQ(gBoss.spellName, SpellCardAt(kStage15CloudCardLapTwo)->name);
    EXPECT_EQ(EffectsOfKind("DIVE").size(), 1u);
    EXPECT_GT(gBulletManager.bulletCount, 60);
    EXPECT_GT(Lit(kField), 20000);
    EXPECT_LT(SameAsRightNeighbour(), 60) << "per cent";
}

}  // namespace
