#include "platform/kit.h"
#include "services/registries.h"
#include "tests/play/object_helpers.h"

#include <set>

namespace {

constexpr double kPlayerX = 200.0;
constexpr double kPlayerY = 300.0;

class LaserTest : public PlayTest {
protected:
    void SetUp() override
    {
        PlayTest::SetUp();
        RegisterTestSounds();
        gPlayer.SetTeam(0);
        gPlayer.Reset();
        gPlayer.x = kPlayerX;
        gPlayer.y = kPlayerY;
        image = GfxCreateImage(16, 100, 0);
    }

    LaserArgs Args(int32_t nodes)
    {
        LaserArgs a;
        a.image = image;
        a.nodeCount = nodes;
        return a;
    }
    // Every node on one point (x, y).
    Laser& Gathered(int32_t nodes, double x, double y)
    {
        LaserArgs a = Args(nodes);
        a.x = x;
        a.y = y;
        return *SpawnLaser(a);
    }
    static std::vector<int32_t> Strips(const Laser& laser)
    {
        std::vector<int32_t> strips;
        for (const LaserNode& node : laser.nodes)
            strips.push_back(node.image);
        return strips;
    }

    int32_t image = 0;
};

}  // namespace

// The image is cut into one strip per node, rows of height H / n (a
// fraction) at whole-pixel offsets; one node takes the whole image.
TEST_F(LaserTest, SpawnCutsOneStripPerNode)
{
    struct Case {
        int32_t nodes, height;
        std::vector<std::vector<int32_t>> cuts;  // x, y, w, h
    };
    const Case cases[] = {
        {3, 100, {{0, 0, 16, 33}, {0, 33, 16, 33}, {0, 66, 16, 33}}},
        {1, 16, {{0, 0, 16, 16}}},
    };
    for (const Case& c : cases) {
        KitTraceClear();
        LaserArgs a = Args(c.nodes);
        a.imageHeight = c.height;
        const Laser& laser = *SpawnLaser(a);
        const auto calls = Calls(KitOp::GfxDeriveImage);
        ASSERT_EQ(calls.size(), c.cuts.size());
        for (size_t i = 0; i < calls.size(); ++i) {
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(calls[i].IntArg(k), c.cuts[i][k]) << c.nodes << " node " << i << " arg " << k;
            EXPECT_EQ(calls[i].IntArg(4), image);
            EXPECT_EQ(laser.nodes[i].image, calls[i].result);
            EXPECT_GT(laser.nodes[i].image, 0);
        }
    }
}

// The laser's own fields and the nodes' start: on the spawn point when
// gathered, else 7 pixels apart along the heading (each offset rounded).
TEST_F(LaserTest, SpawnPlacesTheNodes)
{
    LaserArgs a = Args(3);
    a.x = 50.0;
    a.y = 60.0;
    a.angle = 30.0;
    a.turnRate = 90.0;
    a.colour = 8;
    a.gathered = 0;
    const Laser& l = *SpawnLaser(a);
    EXPECT_EQ(l.age, 1);
    EXPECT_EQ(l.trimEnds, 1);
    EXPECT_EQ(l.alpha, 255);
    EXPECT_EQ(l.frame, 0);
    EXPECT_EQ(l.origin[0], 50.0);
    EXPECT_EQ(l.origin[1], 60.0);
    EXPECT_EQ(l.nodeCount, 3);
    const double xs[] = {50.0, 56.06217956542969, 62.12435531616211};
    const double ys[] = {60.0, 63.5, 67.0};
    for (int32_t i = 0; i < 3; ++i) {
        const LaserNode& n = l.nodes[i];
        EXPECT_EQ(n.x, xs[i]) << i;
        EXPECT_EQ(n.y, ys[i]) << i;
        EXPECT_EQ(n.index, i);
        EXPECT_EQ(n.colour, 8);
        EXPECT_EQ(n.angle, l.angle);
        EXPECT_EQ(n.turnRate, 1.5707963705062866);
    }
    a.gathered = 1;
    for (const LaserNode& n : SpawnLaser(a)->nodes) {
        EXPECT_EQ(n.x, 50.0);
        EXPECT_EQ(n.y, 60.0);
    }
}

