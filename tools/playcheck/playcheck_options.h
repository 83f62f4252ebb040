// The command line of velmoria-playcheck.
#pragma once

#include "tools/playcheck/play_session.h"

#include <cstdint>
#include <string>

struct PlayCheckCommand {
    PlayCheckOptions play;
    int64_t maxFrames = 36000;      // ten minutes of play
    std::string inputPath;          // the scripted input file
    std::string pausesPath;         // the pauses to press on top of it
    std::string recordPath;         // where the recording is copied at the end
    std::string dataDir;            // the game's data directory; empty: a fresh temporary one
    std::string digestsPath;        // where the digests of every play frame are written
    bool randomInput = false;       // input and pauses drawn from randomSeed
    uint32_t randomSeed = 0;
};

// Reads the arguments; false with the reason on a bad or missing value.
// Paths are made absolute, as the run changes its working directory.
bool ParsePlayCheckCommand(int argc, char** argv, PlayCheckCommand& command, std::string& error);

extern const char* const kPlayCheckUsage;
