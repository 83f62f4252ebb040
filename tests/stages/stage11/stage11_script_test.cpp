// Stage 11's timeline and backgrounds: the waves with their rows and the
// swinging column, the waits and the clock jumps, the fighters' entries,
// the veiled movie and the two spell backgrounds.
#include "platform/kit.h"
#include "play/pause_menu.h"
#include "play/talk.h"
#include "services/registries.h"
#include "stages/stage11/stage11.h"
#include "tests/stages/stage_script_fixture.h"

#include <map>
#include <string>
#include <vector>

namespace {

// One small enemy as the script spawned it, with the wave time.
struct Spawned {
    int32_t t;
    std::string pattern, image;
    int32_t param1, x, y;
};

class Stage11ScriptTest : public StageScriptTest<11, Stage11Script> {
protected:
    void SetUp() override
    {
        StageScriptTest::SetUp();
        int32_t key = 900;
        for (const char* image : {"USARED", "USABLUE", "HIMAWARI"})
            gImageRegistry.Register(image, key++);
    }

    static std::string ImageName(int32_t image)
    {
        for (const char* key : {"USARED", "USABLUE", "HIMAWARI"})
            if (gImageRegistry.Get(key) == image)
                return key;
        return "?";
    }

    // Runs the script while the clock stands at `clock`, taking the field's
    // enemies away after every frame (a wave spawns more than the field
    // holds at once); the frames it stood there.
    int32_t RunWave(int32_t clock)
    {
        spawned.clear();
        gEnemyManager.Clear();
        return RunVisiting(clock, [&](const Enemy& e, int32_t t) {
            spawned.push_back({t, e.pattern, ImageName(e.image), e.param[0], e.x, e.y});
        });
    }

    std::map<std::string, int32_t> Counts() const
    {
        std::map<std::string, int32_t> out;
        for (const Spawned& s : spawned)
            ++out[s.pattern + " " + s.image + " " + std::to_string(s.param1)];
        return out;
    }

    // The spawns of one pattern, in order.
    std::vector<Spawned> Of(const std::string& pattern) const
    {
        std::vector<Spawned> out;
        for (const Spawned& s : spawned)
            if (s.pattern == pattern)
                out.push_back(s);
        return out;
    }

