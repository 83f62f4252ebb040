/*
 * Reads the music list CSV into MusicTrack records, checking each row's relative path and loop and
 * length bounds. Errors are prefixed with the row's line and then the file's path.
 * WriteStandInMusic renders the tracks on worker threads, encodes each to Vorbis and writes only
 * the files whose bytes changed.
 */
#include "tools/music_manifest.h"

#include "tools/audio_synth.h"
#include "tools/csv_list.h"
#include "tools/file_bytes.h"
#include "tools/parallel_for.h"

#include <charconv>

namespace {

constexpr float kMusicQuality = 0.0f;  // about 64 kbit/s: plenty for tones
constexpr const char* kHeader = "path,loop_ms,length_ms";

// from_chars must use the whole field, so an empty field or trailing text fails.
bool ParseInt(const std::string& field, int32_t& value)
{
    const char* end = field.data() + field.size();
    auto [ptr, ec] = std::from_chars(field.data(), end, value);
    return ec == std::errc() && ptr == end;
}

bool ParseRow(const CsvRow& row, MusicTrack& track, std::string& error)
{
    track.path = row.fields[0];
    if (!IsSafeRelativePath(track.path)) {
        error = "path must be relative to the data directory";
        return false;
    }
    // For example, 29432 and 41432 pass. A loop of 0 is allowed, but a length of 600001, or one
    // equal to the loop, is not.
    if (!ParseInt(row.fields[1], track.loopMs) || !ParseInt(row.fields[2], track.lengthMs) ||
        track.loopMs < 0 || track.lengthMs <= track.loopMs || track.lengthMs > 600000) {
        error = "loop_ms must be 0 or more and below length_ms (at most 600000)";
        return false;
    }
    return true;
}

}  // namespace

bool ParseMusicManifest(const std::string& text, std::vector<MusicTrack>& tracks, std::string& error)
{
    tracks.clear();
    std::vector<CsvRow> rows;
    if (!ParseCsvList(text, kHeader, rows, error))
        return false;
    for (const CsvRow& row : rows) {
        MusicTrack track;
        if (!ParseRow(row, track, error)) {
            error = "line " + std::to_string(row.line) + ": " + error;
            return false;
        }
        tracks.push_back(std::move(track));
    }
    return true;
}

bool ReadMusicManifest(const std::string& csvPath, std::vector<MusicTrack>& tracks, std::string& error)
{
    std::string text;
    if (!ReadListFile(csvPath, text, error))
        return false;
    if (!ParseMusicManifest(text, tracks, error)) {
        error = csvPath + ": " + error;
        return false;
    }
    return true;
}

bool WriteMusicFile(const MusicTrack& track, const std::string& file, std::string& error)
{
    // The track is rendered from a seed taken from its path, together with its loop point and
    // length.
    SynthPcm pcm = SynthMusic(SynthSeed(track.path), track.loopMs, track.lengthMs);
    std::vector<uint8_t> bytes;
    if (!EncodeVorbis(pcm, kMusicQuality, bytes)) {
        error = track.path + ": the encoder failed";
        return false;
    }
    if (!WriteFileIfChanged(file, bytes)) {
        error = track.path + ": cannot write " + file;
        return false;
    }
    return true;
}

bool WriteStandInMusic(const std::vector<MusicTrack>& tracks, const std::string& outDir,
                       std::string& error)
{
    // Each track has one message slot, and each job writes only its own, so NoJobFailed reports
    // the first failure in list order.
    std::vector<std::string> errors(tracks.size());
    ParallelFor(tracks.size(),
                [&](size_t i) { WriteMusicFile(tracks[i], outDir + "/" + tracks[i].path, errors[i]); });
    return NoJobFailed(errors, error);
}
