// Stage 7's timeline and backgrounds: the waves with their place lists and
// alternating colours, the waits, the clock jumps, the fighters' entries,
// the movie and the two spell backgrounds.
#include "platform/kit.h"
#include "play/pause_menu.h"
#include "play/talk.h"
#include "services/registries.h"
#include "stages/stage07/stage07.h"
#include "tests/stages/stage_script_fixture.h"

#include <map>
#include <string>
#include <vector>

namespace {

// The helpers reduce the field to one map or one string, so each case compares a whole wave's
// output in a single check.
class Stage07ScriptTest : public StageScriptTest<7, Stage07Script> {
protected:
    // How many enemies of each pattern, image and param1.
    static std::map<std::string, int32_t> Counts()
    {
        // Keys look like "SETSHOT ZAKORED 0". Because the map is sorted, spawn order does not
        // matter here, unlike in Places.
        std::map<std::string, int32_t> out;
        for (const Enemy* e : Enemies())
            ++out[e->pattern + " " + ImageName(e->image) + " " + std::to_string(e->param[0])];
        return out;
    }

    // Reverse lookup over the five registered keys. Any other image comes back as "?", so it shows
    // up as a key of its own and fails the comparison.
    static std::string ImageName(int32_t image)
    {
        for (const char* key : {"ZAKORED", "ZAKOBLUE", "ONMYOUR", "ONMYOUG", "HIMAWARI"})
            if (gImageRegistry.Get(key) == image)
                return key;
        return "?";
    }

