// Scripted input for the headless backend.
//
// One line per change, frames counted in message pumps from 0:
//     <frame> [key ...] [pad=<bits>]
// From that frame on, exactly the listed keys are held and the pad reports
// <bits> (decimal or 0x hex), until the next line. Keys are key codes or
// names (ESC, Z, X, R, UP, DOWN, LEFT, RIGHT, LSHIFT, LCTRL, RETURN, SPACE,
// A..Z, 0..9 as KEY0..KEY9). '#' starts a comment. Frames must increase.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct InputScriptStep {
    int64_t frame = 0;
    std::array<uint8_t, 256> keys{};
    uint32_t pad = 0;
};

// Parses a script; on failure returns false and says why (with the line number).
bool ParseInputScript(const std::string& text, std::vector<InputScriptStep>& steps,
                      std::string& error);

// The key code of a key name, or -1.
int32_t InputKeyCode(const std::string& name);
