// Stage 11's bullet and laser behaviours, one record at a time.
#include "play/effect.h"
#include "play/player.h"
#include "services/registries.h"
#include "stages/stage11/stage11.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int32_t kSmall = 801;
constexpr int32_t kMiddle = 802;
constexpr int32_t kLarge = 803;

class Stage11BulletTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 11;
        RegisterTestSounds();
        gImageRegistry.Register("SYOUDANG", kSmall);
        gImageRegistry.Register("TYUUDANG", kMiddle);
        gImageRegistry.Register("OODAMAG", kLarge);
        int32_t key = 810;
        for (const char* image : {"KAKUR", "KAKUB", "KAKUY", "KAKUG", "SYOUDANR", "VIRUSY", "KOUDANB"})
            gImageRegistry.Register(image, key++);
        Reset(0);
    }

    static void Reset(uint8_t lapTwo)
    {
        ClearField(lapTwo);
        gEffectManager.Clear();
        gPlayer.bombing = 0;
    }

    // A shot of a kind at (x, y), speed and heading in degrees.
    static Bullet* SpawnKind(const char* kind, double x, double y, double speed, double angle, int32_t param = 0,
                             const char* image = "SYOUDANG")
    {
        return SpawnBehaviour(Stage11::Shot(image, 0, 0.0, 3.0, 4.5), kind, x, y, speed, angle, param);
    }

    static void Step(Bullet* b, int32_t frames) { StepBullet(Stage11UpdateBullet, b, frames); }

    static Effect* SpawnEffect(const char* kind, double x, double y, double param, int32_t frame = 0)
    {
        gEffectManager.Spawn(x, y, kind, 0, 5, param, 0);
        Effect& e = gEffectManager.effects[gEffectManager.effects.Size() - 1];
        e.frame = frame;
        return &e;
    }
};

// Two shots of one size closer than 12 pixels, the other carrying the
// merge marker, fuse half way between them on their mean heading.
TEST_F(Stage11BulletTest, MergingShotsFuseByPairsOfOneSize)
{
    struct Case {
        const char *first, *second;
        double distance;
        int32_t partnerParam;
        int32_t mergedImage;  // 0: no merge
        const char* behaviour;
        double speed;
    };
    const Case cases[] = {
        {"SYOUDANG", "SYOUDANG", 11.0, 99, kMiddle, "GATTAI", 1.5},
        {"SYOUDANG", "SYOUDANG", 12.0, 99, 0, "", 0.0},
        {"TYUUDANG", "TYUUDANG", 6.0, 99, kLarge, "NORMAL", 2.0},
        {"SYOUDANG", "TYUUDANG", 6.0, 99, 0, "", 0.0},
        {"SYOUDANG", "SYOUDANG", 6.0, 0, 0, "", 0.0},
        {"OODAMAG", "OODAMAG", 6.0, 99, 0, "", 0.0},
    };
    for (const Case& c : cases) {
        Reset(0);
        Bullet* a = SpawnKind("GATTAI", 100.0, 100.0, 1.0, 0.0, 99, c.first);
        Bullet* b = SpawnKind("GATTAI", 100.0 + c.distance, 100.0, 1.0, 90.0, c.partnerParam, c.second);
        const int32_t lvun = Plays("LVUN");
        Stage11UpdateBullet(*a);
        const std::string name = std::string(c.first) + "+" + c.second + " at " + std::to_string(c.distance);
        if (c.mergedImage == 0) {
            EXPECT_EQ(gBulletManager.bulletCount, 2) << name;
            EXPECT_EQ(a->dead, 0) << name;
            EXPECT_EQ(a->x, 101.0) << name;  // it only flies on
            continue;
        }
        ASSERT_EQ(gBulletManager.bulletCount, 3) << name;
        EXPECT_EQ(Plays("LVUN"), lvun + 1) << name;
        EXPECT_EQ(a->dead, 1) << name;
        EXPECT_EQ(b->dead, 1) << name;
        const Bullet& m = gBulletManager.bullets[2];
        EXPECT_EQ(m.image, c.mergedImage) << name;
        EXPECT_EQ(m.behaviour, c.behaviour) << name;
        EXPECT_EQ(m.speed, c.speed) << name;
        EXPECT_EQ(m.param, c.mergedImage == kMiddle ? 99 : 0) << name;
        EXPECT_EQ(m.x, 100.0 + c.distance / 2) << name;
        EXPECT_EQ(m.y, 100.0) << name;
        EXPECT_NEAR(m.angle, Radians(45.0), 1e-6) << name;
    }
}

