// The pause and game-over menu: its entries and locks, the question, the
// fades, the quick restart, and what every way out saves.
#include "platform/base/fs.h"
#include "play/pause_menu.h"
#include "services/front_end.h"
#include "services/game.h"
#include "services/replay_header.h"
#include "services/save_file.h"
#include "services/sound_manager.h"
#include "tests/play/talk_fixture.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using A = InputAction;

constexpr int64_t kHighScore = 5000;

class PauseMenuTest : public TalkTest {
protected:
    void SetUp() override
    {
        TalkTest::SetUp();
        gStageState.stage = 3;
        ResetFiles();
    }

    // Score.svd with the stage's high score, System.svd with a play time,
    // and a recording with one record open for writing at its end.
    void ResetFiles()
    {
        gInputState.CloseReplayStream();
        dir->WriteFile("SAVEDATA/Score.svd", std::string(8 * 40, '\0'));
        dir->WriteFile("SAVEDATA/System.svd", std::string(8, '\0'));
        dir->WriteFile("SAVEDATA/Replay.svd", std::string(kReplayHeaderBytes, '\0') + Cells({0, 4, 1}));
        dir->WriteFile("Replay/Replay1.rpy", std::string(kReplayHeaderBytes, '\0'));
        gInputState.replayFile = FsOpen(kReplayFile, "r+b");
        std::fseek(gInputState.replayFile, 0, SEEK_END);
    }

    static std::string Cells(const std::vector<int32_t>& cells)
    {
        std::string bytes(4 * cells.size(), '\0');
        std::memcpy(bytes.data(), cells.data(), bytes.size());
        return bytes;
    }

    // The recording's cells after the header.
    std::vector<int32_t> RecordingCells() const
    {
        const std::string bytes = dir->ReadFile("SAVEDATA/Replay.svd").substr(kReplayHeaderBytes);
        std::vector<int32_t> cells(bytes.size() / 4);
        std::memcpy(cells.data(), bytes.data(), 4 * cells.size());
        return cells;
    }

    static void OpenPause()
    {
        gPauseMenu.ResetForPlay(gGameStatus.practice != 0);
        gPauseMenu.paused = 1;
    }

    // A press of the action in this frame (released first if held).
    static void Press(A action)
    {
        gInputState.padHold[static_cast<int32_t>(action)] = 0;
        Hold({action});
    }

    // One menu frame as the play frame runs it: the locks, then the menu.
    static void MenuFrame(std::initializer_list<A> held = {})
    {
        Hold(held);
        PlayScene::Update();
    }

    // Answers the question for the entry yes, with the locks let go.
    static void ChooseAndConfirm(int32_t entry)
    {
        gPauseMenu.cursor = entry;
        gPauseMenu.openLock = 0;
        Press(A::Shot);
        gPauseMenu.Update();
        ASSERT_EQ(gPauseMenu.confirmStep, 1);
        gPauseMenu.cursor = 0;
        gPauseMenu.openLock = 0;
        Press(A::Shot);
        gPauseMenu.Update();
    }
};

TEST_F(PauseMenuTest, HeldDownRepeatsEveryEighthFrameAndWraps)
{
    OpenPause();
    std::vector<int32_t> moves;
    for (int32_t hold = 1; hold <= 17; ++hold) {
        const int32_t before = gPauseMenu.cursor;
        MenuFrame({A::Down});
        if (gPauseMenu.cursor != before)
            moves.push_back(hold);
    }
    EXPECT_EQ(moves, (std::vector<int32_t>{1, 9, 17}));
    EXPECT_EQ(gPauseMenu.cursor, 0);  // 0, 1, 2, back to 0
    EXPECT_EQ(Plays("SELECT"), 3);

    // In the question a held key moves once; Up from yes wraps to no.
    gPauseMenu.confirmStep = 1;
    gPauseMenu.cursor = 0;
    for (int32_t i = 0; i < 3; ++i)
        MenuFrame();  // the repeat lock of the last move goes
    for (int32_t i = 0; i < 20; ++i)
        MenuFrame({A::Up});
    EXPECT_EQ(gPauseMenu.cursor, 1);
    Release();
    MenuFrame({A::Down});
    EXPECT_EQ(gPauseMenu.cursor, 0);
}

