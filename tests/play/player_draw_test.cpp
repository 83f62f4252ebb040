#include "platform/kit.h"
#include "services/registries.h"
#include "tests/play/player_fixture.h"

#include <vector>

namespace {

constexpr int32_t kPilot = 7701;
constexpr int32_t kPartner = 7702;

class PlayerDrawTest : public PlayerTest {
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        gPlayer.pilotImage = kPilot;
        gPlayer.partnerImage = kPartner;
        gPlayer.optionImage[0] = 7703;
        gPlayer.optionImage[1] = 7704;
        gPlayer.comboImage[0] = 7705;
        gPlayer.comboImage[1] = 7706;
        gImageRegistry.Register("TOVINS", 7707);
        gImageRegistry.Register("TAMSUBOMB", 7708);
    }

    // The sprite calls of one drawer call.
    template <class Draw>
    static std::vector<TraceRecord> Sprites(Draw draw)
    {
        KitTraceClear();
        draw();
        std::vector<TraceRecord> sprites;
        for (const TraceRecord& r : KitTrace())
            if (r.op >= KitOp::GfxDrawImage && r.op <= KitOp::GfxDrawImageQuad)
                sprites.push_back(r);
        return sprites;
    }

    // The sprite calls of the whole drawing pass that draw from a sheet.
    static int32_t DrawsOf(const std::vector<TraceRecord>& sprites, int32_t image, int imageArg)
    {
        int32_t n = 0;
        for (const TraceRecord& r : sprites)
            n += r.IntArg(imageArg) == image ? 1 : 0;
        return n;
    }
};

}  // namespace

// The sprite cell: 30 x 51 cells, standing row 0 (frames 0..4), left row 1
// and right row 2 (a turn cell for 5 draws, then columns 1..4); the
// partner's sheet while focused; top-left at (x - 16, y - 23).
TEST_F(PlayerDrawTest, SpriteCells)
{
    struct Case {
        int32_t moveState;
        uint8_t focused;
        int32_t turnFrames, animFrame;
        int32_t srcX, srcY, sheet;
    };
    const Case cases[] = {
        {0, 0, 0, 7, 60, 0, kPilot},  {0, 1, 0, 4, 120, 0, kPartner}, {3, 0, 4, 6, 0, 51, kPilot},
        {3, 0, 5, 6, 90, 51, kPilot}, {4, 0, 5, 9, 60, 102, kPilot},  {9, 0, 0, 3, 0, 0, kPilot},
    };
    for (const Case& c : cases) {
        gPlayer.x = 100.9;
        gPlayer.y = 200.5;
        gPlayer.moveState = c.moveState;
        gPlayer.focused = c.focused;
        gPlayer.leftTurnFrames = gPlayer.rightTurnFrames = c.turnFrames;
        gPlayer.animFrame = c.animFrame;
        const std::vector<TraceRecord> s = Sprites([] { gPlayer.Draw(); });
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s[0].op, KitOp::GfxDrawImagePart);
        EXPECT_EQ(s[0].IntArg(0), 84);
        EXPECT_EQ(s[0].IntArg(1), 177);
        EXPECT_EQ(s[0].IntArg(2), c.srcX) << c.moveState << " " << c.turnFrames;
        EXPECT_EQ(s[0].IntArg(3), c.srcY) << c.moveState;
        EXPECT_EQ(s[0].IntArg(6), c.sheet);
    }
}

// An invincible player blinks five draws on, five off, its options steady;
// team 0's bomb draws player and options half transparent instead.
TEST_F(PlayerDrawTest, BlinkingAndTheBombVeil)
{
    UseTeam(0);
    gPlayer.pilotImage = kPilot;
    gPlayer.invincible = 1;
    gPlayer.stateTimer = -1000;
    std::vector<int32_t> shown;
    for (int32_t i = 0; i < 10; ++i) {
        const std::vector<TraceRecord> s = Sprites([] { DrawPlayScreen(); });
        shown.push_back(DrawsOf(s, kPilot, 6));
        EXPECT_EQ(DrawsOf(s, 7703, 4), 4) << i;
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{1, 1, 1, 1, 1, 0, 0, 0, 0, 0}));

    gPlayer.invincible = 0;
    gPlayer.bombing = 1;
    gPlayer.bombTimer = 1;
    const std::vector<TraceRecord> s = Sprites([] { DrawPlayScreen(); });
    int32_t halfTransparent = 0;
    for (const TraceRecord& r : s)
        if ((r.IntArg(6) == kPilot || r.IntArg(4) == 7703) && r.state.blend == KitBlendAlpha &&
            r.state.blendParam == 128)
            ++halfTransparent;
    EXPECT_EQ(halfTransparent, 5);
}

