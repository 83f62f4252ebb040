// What a play checker reports as it watches a play: one line per notable
// change between two looks at the play state (boss and phase starts, spell
// cards declared, captured or failed, dialogue starts and ends, the stage
// clear, the game over, the end of the play).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class PlayEventWatcher {
public:
    // Compares the play state with the last look and appends a line for
    // each change worth a note.
    void Look(std::vector<std::string>& lines);
    // The STAGECLEAR tally has been seen.
    bool Cleared() const { return cleared_; }

private:
    struct Seen {
        bool present = false;
        bool defeated = false;
        int32_t phasesLeft = 0;
        bool phaseStarted = false;
        bool spellActive = false;
        int32_t card = -1;      // the card of the running phase, -1 for an attack
        int32_t declarations = 0;  // spell declarations so far
        bool talk = false;
        bool gameOver = false;
        bool inPlay = true;
    };

    static Seen Now();
    void LookAtBoss(Seen& now, std::vector<std::string>& lines);
    void LookAtPlay(const Seen& now, std::vector<std::string>& lines);

    Seen last_;
    bool cleared_ = false;
};
