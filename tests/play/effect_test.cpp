#include "services/registries.h"
#include "tests/play/play_fixture.h"

#include <string>
#include <vector>

namespace {

// Runs of the test kinds, as "<kind>@<layer>#<frame>".
std::vector<std::string> gRuns;

void LogRun(const Effect& e)
{
    gRuns.push_back(e.kind + "@" + std::to_string(e.layer) + "#" + std::to_string(e.frame));
}

// Lives param frames under the shared rules.
void RunTick(Effect& e)
{
    LogRun(e);
    e.AdvanceFrame(static_cast<int32_t>(e.param));
}

// Spawns a TICK on its own layer in its first run.
void RunSpawner(Effect& e)
{
    LogRun(e);
    if (e.frame == 0)
        gEffectManager.Spawn(e.x, e.y, "TICK", 0, e.layer, 5.0, 0);
    e.AdvanceFrame();
}

class EffectTest : public PlayTest {
protected:
    void SetUp() override
    {
        PlayTest::SetUp();
        gRuns.clear();
        gEffectKinds.Register("TICK", RunTick);
        gEffectKinds.Register("SPAWNER", RunSpawner);
    }
    void TearDown() override
    {
        gEffectKinds.Unregister("TICK");
        gEffectKinds.Unregister("SPAWNER");
        PlayTest::TearDown();
    }

    static void Tick(int32_t layer, double lifetime = 0.0)
    {
        gEffectManager.Spawn(0.0, 0.0, "TICK", 0, layer, lifetime, 0);
    }
    static std::vector<int32_t> LayersRun()
    {
        std::vector<int32_t> layers;
        for (const std::string& run : gRuns)
            layers.push_back(std::stoi(run.substr(run.find('@') + 1)));
        return layers;
    }
};

}  // namespace

TEST_F(EffectTest, SpawnsAtTheCapAreDroppedAndUnknownKindsStay)
{
    for (int32_t i = 0; i < kEffectCap; ++i)
        gEffectManager.Spawn(i, 0.0, "TIKC", 0, 8, 0.0, 0);
    gEffectManager.Spawn(0.0, 0.0, "TICK", 0, 2, 1.0, 0);
    gEffectManager.Spawn(0.0, 0.0, "TICK", 0, -1, 1.0, 0);
    gEffectManager.Spawn(0.0, 0.0, "TICK", 0, 13, 1.0, 0);
    EXPECT_EQ(gEffectManager.effects.Size(), kEffectCap);
    EXPECT_EQ(gEffectManager.layerCount[8], kEffectCap);
    EXPECT_EQ(gEffectManager.layerCount[2], 0);
    for (int32_t frame = 0; frame < 3; ++frame)
        gEffectManager.RunLayer(8);
    EXPECT_EQ(gEffectManager.effects.Size(), kEffectCap);
    EXPECT_EQ(gEffectManager.effects[4999].x, 4999.0);
    EXPECT_EQ(gEffectManager.effects[0].frame, 0);

    gEffectManager.Clear();
    Tick(-1);
    Tick(13);
    EXPECT_EQ(gEffectManager.effects.Size(), 0);
}

// Order 8, 2, 8: running layer 8 runs the first and the third; when both
// die, the layer's count is back at 0 and the layer-2 effect is untouched.
// An effect spawned on the layer being run first runs in the next walk.
TEST_F(EffectTest, ALayerRunsOnlyItsOwnEffectsInSpawnOrder)
{
    Tick(8, 1.0);
    Tick(2, 1.0);
    Tick(8, 1.0);
    gEffectManager.RunLayer(8);
    EXPECT_EQ(gRuns, (std::vector<std::string>{"TICK@8#0", "TICK@8#0"}));
    EXPECT_EQ(gEffectManager.layerCount[8], 0);
    ASSERT_EQ(gEffectManager.effects.Size(), 1);
    EXPECT_EQ(gEffectManager.effects[0].layer, 2);
    EXPECT_EQ(gEffectManager.effects[0].frame, 0);

    gRuns.clear();
    gEffectManager.Spawn(0.0, 0.0, "SPAWNER", 0, 8, 0.0, 0);
    gEffectManager.RunLayer(8);
    EXPECT_EQ(gRuns, (std::vector<std::string>{"SPAWNER@8#0"}));
    EXPECT_EQ(gEffectManager.layerCount[8], 2);
    gRuns.clear();
    gEffectManager.RunLayer(8);
    EXPECT_EQ(gRuns, (std::vector<std::string>{"SPAWNER@8#1", "TICK@8#0"}));
}

