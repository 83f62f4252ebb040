/*
 * Tests how a play is started: PlayScene::Start and the StartPlay scene step reset the global play
 * state, read the hi-score and play time from SAVEDATA, and then either open a new recording or
 * load a replay for playback. Before each test the fixture pins the calendar clock to FixedNow and
 * FixedLocal, writes a score file, a system file and a ripple shader into the test directory, and
 * sets stage 3, mode 0 and team 0. Cells and ReadCells turn int32 cell vectors into raw file bytes
 * and back. Draws reseeds the global RNG, so a test can compare the draws made after a start with
 * the draws from a known seed. Handle releases, sound plays and shader loads are checked through
 * the kit trace, which several loops clear before each case.
 */
#include "platform/base/fs.h"
#include "platform/base/fs_write.h"
#include "play/pause_menu_exits.h"
#include "services/calendar_clock.h"
#include "services/front_end.h"
#include "services/game.h"
#include "services/input_state.h"
#include "services/replay_header.h"
#include "services/rng.h"
#include "services/save_file.h"
#include "services/sound_manager.h"
#include "tests/play/play_fixture.h"
#include "tests/support/full_disk.h"
#include "tests/support/hang_guard.h"
#include "tests/support/read_only_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// 2024-03-14 15:09 local; the time itself does not fit in 32 bits.
constexpr std::time_t kClockNow = 0x123456789;
// Counts calls of FixedNow. SetUp resets it, so a test can check how often a start read the clock:
// twice for a recording, never for a playback.
int gClockReads = 0;

std::time_t FixedNow()
{
    ++gClockReads;
    return kClockNow;
}

// Ignores its argument and returns the same fields every time. A recording's header is expected to
// hold 24, 3, 14, 15 and 9 after the seed when these fields are in force.
std::tm FixedLocal(std::time_t)
{
    std::tm t{};
    t.tm_year = 124;
    t.tm_mon = 2;
    t.tm_mday = 14;
    t.tm_hour = 15;
    t.tm_min = 9;
    return t;
}

// Copies the cells' bytes in host order, four bytes per cell; for example {7, 999} becomes an
// 8-byte string.
std::string Cells(const std::vector<int32_t>& cells)
{
    std::string bytes(4 * cells.size(), '\0');
    std::memcpy(bytes.data(), cells.data(), bytes.size());
    return bytes;
}

// Truncating division drops any trailing bytes that do not fill a whole cell, so a 41-byte file
// reads as 10 cells.
std::vector<int32_t> ReadCells(const std::string& bytes)
{
    std::vector<int32_t> cells(bytes.size() / 4);
    std::memcpy(cells.data(), bytes.data(), 4 * cells.size());
    return cells;
}

// This reseeds the same global RNG the game uses, so call it only after the draws under test have
// been taken.
std::vector<int32_t> Draws(int32_t seed)
{
    RngSeed(seed);
    std::vector<int32_t> draws;
    for (int i = 0; i < 4; ++i)
        draws.push_back(RngNextInt(1000000));
    return draws;
}

class PlayStartTest : public PlayTest {
protected:
    void SetUp() override
    {
        PlayTest::SetUp();
        gClockReads = 0;
        // Installed after the base SetUp and before any start, so every clock read in the test
        // hits FixedNow and is counted.
        gCalendarClock = CalendarClock{FixedNow, FixedLocal};
        dir->MakeDir("SAVEDATA");
        dir->MakeDir("Replay");
        dir->WriteFile("GAMEDATA/shader/Ripple.pso", "shader");
        // 80 int32 halves form 40 64-bit cells, and only the low half of a cell is set. Lap two
        // sits 18 cells after lap one for the same stage (cell 2 against cell 20).
        std::vector<int32_t> score(2 * 40, 0);
        score[2 * 2] = 1234;   // stage 3, LAP 1 (64-bit cell 2)
        score[2 * 20] = 5678;  // stage 3, LAP 2 (cell 20)
        dir->WriteFile("SAVEDATA/Score.svd", Cells(score));
        // The first cell is the play count, which is expected to stay unchanged. The second is the
        // stored play time, which a start loads into playFrames (999 here).
        dir->WriteFile("SAVEDATA/System.svd", Cells({7, 999}));
        gStageState.stage = 3;
        gStageState.mode = 0;
        gPlayer.SetTeam(0);
        // Known handles let the tests check music release through GfxDeleteHandle and find the
        // title music (slot 0, handle 101) through SndPlay.
        gSoundManager.bgmSlots[0] = 101;
        gSoundManager.bgmSlots[1] = 102;
        gSoundManager.bgmSlots[2] = 103;
    }

