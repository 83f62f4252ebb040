/*
 * Tests LoadSaveData against a fixture folder. On a first start with SAVEDATA present, it creates
 * each save file: it writes defaults to PadConfig.svd and Config.svd and leaves the others empty.
 * It also applies the buttons, dead zone and volumes those files hold. Existing settings are
 * applied and their files left unchanged, and a short PadConfig.svd leaves the unread buttons at
 * 0. Without a SAVEDATA folder the load carries on with -1 volumes and file-not-found debug lines.
 */
#include "platform/base/fs.h"
#include "services/front_end.h"
#include "services/input_state.h"
#include "services/save_file.h"
#include "services/sound_manager.h"
#include "tests/shell/fake_play.h"
#include "tests/support/kit_fixture.h"

#include <cstring>
#include <string>

namespace {

class LoadSaveDataTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        ResetGameObjects();
    }

    std::string File(const char* name) const { return dir->ReadFile(std::string("SAVEDATA/") + name); }

    // Packs each value's four bytes in memory order, the same raw cells the save files store.
    // Doubles does the same with eight bytes.
    static std::string Ints(std::initializer_list<int32_t> values)
    {
        std::string out;
        for (int32_t v : values)
            out.append(reinterpret_cast<const char*>(&v), 4);
        return out;
    }

    static std::string Doubles(std::initializer_list<double> values)
    {
        std::string out;
        for (double v : values)
            out.append(reinterpret_cast<const char*>(&v), 8);
        return out;
    }

    // Copies the nine action bindings into one vector, so a whole binding set is compared at once.
    std::vector<int32_t> Buttons() const
    {
        return std::vector<int32_t>(gInputState.actionButton, gInputState.actionButton + kInputActionCount);
    }
};

}  // namespace

TEST_F(LoadSaveDataTest, AFirstStartCreatesEveryFileWithItsDefaults)
{
    dir->MakeDir("SAVEDATA");
    gFrontEnd.screen = FrontEndScreenOption;
    LoadSaveData();

    // PadConfig.svd holds the dead zone and then the buttons of actions 4 to 8. The first four
    // buttons, 1, 3, 2 and 0, are not stored there.
    EXPECT_EQ(File("PadConfig.svd"), Ints({600, 5, 4, 11, 7, 13}));
    EXPECT_EQ(File("Config.svd"), Doubles({153.0, 153.0}));
    for (const char* name : {"Score.svd", "Flags.svd", "System.svd", "Spells.svd", "SpellsSP.svd", "Music.svd"})
        EXPECT_EQ(File(name), "") << name;
    EXPECT_FALSE(FsExists("SAVEDATA/Replay.svd"));

    EXPECT_EQ(Buttons(), (std::vector<int32_t>{1, 3, 2, 0, 5, 4, 11, 7, 13}));
    EXPECT_EQ(gInputState.padDeadZone, 600);
    auto zone = Calls(KitOp::InpSetPadDeadZone);
    ASSERT_EQ(zone.size(), 1u);
    EXPECT_EQ(zone[0].Arg(0), 1.0);
    // The value 600 / 1000 goes through a float, which widens back to 0.6000000238418579.
    EXPECT_EQ(zone[0].Arg(1), 0.6000000238418579);  // 600 / 1000 rounded to single

    EXPECT_EQ(gSoundManager.bgmVolume, 153.0);
    EXPECT_EQ(gSoundManager.seVolume, 153.0);
    auto volumes = Calls(KitOp::SndSetVolume);
    // All three volume calls carry 153, the stored volume as an int.
    ASSERT_EQ(volumes.size(), 3u);
    for (const TraceRecord& r : volumes)
        EXPECT_EQ(r.IntArg(1), 153);

    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenLogo);
    EXPECT_EQ(gFrontEnd.teamTotals[0], 0);
    EXPECT_EQ(gFrontEnd.teamTotals[1], 0);
    EXPECT_TRUE(Calls(KitOp::SysDebugPrintf).empty());
}

TEST_F(LoadSaveDataTest, ExistingSettingsAreAppliedAndKept)
{
    dir->WriteFile("SAVEDATA/PadConfig.svd", Ints({300, 9, 8, 12, 10, 15}));
    dir->WriteFile("SAVEDATA/Config.svd", Doubles({12.75, 200.0}));
    LoadSaveData();

    EXPECT_EQ(Buttons(), (std::vector<int32_t>{1, 3, 2, 0, 9, 8, 12, 10, 15}));
    EXPECT_EQ(Calls(KitOp::InpSetPadDeadZone).at(0).Arg(1), 0.30000001192092896);
    EXPECT_EQ(gSoundManager.bgmVolume, 12.75);
    EXPECT_EQ(gSoundManager.seVolume, 200.0);
    // The volume 12.75 reaches the call as 12, cut to an int.
    EXPECT_EQ(Calls(KitOp::SndSetVolume).at(0).IntArg(1), 12);
    EXPECT_EQ(File("PadConfig.svd"), Ints({300, 9, 8, 12, 10, 15}));
    EXPECT_EQ(File("Config.svd"), Doubles({12.75, 200.0}));
    EXPECT_EQ(File("Music.svd"), "");
}

// An 8-byte PadConfig.svd: the dead zone and Shot from the file, the other
// four buttons read 0 and share Down's button.
TEST_F(LoadSaveDataTest, AShortPadConfigLeavesTheOtherButtonsOnButtonZero)
{
    dir->WriteFile("SAVEDATA/PadConfig.svd", Ints({450, 6}));
    LoadSaveData();
    EXPECT_EQ(Buttons(), (std::vector<int32_t>{1, 3, 2, 0, 6, 0, 0, 0, 0}));
    EXPECT_EQ(gInputState.padDeadZone, 450);
    // The load does not write back the four cells the file lacks.
    EXPECT_EQ(File("PadConfig.svd").size(), 8u);
}

TEST_F(LoadSaveDataTest, WithoutSavedataTheGameGoesOnWithMessagesAndMinusOneVolumes)
{
    LoadSaveData();
    EXPECT_EQ(Buttons(), (std::vector<int32_t>{1, 3, 2, 0, 5, 4, 11, 7, 13}));
    EXPECT_EQ(gSoundManager.bgmVolume, -1.0);
    EXPECT_EQ(gSoundManager.seVolume, -1.0);
    EXPECT_EQ(Calls(KitOp::SndSetVolume).at(0).IntArg(1), -1);
    int written = 0, read = 0;
    for (const TraceRecord& r : Calls(KitOp::SysDebugPrintf)) {
        written += r.text == "W3 file not found\n";
        read += r.text == "R3 file not found\n";
    }
    EXPECT_EQ(written, 8);  // six PadConfig cells, two volumes
    EXPECT_EQ(read, 2);     // the two volumes
    // A missing SAVEDATA folder is not created by the load.
    EXPECT_FALSE(FsExists("SAVEDATA"));
}