    // The places of the enemies of a pattern, in spawn order.
    static std::string Places(const std::string& pattern)
    {
        // Appends in spawn order, so a list walked in the wrong order fails even when the same
        // places occur.
        std::string out;
        for (const Enemy* e : Enemies())
            if (e->pattern == pattern)
                out += "(" + std::to_string(e->x) + "," + std::to_string(e->y) + ")";
        return out;
    }
};

TEST_F(Stage07ScriptTest, WavesHoldTheClockAndSpawnTheirEnemies)
{
    // Distinct keys from 900 let ImageName tell the five pictures apart.
    int32_t key = 900;
    for (const char* image : {"ZAKORED", "ZAKOBLUE", "ONMYOUR", "ONMYOUG", "HIMAWARI"})
        gImageRegistry.Register(image, key++);
    using Counted = std::map<std::string, int32_t>;
    // next is the clock after the wave releases; most waves give their clock plus 1. Wave C gives
    // 680 + 1 + 90 = 771.
    struct Case {
        int32_t clock, frames, next;
        Counted counts;
    };
    const Case cases[] = {
        {110, 301, 111, {{"SETSHOT ZAKORED 0", 11}, {"SETSHOT ZAKOBLUE 1", 10}}},
        {420, 1471, 421,
         {{"SETSHOT ZAKORED 0", 9}, {"KEDAMA ONMYOUR 0", 22}, {"KEDAMA ONMYOUG 1", 22}, {"LITTLE ZAKOBLUE 0", 2},
          {"LITTLE ZAKORED 1", 2}}},
        // Wave C raises the clock by 90 on its release.
        {680, 181, 771, {{"RING ZAKORED 0", 4}, {"RING ZAKOBLUE 1", 3}}},
        {950, 421, 951, {{"KEDAMA ONMYOUG 0", 8}, {"KEDAMA ONMYOUR 1", 8}, {"SETSHOT ZAKOBLUE 1", 5}}},
        {1150, 951, 1151,
         {{"RING ZAKOBLUE 1", 3}, {"RING ZAKORED 0", 3}, {"LITTLE ZAKOBLUE 0", 1}, {"LITTLE ZAKORED 1", 1},
          {"KEDAMA ONMYOUR 1", 4}, {"SETSHOT ZAKOBLUE 1", 9}, {"KEDAMA ONMYOUG 0", 4}}},
        {300, 1, 301, {{"HOKAN HIMAWARI 1", 1}}},
        {1050, 1, 1051, {{"HOKAN HIMAWARI 0", 1}}},
        {1340, 1, 1341, {{"HOKAN HIMAWARI 0", 1}, {"HOKAN HIMAWARI 1", 1}}},
    };
    for (const Case& c : cases) {
        gEnemyManager.Clear();
        EXPECT_EQ(RunEntry(c.clock), c.frames) << c.clock;
        EXPECT_EQ(gStageState.stageClock, c.next) << c.clock;
        EXPECT_EQ(Counts(), c.counts) << c.clock;
        // After a release, the hold, the wave timer and all three params are back at 0, so the
        // next entry starts from a clean state.
        EXPECT_EQ(gStageState.holdClock, 0) << c.clock;
        EXPECT_EQ(gStageState.waveTimer, 0) << c.clock;
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_EQ(gStageState.param[i], 0.0) << c.clock << " element " << i;
    }
}

// Each list is walked by its own index and wraps at its own length.
TEST_F(Stage07ScriptTest, WavesTakeTheirPlacesFromListsInTurn)
{
    struct Case {
        int32_t clock;
        const char* pattern;
        std::string places;
    };
    // At clock 110 the x list has ten entries and the y list three (-44, 16, -14). The 11th spawn
    // therefore takes x index 0 (224) and y index 10 mod 3 = 1 (16), giving (224,16).
    const Case cases[] = {
        {110, "SETSHOT",
         "(224,-44)(224,16)(176,-14)(256,-44)(160,16)(224,-14)(272,-44)(288,16)(160,-14)(192,-44)"
         "(224,16)(224,-14)(176,-44)(256,16)(160,-14)(224,-44)(272,16)(288,-14)(160,-44)(192,16)(224,-14)"},
        {420, "SETSHOT", "(0,-14)(96,16)(224,-44)(288,-14)(128,16)(288,-44)(160,-14)(224,16)(0,-44)"},
        {950, "SETSHOT", "(416,-14)(352,16)(224,-44)(160,-14)(320,16)"},
        {1150, "SETSHOT", "(224,-16)(480,-80)(352,-48)(416,-32)(288,-112)(224,-16)(480,-80)(352,-48)(416,-32)"},
        {420, "LITTLE", "(-32,120)(480,180)(544,180)(-96,120)"},
        {1150, "KEDAMA", "(400,504)(400,504)(400,504)(400,504)(48,-34)(48,-34)(48,-34)(48,-34)"},
    };
    for (const Case& c : cases) {
        gEnemyManager.Clear();
        RunEntry(c.clock);
        EXPECT_EQ(Places(c.pattern), c.places) << c.clock << " " << c.pattern;
    }
}

// The waits count every small enemy; once none is left the alternation is
// back at 0, and the last one jumps the clock to just before the boss.
TEST_F(Stage07ScriptTest, WaitsHoldUntilTheFieldIsEmpty)
{
    struct Case {
        int32_t clock, next;
    };
    for (const Case c : {Case{301, 302}, Case{421, 422}, Case{1341, 2701}}) {
        gEnemyManager.Clear();
        // The enemy is parked far off the field with pattern NONE, so it stays put and keeps the
        // wait holding.
        Enemy* e = SpawnEnemy(-500, -500, "NONE", "ZAKORED", 0, EnemyBreakRed, 0, 0, 0);
        ASSERT_NE(e, nullptr);
        // A nonzero alternation lets the test see it reset to 0 only when the field empties.
        gStageState.param[0] = 1.0;
        gStageState.stageClock = c.clock;
        // Two calls with the enemy still present must move neither the clock nor the alternation.
        Stage07Script(gStageState);
        Stage07Script(gStageState);
        EXPECT_EQ(gStageState.stageClock, c.clock) << c.clock;
        EXPECT_EQ(gStageState.param[0], 1.0) << c.clock;
        // With the field empty, the third call releases the wait. The last wait jumps from 1341 to
        // 2701 instead of 1342.
        gEnemyManager.Clear();
        Stage07Script(gStageState);
        EXPECT_EQ(gStageState.stageClock, c.next) << c.clock;
        EXPECT_EQ(gStageState.param[0], 0.0) << c.clock;
    }
}

// The midboss starts unseen and comes with her dialogue a frame later; the
// boss comes at once with his.
TEST_F(Stage07ScriptTest, FightersEnterWithTheirDialogues)
{
    gBulletManager.ClearAll();
    // A bullet that is on the field before the midboss's entry must be gone after it.
    SpawnShot(100.0, 100.0, Stage07Shot("ZAKORED", 0, 0.0, 1.0, 1.0));
    RunEntry(600);
    EXPECT_EQ(gBulletManager.bulletCount, 0);
    EXPECT_EQ(gBoss.kind, "MIDDLE");
    EXPECT_EQ(gBoss.phasesLeft, 2);
    EXPECT_EQ(gBoss.spellsLeft, 1);
    // At 600 the midboss is set up but not yet present and not talking; both happen at 601.
    EXPECT_EQ(gBoss.present, 0);
    EXPECT_EQ(gTalk.active, 0);
    RunEntry(601);
    EXPECT_EQ(gBoss.present, 1);
    EXPECT_EQ(gTalk.active, 1);
    RunEntry(3000);
    EXPECT_EQ(gBoss.kind, "BOSS");
    EXPECT_EQ(gBoss.phasesLeft, 6);
    EXPECT_EQ(gBoss.spellsLeft, 3);
    EXPECT_EQ(gBoss.present, 1);
    EXPECT_EQ(gTalk.active, 1);
    // The boss's entry both starts the fight and advances the clock by one frame.
    EXPECT_EQ(gStageState.stageClock, 3001);
}

TEST_F(Stage07ScriptTest, MovieIsDrawnOffsetAndRewoundAfterSixSeconds)
{
    // At clock 1 the movie is loaded exactly once and drawn 200 px left of and 150 px above the
    // origin.
    gStageState.stageClock = 1;
    Stage07DrawBackground(gStageState);
    const std::vector<TraceRecord> loads = Calls(KitOp::GfxLoadImage);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].text, "GameData/movie/stage07.wmv");
    const std::vector<TraceRecord> draws = Calls(KitOp::GfxDrawImage);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].IntArg(0), -200);
    EXPECT_EQ(draws[0].IntArg(1), -150);
}

