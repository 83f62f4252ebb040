// Stand-in movies: short WMV files (wmv2 video in ASF) showing a moving
// pattern, so every frame differs from the one before.
#pragma once

#include <cstdint>
#include <string>

struct MovieSynthSpec {
    int32_t width = 640;
    int32_t height = 480;
    int32_t lengthMs = 1000;
    int32_t fps = 30;
    int32_t keyframeFrames = 30;   // distance between keyframes
};

// Writes the movie to path. False, with a message in error, on failure.
bool WriteSynthMovie(const std::string& path, const MovieSynthSpec& settings, std::string& error);
