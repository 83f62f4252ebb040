// The game-over menu worked as a player would.
#include "tools/playcheck/continue_driver.h"

#include "play/pause_menu.h"
#include "services/game.h"
#include "services/input_state.h"

namespace {

constexpr int32_t kTitleEntry = 0;
constexpr int32_t kRestartEntry = 1;
constexpr int32_t kYes = 0;

int32_t Key(InputAction action)
{
    return ActionKey(static_cast<int32_t>(action));
}

// The key that moves the menu on towards the entry, 0 while a lock holds it.
int32_t NextKey(const PauseMenu& m, int32_t entry)
{
    const int32_t want = m.confirmStep == 0 ? entry : kYes;
    if (m.cursor != want) {
        if (m.repeatLock != 0)
            return 0;
        return Key(m.confirmStep == 0 ? InputAction::Down : InputAction::Up);
    }
    return m.openLock != 0 ? 0 : Key(InputAction::Shot);
}

}  // namespace

void ContinueDriver::Press(bool restart, std::array<uint8_t, 256>& keys)
{
    if (gPauseMenu.gameOver == 0 || gGame.sceneState != SceneState::Play) {
        pressedLast_ = false;
        return;
    }
    keys.fill(0);
    if (pressedLast_) {
        pressedLast_ = false;
        return;
    }
    const int32_t key = NextKey(gPauseMenu, restart ? kRestartEntry : kTitleEntry);
    if (key != 0) {
        keys[key] = 1;
        pressedLast_ = true;
    }
}
