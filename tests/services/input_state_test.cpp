#include "platform/base/fs_write.h"
#include "platform/kit.h"
#include "services/input_state.h"
#include "tests/shell/fake_play.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/full_disk.h"
#include "tests/support/kit_fixture.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

using Counts = std::vector<std::pair<InputAction, int32_t>>;

struct InputFrame {
    std::vector<int32_t> keys;
    uint32_t pad;
    Counts expected;
};

struct InputCase {
    const char* name;
    Counts buttons;  // bindings that differ from the defaults
    std::vector<InputFrame> frames;
};

constexpr int32_t kDefaultButtons[kInputActionCount] = {1, 3, 2, 0, 5, 4, 11, 7, 13};

class InputStateTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        ResetGameObjects();
        BindDefaults();
    }

    static void BindDefaults()
    {
        gInputState = InputState();
        for (int32_t a = 0; a < kInputActionCount; ++a)
            gInputState.SetActionButton(a, kDefaultButtons[a]);
    }

    void Step(const std::vector<int32_t>& keys, uint32_t pad)
    {
        uint8_t state[256] = {};
        for (int32_t k : keys)
            state[k] = 1;
        null().SetInput(state, pad);
        gInputState.UpdateKeys();
        gInputState.UpdatePad();
    }

    // Records the frames with Shot held (12 bytes each) into the open
    // recording, then its end, and closes it.
    void RecordShotFrames(int32_t frames)
    {
        Step({KitKeyZ}, 0);
        for (int32_t f = 0; f < frames; ++f)
            gInputState.RecordReplayFrame();
        gInputState.WriteReplayEnd();
        gInputState.CloseReplayStream();
    }
};

}  // namespace

TEST_F(InputStateTest, ActionsMergeTheirKeyIntoTheirPadButton)
{
    const uint32_t kBit5 = 1u << 5, kLeftBit = 1u << KitPadLeft;
    const InputCase cases[] = {
        {"Z pressed, released, held", {},
         {{{KitKeyZ}, 0, {{InputAction::Shot, 1}}},
          {{}, 0, {{InputAction::Shot, 0}}},
          {{KitKeyZ}, 0, {{InputAction::Shot, 1}}},
          {{KitKeyZ}, 0, {{InputAction::Shot, 2}}},
          {{KitKeyZ}, 0, {{InputAction::Shot, 3}}}}},
        {"Shot and Bomb on one button share its counter", {{InputAction::Bomb, 5}},
         {{{KitKeyX}, 0, {{InputAction::Shot, 1}, {InputAction::Bomb, 1}}},
          {{KitKeyZ}, 0, {{InputAction::Shot, 1}, {InputAction::Bomb, 1}}},
          {{}, 0, {{InputAction::Shot, 0}, {InputAction::Bomb, 0}}},
          {{}, kBit5, {{InputAction::Shot, 1}, {InputAction::Bomb, 1}}}}},
        // The merge writes into the button's counter, which the pad then
        // counts on from.
        {"a held arrow and the pad's button pressed later: the arrow's count", {},
         {{{KitKeyLeft}, 0, {{InputAction::Left, 1}}},
          {{KitKeyLeft}, 0, {{InputAction::Left, 2}}},
          {{KitKeyLeft}, kLeftBit, {{InputAction::Left, 3}}},
          {{}, kLeftBit, {{InputAction::Left, 4}}},
          {{}, 0, {{InputAction::Left, 0}}}}},
        {"the pad's button held and the arrow pressed later: the larger count", {},
         {{{}, kLeftBit, {{InputAction::Left, 1}}},
          {{}, kLeftBit, {{InputAction::Left, 2}}},
          {{KitKeyLeft}, kLeftBit, {{InputAction::Left, 3}}},
          {{KitKeyLeft}, 0, {{InputAction::Left, 2}}}}},
        {"pad alone, keyboard alone", {},
         {{{}, 1u << 7, {{InputAction::Pause, 1}, {InputAction::Shot, 0}}},
          {{KitKeyEscape}, 0, {{InputAction::Pause, 1}}},
          {{KitKeyDown, KitKeyLControl}, 0, {{InputAction::Down, 1}, {InputAction::Skip, 1}}}}},
        {"a button outside 0..15 makes the action dead and is left out of the merge",
         {{InputAction::Shot, 16}, {InputAction::Bomb, -1}},
         {{{KitKeyZ, KitKeyX}, 0xFFFFu,
           {{InputAction::Shot, -1}, {InputAction::Bomb, -1}, {InputAction::Down, 1}}},
          {{KitKeyZ, KitKeyX}, 0,
           {{InputAction::Shot, -1}, {InputAction::Bomb, -1}, {InputAction::Down, 0}}}}},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.name);
        BindDefaults();
        for (const auto& [action, button] : c.buttons)
            gInputState.SetActionButton(static_cast<int32_t>(action), button);
        for (size_t f = 0; f < c.frames.size(); ++f) {
            Step(c.frames[f].keys, c.frames[f].pad);
            for (const auto& [action, count] : c.frames[f].expected)
                EXPECT_EQ(gInputState.GetHeldFrames(action), count)
                    << "frame " << f << " action " << static_cast<int32_t>(action);
        }
    }
}