// The pause is opened by the play frame with the opening lock: a press in
// the opening frame does nothing, and decide or Pause act from the 15th
// frame counted from it. Pause does nothing in the game-over menu.
TEST_F(PauseMenuTest, OpeningLockHoldsDecideAndPauseForFourteenFrames)
{
    struct Case {
        A action;
        int32_t frame;  // 1: the frame that opens the menu
        bool gameOver;
        bool acts;
    };
    const Case cases[] = {
        {A::Pause, 1, false, false}, {A::Pause, 14, false, false}, {A::Pause, 15, false, true},
        {A::Shot, 14, false, false}, {A::Shot, 15, false, true},   {A::Pause, 15, true, false},
    };
    for (const Case& c : cases) {
        ResetObjects();
        gStageState.stage = 3;
        if (c.gameOver)
            gPauseMenu.gameOver = 1;
        for (int32_t frame = 1; frame <= c.frame; ++frame) {
            if (frame == 1 && !c.gameOver)
                Press(A::Pause);
            else if (frame == c.frame)
                Press(c.action);
            else
                Release();
            PlayScene::Update();
        }
        const bool acted = c.gameOver ? gPauseMenu.confirmStep != 0 || gPauseMenu.closing != 0
                                      : gPauseMenu.closing != 0;
        EXPECT_EQ(acted, c.acts) << static_cast<int>(c.action) << " at " << c.frame;
        EXPECT_TRUE(PlayPaused());
    }
}

// Resume: the play stays frozen while the backdrop fades out, from 16 down
// to 0, and runs on in the frame in which the fade ends.
TEST_F(PauseMenuTest, ResumeFreezesThePlayUntilTheFadeEnds)
{
    gStageState.stageClock = 100;
    Press(A::Pause);
    PlayScene::Update();
    ASSERT_EQ(gPauseMenu.paused, 1);
    for (int32_t i = 0; i < 20; ++i)
        MenuFrame();
    EXPECT_EQ(gPauseMenu.fade, 16);
    KitTraceClear();
    Press(A::Pause);
    PlayScene::Update();
    EXPECT_EQ(gPauseMenu.closing, 1);
    EXPECT_EQ(gPauseMenu.fade, 15);
    EXPECT_EQ(Plays("DECIDE"), 1);
    EXPECT_FALSE(Calls(KitOp::SndPlay).empty());  // the music plays on from the resume
    const int32_t playFrames = gGameStatus.playFrames;
    int32_t frozen = 0;
    while (gPauseMenu.paused != 0 && frozen < 30) {
        EXPECT_EQ(gGameStatus.playFrames, playFrames);
        MenuFrame();
        ++frozen;
    }
    EXPECT_EQ(frozen, 15);
    EXPECT_EQ(gGameStatus.playFrames, playFrames + 1);  // the closing frame runs the play
    EXPECT_EQ(gPauseMenu.closing, 0);
    EXPECT_EQ(gPauseMenu.gearFrame, 0);
}

// Spell practice: the pause menu rests on the title entry, the game-over
// menu on restart, the question on yes; the game over has no heading.
TEST_F(PauseMenuTest, PracticeCursorsAndHeadings)
{
    gGameStatus.practice = 1;
    gPauseMenu.ResetForPlay(true);
    EXPECT_EQ(gPauseMenu.cursor, 1);
    // A resume in spell practice ends the menu's update at once: the fade
    // waits for the next frame.
    gPauseMenu.paused = 1;
    gPauseMenu.cursor = 0;
    gPauseMenu.fade = 16;
    Press(A::Shot);
    gPauseMenu.Update();
    EXPECT_EQ(gPauseMenu.closing, 1);
    EXPECT_EQ(gPauseMenu.cursor, 1);
    EXPECT_EQ(gPauseMenu.fade, 16);

    gPauseMenu.ResetForPlay(true);
    gPauseMenu.gameOver = 1;
    Release();
    Press(A::Shot);
    gPauseMenu.Update();
    EXPECT_EQ(gPauseMenu.action, 2);
    EXPECT_EQ(gPauseMenu.cursor, 0);

    gPauseMenu.fade = 16;
    KitTraceClear();
    gPauseMenu.Draw();
    std::vector<std::string> texts;
    for (const TraceRecord& r : Calls(KitOp::FntDrawString))
        texts.push_back(r.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"本当に良いですか？", "はい", "いいえ"}));
    const std::vector<TraceRecord> boxes = Calls(KitOp::GfxDrawBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].state.blend, KitBlendAlpha);
    EXPECT_EQ(boxes[0].state.blendParam, 128);

    gGameStatus.practice = 0;
    gPauseMenu.confirmStep = 0;
    KitTraceClear();
    gPauseMenu.Draw();
    texts.clear();
    for (const TraceRecord& r : Calls(KitOp::FntDrawString))
        texts.push_back(r.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"満身創痍", "タイトルへ戻る", "最初からやり直す"}));
}

