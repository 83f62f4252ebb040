// Stage 1's timeline and backgrounds: the opening, the waves and their
// spawns, the waits and the jump to the midboss, the fight starts, the
// movie and the spell background.
#include "platform/kit.h"
#include "platform/winapi.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/save_file.h"
#include "services/sound_manager.h"
#include "stages/stage01/stage01.h"
#include "tests/stages/stage_script_fixture.h"
#include "tools/movie_synth.h"

#include <string>

namespace {

class Stage01ScriptTest : public StageScriptTest<1, Stage01Script> {
protected:
    static std::string Patterns()
    {
        std::string out;
        for (const Enemy* e : Enemies())
            out += e->pattern + " ";
        return out;
    }
};

TEST_F(Stage01ScriptTest, OpeningMusicAndBanner)
{
    gImageRegistry.Register("ITEMLINE", 601);
    gGameStatus.replaying = 1;  // the theme counts as heard in playback too
    gStageState.param[0] = 5.0;
    EXPECT_EQ(RunEntry(0), 1);
    const std::vector<TraceRecord> loads = Calls(KitOp::SndLoad);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0].text, "GameData/music/Stage01.ogg");
    EXPECT_EQ(loads[1].text, "GameData/music/Boss01.ogg");
    const std::vector<TraceRecord> loops = Calls(KitOp::SndSetLoopPosition);
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0].IntArg(1), 20270);
    EXPECT_EQ(gSaveFile.ReadInt(kMusicFile, 1), 1);
    ASSERT_EQ(EffectsOfKind("FADEIN").size(), 1u);
    EXPECT_EQ(EffectsOfKind("FADEIN")[0]->param, 30.0);
    EXPECT_EQ(gStageState.param[0], 0.0);
    EXPECT_EQ(RunEntry(60), 1);
    ASSERT_EQ(EffectsOfKind("ITEMLINE").size(), 1u);
    EXPECT_EQ(EffectsOfKind("ITEMLINE")[0]->image, 601);
    ASSERT_EQ(EffectsOfKind("BGMNAME").size(), 1u);
    EXPECT_EQ(EffectsOfKind("BGMNAME")[0]->param, 1.0);
    EXPECT_EQ(EffectsOfKind("BGMNAME")[0]->layer, 8);
}

// Each wave holds the clock for its length + 1 frames; its one-off spawn
// comes after that frame's periodic spawn; its counters are 0 afterwards.
TEST_F(Stage01ScriptTest, WavesHoldTheClockAndSpawnInTableOrder)
{
    const std::string noshot5 = "NOSHOT NOSHOT NOSHOT NOSHOT NOSHOT ";
    const std::string kedama13 = [] {
        std::string s;
        for (int i = 0; i < 26; ++i)
            s += "KEDAMA ";
        return s;
    }();
    const std::string forwarders7 = [] {
        std::string s;
        for (int i = 0; i < 14; ++i)
            s += "FORWARDER ";
        return s;
    }();
    const std::string waves[][2] = {
        {"110", noshot5 + "NOSHOTMIDDLE " + "NOSHOT NOSHOT NOSHOT NOSHOT "},
        {"260", "NOSHOT NOSHOT NOSHOT SHOTMIDDLE " + noshot5 + "NOSHOT NOSHOT NOSHOT "},
        {"500", kedama13 + "NOSHOTMIDDLE " + kedama13.substr(0, 12 * 7)},
        {"750", "KEDAMA KEDAMA KEDAMA KEDAMA KEDAMA NOSHOT NOSHOT NOSHOT NOSHOT NOSHOT NOSHOT NOSHOT NOSHOT "},
        {"900", forwarders7 + "CIRCLER FORWARDER FORWARDER FORWARDER FORWARDER "},
        {"1140", forwarders7 + "CIRCLER FORWARDER FORWARDER FORWARDER FORWARDER "},
    };
    const int32_t frames[] = {241, 301, 181, 121, 121, 121};
    for (int32_t i = 0; i < 6; ++i) {
        gEnemyManager.Clear();
        const int32_t clock = std::stoi(waves[i][0]);
        EXPECT_EQ(RunEntry(clock), frames[i]) << clock;
        EXPECT_EQ(gStageState.stageClock, clock + 1) << clock;
        EXPECT_EQ(Patterns(), waves[i][1]) << clock;
        EXPECT_EQ(gStageState.param[0], 0.0) << clock;
        EXPECT_EQ(gStageState.param[1], 0.0) << clock;
        EXPECT_EQ(gStageState.holdClock, 0) << clock;
    }
}

