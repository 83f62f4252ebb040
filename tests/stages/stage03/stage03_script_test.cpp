// Stage 3's timeline and backgrounds: the waves and their spawns, the
// alternations, the random crow line, the waits, the boss start, the movie
// and the spell background.
#include "platform/kit.h"
#include "services/registries.h"
#include "services/save_file.h"
#include "stages/stage03/stage03.h"
#include "tests/stages/stage_script_fixture.h"

#include <string>

namespace {

// Ties the shared script fixture to stage 3 and Stage03Script; Spawned renders each enemy as one
// string, so whole spawn lists can be compared as plain vectors.
class Stage03ScriptTest : public StageScriptTest<3, Stage03Script> {
protected:
    // "PATTERN x,y,param1" of each enemy, in spawn order.
    static std::vector<std::string> Spawned()
    {
        std::vector<std::string> out;
        // Strings follow Enemies() order, so every first, last and index check below also pins the
        // order of spawning.
        for (const Enemy* e : Enemies())
            out.push_back(e->pattern + " " + std::to_string(e->x) + "," + std::to_string(e->y) + "," +
                          std::to_string(e->param[0]));
        return out;
    }
};

TEST_F(Stage03ScriptTest, OpeningMusicAndBanner)
{
    // The clock-0 entry takes one frame: it loads the stage and boss music, sets the loop point
    // and writes 1 into music cell 5, the same cell the whole-stage run checks at its end.
    EXPECT_EQ(RunEntry(0), 1);
    const std::vector<TraceRecord> loads = Calls(KitOp::SndLoad);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0].text, "GameData/music/Stage03.ogg");
    EXPECT_EQ(loads[1].text, "GameData/music/Boss03.ogg");
    // The loop position is the second recorded argument of the first SndSetLoopPosition call.
    EXPECT_EQ(Calls(KitOp::SndSetLoopPosition)[0].IntArg(1), 8887);
    EXPECT_EQ(gSaveFile.ReadInt(kMusicFile, 5), 1);
    // The clock-60 entry raises a single BGMNAME effect whose param is 5.
    EXPECT_EQ(RunEntry(60), 1);
    ASSERT_EQ(EffectsOfKind("BGMNAME").size(), 1u);
    EXPECT_EQ(EffectsOfKind("BGMNAME")[0]->param, 5.0);
}

// Every wave holds the clock for its length + 1 frames, spawns in the
// table's order and leaves its toggles at 0.
TEST_F(Stage03ScriptTest, WavesHoldTheClockAndSpawnOnTheirPeriods)
{
    // clock is the wave's entry, frames what RunEntry reports, count the enemies spawned, first
    // and last their strings.
    struct Case {
        int32_t clock, frames;
        size_t count;
        std::string first, last;
    };
    // Per the comment above, frames is the wave's length plus one, so 91 is a 90-frame wave and
    // 1001 a 1000-frame one.
    const Case cases[] = {
        {110, 91, 7, "SHOTLITTLE 64,0,0", "SHOTLITTLE 64,0,0"},
        {400, 151, 11, "KEDAMA 224,0,0", "KEDAMA 224,0,0"},
        {550, 91, 7, "SHOTLITTLE 384,0,1", "SHOTLITTLE 384,0,1"},
        {1300, 101, 36, "KARASU 224,0,0", "KARASU 224,0,0"},
        {1450, 151, 11, "KEDAMA 224,0,0", "KEDAMA 224,0,0"},
        {1600, 1001, 40, "SHOTLITTLE 64,0,0", "SHOTLITTLE 384,0,1"},
    };
    for (const Case& c : cases) {
        gEnemyManager.Clear();
        // Zeroes the long wave's toggles so each case starts from the same state whatever the
        // previous case left behind.
        gStageState.param[2] = gStageState.param[3] = 0.0;
        EXPECT_EQ(RunEntry(c.clock), c.frames) << c.clock;
        // After holding for its frames, the clock moves on by exactly one past the entry.
        EXPECT_EQ(gStageState.stageClock, c.clock + 1) << c.clock;
        const std::vector<std::string> s = Spawned();
        ASSERT_EQ(s.size(), c.count) << c.clock;
        EXPECT_EQ(s.front(), c.first) << c.clock;
        EXPECT_EQ(s.back(), c.last) << c.clock;
        // Toggles 0 and 1 and holdClock must all be back at 0, or the next entry would start
        // mid-alternation or still held.
        EXPECT_EQ(gStageState.param[0], 0.0) << c.clock;
        EXPECT_EQ(gStageState.param[1], 0.0) << c.clock;
        EXPECT_EQ(gStageState.holdClock, 0) << c.clock;
    }
}