    std::vector<Spawned> spawned;
};

TEST_F(Stage11ScriptTest, WavesHoldTheClockSpawnTheirEnemiesAndJump)
{
    using Counted = std::map<std::string, int32_t>;
    struct Case {
        int32_t clock, frames, next;
        Counted counts;
    };
    const Case cases[] = {
        {110, 3001, 111,
         {{"LITTLE USABLUE 0", 20}, {"LITTLE USARED 1", 20}, {"ROUND HIMAWARI 0", 2}, {"GATTAI USARED 0", 19},
          {"GATTAI USABLUE 0", 19}}},
        // Wave B jumps to 801 and wave C to 1541.
        {300, 2701, 801,
         {{"LITTLE USARED 0", 20}, {"LITTLE USABLUE 1", 20}, {"GATTAI USABLUE 0", 34}, {"GATTAI USARED 0", 10},
          {"MAKERING HIMAWARI 1", 1}, {"MAKERING HIMAWARI 0", 1}}},
        {1100, 4501, 1541,
         {{"GATTAI USARED 0", 106}, {"ROUND HIMAWARI 0", 1}, {"LASER USABLUE 1", 14}, {"LITTLE USARED 0", 10},
          {"LASER USABLUE 0", 43}, {"LASER USARED 1", 4}, {"MAKERING HIMAWARI 1", 1},
          {"MAKERING HIMAWARI 0", 2}, {"LITTLE USABLUE 1", 10}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunWave(c.clock), c.frames) << c.clock;
        EXPECT_EQ(gStageState.stageClock, c.next) << c.clock;
        EXPECT_EQ(Counts(), c.counts) << c.clock;
        EXPECT_EQ(gStageState.holdClock, 0) << c.clock;
        EXPECT_EQ(gStageState.waveTimer, 0) << c.clock;
        EXPECT_EQ(gStageState.param[0], 0.0) << c.clock;
    }
}

// The pairs go down the field row by row, turn at t 900 and come back up;
// on wave B the two sides mirror each other.
TEST_F(Stage11ScriptTest, LittlePairsStepThroughTheRows)
{
    RunWave(110);
    const std::vector<Spawned> a = Of("LITTLE");
    ASSERT_EQ(a.size(), 40u);
    std::vector<int32_t> ys;
    for (size_t i = 0; i < a.size(); i += 2) {
        EXPECT_EQ(a[i].y, a[i + 1].y) << i;
        EXPECT_EQ(a[i].x, 0) << i;
        EXPECT_EQ(a[i + 1].x, 448) << i;
        ys.push_back(a[i].y);
    }
    EXPECT_EQ(ys, (std::vector<int32_t>{32, 72, 112, 152, 192, 232, 272, 312, 352, 392, 432, 392, 352, 312, 272,
                                        232, 192, 152, 112, 72}));
    // At t 900 the pair comes before the sunflower.
    ASSERT_GE(spawned.size(), 23u);
    EXPECT_EQ(spawned[20].t, 900);
    EXPECT_EQ(spawned[20].pattern, "LITTLE");
    EXPECT_EQ(spawned[22].pattern, "ROUND");
    EXPECT_EQ(spawned[22].t, 900);

    RunWave(300);
    const std::vector<Spawned> b = Of("LITTLE");
    ASSERT_EQ(b.size(), 40u);
    const int32_t left[] = {448, 408, 88, 48, 88, 408};
    const size_t pairs[] = {0, 1, 9, 10, 11, 19};
    for (size_t i = 0; i < std::size(pairs); ++i) {
        EXPECT_EQ(b[2 * pairs[i]].y, left[i]) << pairs[i];
        EXPECT_EQ(b[2 * pairs[i] + 1].y, 480 - left[i]) << pairs[i];
    }
}

TEST_F(Stage11ScriptTest, WaveCColumnSwingsAcrossTheField)
{
    RunWave(1100);
    std::map<int32_t, int32_t> xByT;
    for (const Spawned& s : Of("GATTAI"))
        xByT[s.t] = s.x;
    // The sine of 180 degrees in single precision is a hair below 0.
    const std::map<int32_t, int32_t> want = {{0, 224},   {15, 271},  {45, 352},  {90, 406},
                                             {180, 223}, {270, 42},  {360, 224}, {390, 315}};
    for (const auto& [t, x] : want)
        EXPECT_EQ(xByT[t], x) << t;
    EXPECT_EQ(xByT.count(900), 0u);
    EXPECT_EQ(xByT.count(2430), 1u);
}

// Both waits hold while any small enemy is left; the second jumps the clock
// to 2821 once the field is empty.
TEST_F(Stage11ScriptTest, WaitsHoldUntilTheFieldIsEmpty)
{
    struct Case {
        int32_t clock, next;
    };
    for (const Case c : {Case{801, 802}, Case{1541, 2821}}) {
        gEnemyManager.Clear();
        ASSERT_NE(SpawnEnemy(-500, -500, "NONE", "USARED", 0, EnemyBreakRed, 0, 0, 0), nullptr);
        gStageState.stageClock = c.clock;
        Stage11Script(gStageState);
        Stage11Script(gStageState);
        EXPECT_EQ(gStageState.stageClock, c.clock) << c.clock;
        gEnemyManager.Clear();
        Stage11Script(gStageState);
        EXPECT_EQ(gStageState.stageClock, c.next) << c.clock;
        EXPECT_EQ(gStageState.holdClock, 0) << c.clock;
    }
}

// Each fighter clears the field into items, is there at once and opens its
// dialogue.
TEST_F(Stage11ScriptTest, FightersEnterWithTheirDialogues)
{
    struct Case {
        int32_t clock;
        const char* kind;
        int32_t phases, spells;
    };
    for (const Case c : {Case{860, "MIDDLE", 3, 2}, Case{3000, "BOSS", 8, 4}}) {
        gBulletManager.ClearAll();
        gTalk.active = 0;
        SpawnShot(100.0, 100.0, Stage11::Shot("USARED", 0, 0.0, 1.0, 1.0));
        RunScriptEntry(Stage11Script, c.clock);
        EXPECT_EQ(gBulletManager.bulletCount, 0) << c.clock;
        EXPECT_GT(gItemManager.items.Size(), 0) << c.clock;
        EXPECT_EQ(gBoss.kind, c.kind);
        EXPECT_EQ(gBoss.phasesLeft, c.phases) << c.clock;
        EXPECT_EQ(gBoss.spellsLeft, c.spells) << c.clock;
        EXPECT_EQ(gBoss.present, 1) << c.clock;
        EXPECT_EQ(gTalk.active, 1) << c.clock;
        EXPECT_EQ(gStageState.stageClock, c.clock + 1);
    }
}

TEST_F(Stage11ScriptTest, MovieIsDrawnUnderADarkBlueVeil)
{
    gStageState.stageClock = 1;
    Stage11DrawBackground(gStageState);
    const std::vector<TraceRecord> loads = Calls(KitOp::GfxLoadImage);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].text, "GameData/movie/stage06.wmv");
    const std::vector<TraceRecord> draws = Calls(KitOp::GfxDrawImage);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].IntArg(0), -100);
    EXPECT_EQ(draws[0].IntArg(1), 0);
    const std::vector<TraceRecord> boxes = Calls(KitOp::GfxDrawBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].IntArg(0), 32);
    EXPECT_EQ(boxes[0].IntArg(1), 16);
    EXPECT_EQ(boxes[0].IntArg(2), 416);
    EXPECT_EQ(boxes[0].IntArg(3), 464);
    EXPECT_EQ(boxes[0].state.blend, KitBlendAlpha);
    EXPECT_EQ(boxes[0].state.blendParam, 160);
}

