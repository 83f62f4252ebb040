// The replay list's slot lines, starting a playback, and saving the
// recording into the slots.
#include "frontend/replay_slots.h"
#include "platform/base/fs_write.h"
#include "play/game_status.h"
#include "services/front_end.h"
#include "services/game.h"
#include "services/input_state.h"
#include "services/replay_header.h"
#include "tests/frontend/front_end_fixture.h"
#include "tests/support/full_disk.h"
#include "tests/support/hang_guard.h"

#include <cerrno>
#include <filesystem>

namespace {

class ReplayScreensTest : public FrontEndTest {
protected:
    void SetUp() override
    {
        FrontEndTest::SetUp();
        dir->MakeDir("Replay");
    }
    void WriteSlot(int32_t slot, const std::vector<int32_t>& cells) const
    {
        std::string bytes(reinterpret_cast<const char*>(cells.data()), 4 * cells.size());
        dir->WriteFile("Replay/Replay" + std::to_string(slot) + ".rpy", bytes);
    }
    std::string Slot(int32_t slot) const
    {
        return dir->ReadFile("Replay/Replay" + std::to_string(slot) + ".rpy");
    }
    static void Press(InputAction action)
    {
        Tap(action);
        Idle(15);
    }
};

TEST_F(ReplayScreensTest, SlotLinesComeFromTheHeaderCells)
{
    const struct {
        std::vector<int32_t> cells;  // team, stage, lap, mode, seed, year, month, day, hour, minute
        const char* line;
    } cases[] = {
        {{0, 5, 0, 1, 77, 14, 3, 9, 21, 5}, "14/03/09　21:05　TEAM-A　LAP-1　STAGE3"},
        {{1, 16, 1, 5, 0, 5, 12, 31, 7, 0}, "5/12/31　07:00　TEAM-B　LAP-2　STAGE8"},
        {{0, 15, 0, 1, 0, 26, 1, 2, 23, 59}, "26/01/02　23:59　TEAM-A　LAP-1　STAGE8"},  // the area, not the stage
        {{0, -1, 0, 0, 0, 14, -1, 10, 10, 10}, "14/0-1/10　10:10　TEAM-A　LAP-1　STAGE-0"},
        {{2, 1, 0}, "0/00/00　00:00　TEAM-B　LAP-1　STAGE1"},  // a short file
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        WriteSlot(static_cast<int32_t>(i + 1), cases[i].cells);
    gFrontEnd.BuildReplaySlotLines();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(gFrontEnd.replaySlotLines[i], cases[i].line) << i;
    EXPECT_EQ(gFrontEnd.replaySlotLines[24], "--/--/--　--:--　------　-----　------");
}

TEST_F(ReplayScreensTest, TheListWrapsAndStartsOnlyAnOccupiedSlot)
{
    gFrontEnd.screen = FrontEndScreenReplaySelect;
    Press(InputAction::Up);
    EXPECT_EQ(gFrontEnd.cursor, 24);
    Press(InputAction::Down);
    Press(InputAction::Down);
    Press(InputAction::Shot);  // slot 2 is empty
    EXPECT_NE(gGame.sceneState, SceneState::StartPlay);
    EXPECT_EQ(Sounds().back(), "CANCEL");
    WriteSlot(2, {0, 1, 0, 0, 1, 14, 1, 1, 1, 1});
    Press(InputAction::Shot);
    EXPECT_EQ(gGame.sceneState, SceneState::StartPlay);
    EXPECT_EQ(gGameStatus.replaying, 1);
    EXPECT_EQ(gFrontEnd.GetSelectedReplayPath(), ReplaySlotPath(2));
}

// A slot that is not a file (a FIFO, which an open would wait on for ever,
// or a directory) shows empty, refuses a start and leaves the list usable.
TEST_F(ReplayScreensTest, ASlotThatIsNotAFileShowsEmpty)
{
    HangGuard guard;
    dir->MakeFifo("Replay/Replay1.rpy");
    dir->MakeDir("Replay/Replay2.rpy");
    WriteSlot(3, {0, 1, 0, 0, 1, 14, 1, 1, 1, 1});
    gFrontEnd.BuildReplaySlotLines();
    EXPECT_EQ(gFrontEnd.replaySlotLines[0], "--/--/--　--:--　------　-----　------");
    EXPECT_EQ(gFrontEnd.replaySlotLines[1], gFrontEnd.replaySlotLines[0]);
    EXPECT_EQ(gFrontEnd.replaySlotLines[2], "14/01/01　01:01　TEAM-A　LAP-1　STAGE1");
    gFrontEnd.screen = FrontEndScreenReplaySelect;
    for (int32_t slot = 1; slot <= 2; ++slot) {
        Press(InputAction::Shot);
        EXPECT_NE(gGame.sceneState, SceneState::StartPlay) << slot;
        EXPECT_EQ(Sounds().back(), "CANCEL") << slot;
        Press(InputAction::Down);
    }
    Press(InputAction::Shot);
    EXPECT_EQ(gGame.sceneState, SceneState::StartPlay);
    EXPECT_EQ(gFrontEnd.GetSelectedReplayPath(), ReplaySlotPath(3));
}

TEST_F(ReplayScreensTest, SavingCopiesTheRecordingAndReplacesTheSlot)
{
    const std::string recording("\x01\x02\x03\x04recorded-bytes\xff\x00tail", 24);
    dir->WriteFile("SAVEDATA/Replay.svd", recording);
    WriteSlot(3, std::vector<int32_t>(40, 7));  // an older, longer replay
    gFrontEnd.screen = FrontEndScreenSaveReplayQuestion;
    Press(InputAction::Shot);  // yes
    ASSERT_EQ(gFrontEnd.screen, FrontEndScreenReplaySave);
    Press(InputAction::Down);
    Press(InputAction::Down);
    Tap(InputAction::Shot);    // slot 3
    Idle(3);
    Tap(InputAction::Down);
    Idle(3);
    Tap(InputAction::Shot);    // slot 4 at once: saving sets no lock
    EXPECT_EQ(Slot(3), recording);
    EXPECT_EQ(Slot(4), recording);
    EXPECT_FALSE(std::filesystem::exists(dir->Path() + "/Replay/Replay3.rpy.tmp"));
    EXPECT_EQ(Sounds().back(), "EXTEND");
    Press(InputAction::Bomb);
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenStageSelect);
    EXPECT_FALSE(std::filesystem::exists(dir->Path() + "/SAVEDATA/Replay.svd"));
}

// A save that cannot be made leaves the slot's old replay as it was, sounds
// CANCEL and says why once, naming the file at fault: the disk is full (the
// slot), the play's recording was cut short by a full disk (a cut replay
// would play on without input past its end, a play that never happened), or
// there is no recording to copy (the recording).
TEST_F(ReplayScreensTest, ASaveThatCannotBeMadeLeavesTheSlotAsItWas)
{
    const std::string recording(3000, 'r');
    const std::string old = std::string(40, '\x01') + std::string(800, 'o');
    const struct {
        const char* name;
        size_t room;
        int recordingError;
        bool recorded;
        const char* said;
    } cases[] = {
        {"the disk is full", 2000, 0, true,
         "Velmoria could not write Replay/Replay3.rpy: No space left on device; the slot keeps what it held\n"},
        {"the recording was cut", 1 << 20, ENOSPC, true,
         "Velmoria could not write SAVEDATA/Replay.svd: No space left on device; this play's recording was cut "
         "short, so the slot keeps what it held\n"},
        {"nothing was recorded", 1 << 20, 0, false,
         "Velmoria could not read SAVEDATA/Replay.svd: No such file or directory; the slot keeps what it held\n"},
    };
    for (const auto& c : cases) {
        dir->WriteFile("SAVEDATA/Replay.svd", recording);
        if (!c.recorded)
            std::filesystem::remove(dir->Path() + "/SAVEDATA/Replay.svd");
        dir->WriteFile("Replay/Replay3.rpy", old);
        gInputState.replayWriteError = c.recordingError;
        gFrontEnd.screen = FrontEndScreenReplaySave;
        gFrontEnd.cursor = 2;
        FullDisk disk(c.room);
        testing::internal::CaptureStderr();
        Press(InputAction::Shot);
        Press(InputAction::Shot);  // again: said once
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said) << c.name;
        EXPECT_EQ(Slot(3), old) << c.name;
        EXPECT_EQ(Sounds().back(), "CANCEL") << c.name;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir->Path() + "/Replay"),
                                std::filesystem::directory_iterator()),
                  1)
            << c.name << ": a new file was left beside the slot";
        EXPECT_NE(gFrontEnd.replaySlotLines[2].find("TEAM-B"), std::string::npos) << c.name;

        // Room again, a whole recording: the save goes through and ends the episode.
        disk.SetRoom(1 << 20);
        gInputState.replayWriteError = 0;
        dir->WriteFile("SAVEDATA/Replay.svd", recording);
        Press(InputAction::Shot);
        EXPECT_EQ(Slot(3), recording) << c.name;
        EXPECT_EQ(Sounds().back(), "EXTEND") << c.name;
        FsWriteWentThrough(kReplayFile);  // as the next play's header does
    }
}

