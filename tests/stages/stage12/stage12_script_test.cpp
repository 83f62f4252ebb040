// Stage 12's timeline and backgrounds: the waves with their spawns in list
// order, the held frames and waits, the two fight starts, the movie and the
// boss's spell background.
#include "platform/kit.h"
#include "play/pause_menu.h"
#include "play/talk.h"
#include "stages/stage12/stage12.h"
#include "tests/stages/stage_script_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Fixture for stage 12's script, whose helpers build strings in one shared format, so that a
// wave's spawns can be checked against a whole expected list in a single comparison.
class Stage12ScriptTest : public StageScriptTest<12, Stage12Script> {
protected:
    // Every enemy in list order: pattern@x,y (and /1 for param1 = 1).
    static std::string Spawned()
    {
        std::string out;
        for (const Enemy* e : Enemies()) {
            out += e->pattern + "@" + std::to_string(e->x) + "," + std::to_string(e->y);
            // A zero first parameter adds no suffix, so "ONMYOUH@432,0/1" marks a spawn with param
            // 1 and a bare entry covers param 0.
            if (e->param[0] != 0)
                out += "/" + std::to_string(e->param[0]);
            // Every entry ends in a space, so the whole string keeps a trailing space; Column and
            // the literal lists in the cases end the same way.
            out += " ";
        }
        return out;
    }

    // `count` spawns of one pattern at (x, y + i x dy).
    static std::string Column(const char* pattern, int32_t x, int32_t y, int32_t dy, int32_t count,
                              const char* suffix = "")
    {
        std::string out;
        // With dy 0 it repeats one spot: Column("RAPID", 416, -16, 0, 7) gives seven
        // "RAPID@416,-16 " entries. The suffix goes after y and before the space.
        for (int32_t i = 0; i < count; ++i)
            out += std::string(pattern) + "@" + std::to_string(x) + "," + std::to_string(y + i * dy) + suffix + " ";
        return out;
    }
};

TEST_F(Stage12ScriptTest, WavesSpawnInOrderAndHoldTheClock)
{
    struct Case {
        int32_t clock, frames;
        std::string spawned;
    };
    std::string sides;
    // Seven rows, y 0 to 120 in steps of 20. Each row puts the right robot before the left, and
    // the aura robot follows the y 100 pair.
    for (int32_t y = 0; y <= 120; y += 20)
        sides += "RAPID@432," + std::to_string(y) + " RAPID@16," + std::to_string(y) + " " +
                 (y == 100 ? "AULA@320,-16 " : "");
    std::string twoRows;
    // Thirteen columns, x 32 to 416 in steps of 32, with RENSYA before RAPID at each x.
    for (int32_t x = 32; x <= 416; x += 32)
        twoRows += "RENSYA@" + std::to_string(x) + ",0 RAPID@" + std::to_string(x) + ",0 ";
    std::string crossing;
    // Integer division turns w into a row: right-side spawns for w 0..210 (y 0..140, param 1),
    // left-side ones for w 180..420 (y 0..160). At w 180 and 210 both sides spawn, right first.
    for (int32_t w = 0; w <= 420; w += 30) {
        if (w < 240)
            crossing += "ONMYOUH@432," + std::to_string(w / 30 * 20) + "/1 ";
        if (w >= 180)
            crossing += "ONMYOUH@16," + std::to_string((w - 180) / 30 * 20) + " ";
    }
    // clock is the entry to run, frames the count RunEntry returns for it (1 for an entry that
    // holds nothing), spawned every enemy it leaves in list order.
    const std::vector<Case> cases = {
        {110, 181, Column("RAPID", 416, -16, 0, 7)},
        {170, 1, "AULA@128,-16 "},
        {290, 61, Column("RAPID", 384, -16, 0, 3)},
        {790, 181, sides},
        // Both columns at w = 120, 150 and 180, the right one first.
        {1300, 301,
         Column("RENSYA", 352, 0, 0, 4) + "RENSYA@352,0 RENSYA@96,0 RENSYA@352,0 RENSYA@96,0 RENSYA@352,0 " +
             Column("RENSYA", 96, 0, 0, 5)},
        {1240, 1, "BLOW@64,480/1 "},
        {1540, 1, "RENSYA@32,0 RENSYA@64,0 RENSYA@96,0 RENSYA@128,0 RENSYA@160,0 RENSYA@192,0 RENSYA@224,0 "
                  "RENSYA@256,0 RENSYA@288,0 RENSYA@320,0 RENSYA@352,0 RENSYA@384,0 RENSYA@416,0 "},
        {2130, 151, Column("RAPID", 384, -16, 0, 6)},
        {2380, 181, "ONMYOU@224,-32 ONMYOU@254,-32 ONMYOU@284,-32 ONMYOU@314,-32 ONMYOU@344,-32 ONMYOU@374,-32 "
                    "ONMYOU@404,-32 "},
        {2440, 121, "ONMYOU@224,-32 ONMYOU@194,-32 ONMYOU@164,-32 ONMYOU@134,-32 ONMYOU@104,-32 "},
        // The aura robot comes at w = 1, after the first robot of w = 0;
        // nothing after w = 300.
        {2680, 301,
         "RENSYA@96,0 AULA@320,-16 " + Column("RENSYA", 96, 0, 0, 6) + Column("RENSYA", 352, 0, 0, 4)},
        {2740, 1, twoRows},
        {2741, 61, ""},
        {2950, 421, crossing + "WINDER@352,-16 "},
        {3070, 181, Column("RENSYA", 64, 0, 0, 7) + "BLOW@352,480 "},
        {3190, 481,
         Column("ONMYOUH", 16, 16, 0, 7) + "WINDER@352,-16 " + Column("ONMYOUH", 16, 16, 0, 10) +
             "BLOW@352,480 "},
        {3310, 1, "WALL@448,240/1 "},
        {3430, 301, Column("ONMYOUH", 432, 16, 0, 7, "/1") + "BLOW@96,480/1 " + Column("ONMYOUH", 432, 16, 0, 4, "/1")},
    };
    for (const Case& c : cases) {
        // Clearing first leaves only this entry's spawns for Spawned() to list.
        gEnemyManager.Clear();
        EXPECT_EQ(RunEntry(c.clock), c.frames) << c.clock;
        // The clock must move on by exactly one whatever the frames held, and the stage parameters
        // and wave timer must be back at zero when the entry ends.
        EXPECT_EQ(gStageState.stageClock, c.clock + 1) << c.clock;
        EXPECT_EQ(Spawned(), c.spawned) << c.clock;
        EXPECT_EQ(gStageState.param[0], 0.0) << c.clock;
        EXPECT_EQ(gStageState.param[1], 0.0) << c.clock;
        EXPECT_EQ(gStageState.waveTimer, 0) << c.clock;
    }
}