// The drawing pass runs the layers in its order: 5 and 12 only with a boss
// whose sprite is not one of the two robots, 11 only during dialogue while
// the pause menu is not open, and 10 never.
TEST_F(EffectTest, TheDrawingPassRunsTheLayersInOrder)
{
    for (int32_t layer = 0; layer < kEffectLayerCount; ++layer)
        Tick(layer);
    gImageRegistry.Register("MB1DOT", 501);
    gImageRegistry.Register("MB2DOT", 502);

    struct Case {
        uint8_t boss;
        int32_t sprite;
        uint8_t talk;
        uint8_t paused;
        uint8_t gameOver;
        std::vector<int32_t> layers;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, {6, 1, 3, 0, 2, 7, 8, 4, 9}},
        {1, 7, 1, 0, 0, {6, 1, 5, 12, 3, 0, 2, 7, 8, 4, 11, 9}},
        {1, 501, 0, 0, 0, {6, 1, 3, 0, 2, 7, 8, 4, 9}},
        {1, 502, 0, 0, 0, {6, 1, 3, 0, 2, 7, 8, 4, 9}},
        {0, 0, 1, 1, 0, {6, 1, 3, 0, 2, 7, 8, 4, 9}},
        {0, 0, 1, 0, 1, {6, 1, 3, 0, 2, 7, 8, 4, 11, 9}},
    };
    for (const Case& c : cases) {
        gRuns.clear();
        gBoss.present = c.boss;
        gBoss.spriteHandle = c.sprite;
        gTalk.active = c.talk;
        gPauseMenu.paused = c.paused;
        gPauseMenu.gameOver = c.gameOver;
        DrawPlayScreen();
        EXPECT_EQ(LayersRun(), c.layers) << int(c.boss) << " " << c.sprite << " " << int(c.talk)
                                         << int(c.paused) << int(c.gameOver);
    }
}

// An effect moves on only in frames in which its layer runs and the game is
// not paused; one on layer 10 never runs. A lifetime of 3 ends in the third
// unpaused run.
TEST_F(EffectTest, EffectsAdvanceOnlyWhileTheirLayerRunsUnpaused)
{
    Tick(0, 3.0);
    Tick(11, 0.0);
    Tick(10, 0.0);
    Frame();
    gPauseMenu.paused = 1;
    Frame();
    Frame();
    gPauseMenu.paused = 0;
    gTalk.active = 1;
    Frame();
    ASSERT_EQ(gEffectManager.effects.Size(), 3);
    EXPECT_EQ(gEffectManager.effects[0].frame, 2);
    EXPECT_EQ(gEffectManager.effects[1].frame, 1);
    EXPECT_EQ(gEffectManager.effects[2].frame, 0);
    EXPECT_EQ(gRuns, (std::vector<std::string>{"TICK@0#0", "TICK@0#1", "TICK@0#1", "TICK@0#1",
                                               "TICK@11#0"}));
    Frame();
    EXPECT_EQ(gEffectManager.effects.Size(), 2);
    EXPECT_EQ(gEffectManager.layerCount[0], 0);
    EXPECT_EQ(gEffectManager.layerCount[10], 1);
}

TEST_F(EffectTest, AnEffectFollowsABulletById)
{
    gBulletManager.bullets.Add()->id = 3;
    gBulletManager.bullets.Add()->id = 7;
    gEffectManager.Spawn(0.0, 0.0, "TICK", 0, 0, 0.0, 0);
    Effect& e = gEffectManager.effects[0];
    ASSERT_NE(e.FollowBullet(7), nullptr);
    EXPECT_EQ(e.target->id, 7);
    gBulletManager.bullets.RemoveIf([](Bullet& b) { return b.id == 3; });
    EXPECT_EQ(e.FollowBullet(7)->id, 7);
    gBulletManager.ClearAll();
    EXPECT_EQ(e.FollowBullet(7), nullptr);
    EXPECT_EQ(e.target, nullptr);
}

TEST(FadeValueTest, CutsTowardZeroInFloatingPoint)
{
    EXPECT_EQ(FadeValue(255, 60, 30), 127);
    EXPECT_EQ(FadeValue(255, 60, 0), 255);
    EXPECT_EQ(FadeValue(255, 60, 60), 0);
    EXPECT_EQ(FadeValue(100, 3, 1), 66);
    EXPECT_EQ(FadeValue(255, 60, 61), -4);
}
