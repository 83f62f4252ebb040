#include "services/registries.h"
#include "services/rng.h"
#include "tests/play/player_fixture.h"

#include <vector>

namespace {

using A = InputAction;

constexpr int32_t kSeed = 12345;

class BombTest : public PlayerTest {
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        int32_t handle = 7300;
        for (const char* key : {"KESUTORBSHOTR", "KESUTORBSHOTY", "POMTREG", "POMTREY", "POMTREA", "POMTRET",
                                "DORWEN", "TOVINBOMB"})
            gImageRegistry.Register(key, handle++);
    }

    // Runs a bomb's frames one by one, collecting the shots each frame adds
    // (the list is emptied after every frame, so the cap never refuses).
    static std::vector<std::vector<PlayerShot>> RunWholeBomb()
    {
        std::vector<std::vector<PlayerShot>> frames;
        gPlayer.bombing = 1;
        while (gPlayer.bombing != 0) {
            gPlayer.UpdateBomb();
            std::vector<PlayerShot> added(gPlayerShotManager.shots.begin(), gPlayerShotManager.shots.end());
            frames.push_back(std::move(added));
            gPlayerShotManager.Clear();
        }
        return frames;
    }

    // How many numbers were drawn since the generator was seeded with kSeed:
    // the smallest count after which a fresh sequence goes on with the same
    // three numbers.
    static int32_t DrawsSinceSeed()
    {
        int32_t next[3];
        for (int32_t& n : next)
            n = RngNextInt(1 << 30);
        for (int32_t draws = 0; draws < 1000; ++draws) {
            RngSeed(kSeed);
            for (int32_t i = 0; i < draws; ++i)
                RngNextInt(1);
            bool same = true;
            for (int32_t n : next)
                same = RngNextInt(1 << 30) == n && same;
            if (same)
                return draws;
        }
        return -1;
    }
};

}  // namespace

// Team 0: two rings of 15 on every 4th frame, b = 0 to 180 (46 volleys),
// from opposite points of the circle of radius 144 around (224, 240) that
// turn 20 degrees per volley; then invincibility from state timer 30.
TEST_F(BombTest, TeamZeroRings)
{
    const std::vector<std::vector<PlayerShot>> frames = RunWholeBomb();
    ASSERT_EQ(frames.size(), 181u);
    int32_t volleys = 0;
    for (size_t b = 0; b < frames.size(); ++b) {
        EXPECT_EQ(frames[b].size(), b % 4 == 0 ? 30u : 0u) << b;
        volleys += frames[b].empty() ? 0 : 1;
    }
    EXPECT_EQ(volleys, 46);
    struct Origin {
        int32_t b;
        double x1, y1, x2, y2;
    };
    const Origin origins[] = {
        {0, 80.0, 239.99998474121094, 368.0, 240.0},
        {4, 88.68426513671875, 190.7490997314453, 359.31573486328125, 289.2508850097656},
        {180, 368.0, 240.0, 80.0, 240.0000457763672},
    };
    for (const Origin& o : origins) {
        const std::vector<PlayerShot>& shots = frames[o.b];
        EXPECT_EQ(shots[0].x, o.x1) << o.b;
        EXPECT_EQ(shots[0].y, o.y1) << o.b;
        EXPECT_EQ(shots[15].x, o.x2) << o.b;
        EXPECT_EQ(shots[15].y, o.y2) << o.b;
    }
    const std::vector<PlayerShot>& first = frames[0];
    EXPECT_EQ(first[0].image, gImageRegistry.Get("KESUTORBSHOTR"));
    EXPECT_EQ(first[15].image, gImageRegistry.Get("KESUTORBSHOTY"));
    EXPECT_EQ(first[1].angle, 0.41887903213500977);
    EXPECT_EQ(first[0].damage, 3);
    EXPECT_EQ(first[0].speed, 20.0);
    EXPECT_EQ(first[0].kind, "NORMAL");
    EXPECT_EQ(gPlayer.bombing, 0);
    EXPECT_EQ(gPlayer.bombTimer, 0);
    EXPECT_EQ(gPlayer.invincible, 1);
    EXPECT_EQ(gPlayer.stateTimer, 30);
}

