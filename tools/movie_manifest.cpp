/*
 * Reads the movie list CSV into MovieListEntry records, prefixing each error with its row's line
 * and then the file's path. It renders one entry to WMV through a scratch file, whose bytes are
 * compared with the target before writing.
 */
#include "tools/movie_manifest.h"

#include "tools/csv_list.h"
#include "tools/file_bytes.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <unistd.h>

namespace {

constexpr const char* kHeader = "path,seconds,width,height";
constexpr double kMaxSeconds = 600.0;

// The whole field must parse: from_chars has to consume every character, so "5.2s" or " 5" fail,
// and an empty field fails as well.
template <typename T>
bool ParseNumber(const std::string& field, T& value)
{
    const char* end = field.data() + field.size();
    auto [ptr, ec] = std::from_chars(field.data(), end, value);
    return ec == std::errc() && ptr == end;
}

bool ParseRow(const CsvRow& row, MovieListEntry& movie, std::string& error)
{
    movie.path = row.fields[0];
    if (!IsSafeRelativePath(movie.path)) {
        error = "path must be relative to the data directory";
        return false;
    }
    double seconds = 0.0;
    // !(seconds > 0.0) also rejects a NaN, since every comparison with it fails.
    if (!ParseNumber(row.fields[1], seconds) || !(seconds > 0.0) || seconds > kMaxSeconds) {
        error = "seconds: a length above 0 and up to 600";
        return false;
    }
    // Rounded to milliseconds: 5.2 gives 5200.
    movie.settings.lengthMs = static_cast<int32_t>(std::lround(seconds * 1000.0));
    if (!ParseNumber(row.fields[2], movie.settings.width) || !ParseNumber(row.fields[3], movie.settings.height)) {
        error = "width and height: whole numbers";
        return false;
    }
    return true;
}

}  // namespace

bool ParseMovieManifest(const std::string& text, std::vector<MovieListEntry>& movies, std::string& error)
{
    movies.clear();
    std::vector<CsvRow> rows;
    if (!ParseCsvList(text, kHeader, rows, error))
        return false;
    for (const CsvRow& row : rows) {
        MovieListEntry movie;
        if (!ParseRow(row, movie, error)) {
            error = "line " + std::to_string(row.line) + ": " + error;
            return false;
        }
        movies.push_back(std::move(movie));
    }
    return true;
}

bool ReadMovieManifest(const std::string& csvPath, std::vector<MovieListEntry>& movies, std::string& error)
{
    std::string text;
    if (!ReadListFile(csvPath, text, error))
        return false;
    if (!ParseMovieManifest(text, movies, error)) {
        error = csvPath + ": " + error;
        return false;
    }
    return true;
}

// The encoder writes a file it seeks in; it goes to a scratch file first, so
// that an unchanged movie is not rewritten.
bool WriteMovieFile(const MovieListEntry& movie, const std::string& file, std::string& error)
{
    namespace fs = std::filesystem;
    static std::atomic<uint64_t> scratchCount{0};
    // The process id and a shared atomic count keep scratch names apart between processes and
    // between concurrent calls.
    fs::path scratch = fs::temp_directory_path() / ("velmoria-movie-" + std::to_string(getpid()) + "-" +
                                                    std::to_string(scratchCount++) + ".wmv");
    std::vector<uint8_t> bytes;
    bool ok = WriteSynthMovie(scratch.string(), movie.settings, error) && ReadFileBytes(scratch.string(), bytes);
    std::error_code ec;
    // The scratch file is removed whether or not encoding worked, and a removal error is ignored
    // through ec.
    fs::remove(scratch, ec);
    if (!ok) {
        // An empty error means WriteSynthMovie succeeded and the read back failed.
        error = movie.path + ": " + (error.empty() ? "cannot read the encoded movie" : error);
        return false;
    }
    if (!WriteFileIfChanged(file, bytes)) {
        error = movie.path + ": cannot write " + file;
        return false;
    }
    return true;
}