// In the bullet pass a merging shot takes the first partner in reach in
// pool order, not the nearest one: the merge lands half way along that
// partner's |dx| and |dy|, which tells the four partners apart.
TEST_F(Stage11BulletTest, MergingShotsInThePassTakeTheFirstPartnerInPoolOrder)
{
    struct Offset {
        double dx, dy;
    };
    const Offset far = {12.0, 0.0};  // just out of reach
    const Offset a = {9.0, 5.0}, b = {-4.0, -2.0}, c = {2.0, -8.0}, d = {-8.0, 7.0};
    const std::vector<std::vector<Offset>> orders = {
        {a, b, c, d}, {d, c, b, a}, {b, d, a, c}, {c, a, d, b}, {far, d, a},
    };
    for (const std::vector<Offset>& order : orders) {
        Reset(0);
        SpawnKind("GATTAI", 100.0, 100.0, 0.0, 0.0, 99);
        for (const Offset& o : order)
            SpawnKind("NORMAL", 100.0 + o.dx, 100.0 + o.dy, 0.0, 0.0, 99);
        UpdateBullets();
        const Offset& first = order[0].dx == far.dx ? order[1] : order[0];
        const Bullet& merged = gBulletManager.bullets[gBulletManager.bulletCount - 1];
        ASSERT_EQ(merged.image, kMiddle);
        EXPECT_EQ(merged.x, 100.0 + std::fabs(first.dx) / 2) << "first partner at " << first.dx << "," << first.dy;
        EXPECT_EQ(merged.y, 100.0 + std::fabs(first.dy) / 2) << "first partner at " << first.dx << "," << first.dy;
    }
}

// A merging shot sees the others where they stand when its turn comes: one
// the pass has already moved where it moved to, one still to move where it
// was.
TEST_F(Stage11BulletTest, MergingShotsSeeTheOthersWhereTheyStandWhenTheirTurnComes)
{
    Reset(0);
    SpawnKind("NORMAL", 50.0, 100.0, 40.0, 0.0, 99);  // moves to 90 before the merging shot looks
    SpawnKind("GATTAI", 100.0, 100.0, 0.0, 0.0, 99);
    UpdateBullets();
    ASSERT_EQ(gBulletManager.bulletCount, 2);  // the partner, visited already, goes in the next pass
    EXPECT_EQ(gBulletManager.bullets[1].image, kMiddle);
    EXPECT_EQ(gBulletManager.bullets[1].x, 105.0);  // x + |dx| / 2, to the right whichever side

    Reset(0);
    SpawnKind("GATTAI", 100.0, 100.0, 0.0, 0.0, 99);
    SpawnKind("NORMAL", 111.0, 100.0, 40.0, 0.0, 99);  // moves away only after the merging shot looked
    UpdateBullets();
    ASSERT_EQ(gBulletManager.bulletCount, 1);
    EXPECT_EQ(gBulletManager.bullets[0].image, kMiddle);
    EXPECT_EQ(gBulletManager.bullets[0].x, 105.5);
}

