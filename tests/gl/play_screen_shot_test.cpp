// A screenshot of a whole play screen during a boss fight, drawn by the real
// backend from the stand-in data: the field with enemies, bullets, items,
// the player and the boss with its glow, ripple, circles and figures, the
// connect display, and the side panel around it all.
#include "platform/base/fs.h"
#include "platform/sdl/gl_api.h"
#include "platform/sdl/gl_programs.h"
#include "play/item.h"
#include "play/pause_menu.h"
#include "play/play_scene.h"
#include "play/stage_hooks.h"
#include "services/front_end.h"
#include "services/game.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/startup_config.h"
#include "tests/gl/data_screen_fixture.h"
#include "tests/play/object_helpers.h"

#include <fstream>
#include <iterator>

namespace {

class PlayScreenShotTest : public DataScreenTest {
protected:
    void SetUp() override
    {
        DataScreenTest::SetUp();
        savedHooks_ = gStageHooks[0];
    }
    void TearDown() override
    {
        gStageHooks[0] = savedHooks_;
        gRippleEnabled = 0;
        DataScreenTest::TearDown();
    }

    static void BuildFight()
    {
        RngSeed(20240601);
        gStageState.stage = 1;
        gStageHooks[0].drawBackground = [](StageState&) { GfxDrawImage(0, 0, gFrontEnd.backgroundImage, 0); };
        gRippleEnabled = 1;
        gStageState.LoadRippleShader();

        Boss& b = gBoss;
        b.Start(3, 3, gImageRegistry.Get("FAYLINDOT"), "BOSS", "灯守の試験官");
        b.present = 1;
        b.x = 224;
        b.y = 130;
        b.hp = 600;
        b.maxHp = 1000;
        b.time = 7;
        b.timerFraction = 31;
        b.SetLifeGauge(32, 250, 18, 210, 120, 0, 1);
        b.gaugeMode = 1;
        b.connectBonus = 25000;

        gPlayer.SetTeam(0);
        gGame.SetupTeamSprites();
        gPlayer.x = 224;
        gPlayer.y = 400;
        gPlayer.focused = 1;
        gPlayer.vulnerable = 1;

        for (int32_t i = 0; i < 4; ++i)
            gEnemyManager.Spawn(80 + 90 * i, 220 + 15 * (i % 2), "E", gImageRegistry.Get("ZAKOBLUE"), 0, 0, 0, 0, 0);
        BulletArgs bullet;
        bullet.x = 224;
        bullet.y = 130;
        bullet.image = gImageRegistry.Get("SYOUDANR");
        SpawnBulletRing(bullet, 24, 15, 0.0, 90.0);
        bullet.image = gImageRegistry.Get("KOMEDANLB");
        SpawnBulletRing(bullet, 36, 10, 5.0, 170.0);
        gItemManager.Spawn(150, 330, 0, 0, 0, 0, ItemKindScore, gImageRegistry.Get("SCOREITEM"), 0);
        gItemManager.Spawn(300, 300, 0, 0, 0, 0, ItemKindBomb, gImageRegistry.Get("BOMBITEM"), 0);

        GameStatus& g = gGameStatus;
        g.lives = 3;
        g.bombs = 2;
        g.score = 1234567;
        g.hiScore = 9876543;
        g.pointValue = 12340;
        g.graze = 321;
        g.connectActive = 1;
        g.connectTimer = 900;
        g.connectBonus = 45678;
    }

private:
    StageHooks savedHooks_{};
};

// Forty frames: the magic circle has grown, the bullets have appeared, the
// aura and the sparkles are under way.
TEST_F(PlayScreenShotTest, BossFight)
{
    BuildFight();
    for (int32_t i = 0; i < 40; ++i) {
        GfxClearScreen();
        DrawPlayScreen();
    }
    Shoot("play_screen_boss_fight");

    // The panel frame is opaque around the field and open over it.
    auto panel = [](const Rgb& c) { return c.r < 120 && c.b > c.r; };
    EXPECT_GT(Count({440, 250, 640, 470}, panel), 20000);
    EXPECT_GT(Count({0, 0, 640, 16}, panel), 8000);
    // The figures in the panel: the score's digits and the carried bonus.
    auto white = [](const Rgb& c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    EXPECT_GT(Count({540, 75, 635, 92}, white), 40);
    EXPECT_GT(Count({500, 315, 595, 332}, white), 20);
    // The name in green, the gauge's first bar white over 60% of its length,
    // the timer in red under 10 seconds.
    auto green = [](const Rgb& c) { return c.g > 200 && c.r < 180 && c.b < 180; };
    EXPECT_GT(Count({32, 25, 200, 36}, green), 30);
    EXPECT_EQ(Count({32, 18, 158, 20}, white), 126 * 2);
    auto red = [](const Rgb& c) { return c.r > 200 && c.g < 160 && c.b < 160; };
    EXPECT_GT(Count({360, 16, 400, 40}, red), 30);
    // The marker below the field, 48 pixels wide at the boss's x.
    auto glowing = [](const Rgb& c) { return c.r > 200; };
    EXPECT_GT(Count({200, 466, 248, 480}, glowing), 100);
    EXPECT_EQ(Count({150, 466, 196, 480}, glowing), 0);
    EXPECT_EQ(Count({252, 466, 300, 480}, glowing), 0);

    // Paused, two passes draw the same but for the ripple: it bends the
    // square of 256 pixels around the boss and nothing else.
    // (The menu's gear turns while it is up: both passes start it alike.)
    gPauseMenu.paused = 1;
    gPauseMenu.gearFrame = 0;
    GfxClearScreen();
    DrawPlayScreen();
    ReadScreen();
    const std::vector<uint8_t> rippled = screen;
    gRippleEnabled = 0;
    gPauseMenu.gearFrame = 0;
    GfxClearScreen();
    DrawPlayScreen();
    ReadScreen();
    auto changed = [&](const Box& b) {
        int n = 0;
        for (int y = b.y1; y < b.y2; ++y)
            for (int x = b.x1; x < b.x2; ++x)
                for (int k = 0; k < 3; ++k)
                    n += screen[(y * KitScreenWidth + x) * 4 + k] != rippled[(y * KitScreenWidth + x) * 4 + k] ? 1 : 0;
        return n;
    };
    EXPECT_GT(changed({96, 16, 352, 258}), 2000);
    EXPECT_EQ(changed({420, 0, 640, 480}), 0);
    EXPECT_EQ(changed({32, 260, 416, 464}), 0);
}

using ShippedShaderTest = DataScreenTest;

// The ripple the boss display draws with (and the two effect shaders) are
// whole fragment shaders as shipped: they compile without falling back on
// the renderer's built-in programs.
TEST_F(ShippedShaderTest, CompileAsTheyStand)
{
    for (const char* name : {"Ripple", "Mosaic", "Gauss"}) {
        std::ifstream in(FsResolveExisting(std::string("GAMEDATA/shader/") + name + ".pso"));
        const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const GLuint program = BuildPixelProgram("shipped", source);
        EXPECT_NE(program, 0u) << name;
        glDeleteProgram(program);
    }
}

}  // namespace
