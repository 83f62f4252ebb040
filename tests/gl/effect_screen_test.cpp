// Screenshots of the spell-card declaration and of the stage-clear tally,
// drawn by the real backend from the stand-in data. Each test also writes
// its screenshot as a PNG under the build tree's screenshots folder.
#include "play/boss.h"
#include "play/effect.h"
#include "play/game_status.h"
#include "play/player.h"
#include "shell/game.h"
#include "shell/registries.h"
#include "tests/gl/standin_screen_fixture.h"

namespace {

constexpr const char* kCardName = "灯符「試しの灯火」";

class EffectScreenTest : public StandInScreenTest {
protected:
    void SetUp() override
    {
        StandInScreenTest::SetUp();
        gPlayer.y = 400;
    }

    // One drawing pass of the layers these effects use, on a black screen.
    static void DrawFrames(int32_t frames)
    {
        for (int32_t i = 0; i < frames; ++i) {
            GfxClearScreen();
            gEffectManager.RunLayer(5);
            gEffectManager.RunLayer(8);
        }
    }
};

// The frame flies in under the cut-in; once the cut-in has gone the frame
// and the name sit at the top with the bonus line under them.
TEST_F(EffectScreenTest, SpellCardDeclaration)
{
    gBoss.present = 1;
    gBoss.spellActive = 1;
    gBoss.spellName = kCardName;
    gBoss.bonus = 1234560;
    gBoss.captures = 3;
    gBoss.attempts = 7;
    gEffectManager.Spawn(0, 0, "SPELLFRAME", gImageRegistry.Get("SPELLFRAME"), 8, 0, 0);
    gEffectManager.Spawn(0, 0, "SPELLNAME", 0, 8, 0, 0);
    gEffectManager.Spawn(0, 0, "CUTIN", gImageRegistry.Get("PEMBAPIC"), 5, 0, 0);
    DrawFrames(50);
    Shoot("spell_card_fly_in");
    EXPECT_GT(Lit({32, 16, 416, 380}), 30000);  // the portrait over the field

    DrawFrames(120);
    Shoot("spell_card_declared");
    // The frame, 256 x 32 centred on (288, 43), above the name's line.
    const Box frame = LitBounds({100, 0, 480, 37});
    EXPECT_EQ(frame.x1, 160);
    EXPECT_EQ(frame.y1, 27);
    EXPECT_EQ(frame.x2, 416);
    auto white = [](const Rgb& c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    auto cyan = [](const Rgb& c) { return c.r < 160 && c.g > 200 && c.b > 200; };
    EXPECT_GT(Count({220, 38, 420, 58}, white), 40);  // the name, right-aligned at 411
    EXPECT_GT(Count({160, 57, 200, 72}, cyan), 10);   // "Bonus"
    EXPECT_GT(Count({295, 57, 345, 72}, cyan), 10);   // "History"
    EXPECT_GT(Count({240, 57, 290, 72}, white), 10);  // the bonus figure
    EXPECT_EQ(Lit({0, 80, 640, 480}), 0);
}

// The tally at full alpha: the caption, the two terms and their values.
TEST_F(EffectScreenTest, StageClearTally)
{
    gGameStatus.lives = 3;
    gEffectManager.Spawn(0, 0, "STAGECLEAR", 0, 8, 2, 0);
    DrawFrames(31);
    Shoot("stage_clear");
    auto pink = [](const Rgb& c) { return c.r > 200 && c.g > 90 && c.g < 170 && c.b > 90 && c.b < 170; };
    auto white = [](const Rgb& c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    EXPECT_GT(Count({124, 120, 420, 160}, pink), 100);   // "STAGE CLEAR"
    EXPECT_GT(Count({54, 170, 240, 196}, white), 60);    // "LIFE×10000000"
    EXPECT_GT(Count({241, 170, 420, 196}, white), 40);   // " = 20000000"
    EXPECT_GT(Count({54, 200, 240, 226}, white), 60);    // "BOMB×1000000"
    EXPECT_GT(Count({241, 200, 420, 226}, white), 40);   // " = 2000000"
    EXPECT_EQ(Lit({0, 0, 640, 110}), 0);
    EXPECT_EQ(Lit({0, 240, 640, 480}), 0);
    EXPECT_EQ(Lit({0, 110, 50, 240}), 0);
}

}  // namespace
