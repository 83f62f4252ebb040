// The option screen: editing the volumes and the dead zone, assigning pad
// buttons, the defaults, and what a fresh start reads back from the files.
#include "platform/null/null_backend.h"
#include "services/front_end.h"
#include "services/save_file.h"
#include "services/sound_manager.h"
#include "tests/frontend/front_end_fixture.h"

namespace {

class OptionTest : public FrontEndTest {
protected:
    void SetUp() override
    {
        FrontEndTest::SetUp();
        LoadSaveData();
        gFrontEnd.screen = FrontEndScreenOption;
    }
    void TearDown() override
    {
        TheNullBackend().SetInput(kNoKeys, 0);
        FrontEndTest::TearDown();
    }

    static void OnRow(int32_t row)
    {
        gFrontEnd.cursor = row;
    }
    // A tap followed by frames enough for either lock to clear.
    static void Press(InputAction action)
    {
        Tap(action);
        Idle(15);
    }
    static void HoldPad(uint32_t bits)
    {
        TheNullBackend().SetInput(kNoKeys, bits);
        Frame();
        TheNullBackend().SetInput(kNoKeys, 0);
    }
    static int32_t Button(InputAction action)
    {
        return gInputState.GetActionButton(static_cast<int32_t>(action));
    }

    static constexpr uint8_t kNoKeys[256] = {};
};

TEST_F(OptionTest, ChangesSurviveAFreshLoadOfTheSaveFiles)
{
    OnRow(0);
    Press(InputAction::Shot);  // edit the music volume: 60 % -> 70 %
    Press(InputAction::Up);
    Press(InputAction::Up);
    Press(InputAction::Bomb);  // the edit ends and is saved
    OnRow(2);
    Press(InputAction::Shot);  // dead zone 600 -> 550
    Press(InputAction::Down);
    Press(InputAction::Bomb);
    OnRow(3);
    HoldPad(1u << 9);          // Shot onto button 9
    OnRow(9);
    Press(InputAction::Shot);  // Back writes the buttons
    ASSERT_EQ(gFrontEnd.screen, FrontEndScreenTitle);
    EXPECT_EQ(gFrontEnd.cursor, TitleMenuOption);

    ResetGameObjects();
    LoadSaveData();
    EXPECT_EQ(gSoundManager.bgmVolume, 178.5);
    EXPECT_EQ(gSoundManager.seVolume, 153.0);
    EXPECT_EQ(gInputState.padDeadZone, 550);
    EXPECT_EQ(Button(InputAction::Shot), 9);
    EXPECT_EQ(Button(InputAction::Bomb), 4);
}

TEST_F(OptionTest, VolumesStopAtTheirBoundsAndOddValuesAreKeptInRange)
{
    const struct {
        double start;
        InputAction key;
        int32_t presses;
        double end;
        size_t sounds;
    } cases[] = {
        {255.0, InputAction::Up, 1, 255.0, 0},    // 100 %: no change, no sound
        {153.0, InputAction::Up, 5, 216.75, 5},   // 60 % -> 85 %
        {0.0, InputAction::Down, 2, 0.0, 0},
        {-1.0, InputAction::Down, 3, 0.0, 1},     // an unreadable Config.svd
        {250.0, InputAction::Up, 3, 255.0, 1},
    };
    for (const auto& c : cases) {
        gSoundManager.bgmVolume = c.start;
        OnRow(0);
        gFrontEnd.editFlag = 1;
        KitTraceClear();
        for (int32_t i = 0; i < c.presses; ++i)
            Press(c.key);
        EXPECT_EQ(gSoundManager.bgmVolume, c.end) << c.start;
        EXPECT_EQ(Sounds().size(), c.sounds) << c.start;
    }
}

// A dead zone read near the int32 limits: the step wraps as the processor
// adds, the result is put back in range, and the edit's end writes it.
TEST_F(OptionTest, DeadZoneStepWrapsNearTheLimitsIntoTheRange)
{
    const struct {
        int32_t start;
        InputAction key;
        int32_t end;
    } cases[] = {
        {INT32_MAX, InputAction::Up, 0},           // wraps to below 0
        {INT32_MAX - 50, InputAction::Up, 1000},   // reaches INT32_MAX
        {INT32_MIN, InputAction::Down, 1000},      // wraps to above 1000
        {INT32_MIN + 50, InputAction::Down, 0},    // reaches INT32_MIN
    };
    for (const auto& c : cases) {
        gInputState.padDeadZone = c.start;
        OnRow(2);
        gFrontEnd.editFlag = 1;
        Press(c.key);
        EXPECT_EQ(gInputState.padDeadZone, c.end) << c.start;
        Press(InputAction::Bomb);
        EXPECT_EQ(gSaveFile.ReadInt(kPadConfigFile, 0), c.end) << c.start;
    }
}

TEST_F(OptionTest, AHeldButtonSwapsWithTheActionThatHadIt)
{
    OnRow(3);                                       // Shot 5, Bomb 4
    HoldPad(1u << 4);
    EXPECT_EQ(Button(InputAction::Shot), 4);
    EXPECT_EQ(Button(InputAction::Bomb), 5);
    HoldPad((1u << 12) | (1u << 0));                // a direction blocks it
    EXPECT_EQ(Button(InputAction::Shot), 4);
    HoldPad((1u << 12) | (1u << 6));                // the highest button wins
    EXPECT_EQ(Button(InputAction::Shot), 12);
    // Decide and cancel on these rows only set the lock.
    Tap(InputAction::Bomb);
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenOption);
    EXPECT_EQ(gFrontEnd.decideLock, 1);
}

TEST_F(OptionTest, DefaultsRestoreAndWriteEveryCell)
{
    gSoundManager.bgmVolume = 0.0;
    gInputState.padDeadZone = 0;
    gInputState.SetActionButton(static_cast<int32_t>(InputAction::Skip), 2);
    OnRow(8);
    Press(InputAction::Shot);
    EXPECT_EQ(gSaveFile.ReadDouble(kConfigFile, 0), 153.0);
    EXPECT_EQ(gSaveFile.ReadInt(kPadConfigFile, 0), 600);
    EXPECT_EQ(gSaveFile.ReadInt(kPadConfigFile, 5), 13);
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenOption);
}

}  // namespace
