// The music and movies of the stand-in data: every file of the lists the
// manifest names (assets/music.csv, assets/movies.csv), each written under
// the directory spelling the data directory already has.
#pragma once

#include "tools/movie_manifest.h"
#include "tools/music_manifest.h"
#include "tools/standin/data_dir.h"
#include "tools/standin/manifest.h"

#include <set>
#include <string>
#include <vector>

class MediaLists {
public:
    // A music or movie line of the manifest: reads the list at listPath.
    // Every file it names must lie in the line's directory, and no file may
    // be listed twice.
    bool AddMusic(const ManifestEntry& entry, const std::string& listPath, std::string& error);
    bool AddMovies(const ManifestEntry& entry, const std::string& listPath, std::string& error);

    // Encodes every file, on every core, and writes those whose bytes changed.
    bool Write(const DataDir& dir, std::string& error) const;

    size_t MusicCount() const { return music_.size(); }
    size_t MovieCount() const { return movies_.size(); }

private:
    bool Claim(const ManifestEntry& entry, const std::string& path, std::string& error);
    // The jobs are the music files, then the movies.
    double Cost(size_t job) const;

    std::vector<MusicTrack> music_;
    std::vector<MovieListEntry> movies_;
    std::set<std::string> keys_;  // PathKey of every file listed
};
