// An open asset archive: its header and tables in memory, and either the
// archive file, from which file data is read on demand (stream mode), or a
// memory image of the whole archive (memory mode).
//
// Archives come from outside: every offset and count of the header and the
// tables is checked against the file when the archive opens, so lookups can
// trust the tables afterwards; file data is checked when a file is opened.
#pragma once

#include "archive/archive_key.h"
#include "archive/archive_names.h"
#include "archive/native_file.h"
#include "archive/stream.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct ArchiveHeader {
    uint16_t magic = 0;
    uint16_t version = 0;
    uint32_t tablesSize = 0;
    uint32_t dataOffset = 0;      // absolute
    uint32_t tablesOffset = 0;    // absolute
    uint32_t fileTable = 0;       // in the tables
    uint32_t directoryTable = 0;  // in the tables
    uint32_t codePage = 0;        // version 4 and later
};

// One entry of the file table, read out.
struct ArchiveEntry {
    uint32_t tableOffset = 0;  // the entry's offset in the file table
    uint32_t nameOffset = 0;
    uint32_t attributes = 0;
    uint64_t created = 0;
    uint64_t accessed = 0;
    uint64_t written = 0;
    uint32_t data = 0;    // file: offset from the data area; directory: its record
    uint32_t size = 0;    // unpacked
    uint32_t packed = 0;  // with the LZ header, or kStored

    bool IsDirectory() const;
};

class Archive;

// A listing in progress.
struct ArchiveFind {
    Archive* archive = nullptr;
    std::string pattern;     // upper case
    uint32_t directory = 0;  // the listed directory's record
    uint32_t nextIndex = 0;  // in the listing ".", "..", entries
};

class Archive {
public:
    ArchiveHeader header;
    int32_t charset = 0;
    std::unique_ptr<NativeFile> file;  // stream mode
    uint8_t* image = nullptr;          // memory mode
    uint8_t* tables = nullptr;
    const uint8_t* nameTable = nullptr;
    const uint8_t* fileTable = nullptr;
    const uint8_t* directoryTable = nullptr;
    uint32_t currentDirectory = 0;     // record offset in the directory table; 0 is the root
    std::string path;                  // the resolved path of the archive file
    ArchiveKey key {};
    bool memoryMode = false;
    bool callerImage = false;
    size_t imageSize = 0;
    // Why the last OpenFromFile refused the file, in a few words for a
    // line ("its tables are damaged"); null when it opened.
    const char* refusal = nullptr;

    Archive() = default;
    ~Archive() { Close(); }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool IsOpen() const { return open_; }

    // 0, or -1 when the file is not an archive this reader accepts.
    int32_t OpenFromFile(const char* path, const char* keyString);
    // Unscrambles the caller's image in place; Close scrambles it back.
    int32_t OpenFromMemory(uint8_t* image, size_t size, const char* keyString);
    int32_t Close();
    int32_t CloseAndClear();
    int32_t Clear();
    uint8_t* GetImage() const { return memoryMode ? image : nullptr; }
    // Memory mode, version 5: XORs the data of every file below the directory.
    int32_t UnscrambleFileData(uint32_t directory);

    // Name lookup (archive_lookup.cpp).
    int32_t EnterSubdirectory(const ArchiveSearchKey& key);
    int32_t ChangeDirectory(const char* path, bool restore, ArchiveSearchKey* lastKey);
    std::optional<ArchiveEntry> FindEntry(const char* path);
    int32_t GetFileLocation(const char* path, int64_t& position, int64_t& size);

    // Listings (archive_find.cpp); the caller owns the find state.
    static std::unique_ptr<ArchiveFind> FindFirst(Archive& archive, const char* pattern, FileInfo* info);
    static int32_t FindNext(ArchiveFind& find, FileInfo* info);

    // File data.
    int64_t ArchiveSize() const { return archiveSize_; }
    uint64_t DataPosition(const ArchiveEntry& entry) const;
    // The key position of byte p of a file's data (or packed block).
    uint64_t DataKeyPosition(const ArchiveEntry& entry, uint64_t p) const;
    bool IsStored(const ArchiveEntry& entry) const;
    // Whether the entry's data lies in the archive and its sizes are sane.
    bool DataIsSound(const ArchiveEntry& entry) const;
    // Stream mode: reads count bytes at an absolute offset and unscrambles
    // them from the key position; bytes read.
    size_t ReadUnscrambled(uint64_t offset, uint64_t keyPosition, void* buffer, size_t count) const;

    // Tables (checked at open).
    ArchiveEntry EntryAt(uint32_t tableOffset) const;
    uint32_t EntryOffset(uint32_t directory, uint32_t index) const;
    uint32_t DirectoryCount(uint32_t directory) const;
    uint32_t DirectoryParent(uint32_t directory) const;
    const uint8_t* NameAt(uint32_t nameOffset) const { return nameTable + nameOffset; }
    // The upper-case and the original-case name of an entry.
    const char* UpperName(const ArchiveEntry& entry) const;
    const char* OriginalName(const ArchiveEntry& entry) const;

private:
    bool open_ = false;
    int64_t archiveSize_ = 0;
    std::vector<uint8_t> ownTables_;

    bool ReadHeader(const uint8_t* first8, const uint8_t* rest);
    bool HeaderIsSound() const;
    bool ValidateTables();
    bool NameIsSound(uint32_t nameOffset) const;
    void ScrambleImage(bool fileDataToo);
    void XorFileData(uint32_t directory);
    int32_t Walk(const char* path, const char*& failed, ArchiveSearchKey& key);
    std::optional<ArchiveEntry> FindFileHere(const ArchiveSearchKey& key) const;
};
