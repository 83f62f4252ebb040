// The save files: headerless arrays of little-endian cells under SAVEDATA.
//
// Every access opens the file, seeks to the cell, reads or writes and closes
// it again, so nothing stays open between frames. int32 cells lie at byte
// 4 x cell, int64 and double cells at 8 x cell. Reading past the end gives 0;
// writing past the end extends the file, and the gap reads 0. A file that
// cannot be opened gives -1 with a debug line, and play goes on. A write
// that fails for a reason (a full disk, a read-only folder, a file that
// could not be made) also says so in one line on stderr, once until a write
// of that file goes through again; only a file that has gone missing is
// the quiet case.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

inline constexpr const char* kPadConfigFile = "SAVEDATA\\PadConfig.svd";
inline constexpr const char* kConfigFile = "SAVEDATA\\Config.svd";
inline constexpr const char* kScoreFile = "SAVEDATA\\Score.svd";
inline constexpr const char* kFlagsFile = "SAVEDATA\\Flags.svd";
inline constexpr const char* kSystemFile = "SAVEDATA\\System.svd";
inline constexpr const char* kSpellsFile = "SAVEDATA\\Spells.svd";
inline constexpr const char* kSpellsPracticeFile = "SAVEDATA\\SpellsSP.svd";
inline constexpr const char* kMusicFile = "SAVEDATA\\Music.svd";

// Cell numbers come from outside input too (replay headers). A negative
// cell, or one at or beyond this bound, is treated as a file that cannot be
// opened: a read gives -1, a write writes nothing.
inline constexpr int32_t kMaxSaveCell = 1 << 16;

class SaveFile {
public:
    int32_t ReadInt(const char* path, int32_t cell);
    int32_t WriteInt(const char* path, int32_t cell, int32_t value);
    int64_t ReadInt64(const char* path, int32_t cell);
    int32_t WriteInt64(const char* path, int32_t cell, int64_t value);
    double ReadDouble(const char* path, int32_t cell);
    int32_t WriteDouble(const char* path, int32_t cell, double value);
    // Reads count int32 cells from firstCell into buffer; entries past the
    // end of the file keep what the buffer held. 0, or -1 when the file
    // cannot be opened.
    int32_t ReadInts(const char* path, int32_t firstCell, int32_t* buffer, int32_t count);
    // 0 when the file exists; otherwise creates it empty and returns -1.
    // An existing file is never truncated. A file that cannot be made (the
    // folder is read-only or missing, a FIFO stands in its place) is said
    // on stderr with the reason, and later writes of it fail for it.
    int32_t CreateIfMissing(const char* path);
    // 0 when the file can be opened for reading, else -1.
    int32_t Exists(const char* path);
    // The errno of the last cell write, 0 when it went through (ENOENT for
    // a missing file or a cell out of bounds; kFsNotARegularFile or the
    // errno of the create for a file that could not be made).
    int LastWriteError() const { return lastWriteError_; }

private:
    int lastWriteError_ = 0;
    // The files CreateIfMissing could not make, as FsNormalizePath names
    // them, with why.
    std::unordered_map<std::string, int> notMade_;

    // The reason the file could not be made, null when it was not tried or
    // went through.
    const int* WhyNotMade(const char* path) const;
    void ForgetNotMade(const char* path);

    template <typename T>
    T ReadCell(const char* path, int32_t cell, T failure) const;
    template <typename T>
    int32_t WriteCell(const char* path, int32_t cell, T value);
    // The game's debug line for a file that cannot be opened: on the screen,
    // and copied to stderr unless the file could not be made, which stderr
    // has been told of in a line of its own.
    void SayNotFound(const char* path, const char* line) const;
};

extern SaveFile gSaveFile;

// The Load scene's reading of the save files: pad buttons, dead zone, the
// front end's score copies and the volumes, creating missing files.
void LoadSaveData();