// Team 1: a shot from the box centre on every even frame (91 per bomb) with
// one random number each, also when the shot list is full; the image cycle
// G, Y, A, T, A goes on into the next bomb.
TEST_F(BombTest, TeamOneLightShots)
{
    UseTeam(1, 200.0, 400.0);
    RngSeed(kSeed);
    const std::vector<std::vector<PlayerShot>> frames = RunWholeBomb();
    EXPECT_EQ(DrawsSinceSeed(), 91);
    std::vector<PlayerShot> shots;
    for (const std::vector<PlayerShot>& f : frames)
        shots.insert(shots.end(), f.begin(), f.end());
    ASSERT_EQ(shots.size(), 91u);
    const char* cycle[] = {"POMTREG", "POMTREY", "POMTREA", "POMTRET", "POMTREA"};
    for (size_t i = 0; i < shots.size(); ++i)
        ASSERT_EQ(shots[i].image, gImageRegistry.Get(cycle[i % 5])) << i;
    EXPECT_EQ(shots[0].x, 200.0);
    EXPECT_EQ(shots[0].y, 270.0);
    EXPECT_EQ(shots[0].kind, "LIGHTH");
    EXPECT_EQ(shots[0].damage, 11);
    EXPECT_EQ(shots[0].speed, 10.0);
    EXPECT_EQ(shots[0].additive, 1);
    EXPECT_EQ(gPlayer.bombPhase, 1.0);

    for (int32_t i = 0; i < kPlayerShotCap; ++i)
        SpawnShot(ShotArgs());
    RngSeed(kSeed);
    gPlayer.bombing = 1;
    while (gPlayer.bombing != 0)
        gPlayer.UpdateBomb();
    EXPECT_EQ(DrawsSinceSeed(), 91);
    EXPECT_EQ(gPlayerShotManager.shotCount, kPlayerShotCap);
    EXPECT_EQ(gPlayer.bombPhase, 2.0);

    gPlayerShotManager.Clear();
    gPlayer.bombing = 1;
    gPlayer.UpdateBomb();
    EXPECT_EQ(gPlayerShotManager.shots[0].image, gImageRegistry.Get("POMTREA"));
}

// The box follows the player and is placed before it shrinks: the full
// 200 x 200 on the first frame, 0.3 less on every side each frame after.
TEST_F(BombTest, TeamOneBox)
{
    UseTeam(1, 200.0, 400.0);
    gPlayer.bombing = 1;
    gPlayer.UpdateBomb();
    const double first[8] = {100.0, 170.0, 300.0, 170.0, 100.0, 370.0, 300.0, 370.0};
    for (int32_t i = 0; i < 8; ++i)
        EXPECT_EQ(gPlayer.bombBox[i], first[i]) << i;
    EXPECT_EQ(gPlayer.bombShrink, 0.30000001192092896);
    gPlayer.x = 210.0;
    gPlayer.UpdateBomb();
    EXPECT_EQ(gPlayer.bombBox[0], 110.30000305175781);
    EXPECT_EQ(gPlayer.bombBox[1], 170.3000030517578);
    EXPECT_EQ(gPlayer.bombBox[6], 309.70001220703125);
    EXPECT_EQ(gPlayer.bombBox[7], 369.70001220703125);
    while (gPlayer.bombing != 0)
        gPlayer.UpdateBomb();
    EXPECT_NEAR(gPlayer.bombBox[2] - gPlayer.bombBox[0], 92.0, 0.01);
    EXPECT_EQ(gPlayer.bombShrink, 0.0);
}

// A bomb running when a dialogue opens deals no damage with its later shots.
TEST_F(BombTest, NoDamageDuringDialogue)
{
    for (const int32_t team : {0, 1}) {
        UseTeam(team);
        gTalk.active = 1;
        gPlayer.bombing = 1;
        gPlayer.UpdateBomb();
        ASSERT_GT(gPlayerShotManager.shotCount, 0);
        EXPECT_EQ(gPlayerShotManager.shots[0].damage, 0) << team;
        gPlayerShotManager.Clear();
    }
}

