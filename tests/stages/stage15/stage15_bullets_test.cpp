// Stage 15's bullet behaviours: surges and stops by lap, ways out, the two
// kinds of mine with their draws and chains, and the blast.
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage15/stage15.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_fixture.h"

#include <string>

namespace {

// Each stage 15 bullet runs with the player parked at (224, 440), so the mine distances below are
// measured from a known point.
class Stage15BulletTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 15;
        RegisterTestSounds();
        gPlayer.x = 224.0;
        gPlayer.y = 440.0;
    }

    // Only position, behaviour, param and image are set; every other BulletArgs field keeps its
    // default.
    static Bullet* Spawn(const char* kind, double x, double y, int32_t param, int32_t image = 0)
    {
        BulletArgs a;
        a.x = x;
        a.y = y;
        a.behaviour = kind;
        a.param = param;
        a.image = image;
        return SpawnBullet(a);
    }

    // Never updates a dead bullet, so asking for more frames than a bullet lives leaves it as it
    // was on the frame it died.
    static void Step(Bullet* b, int32_t frames)
    {
        for (int32_t i = 0; i < frames && b->dead == 0; ++i)
            Stage15UpdateBullet(*b);
    }
};

TEST_F(Stage15BulletTest, SurgingBulletsStopForTheirLapsLengthThenSurgeAgain)
{
    struct Case {
        const char* kind;
        uint8_t lap;
        int32_t stop;
    };
    for (const Case c : {Case{"WAVE", 0, 240}, Case{"WAVE", 1, 150}, Case{"WAVE2", 0, 10}, Case{"WAVE2", 1, 10}}) {
        const std::string label = std::string(c.kind) + " lap " + std::to_string(c.lap + 1);
        // The lap is passed to ClearField, which is how WAVE stops for 240 frames on LAP 1 and 150
        // on LAP 2, while WAVE2 stops for 10 on both.
        ClearField(c.lap);
        BulletArgs a;
        a.x = 100.0;
        a.y = 100.0;
        a.behaviour = c.kind;
        a.param = 2;
        a.accel = 0.5;
        a.speedLimit = 1.0;
        Bullet* b = SpawnBullet(a);
        Step(b, 2);
        EXPECT_EQ(b->x, 100.0) << label << ": still until the age passes param";
        // 0.5, 1.0 (the limit, turning the change round), 0.5, 0.
        Step(b, 4);
        EXPECT_DOUBLE_EQ(b->x, 102.0) << label;
        EXPECT_EQ(b->speed, 0.0) << label;
        // The stop lasts exactly c.stop updates. One frame more and the bullet moves 0.5, the
        // first step of the next surge.
        Step(b, c.stop);
        EXPECT_DOUBLE_EQ(b->x, 102.0) << label;
        Step(b, 1);
        EXPECT_DOUBLE_EQ(b->x, 102.5) << label;
    }
}

TEST_F(Stage15BulletTest, WaysOutOfTheField)
{
    struct Case {
        const char* kind;
        double x, y;
        bool gone;
    };
    // In these cases WAVE dies only below the field (y 481) and survives far above or far to the
    // right. WAVE2 dies past a margin on every side, and (565, 613) lies just inside it.
    const Case cases[] = {
        {"WAVE", 100.0, 481.0, true},    {"WAVE", 100.0, -200.0, false}, {"WAVE", 700.0, 100.0, false},
        {"WAVE2", 567.0, 100.0, true},   {"WAVE2", -119.0, 100.0, true}, {"WAVE2", 100.0, 615.0, true},
        {"WAVE2", 100.0, -135.0, true},  {"WAVE2", 565.0, 613.0, false},
    };
    for (const Case& c : cases) {
        ClearField(0);
        // Param 100 keeps the bullet still through its one step, so only its starting place
        // decides whether it dies.
        Bullet* b = Spawn(c.kind, c.x, c.y, 100);
        Step(b, 1);
        EXPECT_EQ(b->dead != 0, c.gone) << c.kind << " at " << c.x << "," << c.y;
    }
    ClearField(0);
    // With param 5, NOOUT survives four updates and dies on the fifth, wherever it is.
    Bullet* b = Spawn("NOOUT", 100.0, 100.0, 5);
    Step(b, 4);
    EXPECT_EQ(b->dead, 0);
    Step(b, 1);
    EXPECT_EQ(b->dead, 1);
}