// A node count of 0 (or less) makes a laser without nodes, which every step
// of its life handles; its head is none.
TEST_F(LaserTest, ALaserWithoutNodesIsHarmless)
{
    for (int32_t nodes : {0, -3}) {
        Laser& l = Gathered(nodes, kPlayerX, kPlayerY);
        EXPECT_TRUE(l.nodes.empty());
        EXPECT_EQ(l.Head(), nullptr);
        l.ShiftNodes();
        l.UpdateQuads();
        l.CheckHit();
        l.Cancel();
    }
    EXPECT_TRUE(Calls(KitOp::GfxDeriveImage).empty());
    gBulletManager.DrawLasers();
    gBulletManager.UpdateLasers();
    gBulletManager.ClearAll();
    EXPECT_EQ(gPlayer.hit, 0);
    EXPECT_TRUE(Calls(KitOp::GfxDrawImageQuad).empty());
}

TEST_F(LaserTest, TheCapDropsSpawnsOneByOne)
{
    for (int32_t i = 0; i < kLaserCap - 2; ++i)
        Gathered(0, 0.0, 0.0);
    LaserArgs a = Args(0);
    gBulletManager.SpawnLaserFan(a.x, a.y, a.speed, a.speedLimit, a.angle, a.maxTurn, a.red, a.green, a.blue,
                                 a.turnRate, a.accel, a.uncancellable, a.image, a.colour, a.additive,
                                 a.halfWidth, a.hitRadius, a.grazeRadius, a.behaviour, a.param, a.collidable,
                                 a.nodeCount, a.gathered, a.imageWidth, a.imageHeight, 5, 30);
    EXPECT_EQ(gBulletManager.laserCount, kLaserCap);
    EXPECT_EQ(gBulletManager.lasers[kLaserCap - 1].angle, 2.094395160675049);  // 120 degrees
    EXPECT_EQ(SpawnLaser(a), nullptr);
}

// With trimEnds the first and last tenth of the nodes (in whole numbers)
// never touch: nodes 2 to 8 of 10 and of 19, 3 to 17 of 20, none of 9.
TEST_F(LaserTest, TrimmedEndsNeverTouch)
{
    struct Case {
        int32_t nodes;
        uint8_t trimEnds;
        int32_t first, last;  // the touching indices
    };
    const Case cases[] = {{10, 1, 2, 8}, {19, 1, 2, 8}, {20, 1, 3, 17}, {9, 1, 1, 0}, {1, 1, 1, 0}, {5, 0, 0, 4}};
    for (const Case& c : cases) {
        for (int32_t active = 0; active < c.nodes; ++active) {
            Laser& l = Gathered(c.nodes, kPlayerX, kPlayerY);
            l.trimEnds = c.trimEnds;
            for (LaserNode& n : l.nodes)
                n.inactive = n.index != active;
            gPlayer.hit = 0;
            gGameStatus.graze = 0;
            l.CheckHit();
            const bool touches = c.first <= active && active <= c.last;
            EXPECT_EQ(gPlayer.hit, touches ? 1 : 0) << c.nodes << " node " << active;
            EXPECT_EQ(gGameStatus.graze, touches ? 1 : 0) << c.nodes << " node " << active;
            gBulletManager.ClearAll();
        }
    }
}