    // A replay with one record after the header (none when header is empty).
    void WriteReplay(const std::string& name, const std::vector<int32_t>& header)
    {
        // The record {0, 4, 1} follows the header, so after the header is read the stream starts
        // with frame 0.
        dir->WriteFile("Replay/" + name, header.empty() ? "" : Cells(header) + Cells({0, 4, 1}));
        gFrontEnd.selectedReplayPath = ".\\Replay\\" + name;
        gGameStatus.replaying = 1;
    }

    // Leaves marks on everything a start resets.
    static void DirtyPlay()
    {
        // Every field set here gets a value that differs from what a start leaves behind.
        // gearImage and gearFrame are the exception: the start test expects them to keep 9 and 12.
        gStageState.stageClock = 500;
        gStageState.waveTimer = 9;
        gStageState.holdClock = 1;
        gStageState.param[4] = 2.5;
        gStageState.backgroundSwitch = 1;
        gStageState.rippleFrame = 77;
        gStageState.movie = 55;
        gGameStatus.lives = 0;
        gGameStatus.score = 42;
        gGameStatus.graze = 8;
        gGameStatus.connectActive = 1;
        gGameStatus.bulletsToItems = 1;
        gGameStatus.panelFrame = 3;
        gPauseMenu.gameOver = 1;
        gPauseMenu.fade = 16;
        gPauseMenu.gearImage = 9;
        gPauseMenu.gearFrame = 12;
        gFadeLock = 1;
        gPlayer.dying = 1;
        gPlayer.vulnerable = 0;
        gBoss.present = 1;
        gBoss.spellBackImages[0] = 66;
        gTalk.active = 1;
        gBulletManager.bullets.Add();
        gBulletManager.nextId = 4;
        gEnemyManager.enemies.Add();
        gItemManager.items.Add();
        gPlayerShotManager.shots.Add();
        gEffectManager.Spawn(0.0, 0.0, "X", 0, 3, 0.0, 0);
        gInputState.replayFrame = 300;
    }

    std::vector<int32_t> DeletedHandles() const
    {
        std::vector<int32_t> handles;
        // Collects the first integer argument of each delete call, in trace order. This covers
        // only the calls since the last KitTraceClear.
        for (const TraceRecord& r : Calls(KitOp::GfxDeleteHandle))
            handles.push_back(r.IntArg(0));
        return handles;
    }

    static bool Deleted(const std::vector<int32_t>& handles, int32_t handle)
    {
        return std::find(handles.begin(), handles.end(), handle) != handles.end();
    }
};

}  // namespace

