// Stage 10's field objects: the hunting orb that eats shots and hits the
// player, and the boss's roots, border lines and sphere outline that last
// as long as her card.
#include "play/boss.h"
#include "play/item.h"
#include "play/player.h"
#include "play/player_shot.h"
#include "play/talk.h"
#include "tests/play/effect_kind_fixture.h"

#include <utility>
#include <vector>

namespace {

constexpr int32_t kOrbLayer = 2;

class Stage10EffectTest : public EffectKindTest {
protected:
    void SetUp() override
    {
        EffectKindTest::SetUp();
        RegisterTestSounds();
        gPlayer.x = 300.0;
        gPlayer.y = 400.0;
    }

    static Effect* SpawnOrb(double x, double y)
    {
        Spawn("ITEMSHOT", kOrbLayer, 0.0, 0, x, y);
        return Find("ITEMSHOT");
    }

    static void Shot(double x, double y, const char* kind)
    {
        gPlayerShotManager.Spawn(x, y, 0.0, 0.0, 0, 0.0, 0.0, 0.0, 0, 2.0, 1, 0, kind);
    }
};

// Two items for every three shots eaten; the bomb's light passes.
TEST_F(Stage10EffectTest, OrbEatsShotsLeavingScoreForTwoOfEveryThree)
{
    SpawnOrb(200.0, 200.0);
    for (int32_t i = 0; i < 6; ++i)
        Shot(150.0 + 10 * i, 190.0, "NORMAL");
    Shot(200.0, 200.0, "LIGHTH");
    Shot(200.0, 261.0, "NORMAL");  // 61 pixels off
    Run(kOrbLayer);
    std::vector<int32_t> xs;
    for (const Item& item : gItemManager.items) {
        EXPECT_EQ(item.kind, ItemKindScore);
        xs.push_back(item.x);
    }
    EXPECT_EQ(xs, (std::vector<int32_t>{150, 160, 180, 190}));
    int32_t alive = 0;
    for (const PlayerShot& s : gPlayerShotManager.shots)
        alive += s.dead == 0 ? 1 : 0;
    EXPECT_EQ(alive, 2);
    EXPECT_EQ(Plays("PROTECT"), 6);
}

// Within 40 pixels it hits an unhurt player; never while a dialogue runs,
// when it shrinks away instead (its growth over the first 30 frames evens
// the shrinking out).
TEST_F(Stage10EffectTest, OrbHitsThePlayerButShrinksAwayInDialogue)
{
    SpawnOrb(300.0, 361.0);
    Run(kOrbLayer);
    EXPECT_EQ(gPlayer.hit, 1);
    EXPECT_EQ(Plays("MISS"), 1);

    gEffectManager.Clear();
    gPlayer.hit = 0;
    SpawnOrb(300.0, 400.0);
    Run(kOrbLayer, 40);
    gPlayer.hit = 0;
    gTalk.active = 1;
    EXPECT_EQ(RunsUntilGone("ITEMSHOT", kOrbLayer), 30);
    EXPECT_EQ(gPlayer.hit, 0);
    gTalk.active = 0;
}

// Still for 61 frames, then a pixel a frame toward the player for 120
// frames and 121 frames' rest; paused, nothing moves or counts.
TEST_F(Stage10EffectTest, OrbHuntsInTurnsAndStandsWhilePaused)
{
    gPlayer.x = 400.0;
    gPlayer.y = 400.0;
    Effect* orb = SpawnOrb(100.0, 100.0);
    struct Step {
        int32_t runs;
        double at;
    };
    const Step steps[] = {{61, 100.0}, {1, 101.0}, {119, 220.0}, {121, 220.0}, {1, 221.0}};
    for (const Step& s : steps) {
        Run(kOrbLayer, s.runs);
        EXPECT_EQ(orb->x, s.at) << s.runs;
        EXPECT_EQ(orb->y, s.at) << s.runs;
    }
    const int32_t frame = orb->frame;
    gPauseMenu.paused = 1;
    Run(kOrbLayer, 5);
    gPauseMenu.paused = 0;
    EXPECT_EQ(orb->x, 221.0);
    EXPECT_EQ(orb->frame, frame);
}

// The roots live 211 frames of a card; lines and the sphere live with it.
TEST_F(Stage10EffectTest, CardObjectsEndWithTheCard)
{
    struct Case {
        const char* kind;
        int32_t layer;
        uint8_t spell;
        int32_t runs;
    };
    const Case cases[] = {
        {"HOTOROOT", 7, 1, 211}, {"HOTOROOT", 7, 0, 1},   {"BORDOR", 8, 1, 5001},
        {"BORDOR", 8, 0, 1},     {"BORDORFIXED", 8, 0, 1}, {"SPHERE", 8, 0, 1},
    };
    for (const Case& c : cases) {
        gEffectManager.Clear();
        gBoss.spellActive = c.spell;
        Spawn(c.kind, c.layer);
        EXPECT_EQ(RunsUntilGone(c.kind, c.layer), c.runs) << c.kind << int(c.spell);
    }
    gBoss.spellActive = 0;
}

// The two border lines move apart by the boss's variable 2.
TEST_F(Stage10EffectTest, BorderLinesFollowTheBossVariable)
{
    gBoss.spellActive = 1;
    gBoss.vars[2] = 40.5;
    Spawn("BORDOR", 8, 0.0, 0, 0.0, 200.0);
    Spawn("BORDOR", 8, 1.0, 0, 0.0, 200.0);
    Run(8);
    const std::vector<TraceRecord> lines = Calls(KitOp::GfxDrawLine);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].IntArg(1), 240);
    EXPECT_EQ(lines[1].IntArg(1), 159);
    EXPECT_EQ(lines[0].IntArg(0), 32);
    EXPECT_EQ(lines[0].IntArg(2), 416);
    gBoss.spellActive = 0;
}

}  // namespace
