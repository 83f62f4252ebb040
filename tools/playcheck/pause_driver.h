// Pauses asked of a recorded play by the checker: it presses Esc on the
// keyboard as a player would, watching the menu, so that each pause opens
// and closes whatever the play is doing (a press refused under a fade or in
// the menu's first passes is made again two passes later).
#pragma once

#include "platform/null/input_script.h"

#include <cstdint>
#include <string>
#include <vector>

struct PauseAsk {
    int64_t pass = 0;           // open the menu from this main-loop pass on
    int32_t length = 1;         // ask to resume this many passes after it opened
    bool bombAndSlow = false;   // hold Bomb and Slow (Left let go) while it is up
};

// Reads "PASS LENGTH [bomb]" lines (# starts a comment); passes increase.
bool ParsePauseAsks(const std::string& text, std::vector<PauseAsk>& asks, std::string& error);

class PauseDriver {
public:
    PauseDriver() = default;
    // With calmMenu, the script's keys cannot work the menu while it is up:
    // Left is let go (with Slow it would restart the play) and Shot is not
    // pressed anew (it would choose an entry); Shot held from before stays.
    explicit PauseDriver(std::vector<PauseAsk> asks, bool calmMenu = false)
        : asks_(std::move(asks)), calmMenu_(calmMenu) {}

    // Before a pass: changes the keys the script holds in it.
    void Press(int64_t pass, std::array<uint8_t, 256>& keys);
    // After the pass: what the menu did.
    void Saw(int64_t pass);

private:
    enum class Phase { Waiting, Opening, Open, Resuming };

    void PressEscape(int64_t pass, std::array<uint8_t, 256>& keys);
    void CalmMenu(std::array<uint8_t, 256>& keys) const;

    std::vector<PauseAsk> asks_;
    size_t next_ = 0;
    Phase phase_ = Phase::Waiting;
    int64_t openedAt_ = 0;
    int64_t lastPress_ = -2;
    bool calmMenu_ = false;
    bool shotHeld_ = false;     // Shot was held in the last pass
};