TEST_F(Stage12ScriptTest, EnemiesWearTheirLooks)
{
    // No Clear between these entries, so their enemies pile up and the loop covers patterns from
    // all six.
    RunEntry(790);
    RunEntry(2740);
    RunEntry(3070);
    RunEntry(2220);
    RunEntry(410);
    RunEntry(3430);
    struct Look {
        int32_t drawStyle, breakKind;
    };
    for (const Enemy* e : Enemies()) {
        const bool small = e->pattern == "RAPID" || e->pattern == "RENSYA" || e->pattern == "BLOW";
        // ONMYOU breaks red and ONMYOUH green, both drawn in style 5; RAPID, RENSYA and BLOW use
        // style 6, and any other pattern expects style 7, all of these with the explosion.
        const Look want = e->pattern == "ONMYOU"    ? Look{5, EnemyBreakRed}
                          : e->pattern == "ONMYOUH" ? Look{5, EnemyBreakGreen}
                          : small                   ? Look{6, EnemyBreakExplosion}
                                                    : Look{7, EnemyBreakExplosion};
        EXPECT_EQ(e->drawStyle, want.drawStyle) << e->pattern;
        EXPECT_EQ(e->breakKind, want.breakKind) << e->pattern;
    }
}

// The midboss comes without a clear or a dialogue; the boss clears the
// field, opens her dialogue and the clock goes on to it.
TEST_F(Stage12ScriptTest, FightsStartAndWait)
{
    SpawnShot(100.0, 100.0, BulletSpawn{});
    RunEntry(2500);
    // The bullet placed before the midboss is still there, so its start leaves the field as it is.
    EXPECT_EQ(gBulletManager.bulletCount, 1);
    EXPECT_EQ(gBoss.kind, "MIDDLE");
    EXPECT_STREQ(gBoss.displayName, "Dozozidovar");
    EXPECT_EQ(gBoss.phasesLeft, 3);
    EXPECT_EQ(gBoss.spellsLeft, 0);
    EXPECT_EQ(gBoss.present, 1);
    EXPECT_EQ(gTalk.active, 0);
    EXPECT_EQ(gStageState.stageClock, 2501);
    gBoss.defeated = 0;
    // Two calls while undefeated leave the clock at 2501; the one after the defeat moves it to
    // 2502.
    Stage12Script(gStageState);
    Stage12Script(gStageState);
    EXPECT_EQ(gStageState.stageClock, 2501);
    gBoss.defeated = 1;
    Stage12Script(gStageState);
    EXPECT_EQ(gStageState.stageClock, 2502);

    RunEntry(3600);
    // Unlike the midboss, the boss's start removes the bullet that was left over.
    EXPECT_EQ(gBulletManager.bulletCount, 0);
    EXPECT_EQ(gBoss.kind, "BOSS");
    EXPECT_EQ(gBoss.phasesLeft, 8);
    EXPECT_EQ(gBoss.spellsLeft, 4);
    EXPECT_EQ(gBoss.present, 1);
    EXPECT_EQ(gTalk.active, 1);
    EXPECT_EQ(gStageState.stageClock, 3601);
}