// Shots merged in a pass are partners for the shots after them in the same
// pass, and a shot taken as a partner still looks for one of its own when
// its turn comes (the quirk of the merge marking its partner dead only):
// S1 takes S2, S2 then takes S3, and M takes the first of the two middle
// shots just made, both in its reach.
TEST_F(Stage11BulletTest, MergesOfThePassMergeAgainAndATakenPartnerStillLooks)
{
    Reset(0);
    SpawnKind("GATTAI", 100.0, 100.0, 0.0, 0.0, 99);                // S1
    SpawnKind("GATTAI", 110.0, 100.0, 0.0, 0.0, 99);                // S2
    SpawnKind("GATTAI", 118.0, 100.0, 0.0, 0.0, 99);                // S3
    SpawnKind("GATTAI", 105.0, 104.0, 0.0, 0.0, 99, "TYUUDANG");    // M
    const int32_t lvun = Plays("LVUN");
    UpdateBullets();
    EXPECT_EQ(Plays("LVUN"), lvun + 3);
    ASSERT_EQ(gBulletManager.bulletCount, 3);
    const Bullet& t1 = gBulletManager.bullets[0];
    const Bullet& t2 = gBulletManager.bullets[1];
    const Bullet& large = gBulletManager.bullets[2];
    EXPECT_EQ(t1.image, kMiddle);
    EXPECT_EQ(t1.dead, 1);  // taken by M; it goes when the next pass visits it
    EXPECT_EQ(t2.image, kMiddle);
    EXPECT_EQ(t2.x, 114.0);
    EXPECT_EQ(t2.dead, 0);
    EXPECT_EQ(large.image, kLarge);
    EXPECT_EQ(large.x, 105.0);
    EXPECT_EQ(large.y, 106.0);
}

// A ring-shedding shot sheds its first ring at age 60, at a drawn heading;
// LAP 2 rings have 20 shots.
TEST_F(Stage11BulletTest, RingShedderShedsRingsEverySecond)
{
    for (const uint8_t lap : {0, 1}) {
        Reset(lap);
        Bullet* b = SpawnKind("MAKERING", 200.0, 200.0, 1.0, 0.0);
        Step(b, 59);
        EXPECT_EQ(gBulletManager.bulletCount, 1);
        const std::vector<int32_t> draw = Draws(7, 360);
        Step(b, 1);
        ASSERT_EQ(gBulletManager.bulletCount, lap ? 21 : 11);
        const Bullet& first = gBulletManager.bullets[1];
        EXPECT_NEAR(first.angle, Radians(draw[0]), 1e-6);
        EXPECT_EQ(first.speed, -4.0);
        EXPECT_NEAR(gBulletManager.bullets[2].angle - first.angle, Radians(lap ? 18 : 36), 1e-6);
        EXPECT_EQ(b->x, 260.0);
    }
}

// The jumping shots stand, then jump 15 pixels every fifth frame; their
// ages count round, so the first jump of each cycle comes one cycle after
// the one before.
TEST_F(Stage11BulletTest, WarpingShotsJumpInCycles)
{
    struct Case {
        const char* kind;
        int32_t firstJump, jumps, cycle;
    };
    for (const Case c : {Case{"WARPS", 35, 6, 60}, Case{"WARPL", 65, 24, 180}}) {
        Reset(0);
        Bullet* b = SpawnKind(c.kind, 100.0, 100.0, 3.0, 0.0);
        std::vector<int32_t> jumpFrames;
        for (int32_t frame = 1; frame <= c.firstJump + 2 * c.cycle; ++frame) {
            const double x = b->x;
            Step(b, 1);
            if (b->x != x)
                jumpFrames.push_back(frame);
        }
        ASSERT_EQ(jumpFrames.size(), static_cast<size_t>(2 * c.jumps + 1)) << c.kind;
        EXPECT_EQ(jumpFrames[0], c.firstJump) << c.kind;
        EXPECT_EQ(jumpFrames[1], c.firstJump + 5) << c.kind;
        EXPECT_EQ(jumpFrames[c.jumps], c.firstJump + c.cycle) << c.kind;
        EXPECT_EQ(jumpFrames[2 * c.jumps], c.firstJump + 2 * c.cycle) << c.kind;
        EXPECT_EQ(b->x, 100.0 + 15.0 * jumpFrames.size()) << c.kind;
    }
}

// A turning jump: each jump turns by turnRate more than the one before.
TEST_F(Stage11BulletTest, WarpingShotsTurnEachJump)
{
    Bullet* b = SpawnKind("WARPS", 100.0, 100.0, 0.0, 0.0);
    b->turnRate = Radians(90.0);
    Step(b, 35);
    EXPECT_NEAR(b->x, 100.0, 1e-4);
    EXPECT_NEAR(b->y, 115.0, 1e-4);
    Step(b, 5);
    EXPECT_NEAR(b->x, 85.0, 1e-4);
    EXPECT_NEAR(b->y, 115.0, 1e-4);
}