// The midboss's pictures for the exact kind "MIDDLE", the boss's for any
// other; the scroll goes on by 0.75 and wraps at 512, the boss's wheel
// turns back by 0.0125; both stand while paused.
TEST_F(Stage11ScriptTest, SpellBackgroundByKindScrollsTurnsAndWraps)
{
    struct Case {
        const char* kind;
        const char* firstPicture;
        size_t pictures, draws, turned;
        double turn;
    };
    for (const Case c : {Case{"MIDDLE", "GAMEDATA/img/back/spell/back4-1.png", 2, 3, 0, 0.0},
                         Case{"MIDDLE1", "GAMEDATA/img/back/spell/back11-1.png", 3, 5, 1, -0.0125},
                         Case{"BOSS", "GAMEDATA/img/back/spell/back11-1.png", 3, 5, 1, -0.0125}}) {
        gBoss.kind = c.kind;
        gBoss.spellBackLoaded = 0;
        gBoss.spellBackScroll = 0.0;
        gBoss.spellBackAngle = 0.0;
        KitTraceClear();
        Stage11DrawSpellBackground(gBoss);
        const std::vector<TraceRecord> loads = Calls(KitOp::GfxLoadImage);
        ASSERT_EQ(loads.size(), c.pictures) << c.kind;
        EXPECT_EQ(loads[0].text, c.firstPicture) << c.kind;
        EXPECT_EQ(Calls(KitOp::GfxDrawImage).size(), c.draws) << c.kind;
        EXPECT_EQ(Calls(KitOp::GfxDrawImageRotated).size(), c.turned) << c.kind;
        EXPECT_EQ(gBoss.spellBackScroll, 0.75) << c.kind;
        EXPECT_NEAR(gBoss.spellBackAngle, c.turn, 1e-9) << c.kind;
        gPauseMenu.paused = 1;
        KitTraceClear();
        Stage11DrawSpellBackground(gBoss);
        gPauseMenu.paused = 0;
        EXPECT_EQ(Calls(KitOp::GfxLoadImage).size(), 0u) << c.kind;
        EXPECT_EQ(Calls(KitOp::GfxDrawImage).size(), c.draws) << c.kind;
        EXPECT_EQ(gBoss.spellBackScroll, 0.75) << c.kind;
        EXPECT_NEAR(gBoss.spellBackAngle, c.turn, 1e-9) << c.kind;
        gBoss.spellBackScroll = 511.5;
        Stage11DrawSpellBackground(gBoss);
        EXPECT_EQ(gBoss.spellBackScroll, 0.0) << c.kind;
    }
}

// At scroll 10 the midboss's band stands at x 534 and 22, the boss's glow
// tiles at (-106, 26), (-106, -486), (406, 26) and (406, -486).
TEST_F(Stage11ScriptTest, SpellBackgroundLayersMoveWithTheScroll)
{
    struct Case {
        const char* kind;
        std::vector<std::pair<int32_t, int32_t>> layers;
    };
    const Case cases[] = {
        {"MIDDLE", {{32, 16}, {534, 16}, {22, 16}}},
        {"BOSS", {{32, 16}, {-106, 26}, {-106, -486}, {406, 26}, {406, -486}}},
    };
    for (const Case& c : cases) {
        gBoss.kind = c.kind;
        gBoss.spellBackLoaded = 0;
        gBoss.spellBackScroll = 10.0;
        KitTraceClear();
        Stage11DrawSpellBackground(gBoss);
        std::vector<std::pair<int32_t, int32_t>> layers;
        for (const TraceRecord& r : Calls(KitOp::GfxDrawImage)) {
            layers.emplace_back(r.IntArg(0), r.IntArg(1));
            EXPECT_EQ(r.state.blend, layers.size() == 1 ? KitBlendNone : KitBlendAdd) << c.kind;
        }
        EXPECT_EQ(layers, c.layers) << c.kind;
    }
}

}  // namespace