TEST_F(Stage15BulletTest, MinesBurstIntoABlastAndFragmentsDrawingHeadingThenSpeed)
{
    struct Case {
        const char* kind;
        uint8_t lap;
        double reach;  // burst when the player is nearer than hit radius + reach
        int32_t fragments;
    };
    const Case cases[] = {
        {"MINE1", 0, 75.0, 30}, {"MINE1", 1, 75.0, 60}, {"MINE2", 0, 30.0, 20}, {"MINE2", 1, 30.0, 30}};
    for (const Case& c : cases) {
        const std::string label = std::string(c.kind) + " lap " + std::to_string(c.lap + 1);
        ClearField(c.lap);
        // The mine starts 0.5 beyond hit radius + reach, so it holds. It is then moved 0.5 inside,
        // and that sets it off.
        const double edge = gPlayer.hitRadius + c.reach;
        Bullet* mine = Spawn(c.kind, gPlayer.x, gPlayer.y - edge - 0.5, 7, gImageRegistry.Get("MINE"));
        Step(mine, 1);
        EXPECT_EQ(mine->dead, 0) << label;
        mine->y = gPlayer.y - edge + 0.5;
        RngSeed(3);
        Step(mine, 1);
        // Two draws for each fragment, heading then speed, so MINE1 on LAP 2 makes 120 draws.
        EXPECT_EQ(RngDrawCount(), 2u * c.fragments) << label;
        EXPECT_EQ(mine->dead, 1) << label;
        ASSERT_EQ(gBulletManager.bulletCount, c.fragments + 2) << label;
        // The blast sits at index 1 and the first fragment at 2. The first fragment takes the
        // first two draws, which the reseed to 3 replays.
        const Bullet* blast = Bullets()[1];
        EXPECT_EQ(blast->behaviour, "BOMB") << label;
        EXPECT_EQ(blast->hitRadius, 70.0) << label;
        RngSeed(3);
        const int32_t heading = RngNextInt(360);
        const int32_t tenths = RngNextInt(25);
        EXPECT_NEAR(Bullets()[2]->angle, Radians(heading), 1e-6) << label;
        EXPECT_NEAR(Bullets()[2]->speed, tenths / 10.0 + 2.5, 1e-6) << label;
    }
}

TEST_F(Stage15BulletTest, StandingMinesChainThroughOtherBulletsButNotThroughMinesOrBlasts)
{
    constexpr int32_t kOtherImage = 777;
    struct Case {
        int32_t neighbour;  // the image of the bullet beside the mine
        bool bursts;
    };
    for (const Case c : {Case{gImageRegistry.Get("MINE"), false}, Case{gImageRegistry.Get("KAKUR"), false},
                         Case{kOtherImage, true}}) {
        ClearField(0);
        gPlayer.bombing = 0;
        // Param 42 becomes the mine's id. The neighbour sits 25 pixels below it; a mine or KAKUR
        // image there does not set it off, any other image does.
        Bullet* mine = Spawn("MINE2", 100.0, 100.0, 42, gImageRegistry.Get("MINE"));
        Spawn("NORMAL", 100.0, 125.0, 0, c.neighbour);
        Step(mine, 1);
        EXPECT_EQ(mine->id, 42) << c.neighbour;
        EXPECT_EQ(mine->dead != 0, c.bursts) << c.neighbour;
    }
    // A mine set off while the player bombs leaves neither blast nor fragments.
    ClearField(0);
    gPlayer.bombing = 1;
    Bullet* mine = Spawn("MINE2", 100.0, 100.0, 42, gImageRegistry.Get("MINE"));
    Spawn("NORMAL", 100.0, 125.0, 0, kOtherImage);
    Step(mine, 1);
    EXPECT_EQ(mine->dead, 1);
    // Only the mine and its neighbour are counted: no blast and no fragments.
    EXPECT_EQ(gBulletManager.bulletCount, 2);
    gPlayer.bombing = 0;
}

TEST_F(Stage15BulletTest, BlastGrowsHoldsShrinksAndEndsAtSixty)
{
    Bullet* b = Spawn("BOMB", 100.0, 100.0, 0);
    // The blast starts from zero scale so its growth can be checked absolutely.
    b->scale = 0.0;
    // The blast grows 0.09 a frame for 14 frames (to 1.26), then holds for 31. It then shrinks
    // over 14 more and dies on the 59th update at scale 0.
    Step(b, 14);
    EXPECT_NEAR(b->scale, 14 * 0.09, 1e-6);
    Step(b, 31);
    EXPECT_NEAR(b->scale, 14 * 0.09, 1e-6);
    Step(b, 13);
    EXPECT_EQ(b->dead, 0);
    Step(b, 1);
    EXPECT_EQ(b->dead, 1);
    EXPECT_NEAR(b->scale, 0.0, 1e-6);
}

}  // namespace
