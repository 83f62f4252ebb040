// The stages' dialogue scenes: talk points, steps and their timing, the
// boss's entries, name plates, themes and the endings.
#include "play/talk.h"
#include "services/save_file.h"
#include "services/sound_manager.h"
#include "tests/play/talk_fixture.h"

#include <vector>

namespace {

class TalkSceneTest : public TalkTest {
protected:
    void SetUp() override
    {
        TalkTest::SetUp();
        dir->WriteFile("SAVEDATA/Music.svd", "");
        gBoss.present = 1;
        gTalk.Reset();
    }

    // The stage's dialogue file with lines "1" .. "count".
    void WriteNumberedFile(const char* name, int32_t count) const
    {
        std::vector<std::string> lines;
        for (int32_t n = 1; n <= count; ++n)
            lines.push_back(TalkCsvLine("S", std::to_string(n), "SAME", n % 2 ? "LEFT" : "RIGHT"));
        WriteTalkFile(std::string("GameData/texts/Talks/") + name, lines);
    }

    // The script opens a scene at the stage clock.
    static void OpenScene(int32_t stage, int32_t clock, uint8_t pictureMode = 0)
    {
        gStageState.stage = stage;
        gStageState.stageClock = clock;
        gTalk.active = 1;
        gTalk.pictureMode = pictureMode;
    }

    // One frame of the scene with the actions held.
    static void Step(std::initializer_list<InputAction> held = {})
    {
        Hold(held);
        gTalk.RunStageTalk();
    }

    // Frames with Skip held until the step is reached (or the scene ends);
    // the count of frames, or -1 after 3000.
    static int32_t SkipTo(int32_t step)
    {
        for (int32_t n = 1; n <= 3000; ++n) {
            Step({InputAction::Skip});
            if (gTalk.lineIndex == step || gTalk.active == 0)
                return n;
        }
        return -1;
    }

