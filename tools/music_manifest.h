// The stand-in music list (assets/music.csv): every music file the game
// loads, with its loop-back point and the length to generate.
//
//   path,loop_ms,length_ms
//   GameData/music/title.ogg,29432,41432
//
// The first line is the header; blank lines and lines starting with # are
// skipped. Every track is generated longer than its loop point.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct MusicTrack {
    std::string path;     // relative to the data directory, '/' separated
    int32_t loopMs = 0;
    int32_t lengthMs = 0;
};

bool ParseMusicManifest(const std::string& text, std::vector<MusicTrack>& tracks,
                        std::string& error);
bool ReadMusicManifest(const std::string& csvPath, std::vector<MusicTrack>& tracks,
                       std::string& error);

// Renders and encodes one track into file, unless the file already holds
// its bytes. False with a message when it cannot be made.
bool WriteMusicFile(const MusicTrack& track, const std::string& file, std::string& error);

// Every track into outDir (in parallel). False with the error of the first
// track listed that cannot be made.
bool WriteStandInMusic(const std::vector<MusicTrack>& tracks, const std::string& outDir,
                       std::string& error);