// Only clock 3550 waits for the field to be empty.
TEST_F(Stage12ScriptTest, OnlyTheLastWaveWaitsForAnEmptyField)
{
    // A leftover enemy that no wave removes keeps the field from being empty.
    SpawnEnemy(100, 100, "NONE", "SROBO", 6, EnemyBreakExplosion, 0, 0, 0);
    EXPECT_EQ(RunEntry(2501 - 1), 1);
    gBoss.defeated = 1;
    EXPECT_EQ(RunEntry(2501), 1);
    // With the enemy still there this entry holds for 5000 frames; once the field is cleared it
    // takes 1.
    EXPECT_EQ(RunEntry(3550), 5000);
    gEnemyManager.Clear();
    EXPECT_EQ(RunEntry(3550), 1);
}

TEST_F(Stage12ScriptTest, MovieIsDrawnOffsetUnderTheField)
{
    // At clock 1 the background loads the movie once and draws it once, 100 pixels to the left.
    gStageState.stageClock = 1;
    Stage12DrawBackground(gStageState);
    const std::vector<TraceRecord> loads = Calls(KitOp::GfxLoadImage);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].text, "GameData/movie/stage12.wmv");
    const std::vector<TraceRecord> draws = Calls(KitOp::GfxDrawImage);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].IntArg(0), -100);
    EXPECT_EQ(draws[0].IntArg(1), 0);
    EXPECT_EQ(draws[0].IntArg(3), 0);
}

// A picture, four multiplied tiles rising at half the scroll, and a
// multiplied layer swinging 30 degrees either way about the centre; the
// scroll wraps at 300 and both stand while paused.
TEST_F(Stage12ScriptTest, SpellBackgroundTilesRiseAndTheLayerSwings)
{
    // Setting loaded to 0 makes the call load its images, three of them; the third is the layer
    // that turns.
    gBoss.spellBackLoaded = 0;
    gBoss.spellBackScroll = 11.0;
    gBoss.spellBackAngle = 90.0;
    KitTraceClear();
    Stage12DrawSpellBackground(gBoss);
    const std::vector<TraceRecord> loads = Calls(KitOp::GfxLoadImage);
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(loads[2].text, "GAMEDATA/img/back/spell/back12-3.png");
    const std::vector<TraceRecord> draws = Calls(KitOp::GfxDrawImage);
    ASSERT_EQ(draws.size(), 5u);
    // The picture sits at the field corner (32, 16). The four tiles form a 2x2 grid 300 pixels
    // apart, raised to y 10 by half the scroll.
    const int32_t want[5][3] = {{32, 16, 0}, {32, 10, 1}, {32, 310, 1}, {332, 10, 1}, {332, 310, 1}};
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(draws[i].IntArg(0), want[i][0]) << i;
        EXPECT_EQ(draws[i].IntArg(1), want[i][1]) << i;
        EXPECT_EQ(draws[i].IntArg(3), want[i][2]) << i;
        EXPECT_EQ(draws[i].state.blend, i == 0 ? KitBlendNone : KitBlendMultiply) << i;
    }
    const std::vector<TraceRecord> turned = Calls(KitOp::GfxDrawImageRotated);
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_EQ(turned[0].IntArg(0), 224);
    EXPECT_EQ(turned[0].IntArg(1), 240);
    // The swing is 30 degrees times the sine of the angle. At 90 degrees that is the full 30, so
    // the angle is read before it steps by 7.5 to 97.5.
    EXPECT_NEAR(turned[0].Arg(3), 30.0 * Radians(1.0), 1e-6);
    EXPECT_EQ(turned[0].state.blend, KitBlendMultiply);
    EXPECT_EQ(gBoss.spellBackScroll, 12.0);
    EXPECT_EQ(gBoss.spellBackAngle, 97.5);

    gPauseMenu.paused = 1;
    // While paused neither the scroll nor the angle moves.
    Stage12DrawSpellBackground(gBoss);
    gPauseMenu.paused = 0;
    EXPECT_EQ(gBoss.spellBackScroll, 12.0);
    EXPECT_EQ(gBoss.spellBackAngle, 97.5);
    // Scroll 299 steps to 300 and wraps to 0.
    gBoss.spellBackScroll = 299.0;
    Stage12DrawSpellBackground(gBoss);
    EXPECT_EQ(gBoss.spellBackScroll, 0.0);
}

}  // namespace