    static int32_t MusicCell(int32_t cell) { return gSaveFile.ReadInt(kMusicFile, cell); }
};

// Stage 1's scene before the fight, step by step.
TEST_F(TalkSceneTest, StageOneBossSceneRunsItsSteps)
{
    WriteNumberedFile("Talk1-1.csv", 17);
    SpawnShot({});
    OpenScene(1, 2000);
    Step();
    EXPECT_EQ(gTalk.lineIndex, 1);
    EXPECT_EQ(gTalk.text, "1");
    EXPECT_EQ(gBoss.x, 112);
    EXPECT_EQ(gBoss.y, -150);
    EXPECT_EQ(gBoss.invulnerable, 1);
    EXPECT_EQ(gPlayerShotManager.shotCount, 0);

    // Shot acts on the first frame of a press once the line has been up
    // more than 30 frames; a held Shot never does.
    for (int i = 0; i < 29; ++i)
        Step();
    Step({InputAction::Shot});
    EXPECT_EQ(gTalk.lineIndex, 1);
    Step();
    Step({InputAction::Shot});
    EXPECT_EQ(gTalk.lineIndex, 2);
    EXPECT_EQ(gTalk.text, "2");
    EXPECT_EQ(Plays("SELECT"), 1);
    for (int i = 0; i < 60; ++i)
        Step({InputAction::Shot});
    EXPECT_EQ(gTalk.lineIndex, 2);

    // Skip held advances on its 1st, 4th, 7th ... frame.
    std::vector<int32_t> steps;
    for (int i = 0; i < 4; ++i) {
        Step({InputAction::Skip});
        steps.push_back(gTalk.lineIndex);
    }
    EXPECT_EQ(steps, (std::vector<int32_t>{3, 3, 3, 3}));  // step 3 is the boss's entry, not a wait

    // The entry: 50 calls of the mover (three made already), then the next
    // step.
    int32_t calls = gTalk.stepFrames;
    EXPECT_EQ(calls, 3);
    while (gTalk.lineIndex == 3 && calls < 100) {
        Step();
        ++calls;
    }
    EXPECT_EQ(calls, 50);
    EXPECT_EQ(gTalk.stepFrames, 0);
    EXPECT_GT(gBoss.y, -150);

    // The name plate comes with step 5, the theme at the start of step 10.
    EXPECT_EQ(SkipTo(5), 1);
    ASSERT_EQ(EffectsOfKind("TALKNAME").size(), 1u);
    EXPECT_EQ(EffectsOfKind("TALKNAME")[0]->param, 0.0);
    EXPECT_EQ(EffectsOfKind("TALKNAME")[0]->layer, 9);
    EXPECT_EQ(SkipTo(10), 15);
    EXPECT_EQ(MusicCell(2), 0);
    EXPECT_EQ(gBoss.bossMusicOn, 0);
    Step({InputAction::Skip});
    EXPECT_EQ(MusicCell(2), 1);
    EXPECT_EQ(gBoss.bossMusicOn, 1);
    EXPECT_EQ(EffectsOfKind("TALKNAME").size(), 1u);

    // Close: the last line stays until the player moves on, then the
    // theme's title and the end of the scene.
    EXPECT_EQ(SkipTo(11), 2);
    EXPECT_EQ(gTalk.text, "10");
    EXPECT_EQ(SkipTo(999), 3);
    EXPECT_EQ(gTalk.text, "10");
    EXPECT_TRUE(EffectsOfKind("BGMNAME").empty());
    Step();
    EXPECT_EQ(gTalk.active, 0);
    ASSERT_EQ(EffectsOfKind("BGMNAME").size(), 1u);
    EXPECT_EQ(EffectsOfKind("BGMNAME")[0]->param, 2.0);
}

// Scenes that read their lines at an offset, and the lines they show.
TEST_F(TalkSceneTest, AfterFightScenesShowTheirLines)
{
    struct Case {
        int32_t stage, clock;
        const char* file;
        int32_t count;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {1, 2100, "Talk1-1.csv", 17, {"12", "13", "14", "15", "16", "17"}},
        {9, 3160, "Talk1-5.csv", 24, {"16", "17", "18", "19", "20", "21", "22", "23", "24"}},
        {6, 1703, "Talk2-3.csv", 43, {"8", "9", "10", "11"}},
    };
    for (const Case& c : cases) {
        WriteNumberedFile(c.file, c.count);
        gTalk.Reset();
        gEffectManager.Clear();
        OpenScene(c.stage, c.clock);
        std::vector<std::string> seen;
        for (int32_t n = 0; n < 3000 && gTalk.active != 0; ++n) {
            Step({InputAction::Skip});
            if (seen.empty() || seen.back() != gTalk.text)
                seen.push_back(gTalk.text);
        }
        EXPECT_EQ(gTalk.active, 0) << c.file;
        EXPECT_EQ(seen, c.lines) << c.file;
        EXPECT_TRUE(EffectsOfKind("BGMNAME").empty()) << c.file;
    }
}

// Which scene a talk point plays: stage 9's revival only in the boss's
// seventh phase, stage 14's partner scene in the fourth.
TEST_F(TalkSceneTest, PhaseGatedScenes)
{
    WriteNumberedFile("Talk1-5.csv", 24);
    WriteNumberedFile("Talk2-7.csv", 52);
    struct Case {
        int32_t stage, clock, phasesLeft;
        const char* text;  // nullptr: nothing opens
        int32_t enemies;
    };
    const Case cases[] = {
        {9, 3001, 6, nullptr, 0}, {9, 3001, 7, "1", 0},   {14, 5000, 4, "24", 1},
        {14, 5000, 3, "38", 0},   {14, 121, 4, "1", 0},   {17, 3001, 7, nullptr, 0},
        {9, 2999, 7, nullptr, 0},
    };
    for (const Case& c : cases) {
        gTalk.Reset();
        gTalk.text = "";
        gEnemyManager.Clear();
        gBoss.phasesLeft = c.phasesLeft;
        OpenScene(c.stage, c.clock);
        Step();
        Step();
        const std::string where = std::to_string(c.stage) + "@" + std::to_string(c.clock);
        EXPECT_EQ(gTalk.text, c.text ? c.text : "") << where;
        EXPECT_EQ(gTalk.lineIndex, c.text ? 1 : 0) << where;
        EXPECT_EQ(gTalk.lineFrames, 2) << where;
        EXPECT_EQ(gEnemyManager.enemyCount, c.enemies) << where;
    }
}

// Timed entries make their full count of mover calls, also when an action
// at their start comes first (stage 3). Those of stages 4, 5 and 6 stop
// after 80 of the mover's 90 frames and leave the boss moving.
TEST_F(TalkSceneTest, EntriesMakeTheirCountOfMoves)
{
    struct Case {
        int32_t stage, clock;
        const char* file;
        int32_t count, moveStep;
        uint8_t moving;
    };
    const Case cases[] = {
        {3, 2061, "Talk1-2.csv", 24, 5, 0},
        {4, 2231, "Talk2-2.csv", 21, 6, 1},
        {5, 6801, "Talk1-3.csv", 27, 1, 1},
        {6, 3001, "Talk2-3.csv", 43, 2, 1},
    };
    for (const Case& c : cases) {
        WriteNumberedFile(c.file, c.count);
        gTalk.Reset();
        gBoss.moving = 0;
        gEffectManager.Clear();
        OpenScene(c.stage, c.clock);
        Step();
        if (c.moveStep > 1) {
            ASSERT_GT(SkipTo(c.moveStep), 0) << c.stage;
        }
        int32_t frames = 0;
        while (gTalk.lineIndex == c.moveStep && frames < 200) {
            Step();
            ++frames;
        }
        EXPECT_EQ(frames, 80) << c.stage;
        EXPECT_EQ(gBoss.moving, c.moving) << c.stage;
        EXPECT_EQ(EffectsOfKind("BRUN1").size(), c.stage == 3 ? 1u : 0u);
    }
}

// Stage 15's boss scene: the warp, the silence of step 28, the theme and
// the picture of the last line, which shows although the theme has just
// used the step's latch.
TEST_F(TalkSceneTest, StageFifteenWarpSilenceAndPicture)
{
    WriteNumberedFile("Talk1-8.csv", 32);
    ASSERT_TRUE(WriteTestPng(dir->Path() + "/GameData/img/enemy/boss/char/wendaro05-2.png", 8, 8));
    OpenScene(15, 3001);
    Step();
    EXPECT_EQ(gBoss.x, 9999);
    ASSERT_GT(SkipTo(3), 0);
    Step();
    EXPECT_EQ(Plays("BVUN"), 1);
    ASSERT_EQ(EffectsOfKind("WARPBOSS").size(), 1u);
    EXPECT_EQ(gBoss.x, 224);
    EXPECT_EQ(gBoss.y, 136);
    int32_t frames = 1;
    while (gTalk.lineIndex == 3 && frames < 300) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 120);
    EXPECT_EQ(Plays("BVUN"), 1);

