/*
 * Collects the music and movie lists named by manifest lines and encodes them in parallel.
 * AddMusic and AddMovies read a list and pass each of its files through Claim, which keeps one set
 * of keys across both lists. Write treats the music files and then the movies as one numbered
 * range of jobs, orders the jobs by Cost and runs them through ParallelFor.
 */
#include "tools/standin/media_lists.h"

#include "tools/parallel_for.h"

#include <algorithm>
#include <numeric>

bool MediaLists::Claim(const ManifestEntry& entry, const std::string& path, std::string& error)
{
    std::string key = PathKey(path);
    std::string dirKey = PathKey(entry.path);
    // Trailing slashes are dropped and one is put back, so "music" and "music/" match alike, and a
    // directory cannot match a sibling whose name merely starts with its own.
    while (!dirKey.empty() && dirKey.back() == '/')
        dirKey.pop_back();
    dirKey += '/';
    if (key.compare(0, dirKey.size(), dirKey) != 0) {
        error = path + " is not in " + entry.path;
        return false;
    }
    // keys_ is shared, so a file listed once as music and once as a movie is also a duplicate.
    if (!keys_.insert(key).second) {
        error = path + " is listed twice";
        return false;
    }
    return true;
}

bool MediaLists::AddMusic(const ManifestEntry& entry, const std::string& listPath, std::string& error)
{
    std::vector<MusicTrack> tracks;
    if (!ReadMusicManifest(listPath, tracks, error))
        return false;
    // Stops at the first bad file; tracks accepted before it stay in music_.
    for (MusicTrack& t : tracks) {
        if (!Claim(entry, t.path, error))
            return false;
        music_.push_back(std::move(t));
    }
    return true;
}

bool MediaLists::AddMovies(const ManifestEntry& entry, const std::string& listPath, std::string& error)
{
    std::vector<MovieListEntry> movies;
    if (!ReadMovieManifest(listPath, movies, error))
        return false;
    for (MovieListEntry& m : movies) {
        if (!Claim(entry, m.path, error))
            return false;
        movies_.push_back(std::move(m));
    }
    return true;
}

// Music and movies share the cores, the longest jobs first. A second of
// 640x480 video takes about as long to encode as six seconds of music.
double MediaLists::Cost(size_t job) const
{
    if (job < music_.size())
        return music_[job].lengthMs;
    const MovieSynthSpec& m = movies_[job - music_.size()].settings;
    // Movie cost scales with pixel area: 10 s at 320x240 costs 6 × 10000 × 0.25 = 15000, the same
    // as a 15 s track.
    return 6.0 * m.lengthMs * m.width * m.height / (640.0 * 480.0);
}

bool MediaLists::Write(const DataDir& dir, std::string& error) const
{
    std::vector<std::string> files;  // the on-disk path of every job, resolved up front
    for (const MusicTrack& t : music_)
        files.push_back(dir.PathFor(t.path));
    for (const MovieListEntry& m : movies_)
        files.push_back(dir.PathFor(m.path));
    std::vector<size_t> order(files.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // stable_sort keeps list order among jobs of equal cost.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return Cost(a) > Cost(b); });

    // Each job writes only its own error slot, so the workers share no output.
    std::vector<std::string> errors(files.size());
    ParallelFor(order.size(), [&](size_t i) {
        size_t job = order[i];
        if (job < music_.size())
            WriteMusicFile(music_[job], files[job], errors[job]);
        else
            WriteMovieFile(movies_[job - music_.size()], files[job], errors[job]);
    });
    return NoJobFailed(errors, error);
}
