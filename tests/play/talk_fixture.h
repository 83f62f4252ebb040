// The dialogue's and the menus' tests: the player's setup (every action on
// a pad button of its own), the menu sounds countable, and dialogue files
// written into the test's directory.
#pragma once

#include "tests/play/player_fixture.h"

#include <string>
#include <vector>

class TalkTest : public PlayerTest {
protected:
    void SetUp() override;
    // Every play object back at the start, then the setup again.
    static void ResetObjects();

    // Writes a dialogue file: the header line, then one line per entry.
    void WriteTalkFile(const std::string& path, const std::vector<std::string>& lines,
                       const char* lineEnd = "\n") const;
};

// A dialogue line with its four fields quoted.
std::string TalkCsvLine(const std::string& speaker, const std::string& text, const std::string& portrait,
                        const std::string& side);