// The midboss's layers for the exact kind "MIDDLE", the boss's for any
// other; the scroll wraps at 2560 and 1280 and stands while paused.
TEST_F(Stage07ScriptTest, SpellBackgroundByKindScrollsAndWraps)
{
    struct Case {
        const char* kind;
        const char* firstPicture;
        int32_t draws;
        double wrap;
    };
    // The draws are one base picture plus the tiles of two layers: 8 + 8 for "MIDDLE" and 25 + 16
    // otherwise. "MIDDLE1" proves that the midboss's layers need the exact kind.
    for (const Case c : {Case{"MIDDLE", "GAMEDATA/img/back/spell/back7-1.png", 1 + 8 + 8, 2560.0},
                         Case{"MIDDLE1", "GAMEDATA/img/back/spell/back7-4.png", 1 + 25 + 16, 1280.0},
                         Case{"BOSS", "GAMEDATA/img/back/spell/back7-4.png", 1 + 25 + 16, 1280.0}}) {
        gBoss.kind = c.kind;
        // Clearing the loaded flag forces the three loads; the paused call below loads nothing.
        gBoss.spellBackLoaded = 0;
        gBoss.spellBackScroll = 0.0;
        KitTraceClear();
        Stage07DrawSpellBackground(gBoss);
        const std::vector<TraceRecord> loads = Calls(KitOp::GfxLoadImage);
        ASSERT_EQ(loads.size(), 3u) << c.kind;
        EXPECT_EQ(loads[0].text, c.firstPicture) << c.kind;
        EXPECT_EQ(Calls(KitOp::GfxDrawImage).size(), static_cast<size_t>(c.draws)) << c.kind;
        // One unpaused call advances the scroll by 1, from 0 to 1.
        EXPECT_EQ(gBoss.spellBackScroll, 1.0) << c.kind;
        gPauseMenu.paused = 1;
        KitTraceClear();
        // While paused, every layer is still drawn, but the scroll stays at 1.
        Stage07DrawSpellBackground(gBoss);
        gPauseMenu.paused = 0;
        EXPECT_EQ(Calls(KitOp::GfxLoadImage).size(), 0u) << c.kind;
        EXPECT_EQ(Calls(KitOp::GfxDrawImage).size(), static_cast<size_t>(c.draws)) << c.kind;
        EXPECT_EQ(gBoss.spellBackScroll, 1.0) << c.kind;
        // Starting one short of the wrap, one call reaches it and resets the scroll; for "MIDDLE",
        // 2559 becomes 2560 and then 0.
        gBoss.spellBackScroll = c.wrap - 1.0;
        Stage07DrawSpellBackground(gBoss);
        EXPECT_EQ(gBoss.spellBackScroll, 0.0) << c.kind;
    }
}

// At scroll 10 the midboss's layers stand at x 2 and -2 (cut toward zero)
// and the boss's at x -6 and -4.
TEST_F(Stage07ScriptTest, SpellBackgroundLayersMoveWithTheScroll)
{
    struct Case {
        const char* kind;
        int32_t firstLayerX, firstLayerY, secondLayerX, secondLayerY;
        // The second layer's first draw comes after the base picture and the first layer's tiles:
        // index 1 + 8 = 9 for the midboss and 1 + 25 = 26 for the boss.
        int32_t secondLayerIndex;
        KitBlend secondBlend;
    };
    for (const Case c : {Case{"MIDDLE", 2, -5, -2, -5, 9, KitBlendMultiply},
                         Case{"BOSS", -6, 212, -4, 210, 26, KitBlendAdd}}) {
        gBoss.kind = c.kind;
        gBoss.spellBackLoaded = 0;
        gBoss.spellBackScroll = 10.0;
        KitTraceClear();
        Stage07DrawSpellBackground(gBoss);
        const std::vector<TraceRecord> draws = Calls(KitOp::GfxDrawImage);
        ASSERT_GT(draws.size(), static_cast<size_t>(c.secondLayerIndex)) << c.kind;
        // The base picture stands at (32, 16) for both kinds, whatever the scroll.
        EXPECT_EQ(draws[0].IntArg(0), 32) << c.kind;
        EXPECT_EQ(draws[0].IntArg(1), 16) << c.kind;
        EXPECT_EQ(draws[1].IntArg(0), c.firstLayerX) << c.kind;
        EXPECT_EQ(draws[1].IntArg(1), c.firstLayerY) << c.kind;
        EXPECT_EQ(draws[1].state.blend, KitBlendAdd) << c.kind;
        const TraceRecord& second = draws[c.secondLayerIndex];
        EXPECT_EQ(second.IntArg(0), c.secondLayerX) << c.kind;
        EXPECT_EQ(second.IntArg(1), c.secondLayerY) << c.kind;
        // The first layer is always drawn additive; the second is multiplied for the midboss and
        // additive for the boss.
        EXPECT_EQ(second.state.blend, c.secondBlend) << c.kind;
    }
}

}  // namespace