// The start state of a new play, a spell-practice play and a playback.
TEST_F(PlayStartTest, StartStateOfEachKindOfPlay)
{
    struct Case {
        const char* name;
        uint8_t practice;
        bool playback;
        int32_t lives, bombs;
        int64_t hiScore;
        int32_t cursor;
        bool musicReleased;
    };
    // The playback header's cell 2 is 1, so its hi-score comes from the lap-two cell (5678).
    // Practice starts with one life, no bombs, a hi-score of 0 and pause cursor 1.
    const Case cases[] = {
        {"normal", 0, false, 3, 3, 1234, 0, true},
        {"practice", 1, false, 1, 0, 0, 1, false},
        {"playback", 0, true, 3, 3, 5678, 0, true},
    };
    for (const Case& c : cases) {
        // The trace is cleared before DirtyPlay, so only the deletions made by this case's Start
        // are seen.
        SCOPED_TRACE(c.name);
        KitTraceClear();
        DirtyPlay();
        gGameStatus.practice = c.practice;
        // Cleared every case so a non-playback case never inherits the flag that WriteReplay set
        // in an earlier one.
        gGameStatus.replaying = 0;
        if (c.playback)
            WriteReplay("Replay1.rpy", {0, 3, 1, 5, 42, 24, 1, 1, 0, 0});
        PlayScene::Start();
        // Closes whatever stream Start opened, so the next case starts without one.
        gInputState.CloseReplayStream();

        EXPECT_EQ(gGameStatus.lives, c.lives);
        EXPECT_EQ(gGameStatus.bombs, c.bombs);
        EXPECT_EQ(gGameStatus.hiScore, c.hiScore);
        EXPECT_EQ(gGameStatus.playFrames, 999);
        EXPECT_EQ(gGameStatus.score, 0);
        EXPECT_EQ(gGameStatus.pointValue, 10000);
        EXPECT_EQ(gGameStatus.graze + gGameStatus.connectActive + gGameStatus.bulletsToItems +
                      gGameStatus.panelFrame,
                  0);

        EXPECT_EQ(gStageState.stageClock + gStageState.waveTimer + gStageState.rippleFrame, 0);
        EXPECT_EQ(gStageState.holdClock + gStageState.backgroundSwitch, 0);
        EXPECT_EQ(gStageState.param[4], 0.0);
        EXPECT_EQ(gStageState.movie, 0);

        EXPECT_EQ(gPauseMenu.gameOver + gPauseMenu.fade, 0);
        EXPECT_EQ(gPauseMenu.cursor, c.cursor);
        EXPECT_EQ(gPauseMenu.gearImage, 9);
        EXPECT_EQ(gPauseMenu.gearFrame, 12);
        EXPECT_EQ(gFadeLock, 0);

        EXPECT_EQ(gPlayer.x, 217.0);
        EXPECT_EQ(gPlayer.y, 404.0);
        EXPECT_EQ(gPlayer.dying, 0);
        EXPECT_EQ(gPlayer.vulnerable, 1);
        EXPECT_EQ(gBoss.present, 0);
        EXPECT_EQ(gBoss.kind, " ");
        EXPECT_EQ(gBoss.y, -100);
        EXPECT_EQ(gTalk.active, 0);
        EXPECT_EQ(gTalk.leftPortrait, -1);

        EXPECT_EQ(gBulletManager.bulletCount + gEnemyManager.enemyCount + gItemManager.itemCount +
                      gPlayerShotManager.shotCount + gEffectManager.effects.Size(),
                  0);
        EXPECT_EQ(gBulletManager.nextId, 0);
        EXPECT_EQ(gEffectManager.layerCount[3], 0);
        EXPECT_EQ(gInputState.replayFrame, 0);

        const std::vector<int32_t> deleted = DeletedHandles();
        // Handles 55 and 66 are the values DirtyPlay left in movie and the first spell background.
        EXPECT_TRUE(Deleted(deleted, 55));  // the last play's movie
        EXPECT_TRUE(Deleted(deleted, 66));  // the boss's spell background
        // The three music slots are released only in the non-practice cases.
        EXPECT_EQ(Deleted(deleted, 101) && Deleted(deleted, 102) && Deleted(deleted, 103), c.musicReleased);
        ASSERT_EQ(Calls(KitOp::GfxDeleteAllShaders).size(), 1u);
        // The shader path is built with doubled slashes, and the trace must match that text
        // exactly.
        EXPECT_EQ(Calls(KitOp::GfxLoadPixelShader).at(0).text, "GAMEDATA//shader//Ripple.pso");
        EXPECT_GT(gStageState.rippleShader, 0);
    }
}