    ASSERT_GT(SkipTo(28), 0);
    for (int i = 0; i < 2; ++i) {
        KitTraceClear();
        Step();
        EXPECT_FALSE(Calls(KitOp::SndStop).empty());  // every frame of step 28
    }
    ASSERT_GT(SkipTo(29), 0);
    EXPECT_EQ(gBoss.bossMusicOn, 1);
    EXPECT_EQ(MusicCell(23), 1);
    EXPECT_EQ(gTalk.stepFrames, 1);
    Step();
    const std::vector<const Effect*> pictures = EffectsOfKind("TALKBACK");
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]->param, 29.0);
    EXPECT_EQ(pictures[0]->layer, 11);
    EXPECT_GT(pictures[0]->image, 0);
    for (int i = 0; i < 5; ++i)
        Step();
    EXPECT_EQ(EffectsOfKind("TALKBACK").size(), 1u);
}

// The endings: their music, pictures and lines, then a 121-frame fade of
// screen and music before the scene ends.
TEST_F(TalkSceneTest, EndingFadesOutBeforeItEnds)
{
    WriteNumberedFile("Talk1-ED.csv", 14);
    OpenScene(15, 3402, 1);
    KitTraceClear();
    Step();
    EXPECT_EQ(gTalk.text, "1");
    const std::vector<TraceRecord> loads = Calls(KitOp::SndLoad);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].text, "GameData/music/ending.ogg");
    EXPECT_EQ(MusicCell(25), 1);
    ASSERT_GT(SkipTo(14), 0);
    EXPECT_EQ(gTalk.text, "14");
    ASSERT_GT(SkipTo(999), 0);
    EXPECT_EQ(gTalk.pictureMode, 1);
    const int32_t lineFrames = gTalk.lineFrames;
    int32_t frames = 0;
    while (gTalk.active != 0 && frames < 300) {
        KitTraceClear();
        Step();
        ++frames;
        if (gTalk.active != 0) {
            EXPECT_EQ(Calls(KitOp::SndSetVolume).size(), 3u);  // the music fades every frame
            EXPECT_EQ(gTalk.lineFrames, lineFrames);
        }
    }
    EXPECT_EQ(frames, 121);
    const std::vector<const Effect*> fades = EffectsOfKind("FADEOUT");
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_EQ(fades[0]->layer, 9);
    EXPECT_EQ(fades[0]->param, 120.0);
    EXPECT_EQ(gTalk.pictureMode, 0);
}

}  // namespace
