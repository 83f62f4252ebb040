// The stand-in movie list (assets/movies.csv): every movie the game plays,
// with the length and picture size to generate.
//
//   path,seconds,width,height
//   GameData/movie/stage01.wmv,5.2,640,480
//
// The first line is the header; blank lines and lines starting with # are
// skipped.
#pragma once

#include "tools/movie_synth.h"

#include <string>
#include <vector>

struct MovieListEntry {
    std::string path;  // relative to the data directory, '/' separated
    MovieSynthSpec settings;
};

bool ParseMovieManifest(const std::string& text, std::vector<MovieListEntry>& movies, std::string& error);
bool ReadMovieManifest(const std::string& csvPath, std::vector<MovieListEntry>& movies, std::string& error);

// Encodes one movie into file, unless the file already holds its bytes.
// False with a message when it cannot be made.
bool WriteMovieFile(const MovieListEntry& movie, const std::string& file, std::string& error);