// A new recording: the header cells, the seed from the clock's low 32 bits,
// the date from the local time, and the stream at byte 40 of a file cut to
// its header.
TEST_F(PlayStartTest, ARecordingWritesTheHeaderAndSeedsFromTheClock)
{
    // 400 bytes of filler mean the file must be cut to its 40-byte header; otherwise ReadCells
    // would return 100 cells.
    dir->WriteFile("SAVEDATA/Replay.svd", std::string(400, '\x7f'));
    gPlayer.SetTeam(1);
    gStageState.stage = 12;
    gStageState.lapTwo = 1;
    gStageState.mode = 5;
    // A start must clear the error left by the previous recording, or keeping this replay would
    // report a failure that no longer holds.
    gInputState.replayWriteError = ENOSPC;  // the last play's recording was cut
    PlayScene::Start();
    EXPECT_EQ(gInputState.replayWriteError, 0);
    // The low 32 bits of kClockNow (0x123456789) are 0x23456789.
    const int32_t seed = 0x23456789;
    const std::vector<int32_t> drawn = {RngNextInt(1000000), RngNextInt(1000000), RngNextInt(1000000),
                                        RngNextInt(1000000)};
    EXPECT_EQ(drawn, Draws(seed));
    EXPECT_EQ(gClockReads, 2);
    ASSERT_NE(gInputState.replayFile, nullptr);
    // 10 header cells at 4 bytes each put the stream at byte 40.
    EXPECT_EQ(std::ftell(gInputState.replayFile), 40);
    gInputState.CloseReplayStream();
    EXPECT_EQ(ReadCells(dir->ReadFile("SAVEDATA/Replay.svd")),
              (std::vector<int32_t>{1, 12, 1, 5, seed, 24, 3, 14, 15, 9}));

    // On a full disk a new recording's header does not go in: it is cut
    // from the start.
    dir->WriteFile("SAVEDATA/Replay.svd", "");
    // The next header write fails with ENOSPC, which is both reported on stderr and stored in
    // replayWriteError.
    FullDisk disk(0);
    testing::internal::CaptureStderr();
    PlayScene::Start();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Velmoria could not write SAVEDATA/Replay.svd: No space left on device\n");
    EXPECT_EQ(gInputState.replayWriteError, ENOSPC);
    gInputState.CloseReplayStream();
    // As in the loop below, this lets a later failure on the replay file be reported again.
    FsWriteWentThrough(kReplayFile);
}

// A recording that cannot be made (no SAVEDATA directory, a read-only one,
// a FIFO in its place) is said once with its reason, the play runs without
// it, and the reason is what keeping the replay will give; once it can be
// made again, the next play records.
TEST_F(PlayStartTest, ARecordingThatCannotBeCreatedIsSkipped)
{
    HangGuard guard;
    const struct {
        const char* name;
        int error;
        const char* said;
    } cases[] = {
        {"no SAVEDATA", ENOENT, "No such file or directory"},
        {"a read-only SAVEDATA", EACCES, "Permission denied"},
        {"a FIFO in its place", kFsNotARegularFile, "Not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case blocks Replay.svd in its own way. The returned owner is reset right after the
        // scene update, so the folder is back in place before the checks and the next case.
        std::unique_ptr<ReadOnlyFolder> readOnly = BlockSaveFile(*dir, "Replay.svd", c.error);
        KitTraceClear();
        testing::internal::CaptureStderr();
        // The start is driven through the scene state machine here, so the checks cover the switch
        // to Play as well as the start itself.
        gGame.sceneState = SceneState::StartPlay;
        gGame.UpdateScene();
        readOnly.reset();
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("Velmoria could not write SAVEDATA/Replay.svd: ") + c.said + "\n");
        EXPECT_EQ(gGame.sceneState, SceneState::Play);
        EXPECT_EQ(gInputState.replayFile, nullptr);
        EXPECT_EQ(gInputState.replayWriteError, c.error);  // nothing to keep, and why
        int writeErrors = 0;
        // Counts this exact debug line; the test expects ten of them for each failed start.
        for (const TraceRecord& r : Calls(KitOp::SysDebugPrintf))
            writeErrors += r.text == "W3 file not found\n";
        EXPECT_EQ(writeErrors, 10);
        EXPECT_EQ(gGameStatus.hiScore, -1);
        FsWriteWentThrough(kReplayFile);  // the next case is said anew
    }

    // With an empty, writable SAVEDATA the replay file can be created again, so the next start
    // records and the stored error is cleared.
    std::filesystem::remove_all(dir->Path() + "/SAVEDATA");
    dir->MakeDir("SAVEDATA");
    gGame.sceneState = SceneState::StartPlay;
    gGame.UpdateScene();
    EXPECT_NE(gInputState.replayFile, nullptr);
    EXPECT_EQ(gInputState.replayWriteError, 0);
    gInputState.CloseReplayStream();
}