// While the game is paused everything is drawn and only the sprite's turn
// counters move.
TEST_F(PlayerDrawTest, NothingAdvancesWhilePaused)
{
    gPlayer.invincible = 1;
    gPlayer.focused = 1;
    gPlayer.moveState = 3;
    Enemy& e = *gEnemyManager.Spawn(100, 100, "E", 5, 8, 0, 0, 0, 0);
    SpawnShot(ShotArgs());
    gPauseMenu.paused = 1;
    const Player before = gPlayer;
    const std::vector<TraceRecord> s = Sprites([] { DrawPlayScreen(); });
    EXPECT_GE(s.size(), 7u);  // player, 4 options, 2 hit-mark cells, enemy, shot
    EXPECT_EQ(gPlayer.blinkCounter, before.blinkCounter);
    EXPECT_EQ(gPlayer.animTick, before.animTick);
    EXPECT_EQ(gPlayer.optionAngle, before.optionAngle);
    EXPECT_EQ(gPlayer.hitboxAngle, before.hitboxAngle);
    EXPECT_EQ(gPlayer.leftTurnFrames, before.leftTurnFrames + 1);
    EXPECT_EQ(e.animTick, 0);
    EXPECT_EQ(e.bobFrames, 0);
    gPauseMenu.paused = 0;
    DrawPlayScreen();
    EXPECT_EQ(gPlayer.animTick, before.animTick + 1);
    EXPECT_EQ(gPlayer.optionAngle, 3.0);
    EXPECT_EQ(gPlayer.hitboxAngle, 1);
    EXPECT_EQ(e.animTick, 1);
    EXPECT_EQ(e.bobFrames, 1);
}

// Enemy style 0: standing columns 0..4, turning left from column 5, right
// from column 10; style 1 draws nothing for a pose facing.
TEST_F(PlayerDrawTest, EnemyCells)
{
    struct Case {
        int32_t style, facing, turnFrames, animFrame;
        int32_t draws, srcX, srcY;
    };
    const Case cases[] = {
        {0, 0, 0, 6, 1, 32, 0},   {0, 2, 4, 6, 1, 160, 0}, {0, 2, 5, 6, 1, 256, 0}, {0, 1, 5, 7, 1, 448, 0},
        {0, 4, 0, 7, 1, 0, 0},    {1, 1, 5, 2, 1, 192, 64}, {1, 3, 0, 0, 0, 0, 0},  {3, 1, 0, 4, 1, 64, 32},
    };
    for (const Case& c : cases) {
        gEnemyManager.Clear();
        Enemy& e = *gEnemyManager.Spawn(100, 100, "E", 5, c.style, 0, 0, 0, 0);
        e.facing = c.facing;
        e.leftTurnFrames = e.rightTurnFrames = c.turnFrames;
        e.animFrame = c.animFrame;
        const std::vector<TraceRecord> s = Sprites([&] { e.Draw(); });
        ASSERT_EQ(static_cast<int32_t>(s.size()), c.draws) << c.style << " " << c.facing;
        if (c.draws == 0)
            continue;
        EXPECT_EQ(s[0].IntArg(2), c.srcX) << c.style << " " << c.facing << " " << c.turnFrames;
        EXPECT_EQ(s[0].IntArg(3), c.srcY) << c.style << " " << c.facing;
    }
}

// Style 5 (the charms, whose sheets are 32 x 64): the first cell, then the
// cell below it turning over it.
TEST_F(PlayerDrawTest, EnemyStyleFiveTurnsTheCellBelowOverTheFirst)
{
    Enemy& e = *gEnemyManager.Spawn(100, 100, "E", 5, 5, 0, 0, 0, 0);
    const std::vector<TraceRecord> s = Sprites([&] { e.Draw(); });
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].IntArg(2), 0);
    EXPECT_EQ(s[0].IntArg(3), 0);
    EXPECT_EQ(s[1].IntArg(2), 0);
    EXPECT_EQ(s[1].IntArg(3), 32);
}

// Shots: additive at 255 or alpha at 192; "TOVINS" turned along the
// heading, the others a quarter turn further.
TEST_F(PlayerDrawTest, Shots)
{
    ShotArgs a;
    a.angle = 1.0;
    a.image = 7707;
    a.additive = 1;
    SpawnShot(a);
    a.image = 5;
    a.additive = 0;
    SpawnShot(a);
    const std::vector<TraceRecord> s = Sprites([] { gPlayerShotManager.Draw(); });
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].Arg(3), 1.0);
    EXPECT_EQ(s[0].state.blend, KitBlendAdd);
    EXPECT_EQ(s[0].state.blendParam, 255);
    EXPECT_EQ(s[1].Arg(3), 2.570796489715576);  // 1 + a quarter turn, rounded
    EXPECT_EQ(s[1].state.blend, KitBlendAlpha);
    EXPECT_EQ(s[1].state.blendParam, 192);
}

// The bomb: team 0's cells on the circle with a whole-radian spin; team 1's
// box stretched over its corners.
TEST_F(PlayerDrawTest, Bombs)
{
    gPlayer.bombTimer = 4;
    std::vector<TraceRecord> s = Sprites([] { gPlayer.DrawBomb(); });
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].IntArg(0), 88);
    EXPECT_EQ(s[0].IntArg(1), 190);
    EXPECT_EQ(s[1].IntArg(0), 359);
    EXPECT_EQ(s[1].IntArg(1), 289);
    EXPECT_EQ(s[0].Arg(3), 2.0);
    EXPECT_EQ(s[1].IntArg(4), 7706);
    UseTeam(1);
    const double box[8] = {100.5, 170.5, 300.5, 170.5, 100.5, 370.5, 300.5, 370.5};
    std::copy(box, box + 8, gPlayer.bombBox);
    s = Sprites([] { gPlayer.DrawBomb(); });
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].op, KitOp::GfxDrawImageStretched);
    EXPECT_EQ(s[0].IntArg(0), 100);
    EXPECT_EQ(s[0].IntArg(3), 370);
    EXPECT_EQ(s[0].IntArg(4), 7708);
}
