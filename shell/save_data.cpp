// The Load scene's reading of the save files.
#include "shell/save_file.h"

#include "frontend/front_end.h"
#include "platform/kit.h"
#include "shell/input_state.h"
#include "shell/sound_manager.h"

namespace {

// PadConfig.svd: cell 0 the dead zone, cells 1..5 the buttons of these actions.
constexpr InputAction kConfigurableActions[] = {
    InputAction::Shot, InputAction::Bomb, InputAction::Slow, InputAction::Pause, InputAction::Skip,
};
// One default button per entry of kConfigurableActions, in the same order, so Shot gets 5 and Skip
// gets 13; they go to cells 1..5 of a fresh PadConfig.svd.
constexpr int32_t kDefaultButtons[] = {5, 4, 11, 7, 13};
constexpr double kDefaultVolume = 153.0;

// These are only made when missing and left empty; any read of one of their cells past the end
// then gives 0.
constexpr const char* kOtherSaveFiles[] = {
    kScoreFile, kFlagsFile, kSystemFile, kSpellsFile, kSpellsPracticeFile, kMusicFile,
};

// The four directions are bound on every load and are not saved, so only the five actions above
// can be rebound.
void BindDirections()
{
    gInputState.SetActionButton(static_cast<int32_t>(InputAction::Left), KitPadLeft);
    gInputState.SetActionButton(static_cast<int32_t>(InputAction::Up), KitPadUp);
    gInputState.SetActionButton(static_cast<int32_t>(InputAction::Right), KitPadRight);
    gInputState.SetActionButton(static_cast<int32_t>(InputAction::Down), KitPadDown);
}

void ReadPadConfig()
{
    // A file shorter than a cell reads that cell as 0.
    gInputState.padDeadZone = gSaveFile.ReadInt(kPadConfigFile, 0);
    for (int32_t i = 0; i < 5; ++i)
        gInputState.SetActionButton(static_cast<int32_t>(kConfigurableActions[i]),
                                    gSaveFile.ReadInt(kPadConfigFile, i + 1));
}

void CreatePadConfig()
{
    // The defaults go into gInputState as well as the file, so the pad works this run even if
    // these writes fail.
    gSaveFile.CreateIfMissing(kPadConfigFile);
    gInputState.padDeadZone = kDefaultPadDeadZone;
    gSaveFile.WriteInt(kPadConfigFile, 0, kDefaultPadDeadZone);
    for (int32_t i = 0; i < 5; ++i) {
        gInputState.SetActionButton(static_cast<int32_t>(kConfigurableActions[i]), kDefaultButtons[i]);
        gSaveFile.WriteInt(kPadConfigFile, i + 1, kDefaultButtons[i]);
    }
}

}  // namespace

void LoadSaveData()
{
    BindDirections();
    if (gSaveFile.Exists(kPadConfigFile) == 0)
        ReadPadConfig();
    else
        CreatePadConfig();
    // The dead zone is kept in thousandths: a stored 250 reaches the kit as 0.25.
    InpSetPadDeadZone(1, gInputState.padDeadZone / 1000.0);

    gFrontEnd.LoadScoreTotals();

    // A nonzero result means the file was absent, so only a new Config.svd gets the default
    // volumes and an existing one keeps its own.
    if (gSaveFile.CreateIfMissing(kConfigFile) != 0) {
        gSaveFile.WriteDouble(kConfigFile, 0, kDefaultVolume);
        gSaveFile.WriteDouble(kConfigFile, 1, kDefaultVolume);
    }
    // The volumes are read back from the file even after the defaults were written, so a
    // Config.svd that could not be made gives -1, which plays silent.
    gSoundManager.bgmVolume = gSaveFile.ReadDouble(kConfigFile, 0);
    gSoundManager.seVolume = gSaveFile.ReadDouble(kConfigFile, 1);
    gSoundManager.ApplyBgmVolume();

    for (const char* path : kOtherSaveFiles)
        gSaveFile.CreateIfMissing(path);
}