// Leaving a play asks first. Its answer starts on "no" in a normal play, so
// that a stray press does not give the play up, and on "yes" in spell
// practice, where trying again is the common wish; from either menu.
TEST_F(PauseMenuTest, TheQuestionStartsOnNoInPlayAndOnYesInPractice)
{
    const struct {
        uint8_t practice;
        uint8_t gameOver;
        int32_t answer;
    } cases[] = {{0, 0, 1}, {0, 1, 1}, {1, 0, 0}, {1, 1, 0}};
    for (const auto& c : cases) {
        gGameStatus.practice = c.practice;
        gPauseMenu.ResetForPlay(c.practice != 0);
        gPauseMenu.paused = c.gameOver ? 0 : 1;
        gPauseMenu.gameOver = c.gameOver;
        gPauseMenu.cursor = 1;  // the title, or in the game-over menu the restart
        Release();
        Press(A::Shot);
        gPauseMenu.Update();
        ASSERT_EQ(gPauseMenu.confirmStep, 1) << int(c.practice) << int(c.gameOver);
        EXPECT_EQ(gPauseMenu.cursor, c.answer) << int(c.practice) << int(c.gameOver);
    }
    gGameStatus.practice = 0;
}

// Every way out, and what each leaves in Score.svd, System.svd and the
// replay recording.
TEST_F(PauseMenuTest, WaysOutAndWhatTheySave)
{
    enum Way { Title, Restart, QuickR, QuickLeftSlow };
    struct Case {
        const char* name;
        bool gameOver;
        Way way;
        uint8_t replaying, practice;
        int64_t score;
        bool scoreSaved, timeSaved, recordingKept;
        int32_t markers;       // end markers the menu appends
        int32_t screen;        // -1: the play starts again
    };
    const Case cases[] = {
        {"pause, title", false, Title, 0, 0, kHighScore, true, true, false, 0, FrontEndScreenTitle},
        {"pause, title, lower score", false, Title, 0, 0, kHighScore - 1, false, true, false, 0, FrontEndScreenTitle},
        {"game over, title", true, Title, 0, 0, kHighScore, true, true, true, 1, FrontEndScreenSaveReplayQuestion},
        {"game over, title, playback", true, Title, 1, 0, kHighScore, false, false, true, 0, FrontEndScreenTitle},
        {"game over, title, practice", true, Title, 0, 1, kHighScore, false, true, true, 1,
         FrontEndScreenSpellPractice},
        {"pause, restart", false, Restart, 0, 0, kHighScore, true, true, false, 0, -1},
        {"game over, restart, playback", true, Restart, 1, 0, kHighScore, true, true, false, 0, -1},
        {"practice, restart", false, Restart, 0, 1, kHighScore, false, true, false, 0, -1},
        {"quick restart by R", false, QuickR, 0, 0, kHighScore, true, true, false, 0, -1},
        {"quick restart by Left and Slow", true, QuickLeftSlow, 1, 0, kHighScore - 1, false, true, false, 0, -1},
    };
    for (const Case& c : cases) {
        ResetObjects();
        KitTraceClear();
        gStageState.stage = 3;
        ResetFiles();
        gGameStatus.replaying = c.replaying;
        gGameStatus.practice = c.practice;
        gGameStatus.score = c.score;
        gGameStatus.hiScore = kHighScore;
        gGameStatus.playFrames = 777;
        if (c.replaying != 0) {
            // The playback reads a saved replay; Replay.svd is the last recording.
            gInputState.CloseReplayStream();
            gInputState.replayFile = FsOpen("Replay\\Replay1.rpy", "rb");
        }
        gPauseMenu.ResetForPlay(c.practice != 0);
        (c.gameOver ? gPauseMenu.gameOver : gPauseMenu.paused) = 1;
        const int32_t titleEntry = c.gameOver ? 0 : 1;
        uint8_t keys[256] = {};
        const uint8_t noKeys[256] = {};
        switch (c.way) {
        case Title: ChooseAndConfirm(titleEntry); break;
        case Restart: ChooseAndConfirm(titleEntry + 1); break;
        case QuickR:
            keys[KitKeyR] = 1;
            null().SetInput(keys, 0);
            Release();
            gPauseMenu.Update();
            null().SetInput(noKeys, 0);
            break;
        case QuickLeftSlow:
            Hold({A::Left, A::Slow});
            gPauseMenu.Update();
            break;
        }
        EXPECT_EQ(gSaveFile.ReadInt64(kScoreFile, StageScoreCell(3, false)), c.scoreSaved ? kHighScore : 0)
            << c.name;
        EXPECT_EQ(gSaveFile.ReadInt(kSystemFile, 1), c.timeSaved ? 777 : 0) << c.name;
        EXPECT_EQ(gInputState.replayFile, nullptr) << c.name;
        EXPECT_EQ(FsExists(kReplayFile), c.recordingKept) << c.name;
        if (c.recordingKept) {
            std::vector<int32_t> cells = {0, 4, 1};
            for (int32_t i = 0; i < c.markers; ++i)
                cells.push_back(-1);
            EXPECT_EQ(RecordingCells(), cells) << c.name;
        }
        if (c.screen < 0) {
            EXPECT_EQ(gGame.sceneState, SceneState::StartPlay) << c.name;
            EXPECT_EQ(gGameStatus.replaying, c.replaying) << c.name;  // the same replay again
        } else {
            EXPECT_EQ(gGame.sceneState, SceneState::FrontEnd) << c.name;
            EXPECT_EQ(gFrontEnd.screen, c.screen) << c.name;
            EXPECT_EQ(gGameStatus.replaying, 0) << c.name;
        }
        EXPECT_EQ(Plays("DECIDE"), c.way == Title || c.way == Restart ? 2 : 1) << c.name;
    }
}

