// The stand-in data generator: builds a complete data directory for the game
// from the resource catalogue and the manifest (assets/standin/manifest.csv).
//
// Images, sounds, fonts, music and movies are made every time and written
// when their bytes differ from the file's (the same input gives the same
// bytes); Config.cfg, SAVEDATA/ and Replay/ only when they are missing, so a
// player's settings, saves and replays are never touched.
#pragma once

#include <cstddef>
#include <string>

struct StandinOptions {
    // Music and movies: seconds to encode, so the tests of the other files
    // leave them out.
    bool media = true;
};

struct StandinSummary {
    size_t images = 0;
    size_t sounds = 0;
    size_t fonts = 0;
    size_t music = 0;
    size_t movies = 0;
};

bool BuildStandinData(const std::string& outDir, const std::string& manifestPath,
                      StandinSummary& summary, std::string& error, const StandinOptions& options = {});