// Through the play frame: Bomb's first frame starts the bomb (its first
// volley in the same frame), and after its 181 frames the player stays
// invincible for 121 more.
TEST_F(BombTest, InvincibilityAfterTheBomb)
{
    RunFrames(1, {A::Bomb});
    EXPECT_EQ(gPlayer.bombing, 1);
    EXPECT_EQ(gGameStatus.bombs, 2);
    EXPECT_EQ(Plays("BOMB"), 1);
    EXPECT_EQ(gPlayerShotManager.shotCount, 30);
    RunFrames(179, {A::Bomb});
    EXPECT_EQ(gPlayer.bombing, 1);
    RunFrames(1);
    EXPECT_EQ(gPlayer.bombing, 0);
    EXPECT_EQ(gPlayer.invincible, 1);
    RunFrames(120);
    EXPECT_EQ(gPlayer.invincible, 1);
    RunFrames(1);
    EXPECT_EQ(gPlayer.invincible, 0);
    EXPECT_EQ(gGameStatus.bombs, 2);
}

// Bomb presses: no bomb without bombs, in dialogue, while dying or while a
// bomb runs, and only on the first frame of a press. Team 1 focused calls the
// guard instead (once per guard); unfocused it bombs.
TEST_F(BombTest, BombAndGuardStarts)
{
    struct Case {
        const char* name;
        int32_t team;
        bool focused;
        int32_t bombs = 3;
        uint8_t talk = 0, dying = 0, bombing = 0;
        int32_t guardState = 0;
        int32_t heldBefore = 0;
        int32_t wantBombs = 2;
        uint8_t wantBombing = 1;
        int32_t wantGuard = 0;
    };
    const Case cases[] = {
        {"team 0", 0, false},
        {"team 0 focused", 0, true},
        {"team 1", 1, false},
        {"no bombs", 0, false, 0, 0, 0, 0, 0, 0, 0, 0},
        {"dialogue", 0, false, 3, 1, 0, 0, 0, 0, 3, 0},
        {"held", 0, false, 3, 0, 0, 0, 0, 1, 3, 0},
        {"dying", 0, false, 3, 0, 1, 0, 0, 0, 3, 0},
        {"bomb running", 0, false, 3, 0, 0, 1, 0, 0, 3, 1},
        {"guard", 1, true, 3, 0, 0, 0, 0, 0, 2, 0, 1},
        {"guard already out", 1, true, 3, 0, 0, 0, 2, 0, 3, 0, 2},
        {"unfocused with the guard out", 1, false, 3, 0, 0, 0, 2, 0, 2, 1, 2},
    };
    for (const Case& c : cases) {
        UseTeam(c.team);
        ClearField();
        gGameStatus.bombs = c.bombs;
        gTalk.active = c.talk;
        gPlayer.guardState = c.guardState;
        gPlayer.dying = c.dying;
        gPlayer.bombing = c.bombing;
        Release();
        for (int32_t i = 0; i < c.heldBefore; ++i)
            Hold({A::Bomb});
        if (c.focused)
            Hold({A::Bomb, A::Slow});
        else
            Hold({A::Bomb});
        PlayScene::Update();
        EXPECT_EQ(gGameStatus.bombs, c.wantBombs) << c.name;
        EXPECT_EQ(gPlayer.bombing, c.wantBombing) << c.name;
        EXPECT_EQ(gPlayer.guardState, c.wantGuard) << c.name;
    }
}

// The guard: "BVUN", the partner 60 pixels above the player, a cleared
// field, invincibility from state timer 30, and no bomb running.
TEST_F(BombTest, TheGuard)
{
    UseTeam(1, 200.5, 300.7);
    BulletArgs a;
    SpawnBullet(a);
    Hold({A::Bomb, A::Slow});
    PlayScene::Update();
    EXPECT_EQ(Plays("BVUN"), 1);
    EXPECT_EQ(gPlayer.bombing, 0);
    EXPECT_EQ(gPlayer.guardState, 1);
    EXPECT_EQ(gPlayer.invincible, 1);
    EXPECT_EQ(gPlayer.stateTimer, 30);
    EXPECT_EQ(gBulletManager.bulletCount, 0);
    const std::vector<const Effect*> guard = EffectsOfKind("DORWEN");
    ASSERT_EQ(guard.size(), 1u);
    EXPECT_EQ(guard[0]->x, 200.0);
    EXPECT_EQ(guard[0]->y, 240.0);
    EXPECT_EQ(guard[0]->layer, 1);
    EXPECT_EQ(guard[0]->image, gImageRegistry.Get("DORWEN"));
    EXPECT_EQ(guard[0]->param, gImageRegistry.Get("TOVINBOMB"));
}