// The second fur-ball wave alternates its spiral; the long wave alternates
// its fairies and places its six throwers by three toggles.
TEST_F(Stage03ScriptTest, TogglesAlternateSpawns)
{
    // The 1450 wave alternates param[0] 0,1,0,… across its 11 fur balls, starting at 0.
    RunEntry(1450);
    std::vector<int32_t> turns;
    for (const Enemy* e : Enemies())
        turns.push_back(e->param[0]);
    EXPECT_EQ(turns, (std::vector<int32_t>{0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}));
    gEnemyManager.Clear();
    RunEntry(1600);
    std::vector<std::string> throwers;
    std::vector<std::string> fairies;
    for (const std::string& s : Spawned())
        (s.rfind("SHOTMIDDLE", 0) == 0 ? throwers : fairies).push_back(s);
    // The toggles place the throwers left at 106 then 166, right at 166 then 106, then left again.
    EXPECT_EQ(throwers, (std::vector<std::string>{"SHOTMIDDLE 0,106,0", "SHOTMIDDLE 0,166,0",
                                                  "SHOTMIDDLE 448,166,1", "SHOTMIDDLE 448,106,1",
                                                  "SHOTMIDDLE 0,106,0", "SHOTMIDDLE 0,166,0"}));
    // 34 fairies plus 6 throwers make the 40 spawns of the 1600 row above.
    ASSERT_EQ(fairies.size(), 34u);
    EXPECT_EQ(fairies[1], "SHOTLITTLE 384,0,1");
    EXPECT_EQ(fairies[2], "SHOTLITTLE 64,0,0");
    EXPECT_EQ(Enemies()[1]->image, gImageRegistry.Get("ZAKOBLUE"));
}

// The spread crows draw a new x for each crow, the left flock's before the
// right one's when both are due.
TEST_F(Stage03ScriptTest, SpreadCrowsDrawTheirXInSpawnOrder)
{
    // Drawn before the entry runs, from the same seed 19 and range 60, so each expected x matches
    // the crow's draw.
    const std::vector<int32_t> r = Draws(19, 60, 4);
    RunEntry(1307);
    const std::vector<Enemy*> crows = Enemies();
    ASSERT_EQ(crows.size(), 36u);
    // param[0] marks the flock; the 0,1,1,0 sequence checks which draw went to which crow in spawn
    // order.
    const int32_t want[4][2] = {{194 + r[0], 0}, {194 + r[1], 1}, {194 + r[2], 1}, {194 + r[3], 0}};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(crows[i]->x, want[i][0]) << i;
        EXPECT_EQ(crows[i]->param[0], want[i][1]) << i;
    }
    EXPECT_EQ(crows[0]->drawStyle, 3);
}

// The one-off entries: curtains and throwers in pairs from both sides.
TEST_F(Stage03ScriptTest, PairsFromBothSides)
{
    struct Case {
        int32_t clock;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {260, {"CURTAIN -6,76,0", "CURTAIN 461,136,1"}},
        {700, {"SHOTMIDDLE 0,116,0", "SHOTMIDDLE 448,116,1"}},
        {850, {"SHOTMIDDLE 0,166,0", "SHOTMIDDLE 448,166,1"}},
        {1100, {"CURTAIN -6,344,0", "CURTAIN 461,404,1"}},
        {1750, {"CURTAIN -6,46,0", "CURTAIN 461,434,1"}},
    };
    for (const Case& c : cases) {
        gEnemyManager.Clear();
        // Each one-off entry takes a single frame and spawns exactly its two enemies.
        EXPECT_EQ(RunEntry(c.clock), 1) << c.clock;
        EXPECT_EQ(Spawned(), c.want) << c.clock;
        EXPECT_EQ(Enemies()[0]->breakKind, EnemyBreakYellow);
    }
}

// These clocks sit one past the curtain entries at 260, 1100 and 1750.
TEST_F(Stage03ScriptTest, WaitsHoldWhileOneEnemyLives)
{
    for (const int32_t clock : {261, 1101, 1751}) {
        gEnemyManager.Spawn(0, 0, "KEDAMA", 0, 2, 2, 1, 0, 0);
        gStageState.stageClock = clock;
        // With one enemy alive, three calls leave the clock where it was; clearing the field lets
        // one call advance it.
        for (int32_t i = 0; i < 3; ++i)
            Stage03Script(gStageState);
        EXPECT_EQ(gStageState.stageClock, clock) << clock;
        gEnemyManager.Clear();
        Stage03Script(gStageState);
        EXPECT_EQ(gStageState.stageClock, clock + 1) << clock;
    }
}