// The whole way from the last life to the title: the death's end marker,
// the menu's second one, the recording closed and kept for the question.
TEST_F(PauseMenuTest, GameOverThenTitleKeepsTheRecordingWithTwoEndMarkers)
{
    gStageState.stageClock = 100;
    gGameStatus.lives = 1;
    gGameStatus.bombs = 0;
    gPlayer.dying = 1;
    int32_t frames = 0;
    while (gPauseMenu.gameOver == 0 && frames < 100) {
        RunFrames(1);
        ++frames;
    }
    ASSERT_EQ(gPauseMenu.gameOver, 1);
    EXPECT_EQ(gPauseMenu.openLock, 0);
    // The game-over menu opens on its resting entry and takes decide at once.
    Press(A::Shot);
    Frame();
    EXPECT_EQ(gPauseMenu.confirmStep, 1);
    EXPECT_EQ(gPauseMenu.action, 1);
    RunFrames(14);
    Press(A::Up);
    Frame();
    EXPECT_EQ(gPauseMenu.cursor, 0);
    Press(A::Shot);
    Frame();
    EXPECT_EQ(gGame.sceneState, SceneState::FrontEnd);
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenSaveReplayQuestion);
    EXPECT_EQ(gInputState.replayFile, nullptr);
    EXPECT_EQ(RecordingCells(), (std::vector<int32_t>{0, 4, 1, -1, -1}));
    EXPECT_EQ(gBulletManager.bulletCount + gEnemyManager.enemyCount + gEffectManager.effects.Size(), 0);
}