TEST_F(Stage01ScriptTest, FairyLinesFlyToTheirPoints)
{
    RunEntry(110);
    std::vector<int32_t> p2, p3;
    for (const Enemy* e : Enemies()) {
        if (e->pattern != "NOSHOT")
            continue;
        EXPECT_EQ(e->x, 0);
        EXPECT_EQ(e->y, 240);
        EXPECT_EQ(e->param[0], 2);
        EXPECT_EQ(e->breakKind, EnemyBreakBlue);
        p2.push_back(e->param[1]);
        p3.push_back(e->param[2]);
    }
    EXPECT_EQ(p2, (std::vector<int32_t>{48, 87, 126, 165, 204, 243, 282, 321, 360}));
    EXPECT_EQ(p3, (std::vector<int32_t>{240, 219, 198, 177, 156, 135, 114, 93, 72}));
    gEnemyManager.Clear();
    RunEntry(260);
    const std::vector<Enemy*> right = Enemies();
    EXPECT_EQ(right[0]->x, 448);
    EXPECT_EQ(right[0]->param[1], 400);
    EXPECT_EQ(right.back()->param[1], 50);
    EXPECT_EQ(right.back()->param[2], 30);
    EXPECT_EQ(right[3]->param[0], 2);  // the sprayer from the right
}

// The fur balls' heights come from the generator, the left one of a pair
// first.
TEST_F(Stage01ScriptTest, KedamaPairsDrawTheirHeightsLeftFirst)
{
    const std::vector<int32_t> r = Draws(31, 224, 4);
    RunEntry(500);
    const std::vector<Enemy*> e = Enemies();
    const int32_t want[4][2] = {{0, 16 + r[0]}, {448, 16 + r[1]}, {0, 16 + r[2]}, {448, 16 + r[3]}};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(e[i]->x, want[i][0]) << i;
        EXPECT_EQ(e[i]->y, want[i][1]) << i;
        EXPECT_EQ(e[i]->param[0], i % 2 == 0 ? 1 : 2) << i;
    }
}

// The crossing pairs of clock 750 alternate which side comes first.
TEST_F(Stage01ScriptTest, CrossingPairsAlternateTheirSides)
{
    RunEntry(750);
    std::vector<const Enemy*> fairies;
    for (const Enemy* e : Enemies())
        if (e->pattern == "NOSHOT")
            fairies.push_back(e);
    ASSERT_EQ(fairies.size(), 8u);
    struct Want {
        int32_t x, y, p1, p2, p3, breakKind;
    };
    const Want want[4] = {{0, 0, 0, 179, 64, EnemyBreakRed},
                          {448, 240, 1, 269, 64, EnemyBreakBlue},
                          {416, 240, 0, 314, 96, EnemyBreakBlue},
                          {0, 0, 2, 134, 96, EnemyBreakRed}};
    for (int32_t i = 0; i < 4; ++i) {
        const Enemy* e = fairies[i];
        EXPECT_EQ(e->x, want[i].x) << i;
        EXPECT_EQ(e->y, want[i].y) << i;
        EXPECT_EQ(e->param[0], want[i].p1) << i;
        EXPECT_EQ(e->param[1], want[i].p2) << i;
        EXPECT_EQ(e->param[2], want[i].p3) << i;
        EXPECT_EQ(e->breakKind, want[i].breakKind) << i;
    }
    EXPECT_EQ(fairies[7]->param[2], 160);
}

// The waits hold while a single enemy lives; the one at 751 then jumps to
// the midboss in the same frame.
TEST_F(Stage01ScriptTest, WaitsHoldWhileOneEnemyLives)
{
    struct Case {
        int32_t clock, next;
    };
    for (const Case c : {Case{201, 202}, Case{751, 800}, Case{1881, 1882}}) {
        gEnemyManager.Spawn(0, 0, "KEDAMA", 0, 2, 2, 1, 0, 0);
        gStageState.stageClock = c.clock;
        for (int32_t i = 0; i < 3; ++i)
            Stage01Script(gStageState);
        EXPECT_EQ(gStageState.stageClock, c.clock) << c.clock;
        gEnemyManager.Clear();
        Stage01Script(gStageState);
        EXPECT_EQ(gStageState.stageClock, c.next) << c.clock;
    }
}

// The midboss starts at 800 with the lap's phases, absent until 839; the
// fight holds the clock at 840 until it is won.
TEST_F(Stage01ScriptTest, MidbossStartsAbsentAndComesInAt839)
{
    struct Case {
        uint8_t lapTwo;
        int32_t phases, spells;
    };
    for (const Case c : {Case{0, 2, 0}, Case{1, 3, 1}}) {
        gBoss = Boss();
        gStageState.lapTwo = c.lapTwo;
        SpawnBullet({});
        EXPECT_EQ(RunEntry(800), 1);
        EXPECT_EQ(gBulletManager.bulletCount, 0);
        EXPECT_EQ(gItemManager.itemCount, 1);  // the bullet became an item
        gItemManager.Clear();
        EXPECT_EQ(gBoss.kind, "MIDDLE");
        EXPECT_EQ(gBoss.phasesLeft, c.phases);
        EXPECT_EQ(gBoss.spellsLeft, c.spells);
        EXPECT_STREQ(gBoss.displayName, " ");
        while (gStageState.stageClock < 839) {
            Stage01Script(gStageState);
            EXPECT_EQ(gBoss.present, 0);
        }
        Stage01Script(gStageState);
        EXPECT_EQ(gBoss.present, 1);
        for (int32_t i = 0; i < 5; ++i)
            Stage01Script(gStageState);
        EXPECT_EQ(gStageState.stageClock, 840);
        gBoss.defeated = 1;
        Stage01Script(gStageState);
        EXPECT_EQ(gStageState.stageClock, 841);
    }
}