TEST_F(Stage03ScriptTest, BossPairStartsPresentWithItsDialogueNext)
{
    // The lone bullet placed beforehand is gone after the boss entry, and one item stands in its
    // place.
    SpawnBullet({});
    EXPECT_EQ(RunEntry(2060), 1);
    EXPECT_EQ(gBulletManager.bulletCount, 0);
    EXPECT_EQ(gItemManager.itemCount, 1);
    EXPECT_EQ(gBoss.kind, "BOSS");
    EXPECT_EQ(gBoss.phasesLeft, 5);
    EXPECT_EQ(gBoss.spellsLeft, 3);
    EXPECT_EQ(gBoss.spriteHandle, gImageRegistry.Get("TERNIADOT"));
    EXPECT_EQ(gBoss.present, 1);
    EXPECT_EQ(gTalk.active, 1);
    // At 2100 the clock holds while the boss lives; setting defeated lets it move on by one.
    gStageState.stageClock = 2100;
    for (int32_t i = 0; i < 3; ++i)
        Stage03Script(gStageState);
    EXPECT_EQ(gStageState.stageClock, 2100);
    gBoss.defeated = 1;
    Stage03Script(gStageState);
    EXPECT_EQ(gStageState.stageClock, 2101);
}

// The movie is drawn opaque at the field's corner.
TEST_F(Stage03ScriptTest, MovieDrawnAtTheFieldCorner)
{
    // With stageClock 5 and movie 0, the single draw lands at (32,16) with its fourth argument 0.
    gStageState.stageClock = 5;
    gStageState.movie = 0;
    Stage03DrawBackground(gStageState);
    const std::vector<TraceRecord> draws = Calls(KitOp::GfxDrawImage);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].IntArg(0), 32);
    EXPECT_EQ(draws[0].IntArg(1), 16);
    EXPECT_EQ(draws[0].IntArg(3), 0);
}

// The spell background: the picture, then the second one twice in blend
// mode 4 turning opposite ways, 0.0125 a frame, standing while paused; a
// name change reloads both pictures.
TEST_F(Stage03ScriptTest, SpellBackgroundTurnsTwoCopiesOppositeWays)
{
    ASSERT_TRUE(WriteSpellBackPictures(3, 256, 256));
    // Four frames at 0.0125 each give 0.05; the two pictures load once, not once per frame.
    for (int32_t i = 0; i < 4; ++i)
        Stage03DrawSpellBackground(gBoss);
    EXPECT_EQ(Calls(KitOp::GfxLoadImage).size(), 2u);
    EXPECT_NEAR(gBoss.spellBackAngle, 0.05, 1e-6);
    // While paused the angle stays at 0.05, yet the three draws still happen.
    gPauseMenu.paused = 1;
    KitTraceClear();
    Stage03DrawSpellBackground(gBoss);
    EXPECT_NEAR(gBoss.spellBackAngle, 0.05, 1e-6);
    const std::vector<TraceRecord> plain = Calls(KitOp::GfxDrawImage);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].IntArg(0), 32);
    EXPECT_EQ(plain[0].IntArg(3), 1);
    const std::vector<TraceRecord> turned = Calls(KitOp::GfxDrawImageRotated);
    ASSERT_EQ(turned.size(), 2u);
    // Both turned copies are centred at (224,240) with scale 1.25; the second takes the negated
    // angle.
    EXPECT_EQ(turned[0].IntArg(0), 224);
    EXPECT_EQ(turned[0].IntArg(1), 240);
    EXPECT_EQ(turned[0].Arg(2), 1.25);
    EXPECT_EQ(turned[0].Arg(3), gBoss.spellBackAngle);
    EXPECT_EQ(turned[1].Arg(3), -gBoss.spellBackAngle);
    EXPECT_EQ(turned[0].state.blend, KitBlendMultiply);
    // The last blend set is None, so later draws are not multiplied.
    EXPECT_EQ(Calls(KitOp::GfxSetBlendMode).back().IntArg(0), KitBlendNone);
    gPauseMenu.paused = 0;
    // The name change makes the next call load both pictures again and restart the angle: one
    // frame after it reads 0.0125, not 0.0625.
    gBoss.ChangeName("x");
    KitTraceClear();
    Stage03DrawSpellBackground(gBoss);
    EXPECT_EQ(Calls(KitOp::GfxLoadImage).size(), 2u);
    EXPECT_NEAR(gBoss.spellBackAngle, 0.0125, 1e-9);
}

}  // namespace