TEST_F(InputStateTest, ADeadActionSaysSoAtEachRead)
{
    gInputState.SetActionButton(static_cast<int32_t>(InputAction::Skip), 16);
    EXPECT_EQ(gInputState.GetHeldFrames(InputAction::Skip), -1);
    EXPECT_EQ(gInputState.GetHeldFrames(InputAction::Skip), -1);
    auto lines = Calls(KitOp::SysDebugPrintf);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "ハンドルエラー\n");
}

// An action number outside 0..8 reads button 0 (Down's counter), as the game
// always did; no caller passes one.
TEST_F(InputStateTest, AnActionOutsideTheNineReadsButtonZero)
{
    Step({KitKeyDown}, 0);
    EXPECT_EQ(gInputState.GetActionButton(9), 0);
    EXPECT_EQ(gInputState.GetHeldFrames(9), 1);
    EXPECT_EQ(gInputState.GetHeldFrames(-1), 1);
}

// The disk fills during a play: the recording is cut at the first write
// that fails (a full stream buffer, or the last bytes at the close), that is
// said once, the frames still count, and nothing more is written to it.
TEST_F(InputStateTest, ARecordingThatMeetsAFullDiskIsSaidOnceAndMarkedCut)
{
    const struct {
        const char* name;
        size_t room;
        int32_t frames;  // with Shot held: 12 bytes each
    } cases[] = {
        {"full while the play runs", 1000, 3000},
        {"full at the close", 0, 3},
    };
    const std::string header(40, '\x05');
    for (const auto& c : cases) {
        dir->WriteFile("SAVEDATA/Replay.svd", header);
        BindDefaults();
        FullDisk disk(c.room);
        gInputState.replayFile = disk.Stream(dir->Path() + "/SAVEDATA/Replay.svd");
        ASSERT_NE(gInputState.replayFile, nullptr);
        testing::internal::CaptureStderr();
        RecordShotFrames(c.frames);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Velmoria could not write SAVEDATA/Replay.svd: No space left on device; "
                  "this play's replay is cut short and cannot be kept\n")
            << c.name;
        EXPECT_EQ(gInputState.replayWriteError, ENOSPC) << c.name;
        EXPECT_EQ(gInputState.replayFrame, c.frames) << c.name;
        const std::string kept = dir->ReadFile("SAVEDATA/Replay.svd");
        EXPECT_EQ(kept.size(), header.size() + c.room) << c.name;
        EXPECT_EQ(kept.substr(0, 40), header) << c.name;
        FsWriteWentThrough("SAVEDATA/Replay.svd");
    }
}

// Past a file-size limit the stream's write stops short at the limit and
// then fails with EFBIG: the recording is cut there, said with that reason,
// and the part of a value that went in is cut off again.
TEST_F(InputStateTest, ARecordingPastAFileSizeLimitKeepsWholeValues)
{
    const struct {
        const char* name;
        int32_t frames;  // with Shot held: 12 bytes each
    } cases[] = {
        {"past it while the play runs", 3000},
        {"past it at the close", 20},
    };
    // 40 header bytes, 10 records and 6 bytes; the captured line fits too.
    constexpr rlim_t kLimit = 166;
    const std::string header(40, '\x05');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir->WriteFile("SAVEDATA/Replay.svd", header);
        BindDefaults();
        gInputState.replayFile = std::fopen((dir->Path() + "/SAVEDATA/Replay.svd").c_str(), "r+b");
        ASSERT_NE(gInputState.replayFile, nullptr);
        std::fseek(gInputState.replayFile, 40, SEEK_SET);
        testing::internal::CaptureStderr();
        {
            FileSizeLimit limit(kLimit);
            RecordShotFrames(c.frames);
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Velmoria could not write SAVEDATA/Replay.svd: File too large; "
                  "this play's replay is cut short and cannot be kept\n");
        EXPECT_EQ(gInputState.replayWriteError, EFBIG);
        const std::string kept = dir->ReadFile("SAVEDATA/Replay.svd");
        EXPECT_EQ(kept.size(), kLimit - 2);
        EXPECT_EQ(kept.substr(0, 40), header);
        FsWriteWentThrough("SAVEDATA/Replay.svd");
    }
}