// A slot that is not a file keeps what it is: the save sounds CANCEL and
// says why once; a plain slot beside it is kept as ever.
TEST_F(ReplayScreensTest, NothingIsKeptIntoASlotThatIsNotAFile)
{
    HangGuard guard;
    const std::string recording(300, 'r');
    dir->WriteFile("SAVEDATA/Replay.svd", recording);
    dir->MakeFifo("Replay/Replay1.rpy");
    dir->MakeDir("Replay/Replay2.rpy");
    gFrontEnd.screen = FrontEndScreenReplaySave;
    testing::internal::CaptureStderr();
    for (int32_t slot = 1; slot <= 2; ++slot) {
        Press(InputAction::Shot);
        EXPECT_EQ(Sounds().back(), "CANCEL") << slot;
        Press(InputAction::Shot);  // again: said once
        Press(InputAction::Down);
    }
    Press(InputAction::Shot);
    EXPECT_EQ(Sounds().back(), "EXTEND");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Velmoria could not write Replay/Replay1.rpy: Not a regular file; the slot keeps what it held\n"
              "Velmoria could not write Replay/Replay2.rpy: Is a directory; the slot keeps what it held\n");
    EXPECT_EQ(std::filesystem::status(dir->Path() + "/Replay/Replay1.rpy").type(),
              std::filesystem::file_type::fifo);
    EXPECT_TRUE(std::filesystem::is_empty(dir->Path() + "/Replay/Replay2.rpy"));
    EXPECT_EQ(Slot(3), recording);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir->Path() + "/Replay"),
                            std::filesystem::directory_iterator()),
              3);
    for (const char* slot : {"Replay/Replay1.rpy", "Replay/Replay2.rpy"})
        FsWriteWentThrough(slot);
}

TEST_F(ReplayScreensTest, NoLeavesTheSlotsAndDeletesTheRecording)
{
    dir->WriteFile("SAVEDATA/Replay.svd", "recording");
    gFrontEnd.screen = FrontEndScreenSaveReplayQuestion;
    Press(InputAction::Down);
    Press(InputAction::Shot);
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenStageSelect);
    EXPECT_FALSE(std::filesystem::exists(dir->Path() + "/SAVEDATA/Replay.svd"));
    EXPECT_TRUE(std::filesystem::is_empty(dir->Path() + "/Replay"));
}

}  // namespace