TEST_F(Stage01ScriptTest, BossStartsPresentWithItsDialogueNext)
{
    SpawnBullet({});
    EXPECT_EQ(RunEntry(1999), 1);
    EXPECT_EQ(gBulletManager.bulletCount, 0);
    EXPECT_EQ(gBoss.kind, "BOSS");
    EXPECT_EQ(gBoss.phasesLeft, 4);
    EXPECT_EQ(gBoss.spellsLeft, 2);
    EXPECT_EQ(gBoss.present, 1);
    EXPECT_EQ(gTalk.active, 1);
    EXPECT_EQ(gStageState.stageClock, 2000);
    gBoss.defeated = 1;
    EXPECT_EQ(RunEntry(2040), 1);  // a beaten boss lets the clock pass
    EXPECT_EQ(gStageState.stageClock, 2041);
}

// The movie is loaded at clock 1 and loops on its first 4999 ms; while the
// game is paused it stands (paused, not stopped) and is never rewound.
TEST_F(Stage01ScriptTest, BackgroundMovieLoopsAndStandsWhilePaused)
{
    MovieSynthSpec shortMovie;
    shortMovie.width = 64;
    shortMovie.height = 48;
    shortMovie.lengthMs = 6000;
    shortMovie.keyframeFrames = 15;
    std::string error;
    dir->MakeDir("GameData/movie");
    ASSERT_TRUE(WriteSynthMovie(dir->Path() + "/GameData/movie/stage01.wmv", shortMovie, error)) << error;
    gStageState.stageClock = 1;
    Stage01DrawBackground(gStageState);
    const int32_t movie = gStageState.movie;
    ASSERT_GT(movie, 0);
    gStageState.stageClock = 2;
    WinSleep(4990);
    Stage01DrawBackground(gStageState);
    EXPECT_EQ(MovTell(movie), 4990);
    gPauseMenu.paused = 1;
    WinSleep(20);
    Stage01DrawBackground(gStageState);
    WinSleep(500);
    Stage01DrawBackground(gStageState);
    EXPECT_EQ(MovTell(movie), 5010);  // past the limit, but not rewound while paused
    gPauseMenu.paused = 0;
    KitTraceClear();
    Stage01DrawBackground(gStageState);
    EXPECT_EQ(CallsOn(KitOp::MovSeek, movie), 1);
    EXPECT_LT(MovTell(movie), 100);
    const std::vector<TraceRecord> draws = Calls(KitOp::GfxDrawImage);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].IntArg(0), 0);
    EXPECT_EQ(draws[0].IntArg(1), 0);
    EXPECT_EQ(draws[0].IntArg(2), movie);
    EXPECT_EQ(draws[0].IntArg(3), 0);
    EXPECT_TRUE(Calls(KitOp::GfxLoadImage).empty());
}

// The spell background loads its two pictures on its first draw per
// fighter; the strip scrolls 0.75 a frame, wraps at 792 and stands while
// the game is paused.
TEST_F(Stage01ScriptTest, SpellBackgroundLoadsOnceAndScrolls)
{
    ASSERT_TRUE(WriteSpellBackPictures(1, 384, 792));
    for (int32_t i = 0; i < 3; ++i)
        Stage01DrawSpellBackground(gBoss);
    EXPECT_EQ(Calls(KitOp::GfxLoadImage).size(), 2u);
    EXPECT_EQ(gBoss.spellBackScroll, 2.25);
    gPauseMenu.paused = 1;
    KitTraceClear();
    Stage01DrawSpellBackground(gBoss);
    EXPECT_EQ(gBoss.spellBackScroll, 2.25);
    const std::vector<TraceRecord> draws = Calls(KitOp::GfxDrawImage);
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].IntArg(2), gBoss.spellBackImages[0]);
    EXPECT_EQ(draws[1].IntArg(1), -773);  // 2.25 + 16 - 792, cut toward zero
    EXPECT_EQ(draws[2].IntArg(1), 18);
    EXPECT_EQ(draws[1].state.blend, KitBlendAdd);
    gPauseMenu.paused = 0;
    gBoss.spellBackScroll = 791.5;
    Stage01DrawSpellBackground(gBoss);
    EXPECT_EQ(gBoss.spellBackScroll, 0.0);
    gBoss.Start(4, 2, 0, "BOSS", "x");
    KitTraceClear();
    Stage01DrawSpellBackground(gBoss);
    EXPECT_EQ(Calls(KitOp::GfxLoadImage).size(), 2u);
}

}  // namespace
