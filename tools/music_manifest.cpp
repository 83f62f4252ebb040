#include "tools/music_manifest.h"

#include "tools/audio_synth.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

namespace {

constexpr float kMusicQuality = 0.0f;  // about 64 kbit/s: plenty for tones

bool ParseInt(const std::string& field, int32_t& value)
{
    const char* end = field.data() + field.size();
    auto [ptr, ec] = std::from_chars(field.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// A path inside the data directory: relative, no "." or ".." parts.
bool IsSafeRelativePath(const std::string& path)
{
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos)
        return false;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/'))
        if (part.empty() || part == "." || part == "..")
            return false;
    return true;
}

bool ParseLine(const std::string& line, MusicTrack& track, std::string& error)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ','))
        fields.push_back(field);
    if (fields.size() != 3) {
        error = "expected path,loop_ms,length_ms";
        return false;
    }
    track.path = fields[0];
    if (!IsSafeRelativePath(track.path)) {
        error = "path must be relative to the data directory";
        return false;
    }
    if (!ParseInt(fields[1], track.loopMs) || !ParseInt(fields[2], track.lengthMs) ||
        track.loopMs < 0 || track.lengthMs <= track.loopMs || track.lengthMs > 600000) {
        error = "loop_ms must be 0 or more and below length_ms (at most 600000)";
        return false;
    }
    return true;
}

bool WriteTrack(const MusicTrack& track, const std::string& outDir, std::string& error)
{
    SynthPcm pcm = SynthMusic(SynthSeed(track.path), track.loopMs, track.lengthMs);
    std::vector<uint8_t> bytes;
    if (!EncodeVorbis(pcm, kMusicQuality, bytes)) {
        error = track.path + ": the encoder failed";
        return false;
    }
    if (!WriteBytes(outDir + "/" + track.path, bytes)) {
        error = track.path + ": cannot write under " + outDir;
        return false;
    }
    return true;
}

}  // namespace

bool ParseMusicManifest(const std::string& text, std::vector<MusicTrack>& tracks, std::string& error)
{
    tracks.clear();
    std::stringstream in(text);
    std::string line;
    bool header = true;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        if (header) {
            header = false;
            if (line != "path,loop_ms,length_ms") {
                error = "line " + std::to_string(number) + ": expected the header path,loop_ms,length_ms";
                return false;
            }
            continue;
        }
        MusicTrack track;
        if (!ParseLine(line, track, error)) {
            error = "line " + std::to_string(number) + ": " + error;
            return false;
        }
        tracks.push_back(std::move(track));
    }
    return true;
}

bool ReadMusicManifest(const std::string& csvPath, std::vector<MusicTrack>& tracks, std::string& error)
{
    std::ifstream file(csvPath, std::ios::binary);
    if (!file) {
        error = "cannot read " + csvPath;
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    if (!ParseMusicManifest(text.str(), tracks, error)) {
        error = csvPath + ": " + error;
        return false;
    }
    return true;
}

bool WriteStandInMusic(const std::vector<MusicTrack>& tracks, const std::string& outDir,
                       std::string& error)
{
    std::atomic<size_t> next{0};
    std::mutex errorLock;
    std::string firstError;
    auto work = [&] {
        for (size_t i = next++; i < tracks.size(); i = next++) {
            std::string trackError;
            if (!WriteTrack(tracks[i], outDir, trackError)) {
                std::lock_guard<std::mutex> guard(errorLock);
                if (firstError.empty())
                    firstError = trackError;
            }
        }
    };
    size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
    std::vector<std::thread> threads;
    for (size_t i = 1; i < std::min(workers, tracks.size()); ++i)
        threads.emplace_back(work);
    work();
    for (std::thread& t : threads)
        t.join();
    error = firstError;
    return firstError.empty();
}
