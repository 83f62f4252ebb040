// Pauses asked of a recorded play, pressed as a player would.
#include "tools/playcheck/pause_driver.h"

#include "platform/kit.h"
#include "play/pause_menu.h"
#include "services/input_state.h"

#include <sstream>

// Asks are appended to whatever the vector already holds, and the order check runs against its
// last entry too. For example "100 30 bomb" gives pass 100, length 30, with Bomb and Slow held,
// while "100 30 slow", or "90 5" after it, is refused.
bool ParsePauseAsks(const std::string& text, std::vector<PauseAsk>& asks, std::string& error)
{
    std::istringstream lines(text);
    std::string line;
    for (int32_t number = 1; std::getline(lines, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        PauseAsk ask;
        // A line whose first field is not a number, such as a blank or comment-only one, is
        // skipped rather than refused.
        if (!(fields >> ask.pass))
            continue;
        std::string extra;
        const bool lengthRead = static_cast<bool>(fields >> ask.length);
        if (fields >> extra)
            ask.bombAndSlow = extra == "bomb";
        if (!lengthRead || ask.length < 1 || (!extra.empty() && !ask.bombAndSlow) ||
            (!asks.empty() && ask.pass <= asks.back().pass)) {
            error = "pauses line " + std::to_string(number) + ": bad or non-increasing pause";
            return false;
        }
        asks.push_back(ask);
    }
    return true;
}

// Escape is decided first so that the calming sees the menu it opens in this very pass. Shot is
// noted after calming, so a Shot first pressed while the menu is up stays let go until it is
// released.
void PauseDriver::Press(int64_t pass, std::array<uint8_t, 256>& keys)
{
    PressEscape(pass, keys);
    // The menu runs already in the pass that opens it.
    if (calmMenu_ && (gPauseMenu.paused != 0 || keys[KitKeyEscape] != 0))
        CalmMenu(keys);
    shotHeld_ = keys[ActionKey(static_cast<int32_t>(InputAction::Shot))] != 0;
}

void PauseDriver::CalmMenu(std::array<uint8_t, 256>& keys) const
{
    keys[ActionKey(static_cast<int32_t>(InputAction::Left))] = 0;
    if (!shotHeld_)
        keys[ActionKey(static_cast<int32_t>(InputAction::Shot))] = 0;
}

void PauseDriver::PressEscape(int64_t pass, std::array<uint8_t, 256>& keys)
{
    if (next_ >= asks_.size() || gPauseMenu.gameOver != 0)
        return;
    const PauseAsk& ask = asks_[next_];
    if (phase_ == Phase::Open && ask.bombAndSlow) {
        keys[ActionKey(static_cast<int32_t>(InputAction::Bomb))] = 1;
        keys[ActionKey(static_cast<int32_t>(InputAction::Slow))] = 1;
        keys[ActionKey(static_cast<int32_t>(InputAction::Left))] = 0;
    }
    // Presses are at least two passes apart; lastPress_ starts at -2, so pass 0 may press. With
    // pass 100 and length 30, Escape goes at 100 and, if the menu opened there, again at 130; a
    // refused press is tried again from 102 or 132.
    const bool pressNow = pass >= lastPress_ + 2 &&
                          ((phase_ == Phase::Waiting && pass >= ask.pass && gPauseMenu.paused == 0) ||
                           (phase_ == Phase::Open && pass >= openedAt_ + ask.length));
    if (!pressNow)
        return;
    keys[KitKeyEscape] = 1;
    lastPress_ = pass;
    if (phase_ == Phase::Waiting)
        phase_ = Phase::Opening;
}

// Opening falls back to Waiting when the menu did not open, so the same ask is pressed again. An
// ask is done, and the next one taken, only once the menu is seen closed.
void PauseDriver::Saw(int64_t pass)
{
    switch (phase_) {
    case Phase::Opening:
        phase_ = gPauseMenu.paused != 0 ? Phase::Open : Phase::Waiting;
        openedAt_ = pass;
        break;
    case Phase::Open:
        if (gPauseMenu.closing != 0 || gPauseMenu.paused == 0)
            phase_ = Phase::Resuming;
        break;
    case Phase::Resuming:
        if (gPauseMenu.paused == 0) {
            phase_ = Phase::Waiting;
            ++next_;
        }
        break;
    case Phase::Waiting:
        break;
    }
}
