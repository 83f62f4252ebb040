// The Load scene's reading of the save files.
#include "services/save_file.h"

#include "platform/kit.h"
#include "services/front_end.h"
#include "services/input_state.h"
#include "services/sound_manager.h"

namespace {

// Files that are only made empty here when missing; nothing in this file reads them.
constexpr const char* kOtherSaveFiles[] = {
    kScoreFile, kFlagsFile, kSystemFile, kSpellsFile, kSpellsPracticeFile, kMusicFile,
};

// Runs first, so that bindings read from or written to the pad config then go on top of these
// four.
void BindDirections()
{
    gInputState.SetActionButton(static_cast<int32_t>(InputAction::Left), KitPadLeft);
    gInputState.SetActionButton(static_cast<int32_t>(InputAction::Up), KitPadUp);
    gInputState.SetActionButton(static_cast<int32_t>(InputAction::Right), KitPadRight);
    gInputState.SetActionButton(static_cast<int32_t>(InputAction::Down), KitPadDown);
}

void ReadPadConfig()
{
    // Cell 0 holds the dead zone, and cells 1 to kPadConfigButtons hold one button each, in
    // kPadConfigActions order; a failed read gives -1.
    gInputState.padDeadZone = gSaveFile.ReadInt(kPadConfigFile, 0);
    for (int32_t i = 0; i < kPadConfigButtons; ++i)
        gInputState.SetActionButton(static_cast<int32_t>(kPadConfigActions[i]),
                                    gSaveFile.ReadInt(kPadConfigFile, i + 1));
}

void CreatePadConfig()
{
    // Even if the file cannot be made and the writes fail, the defaults still reach gInputState.
    gSaveFile.CreateIfMissing(kPadConfigFile);
    gInputState.padDeadZone = kDefaultPadDeadZone;
    gSaveFile.WriteInt(kPadConfigFile, 0, kDefaultPadDeadZone);
    for (int32_t i = 0; i < kPadConfigButtons; ++i) {
        gInputState.SetActionButton(static_cast<int32_t>(kPadConfigActions[i]), kDefaultPadButtons[i]);
        gSaveFile.WriteInt(kPadConfigFile, i + 1, kDefaultPadButtons[i]);
    }
}

}  // namespace

void LoadSaveData()
{
    BindDirections();
    // Exists gives 0 only when the file opens for reading.
    if (gSaveFile.Exists(kPadConfigFile) == 0)
        ReadPadConfig();
    else
        CreatePadConfig();
    // The dead zone is kept in thousandths: a stored 250 becomes 0.25.
    InpSetPadDeadZone(1, gInputState.padDeadZone / 1000.0);

    gFrontEndSteps.loadScoreTotals();

    // Nonzero both when the file was just made and when it could not be; then the reads below give
    // -1.0.
    if (gSaveFile.CreateIfMissing(kConfigFile) != 0) {
        gSaveFile.WriteDouble(kConfigFile, 0, kDefaultVolume);
        gSaveFile.WriteDouble(kConfigFile, 1, kDefaultVolume);
    }
    // Cell 0 is the music volume and cell 1 the effect volume; only the music volume is applied
    // here.
    gSoundManager.bgmVolume = gSaveFile.ReadDouble(kConfigFile, 0);
    gSoundManager.seVolume = gSaveFile.ReadDouble(kConfigFile, 1);
    gSoundManager.ApplyBgmVolume();

    for (const char* path : kOtherSaveFiles)
        gSaveFile.CreateIfMissing(path);
}
