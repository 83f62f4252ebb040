// The option screen: music and effect volume, the pad's dead zone and the
// pad buttons of five actions, kept in Config.svd and PadConfig.svd.
// Volumes and dead zone are edited in place and saved when the edit ends;
// a button is assigned by holding it on its action's row (it swaps with
// the action that had it) and saved when the screen is left.
#include "services/front_end.h"

#include "platform/kit.h"
#include "services/game.h"
#include "services/numeric.h"
#include "services/save_file.h"
#include "services/sound_manager.h"

#include <algorithm>
#include <type_traits>

namespace {

// Pad rows 3..7 map in order to kPadConfigActions[0..4]. Rows 4..6 have no names of their own.
enum OptionRow : int32_t {
    OptionRowBgmVolume = 0,
    OptionRowSeVolume = 1,
    OptionRowPadDeadZone = 2,
    OptionRowPadShot = 3,
    OptionRowPadTalkSkip = 7,
    OptionRowDefaults = 8,
    OptionRowBack = 9,
};
constexpr int32_t kOptionRows = 10;

constexpr const char* kRowLabels[kOptionRows] = {
    "BGM音量", "SE音量", "パッドの遊び", "パッド入力(ショット)", "パッド入力(ボム)",
    "パッド入力(低速)", "パッド入力(ポーズ)", "パッド入力(会話スキップ)", "設定をデフォルトに戻す",
    "メインメニューに戻る",
};

// 255 / 20, so twenty steps take a volume from 0 to the maximum.
constexpr double kVolumeStep = 12.75;
constexpr double kMaxVolume = 255.0;
// 100 / 255, so 255 shows as 100 % and one step of 12.75 as 5 %.
constexpr double kVolumeToPercent = 0.39215686274509803;
// The dead zone runs 0..1000 in steps of 50. ApplyDeadZone divides it by 1000 to give 0.0..1.0.
constexpr int32_t kDeadZoneStep = 50;
constexpr int32_t kMaxDeadZone = 1000;
// The low four pad bits are the directions. Higher bits are buttons.
constexpr int32_t kDirectionBits = 0xF;

bool IsPadRow(int32_t row)
{
    return row >= OptionRowPadShot && row <= OptionRowPadTalkSkip;
}

int32_t PadRowAction(int32_t row)
{
    // Only valid for pad rows: row 3 gives kPadConfigActions[0], and row 7 gives index 4.
    return static_cast<int32_t>(kPadConfigActions[row - OptionRowPadShot]);
}

// One step toward the bound; none when the value stands on it. A value the
// game never stores (not a multiple of the step, an unreadable file's -1, or
// one near the int32 limits, whose step wraps first) is kept inside the
// range as it is stepped.
template <class T>
bool Step(T& value, T step, T max)
{
    // Stepping up stops at max and stepping down stops at 0. A volume of 255 stepped up returns
    // false, so no sound plays. A stored 250 stepped up becomes 262.75 and is clamped to 255.
    const T bound = step > 0 ? max : T(0);
    if (value == bound)
        return false;
    T stepped;
    if constexpr (std::is_integral_v<T>)
        stepped = WrapAdd(value, step);
    else
        stepped = value + step;
    value = std::clamp<T>(stepped, T(0), max);
    return true;
}

void ApplyDeadZone()
{
    InpSetPadDeadZone(1, gInputState.padDeadZone / 1000.0);
}

void WriteVolumesAndDeadZone()
{
    // Config.svd cell 0 holds the BGM volume and cell 1 the SE volume. PadConfig.svd cell 0 holds
    // the dead zone, and cells 1.. hold the buttons written by WritePadButtons.
    gSaveFile.WriteDouble(kConfigFile, 0, gSoundManager.bgmVolume);
    gSaveFile.WriteDouble(kConfigFile, 1, gSoundManager.seVolume);
    gSaveFile.WriteInt(kPadConfigFile, 0, gInputState.padDeadZone);
}

void WritePadButtons()
{
    for (int32_t i = 0; i < kPadConfigButtons; ++i)
        gSaveFile.WriteInt(kPadConfigFile, i + 1,
                           gInputState.GetActionButton(static_cast<int32_t>(kPadConfigActions[i])));
}

// Unlike edits, which are saved when they end, restoring the defaults writes both files at once.
void RestoreDefaults()
{
    gSoundManager.bgmVolume = kDefaultVolume;
    gSoundManager.seVolume = kDefaultVolume;
    gSoundManager.ApplyBgmVolume();
    gInputState.padDeadZone = kDefaultPadDeadZone;
    ApplyDeadZone();
    for (int32_t i = 0; i < kPadConfigButtons; ++i)
        gInputState.SetActionButton(static_cast<int32_t>(kPadConfigActions[i]), kDefaultPadButtons[i]);
    WriteVolumesAndDeadZone();
    WritePadButtons();
}

// The highest pad button held, when no direction is: -1 otherwise.
int32_t HeldButton()
{
    const int32_t bits = InpGetPadBits(1);
    // A value of 15 or less, negatives included, has no button bit, and a held direction also
    // gives -1. Bits that reach the count are therefore above 15 and never zero. For example, 0x30
    // gives button 5.
    if (bits <= kDirectionBits || (bits & kDirectionBits) != 0)
        return -1;
    return 31 - __builtin_clz(static_cast<uint32_t>(bits));
}

void DrawRowValue(int32_t row, int32_t y, uint32_t colour, int32_t font)
{
    if (row == OptionRowBgmVolume || row == OptionRowSeVolume) {
        const double volume = row == OptionRowBgmVolume ? gSoundManager.bgmVolume : gSoundManager.seVolume;
        FntDrawFormat(350, y, colour, font, "%d %%", ToInt32(volume * kVolumeToPercent));
    } else if (row == OptionRowPadDeadZone) {
        FntDrawFormat(350, y, colour, font, "%d", gInputState.padDeadZone);
    } else {
        FntDrawFormat(350, y, colour, font, "%d", gInputState.GetActionButton(PadRowAction(row)));
    }
}

}  // namespace