// A laser grazes at most once per test, on the frames that are multiples of
// 3; it counts its frames whatever the player's state and wraps after
// 199999999. Each touching node sounds "MISS", vulnerable or not.
TEST_F(LaserTest, GrazeCadenceAndHits)
{
    Laser& l = Gathered(10, kPlayerX + 10.0, kPlayerY);
    for (int32_t call = 0; call < 7; ++call)
        l.CheckHit();
    EXPECT_EQ(gGameStatus.graze, 3);
    EXPECT_EQ(gGameStatus.pointValue, 45);
    EXPECT_EQ(l.frame, 7);
    EXPECT_EQ(gPlayer.hit, 0);

    gPlayer.dying = 1;
    l.frame = 199999999;
    l.CheckHit();
    EXPECT_EQ(l.frame, 0);
    EXPECT_EQ(gGameStatus.graze, 3);

    gPlayer.dying = 0;
    gPlayer.vulnerable = 0;
    Laser& hot = Gathered(10, kPlayerX, kPlayerY);
    hot.CheckHit();
    EXPECT_EQ(gPlayer.hit, 1);
    EXPECT_EQ(Plays("MISS"), 7);
    EXPECT_EQ(Plays("GRAZE"), 4);
}

// The nodes behind the head take the motion state of the node ahead; what
// belongs to the node itself stays.
TEST_F(LaserTest, ShiftNodesMovesStateDownTheChain)
{
    Laser& l = Gathered(3, 0.0, 0.0);
    for (LaserNode& n : l.nodes) {
        const double v = n.index + 1;
        n.x = v;
        n.y = 10 * v;
        n.speed = 100 * v;
        n.angle = 0.5 * v;
        n.halfWidth = 2 * v;
        n.hitRadius = 3 * v;
        n.grazeRadius = 4 * v;
        n.speedLimit = -v;
        n.turnRate = 5 * v;
        n.colour = n.index;
    }
    const std::vector<int32_t> strips = Strips(l);
    l.ShiftNodes();
    const double expectedX[] = {1.0, 1.0, 2.0};
    for (int32_t i = 0; i < 3; ++i) {
        const LaserNode& n = l.nodes[i];
        const double v = expectedX[i];
        EXPECT_EQ(n.x, v);
        EXPECT_EQ(n.y, 10 * v);
        EXPECT_EQ(n.speed, 100 * v);
        EXPECT_EQ(n.angle, 0.5 * v);
        EXPECT_EQ(n.halfWidth, 2 * v);
        EXPECT_EQ(n.hitRadius, 3 * v);
        EXPECT_EQ(n.grazeRadius, 4 * v);
        EXPECT_EQ(n.speedLimit, -(i + 1.0));
        EXPECT_EQ(n.turnRate, 5 * (i + 1.0));
        EXPECT_EQ(n.index, i);
        EXPECT_EQ(n.colour, i);
    }
    EXPECT_EQ(Strips(l), strips);
}

// The quads: the head's corners 3.5 pixels behind and ahead of its centre
// and half its width to each side; every other node joins the front of the
// node ahead, unless its speed limit is -1.
TEST_F(LaserTest, UpdateQuadsJoinsTheStrips)
{
    LaserArgs a = Args(3);
    a.x = 100.0;
    a.y = 100.0;
    a.angle = 30.0;
    Laser& l = *SpawnLaser(a);
    l.nodes[1].x = 110.0;
    l.nodes[2].speedLimit = -1.0;
    l.UpdateQuads();
    const double head[8] = {98.96891021728516,  94.78589630126953,  94.96891021728516,  101.71410369873047,
                            105.03108978271484, 98.28589630126953, 101.03108978271484, 105.21410369873047};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(l.nodes[0].quad[k], head[k]) << k;
        EXPECT_EQ(l.nodes[2].quad[k], head[k]) << k;  // on the head's spot, on its own
    }
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(l.nodes[1].quad[k], l.nodes[0].quad[4 + k]) << k;
    EXPECT_EQ(l.nodes[1].quad[4], head[4] + 10.0);
}

