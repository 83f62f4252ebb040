// The game-over menu worked as a player would: the restart chosen (Down to
// its entry, Shot, Up to "yes", Shot) to continue the play from the stage's
// start, or the title chosen (Shot, Up, Shot) to give up. One key is
// pressed at a time and let go in the next pass; every other key is let go
// while the menu is up, so that nothing held restarts the play at once.
#pragma once

#include <array>
#include <cstdint>

class ContinueDriver {
public:
    // Before a pass: while the game-over menu is up, replaces the keys the
    // script holds in it by the next press towards the restart (restart
    // true) or the title.
    void Press(bool restart, std::array<uint8_t, 256>& keys);

private:
    bool pressedLast_ = false;
};