void FrontEnd::UpdateOption()
{
    // While a value is being edited, Up and Down step it instead of moving the cursor. The empty
    // branch only consumes a list move.
    if (editFlag == 0 && TakeListMove(kOptionRows - 1)) {
    } else if (editFlag != 0 && MovePressed(InputAction::Up, MenuRepeat::Repeating)) {
        // MovePressed, unlike TakeMove, plays no sound and sets no lock. StepOptionValue sets the
        // lock itself and plays the sound only when the value changes.
        StepOptionValue(1);
    } else if (editFlag != 0 && MovePressed(InputAction::Down, MenuRepeat::Repeating)) {
        StepOptionValue(-1);
    } else if (DecidePressed()) {
        if (DecideOption())
            return;
    } else if (CancelPressed()) {
        if (CancelOption())
            return;
    }
    // This runs on every frame that did not leave the screen. Holding a button while the cursor is
    // on a pad row reassigns it.
    CaptureOptionButton();
}

void FrontEnd::StepOptionValue(int32_t direction)
{
    // The repeat lock is set even when the value already stands on its bound, so held repeats stay
    // paced.
    repeatLock = 1;
    if (cursor == OptionRowPadDeadZone) {
        if (!Step(gInputState.padDeadZone, direction * kDeadZoneStep, kMaxDeadZone))
            return;
        gSoundManager.PlayEffect("SELECT", 1.0);
        ApplyDeadZone();
        return;
    }
    // Editing is only entered on rows 0..2, so any row here other than the dead zone is one of the
    // two volumes.
    double& volume = cursor == OptionRowBgmVolume ? gSoundManager.bgmVolume : gSoundManager.seVolume;
    if (!Step(volume, direction * kVolumeStep, kMaxVolume))
        return;
    gSoundManager.PlayEffect("SELECT", 1.0);
    gSoundManager.ApplyBgmVolume();
}

bool FrontEnd::DecideOption()
{
    // The lock is set even when the row has no Decide action, such as a pad row or a second Decide
    // while editing.
    decideLock = 1;
    if (cursor <= OptionRowPadDeadZone && editFlag == 0) {
        AcceptWith("DECIDE");
        editFlag = 1;
    } else if (cursor == OptionRowDefaults) {
        AcceptWith("DECIDE");
        RestoreDefaults();
    } else if (cursor == OptionRowBack) {
        AcceptWith("DECIDE");
        LeaveOption();
        // Returning true tells UpdateOption to skip button capture once the screen is left.
        return true;
    }
    return false;
}

bool FrontEnd::CancelOption()
{
    decideLock = 1;
    // Cancel does nothing on pad rows, so the button that cancels can itself be held there and
    // assigned.
    if (IsPadRow(cursor))
        return false;
    AcceptWith("CANCEL");
    // The first Cancel ends the edit and saves the volumes and dead zone. Only a Cancel outside an
    // edit leaves the screen.
    if (editFlag != 0) {
        editFlag = 0;
        WriteVolumesAndDeadZone();
        return false;
    }
    LeaveOption();
    return true;
}

void FrontEnd::LeaveOption()
{
    ReturnToTitle(TitleMenuOption);
    // Pad buttons are saved only here, when the screen is left.
    WritePadButtons();
}

void FrontEnd::CaptureOptionButton()
{
    if (!IsPadRow(cursor))
        return;
    const int32_t held = HeldButton();
    if (held < 0)
        return;
    const int32_t action = PadRowAction(cursor);
    const int32_t previous = gInputState.GetActionButton(action);
    // The action that already had the held button takes over the row's previous one, so no button
    // is shared. For example, if Shot has 1 and Bomb has 2, holding 2 on the Shot row gives Bomb 1
    // and Shot 2. Holding the button the row already has changes nothing.
    for (InputAction other : kPadConfigActions)
        if (static_cast<int32_t>(other) != action && gInputState.GetActionButton(static_cast<int32_t>(other)) == held)
            gInputState.SetActionButton(static_cast<int32_t>(other), previous);
    gInputState.SetActionButton(action, held);
}

void FrontEnd::DrawOption()
{
    DrawHeading("OPTION", "メンテナンス");
    GfxDrawImageStretched(20, 90, 620, 420, panelImage, 1);
    const int32_t font = gGame.fonts.Get("OPTIONLOGO");
    for (int32_t row = 0; row < kOptionRows; ++row) {
        const int32_t y = 110 + 30 * row;
        // Yellow marks only the row whose value is being edited.
        const uint32_t colour =
            editFlag != 0 && row == cursor ? GfxColor(255, 255, 0) : GfxColor(255, 255, 255);
        FntDrawString(75, y, kRowLabels[row], colour, font, 0);
        // Rows 8 and 9 are actions and have no value to show.
        if (row < OptionRowDefaults)
            DrawRowValue(row, y, colour, font);
    }
    GfxDrawImage(40, 110 + 30 * cursor, cursorImage, 1);
}
