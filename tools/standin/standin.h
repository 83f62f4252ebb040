// The stand-in data generator: builds a complete data directory for the game
// from the resource catalogue and the manifest (assets/standin/manifest.csv).
//
// Images and sound effects are written every time; Config.cfg, SAVEDATA/ and
// Replay/ only when they are missing, so a player's settings, saves and
// replays are never touched.
#pragma once

#include <string>

struct StandinSummary {
    size_t images = 0;
    size_t sounds = 0;
    size_t fonts = 0;
};

bool BuildStandinData(const std::string& outDir, const std::string& manifestPath,
                      StandinSummary& summary, std::string& error);