// The weaving shot swerves one way for 30 frames and the other for 30.
TEST_F(Stage11BulletTest, StrayShotWeaves)
{
    Bullet* b = SpawnKind("STRAY", 100.0, 100.0, 2.0, 0.0);
    Step(b, 29);
    const double low = b->y;
    EXPECT_GT(low, 130.0);
    EXPECT_EQ(b->work[0], 0.0);
    Step(b, 30);
    EXPECT_LT(b->y, low - 30.0);
    EXPECT_EQ(b->work[0], 0.0);
    EXPECT_GT(b->x, 100.0);
}

// The hopping shot: a first hop of 29 frames, 60 high, along the heading
// it was fired on; a heading of 0 is stored as 135.0; each hop after is
// faster and lower.
TEST_F(Stage11BulletTest, HoppingShotHopsAlongItsGroundLine)
{
    Bullet* b = SpawnKind("JUMP", 100.0, 300.0, 1.0, 0.0);
    Step(b, 15);
    EXPECT_EQ(b->y, 240.0);
    EXPECT_EQ(b->angle, 135.0);
    Step(b, 5);  // the sine of 120 degrees, angle and sine in single precision
    EXPECT_EQ(b->y, 248.03848266601562);
    Step(b, 9);
    EXPECT_EQ(b->x, 129.0);
    EXPECT_EQ(b->age, 0);
    EXPECT_EQ(b->speed, 1.5);
    EXPECT_EQ(b->work[3], 48.0);
    Step(b, 1);
    EXPECT_EQ(b->x, 130.5);
    EXPECT_EQ(b->y, 300.0);
    Step(b, 15);
    EXPECT_EQ(b->y, 252.0);
}

// The saws: positions after a given number of frames.
TEST_F(Stage11BulletTest, SawsFollowTheirTracks)
{
    struct Case {
        const char* kind;
        double x, y, speed, turnDegrees;
        int32_t param, frames;
        double wantX, wantY;
    };
    const double sin44 = std::sin(Radians(44.5));
    const Case cases[] = {
        // The bob alone: 100 pixels down after 180 frames.
        {"SAW1", 200.0, 100.0, 0.0, 0.0, 0, 180, 200.0, 200.0},
        // Clockwise (param 0) right and then down at the right end;
        // anticlockwise left and then down at the left end.
        {"SAW1", 396.0, 100.0, 4.0, 0.0, 0, 4, 400.0, 108.0 + 100.0 * std::sin(Radians(2.0))},
        {"SAW1", 52.0, 100.0, 4.0, 0.0, 1, 4, 48.0, 108.0 + 100.0 * std::sin(Radians(2.0))},
        // Round its centre, the bob of the frame before added (negated for
        // param 1).
        {"SAW2", 200.0, 200.0, 1.0, 0.0, 0, 90, 200.0, 300.0 + 100.0 * sin44},
        {"SAW2", 200.0, 200.0, 1.0, 0.0, 1, 90, 200.0, 300.0 - 100.0 * sin44},
        // A quarter turn after 50 pixels.
        {"SAW3", 200.0, 200.0, 5.0, 90.0, 50, 11, 250.0, 205.0},
        // The breathing circle at its widest, and at its centre for param 1.
        {"SAW4", 0.0, 0.0, 1.0, 0.0, 0, 181, 224.0 + 224.0 * std::cos(Radians(91.0)),
         240.0 + 224.0 * std::sin(Radians(91.0))},
        {"SAW4", 0.0, 0.0, 1.0, 0.0, 1, 181, 224.0, 240.0},
        // The swing's end on either line.
        {"SAW5", 50.0, 60.0, 1.0, 0.0, 0, 90, 384.0, 60.0},
        {"SAW5", 50.0, 60.0, 1.0, 0.0, 1, 90, 50.0, 432.0},
    };
    for (const Case& c : cases) {
        Reset(0);
        Bullet* b = SpawnKind(c.kind, c.x, c.y, c.speed, 0.0, c.param);
        b->turnRate = Radians(c.turnDegrees);
        Step(b, c.frames);
        const std::string name = std::string(c.kind) + " param " + std::to_string(c.param);
        EXPECT_NEAR(b->x, c.wantX, 0.01) << name << " frames " << c.frames;
        EXPECT_NEAR(b->y, c.wantY, 0.01) << name;
        EXPECT_EQ(b->age, c.frames + 1) << name;
    }
}