// Pause then title removes the recording, also after records were written.
TEST_F(PauseMenuTest, PauseThenTitleRemovesTheRecording)
{
    gStageState.stageClock = 100;
    Press(A::Pause);
    Frame();
    RunFrames(14);
    Press(A::Down);
    Frame();
    Press(A::Shot);
    Frame();
    ASSERT_EQ(gPauseMenu.action, 1);
    RunFrames(14);
    Press(A::Up);
    Frame();
    Press(A::Shot);
    Frame();
    EXPECT_FALSE(FsExists(kReplayFile));
    EXPECT_EQ(gInputState.replayFile, nullptr);
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenTitle);
    EXPECT_EQ(gGame.sceneState, SceneState::FrontEnd);
}

// The quick restart is tested in every state of the menu, the closing fade
// included. So a Pause pressed while Left and Slow are held restarts at
// once, and so does a game-over menu that opens while they are held.
TEST_F(PauseMenuTest, LeftAndSlowHeldRestartFromAnyState)
{
    gStageState.stageClock = 100;
    Hold({A::Left, A::Slow, A::Pause});
    PlayScene::Update();
    EXPECT_EQ(gPauseMenu.paused, 1);
    EXPECT_EQ(gGame.sceneState, SceneState::StartPlay);

    gGame.sceneState = SceneState::Play;
    gPauseMenu.ResetForPlay(false);
    gGameStatus.lives = 1;
    gPlayer.dying = 1;
    while (gPauseMenu.gameOver == 0 && gPlayer.stateTimer < 100)
        RunFrames(1, {A::Left, A::Slow});
    ASSERT_EQ(gPauseMenu.gameOver, 1);
    EXPECT_EQ(gGame.sceneState, SceneState::Play);
    RunFrames(1, {A::Left, A::Slow});
    EXPECT_EQ(gGame.sceneState, SceneState::StartPlay);

    struct Case {
        const char* name;
        uint8_t gameOver, closing;
        int32_t confirmStep;
    };
    for (const Case c : {Case{"entries", 0, 0, 0}, Case{"question", 0, 0, 1}, Case{"closing", 0, 1, 0},
                         Case{"game over", 1, 0, 0}}) {
        gGame.sceneState = SceneState::Play;
        ResetFiles();
        OpenPause();
        gPauseMenu.gameOver = c.gameOver;
        gPauseMenu.closing = c.closing;
        gPauseMenu.fade = 10;
        gPauseMenu.confirmStep = c.confirmStep;
        gPauseMenu.openLock = 1;
        MenuFrame({A::Left, A::Slow});
        EXPECT_EQ(gGame.sceneState, SceneState::StartPlay) << c.name;
        EXPECT_FALSE(FsExists(kReplayFile)) << c.name;
    }
}

// The play screen draws the menu over the play; the dialogue is hidden
// under the pause menu and drawn over the game-over menu.
TEST_F(PauseMenuTest, DialogueHidesUnderThePauseMenuOnly)
{
    ASSERT_TRUE(WriteTestPng(dir->Path() + "/p.png", 8, 8));
    gTalk.Reset();
    gTalk.active = 1;
    gTalk.leftPortrait = GfxLoadImage("p.png", 0);
    for (const bool gameOver : {false, true}) {
        gPauseMenu.paused = gameOver ? 0 : 1;
        gPauseMenu.gameOver = gameOver ? 1 : 0;
        KitTraceClear();
        DrawPlayScreen();
        int32_t menuAt = -1;
        int32_t portraitAt = -1;
        const std::vector<TraceRecord>& trace = KitTrace();
        for (size_t i = 0; i < trace.size(); ++i) {
            if (trace[i].op == KitOp::GfxDrawBox && trace[i].IntArg(0) == 27)
                menuAt = static_cast<int32_t>(i);
            if (trace[i].op == KitOp::GfxDrawImage && trace[i].IntArg(2) == gTalk.leftPortrait)
                portraitAt = static_cast<int32_t>(i);
        }
        EXPECT_GE(menuAt, 0) << gameOver;
        if (gameOver) {
            EXPECT_GT(portraitAt, menuAt);
        } else {
            EXPECT_EQ(portraitAt, -1);
        }
    }
}

}  // namespace