// A playback takes team, stage, lap, mode and seed from the replay and
// forces the speeds and the team's radii, whatever the front end chose.
TEST_F(PlayStartTest, APlaybackTakesItsPlayFromTheHeader)
{
    // Overdrive is set beforehand to show that a playback forces it back to 0.
    gStageState.overdrive = 1;
    gPlayer.SetTeam(0);
    // Header cell 2 is 5, and any non-zero lap cell is expected to give lapTwo 1. Cell 4 (42) is
    // the seed checked below.
    WriteReplay("Replay7.rpy", {1, 4, 5, 5, 42, 0, 0, 0, 0, 0});
    gGame.sceneState = SceneState::StartPlay;
    gGame.UpdateScene();
    EXPECT_EQ(gGame.sceneState, SceneState::Play);
    EXPECT_EQ(gPlayer.team, 1);
    EXPECT_EQ(gPlayer.hitRadius, 0.75);
    EXPECT_EQ(gPlayer.grazeRadius, 75.0);
    EXPECT_EQ(gPlayer.collectRadius, 120.0);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(gPlayer.speed[i], kPlayerSpeeds[i]) << i;
    EXPECT_EQ(gStageState.stage, 4);
    EXPECT_EQ(gStageState.lapTwo, 1);
    EXPECT_EQ(gStageState.mode, 5);
    EXPECT_EQ(gStageState.overdrive, 0);
    // For team 1 the pilot sheet is the one registered as "TAMSUDP".
    EXPECT_EQ(gPlayer.pilotImage, gImageRegistry.Get("TAMSUDP"));
    const std::vector<int32_t> drawn = {RngNextInt(1000000), RngNextInt(1000000), RngNextInt(1000000),
                                        RngNextInt(1000000)};
    EXPECT_EQ(drawn, Draws(42));
    // A playback takes its seed from the header and never reads the clock.
    EXPECT_EQ(gClockReads, 0);
    ASSERT_NE(gInputState.replayFile, nullptr);
    int32_t frame = -1;
    // The first int32 after the header is the frame of the single record that WriteReplay added.
    ASSERT_EQ(std::fread(&frame, 4, 1, gInputState.replayFile), 1u);
    EXPECT_EQ(frame, 0);
    EXPECT_EQ(gGameStatus.replaying, 1);
}