// Culling by the node's centre and by the quad's stretch; the strip's
// corners: top-left on the rear-right corner, top-right on the rear-left,
// bottom-right on the front-left, bottom-left on the front-right. A strip
// that fails to draw ends the laser's drawing. Brightness and blend are set
// per laser and put back after it.
TEST_F(LaserTest, Drawing)
{
    LaserArgs a = Args(5);
    a.red = 10;
    a.additive = 1;
    Laser& l = *SpawnLaser(a);
    const double quad[8] = {1.9, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, -8.9};
    for (LaserNode& n : l.nodes)
        std::copy(std::begin(quad), std::end(quad), n.quad);
    l.nodes[0].x = -60.0;
    l.nodes[1].y = 600.0;
    l.nodes[2].quad[4] = 1.9 + 384.0;
    l.nodes[3].inactive = 0;
    l.alpha = 99;
    LaserArgs b = Args(3);
    Laser& broken = *SpawnLaser(b);
    GfxDeleteHandle(broken.nodes[0].image, 0);
    KitTraceClear();

    gBulletManager.DrawLasers();
    const auto quads = Calls(KitOp::GfxDrawImageQuad);
    ASSERT_EQ(quads.size(), 3u);  // nodes 3 and 4, then the broken laser's first
    const int32_t corners[8] = {3, 4, 1, 2, 5, 6, 7, -8};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(quads[0].IntArg(k), corners[k]) << k;
    EXPECT_EQ(quads[0].IntArg(8), l.nodes[3].image);
    EXPECT_EQ(quads[0].IntArg(9), 1);
    EXPECT_EQ(quads[0].state.blend, KitBlendAdd);
    EXPECT_EQ(quads[0].state.blendParam, 99);
    EXPECT_EQ(quads[0].state.brightR, 10);
    EXPECT_EQ(quads[2].result, -1);
    EXPECT_EQ(quads[2].state.blend, KitBlendAlpha);
    EXPECT_EQ(quads[2].state.blendParam, 64);
    const TraceRecord& last = KitTrace().back();
    EXPECT_EQ(last.state.blend, KitBlendNone);
    EXPECT_EQ(last.state.brightR, 254);
}

// The strips belong to the laser's place in the list: a laser that dies in
// the pass releases its own strips, once; the lasers that move down over it
// keep theirs. A copy of a laser shares its strips and releases nothing.
TEST_F(LaserTest, StripsAreReleasedOnceWhenTheLaserGoes)
{
    gStageState.stage = 1;
    gStageHooks[0].updateLaser = [](Laser& l) { l.dead = l.param == 1; };
    std::vector<std::vector<int32_t>> strips;
    for (int32_t i = 0; i < 3; ++i) {
        LaserArgs a = Args(4);
        a.param = i;
        strips.push_back(Strips(*SpawnLaser(a)));
    }
    const Laser copy = gBulletManager.lasers[2];
    KitTraceClear();
    gBulletManager.UpdateLasers();
    ASSERT_EQ(gBulletManager.laserCount, 2);
    EXPECT_EQ(Strips(gBulletManager.lasers[1]), strips[2]);
    for (int32_t s : strips[1])
        EXPECT_EQ(CallsOn(KitOp::GfxDeleteHandle, s), 1);
    EXPECT_EQ(Calls(KitOp::GfxDeleteHandle).size(), 4u);
    for (const Laser& l : gBulletManager.lasers)
        for (const LaserNode& n : l.nodes)
            EXPECT_GE(GfxDrawImage(0, 0, n.image, 1), 0);

    { const Laser another = copy; }
    gBulletManager.ClearAll();
    std::set<int32_t> released;
    for (const TraceRecord& r : Calls(KitOp::GfxDeleteHandle))
        EXPECT_TRUE(released.insert(r.IntArg(0)).second) << "released twice: " << r.IntArg(0);
    EXPECT_EQ(released.size(), 12u);
    EXPECT_EQ(Strips(copy), strips[2]);
    EXPECT_EQ(GfxDrawImage(0, 0, copy.nodes[0].image, 1), -1);
}
