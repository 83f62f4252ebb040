// The movie module: the movie decoder built as a library of its own
// (libvelmoria_movie.so), which the game loads on its first movie, so that
// a start of the game does not wait for the video libraries to load.
//
// The game and the module meet only through two tables: the module reads
// files through the game's stream table (archive/stream.h), and the game
// drives the decoders through the module's calls below
// (platform/core/movie_decoder.h describes what each one does).
#pragma once

#include "archive/stream.h"

#include <cstdint>

// A module built against another layout of these tables is not used.
inline constexpr int32_t kMovieModuleVersion = 1;

// The module's entry point, looked up by this name.
inline constexpr const char* kMovieModuleEntry = "VelmoriaMovieModule";
inline constexpr const char* kMovieModuleFile = "libvelmoria_movie.so";

struct MovieModuleDecoder;  // one open movie, the module's own

struct MovieModuleCalls {
    int32_t version;
    // The opened movie with its first picture decoded; null when the file is
    // missing or holds no video the module can show.
    MovieModuleDecoder* (*open)(const char* path);
    void (*close)(MovieModuleDecoder* movie);
    int32_t (*width)(const MovieModuleDecoder* movie);
    int32_t (*height)(const MovieModuleDecoder* movie);
    int32_t (*durationMs)(const MovieModuleDecoder* movie);
    const uint8_t* (*frameAt)(MovieModuleDecoder* movie, int32_t ms);
    int64_t (*frameMs)(const MovieModuleDecoder* movie);
};

using MovieModuleEntry = const MovieModuleCalls* (*)(const StreamFunctions* streams);

extern "C" {
// Keeps the game's stream table in use (GetStreamFunctions, which lives as
// long as the game) and gives the module's calls.
__attribute__((visibility("default"))) const MovieModuleCalls* VelmoriaMovieModule(const StreamFunctions* streams);
}