// The swing's sine takes the game's degree: its positions to the bit.
TEST_F(Stage11BulletTest, SwingTakesTheGamesDegree)
{
    struct Case {
        int32_t frames;
        double x;
    };
    for (const Case c : {Case{14, 262.70751953125}, Case{24, 289.077880859375}}) {
        Reset(0);
        Bullet* b = SpawnKind("SAW5", 50.0, 60.0, 1.0, 0.0);
        Step(b, c.frames);
        EXPECT_EQ(b->x, c.x) << c.frames;
    }
}

// A coloured shot strictly inside a band of its own colour bursts into the
// blast of that colour; other colours, the bands' edges and a running bomb
// leave it alone; a colour with no blast just removes it.
TEST_F(Stage11BulletTest, ColouredShotsBurstInBandsOfTheirColour)
{
    struct Case {
        const char* band;
        double bandX, bandY;
        int32_t bandColour, shotColour;
        double x, y;
        uint8_t bombing;
        bool removed;
        int32_t blastImage;  // 0: none
        int32_t blastColour;
    };
    const Case cases[] = {
        {"COLORFULT", 32.0, 100.0, 1, 1, 100.0, 130.0, 0, true, 811, 5},
        {"COLORFULT", 32.0, 100.0, 1, 2, 100.0, 130.0, 0, false, 0, 0},
        {"COLORFULY", 200.5, 16.0, 0, 0, 230.0, 300.0, 0, true, 810, 0},
        {"COLORFULY", 200.0, 16.0, 3, 3, 263.0, 300.0, 0, true, 813, 3},
        {"COLORFULY", 200.0, 16.0, 3, 3, 264.0, 300.0, 0, false, 0, 0},
        {"COLORFULT", 32.0, 100.0, 2, 2, 32.0, 130.0, 0, false, 0, 0},
        {"COLORFULT", 32.0, 100.0, 4, 4, 100.0, 130.0, 0, true, 0, 0},
        {"COLORFULT", 32.0, 100.0, 1, 1, 100.0, 130.0, 1, false, 0, 0},
        {"HOTPRESS", 32.0, 100.0, 1, 1, 100.0, 130.0, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        Reset(0);
        gPlayer.bombing = c.bombing;
        SpawnEffect(c.band, c.bandX, c.bandY, c.bandColour);
        Bullet* b = SpawnKind("COLOR", c.x, c.y, 0.0, 0.0, c.shotColour);
        const int32_t bans = Plays("BAN");
        Stage11UpdateBullet(*b);
        const std::string name = std::string(c.band) + " at " + std::to_string(c.x);
        EXPECT_EQ(b->dead, c.removed ? 1 : 0) << name;
        EXPECT_EQ(Plays("BAN"), bans + (c.removed ? 1 : 0)) << name;
        ASSERT_EQ(gBulletManager.bulletCount, c.blastImage ? 2 : 1) << name;
        if (!c.blastImage)
            continue;
        const Bullet& blast = gBulletManager.bullets[1];
        EXPECT_EQ(blast.image, c.blastImage) << name;
        EXPECT_EQ(blast.colour, c.blastColour) << name;
        EXPECT_EQ(blast.behaviour, "BOMB") << name;
        EXPECT_EQ(blast.hitRadius, 70.0) << name;
        EXPECT_EQ(blast.scaled, 1) << name;
    }
}

// The blast grows for 14 frames, stands, shrinks for 14 and is gone after
// its 59th update.
TEST_F(Stage11BulletTest, BlastGrowsStandsAndShrinks)
{
    Bullet* b = SpawnKind("BOMB", 200.0, 200.0, 0.0, 0.0);
    b->scaled = 1;
    b->scale = 0.0;
    Step(b, 14);
    EXPECT_NEAR(b->scale, 0.63, 1e-5);
    Step(b, 31);
    EXPECT_NEAR(b->scale, 0.63, 1e-5);
    Step(b, 13);
    EXPECT_EQ(b->dead, 0);
    Step(b, 1);
    EXPECT_EQ(b->dead, 1);
    EXPECT_NEAR(b->scale, 0.0, 1e-5);
    EXPECT_EQ(b->x, 200.0);
}

// A shot under a press in its hot frames 166 .. 254 is baked for good:
// it stops, turns red and can no longer be cancelled; under two presses it
// hears the sound twice.
TEST_F(Stage11BulletTest, PressBakesShotsInItsHotFrames)
{
    struct Case {
        int32_t frame;
        double x;
        int32_t presses;
        bool baked;
    };
    for (const Case c : {Case{165, 200.0, 1, false}, Case{166, 200.0, 1, true}, Case{254, 289.0, 1, true},
                         Case{255, 200.0, 1, false}, Case{200, 290.0, 1, false}, Case{200, 200.0, 2, true}}) {
        Reset(0);
        for (int32_t i = 0; i < c.presses; ++i)
            SpawnEffect("HOTPRESS", 200.0, 200.0, 0.0, c.frame);
        Bullet* b = SpawnKind("MELT", c.x, 200.0, 2.0, 90.0);
        b->accel = 0.5;
        b->speedLimit = 5.0;
        const int32_t bakes = Plays("BAKE");
        Step(b, 1);
        const std::string name = "frame " + std::to_string(c.frame) + " x " + std::to_string(c.x);
        EXPECT_EQ(Plays("BAKE"), bakes + (c.baked ? c.presses : 0)) << name;
        EXPECT_EQ(b->uncancellable, c.baked ? 1 : 0) << name;
        EXPECT_EQ(b->speed, c.baked ? 0.0 : 2.5) << name;
        EXPECT_EQ(b->image, c.baked ? gImageRegistry.Get("SYOUDANR") : kSmall) << name;
        EXPECT_EQ(b->age, 1) << name;
        // Baked, it stands for good even where the press has gone.
        gEffectManager.Clear();
        const double y = b->y;
        Step(b, 10);
        if (c.baked) {
            EXPECT_EQ(b->y, y) << name;
        } else {
            EXPECT_GT(b->y, y) << name;
        }
    }
}

// The snake laser moves its head before turning it, and at its 60th update
// breaks up into shots from every fifth node, each a quarter turn further.
TEST_F(Stage11BulletTest, SnakeLaserBreaksUpIntoShots)
{
    LaserArgs a;
    a.x = 200.0;
    a.y = 100.0;
    a.angle = 30.0;
    a.speed = 4.0;
    a.turnRate = 1.5;
    a.maxTurn = 9999.0;
    a.behaviour = "CHANGE";
    a.nodeCount = 20;
    Laser* l = SpawnLaser(a);
    ASSERT_NE(l, nullptr);
    Stage11UpdateLaser(*l);
    const LaserNode& head = *l->Head();
    EXPECT_NEAR(head.x, 200.0 + 4.0 * std::cos(Radians(30.0)), 1e-4);
    EXPECT_NEAR(head.angle, Radians(31.5), 1e-6);
    for (int32_t i = 0; i < 58; ++i)
        Stage11UpdateLaser(*l);
    EXPECT_EQ(gBulletManager.bulletCount, 0);
    EXPECT_EQ(l->dead, 0);
    const int32_t bells = Plays("BELL");
    std::vector<std::pair<double, double>> places;
    for (const LaserNode& n : l->nodes)
        if (n.index % 5 == 0)
            places.emplace_back(n.x, n.y);
    Stage11UpdateLaser(*l);
    EXPECT_EQ(l->dead, 1);
    EXPECT_EQ(Plays("BELL"), bells + 1);
    ASSERT_EQ(gBulletManager.bulletCount, 4);
    for (int32_t i = 0; i < 4; ++i) {
        const Bullet& s = gBulletManager.bullets[i];
        EXPECT_NEAR(s.angle, Radians(30.0 + 90.0 * i), 1e-5) << i;
        EXPECT_EQ(s.image, gImageRegistry.Get("KOUDANB")) << i;
        EXPECT_EQ(s.speedLimit, 1.5) << i;
    }
    EXPECT_EQ(l->work[5], 360.0);
}

}  // namespace