// A replay that cannot be opened, or whose header names no playable team,
// stage or mode, starts nothing: the scene goes back to the replay list with
// the title music, and the state of the last play is left as it was.
TEST_F(PlayStartTest, AnUnplayableReplayIsRefused)
{
    struct Case {
        const char* name;
        std::vector<int32_t> header;
    };
    // Stages 0, 17 and -1, teams 2 and -1, and mode 3 are all refused. An empty file and a path to
    // a file that does not exist are refused as well.
    const Case cases[] = {
        {"stage 0", {0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},   {"stage 17", {0, 17, 0, 0, 1, 0, 0, 0, 0, 0}},
        {"stage -1", {0, -1, 0, 0, 1, 0, 0, 0, 0, 0}}, {"team 2", {2, 3, 0, 0, 1, 0, 0, 0, 0, 0}},
        {"team -1", {-1, 3, 0, 0, 1, 0, 0, 0, 0, 0}},  {"mode 3", {0, 3, 0, 3, 1, 0, 0, 0, 0, 0}},
        {"empty file", {}},             {"missing file", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KitTraceClear();
        WriteReplay("Replay2.rpy", c.header);
        if (std::string(c.name) == "missing file")
            gFrontEnd.selectedReplayPath = ".\\Replay\\Replay9.rpy";
        // These values stand in for the last play and must survive the refused start unchanged.
        gGameStatus.lives = 2;
        gStageState.stage = 3;
        gStageState.stageClock = 700;
        gFrontEnd.screen = FrontEndScreenReplaySelect;
        gGame.sceneState = SceneState::StartPlay;
        gGame.UpdateScene();
        EXPECT_EQ(gGame.sceneState, SceneState::FrontEnd);
        EXPECT_EQ(gFrontEnd.screen, FrontEndScreenReplaySelect);
        EXPECT_EQ(gGameStatus.replaying, 0);
        EXPECT_EQ(gInputState.replayFile, nullptr);
        EXPECT_EQ(gGameStatus.lives, 2);
        EXPECT_EQ(gStageState.stage, 3);
        EXPECT_EQ(gStageState.stageClock, 700);
        EXPECT_TRUE(DeletedHandles().empty());
        const std::vector<TraceRecord> plays = Calls(KitOp::SndPlay);
        ASSERT_EQ(plays.size(), 1u);
        // The only sound played is slot 0's handle, the title music.
        EXPECT_EQ(plays[0].IntArg(0), 101);
    }
}

// The play time read at the start goes on by one in the first frame, from
// INT32_MAX to INT32_MIN at the limit, and the restart writes back what the
// frame made; the play count beside it stays.
TEST_F(PlayStartTest, PlayTimeWrapsAtItsLimitAndIsSavedSo)
{
    const struct {
        int32_t stored, saved;
    } cases[] = {
        {INT32_MAX, INT32_MIN},
        {INT32_MAX - 1, INT32_MAX},
        {INT32_MIN, INT32_MIN + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The play count 7 is written along with the play time so the test can check that it stays
        // after the restart.
        dir->WriteFile("SAVEDATA/System.svd", Cells({7, c.stored}));
        gGameStatus.replaying = 0;
        PlayScene::Start();
        EXPECT_EQ(gGameStatus.playFrames, c.stored);
        PlayScene::Update();
        EXPECT_EQ(gGameStatus.playFrames, c.saved);
        // The restart writes the play time that the frame produced back into System.svd.
        RestartPlay();
        EXPECT_EQ(ReadCells(dir->ReadFile("SAVEDATA/System.svd")), (std::vector<int32_t>{7, c.saved}));
    }
}

TEST_F(PlayStartTest, SetParamIgnoresIndexesOutsideTheFive)
{
    gStageState.SetParam(4, 1.5);
    gStageState.SetParam(5, 9.0);
    // Casting -1 to unsigned gives the largest unsigned value, which must be ignored just like 5.
    gStageState.SetParam(static_cast<unsigned>(-1), 9.0);
    EXPECT_EQ(gStageState.param[4], 1.5);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(gStageState.param[i], 0.0);
}

TEST_F(PlayStartTest, TheRippleQuadAfterLoading)
{
    // A dirty x on vertex 2 shows that loading rewrites the whole quad, not only the fields it
    // changes.
    gStageState.rippleVertices[2].x = 50.0f;
    gStageState.LoadRippleShader();
    const ShaderVertex* v = gStageState.rippleVertices;
    EXPECT_EQ(v[0].diffuse, GfxPackColor(255, 255, 255, 255));
    EXPECT_EQ(v[0].specular, 0u);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(v[i].diffuse | v[i].specular, 0u) << i;
    const float uv[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v[i].x + v[i].y + v[i].z, 0.0f) << i;
        EXPECT_EQ(v[i].rhw, 1.0f) << i;
        EXPECT_EQ(v[i].u, uv[i][0]) << i;
        EXPECT_EQ(v[i].v, uv[i][1]) << i;
        EXPECT_EQ(v[i].su, uv[i][0]) << i;
        EXPECT_EQ(v[i].sv, uv[i][1]) << i;
    }
    // Vertices 4 and 5 repeat 2 and 1, giving two triangles that share the edge between corners 1
    // and 2.
    EXPECT_EQ(std::memcmp(&v[4], &v[2], sizeof(ShaderVertex)), 0);
    EXPECT_EQ(std::memcmp(&v[5], &v[1], sizeof(ShaderVertex)), 0);
}

// Team 1 takes its two sprite sheets and keeps the cells it has; team 0
// takes its sheets and cuts its option and bomb cells anew, releasing the
// cells of the last start.
TEST_F(PlayStartTest, TeamSpritesByTeam)
{
    const char* sheets[] = {"TAMSUDP", "TOVINDP", "TORBDP", "KESUDP"};
    // The four sheets get handles 200 to 203 in this order, so team 1 expects 200 and 201 and team
    // 0 expects 202 and 203.
    for (int i = 0; i < 4; ++i)
        gImageRegistry.Register(sheets[i], 200 + i);
    // The 16 x 32 option sheet holds two 16-pixel cells stacked vertically. The 150 x 75 combo
    // sheet holds two 75-pixel cells side by side.
    ASSERT_TRUE(WriteTestPng(dir->Path() + "/option.png", 16, 32));
    ASSERT_TRUE(WriteTestPng(dir->Path() + "/combo.png", 150, 75));
    gImageRegistry.Register("OPTIONPRC", GfxLoadImage("option.png", 0));
    gImageRegistry.Register("KESUTORBDP", GfxLoadImage("combo.png", 0));

    gPlayer.SetTeam(1);
    // Preset handles that must survive show that team 1 cuts no option or combo cells.
    gPlayer.optionImage[0] = 5;
    gPlayer.comboImage[1] = 6;
    gGame.SetupTeamSprites();
    EXPECT_EQ(gPlayer.pilotImage, 200);
    EXPECT_EQ(gPlayer.partnerImage, 201);
    EXPECT_EQ(gPlayer.optionImage[0], 5);
    EXPECT_EQ(gPlayer.comboImage[1], 6);

    gPlayer.SetTeam(0);
    gPlayer.optionImage[0] = 0;
    gPlayer.comboImage[1] = 0;
    gGame.SetupTeamSprites();
    EXPECT_EQ(gPlayer.pilotImage, 202);
    EXPECT_EQ(gPlayer.partnerImage, 203);
    struct Cell {
        int32_t handle;
        int32_t x, y, size;
    };
    const Cell cells[] = {
        {gPlayer.optionImage[0], 0, 0, 16},
        {gPlayer.optionImage[1], 0, 16, 16},
        {gPlayer.comboImage[0], 75, 0, 75},
        {gPlayer.comboImage[1], 0, 0, 75},
    };
    const KitImage* option = KitFindImage(gImageRegistry.Get("OPTIONPRC"));
    const KitImage* combo = KitFindImage(gImageRegistry.Get("KESUTORBDP"));
    for (int i = 0; i < 4; ++i) {
        const KitImage* image = KitFindImage(cells[i].handle);
        ASSERT_NE(image, nullptr) << i;
        const KitImage* sheet = i < 2 ? option : combo;
        EXPECT_EQ(image->x - sheet->x, cells[i].x) << i;
        EXPECT_EQ(image->y - sheet->y, cells[i].y) << i;
        EXPECT_EQ(image->width, cells[i].size) << i;
        EXPECT_EQ(image->height, cells[i].size) << i;
    }

    // A second setup releases the cells cut by the first, so none of the old handles is found any
    // more.
    gGame.SetupTeamSprites();
    for (const Cell& cell : cells)
        EXPECT_EQ(KitFindImage(cell.handle), nullptr);
}
