// Writing asset archives: a tree of files and directories packed into the
// archive format of any version the reader accepts (1 to 5).
#pragma once

#include "archive/archive_key.h"

#include <cstdint>
#include <string>
#include <vector>

struct PackNode {
    std::string name;  // as stored: original case
    bool directory = false;
    std::vector<uint8_t> data;
    std::vector<PackNode> children;
    int64_t writeTime = 0;   // Unix seconds
    int64_t accessTime = 0;
};

struct PackOptions {
    uint16_t version = 5;
    uint32_t codePage = 0;     // recorded from version 4
    bool compress = true;      // from version 2; a file is packed only when that makes it smaller
    bool fallbackKey = false;  // scramble with the fallback key instead of the default one
};

// An archive before scrambling, with what scrambling needs to know.
struct PackedArchive {
    struct FileData {
        uint32_t offset;  // absolute
        uint32_t length;  // stored or packed bytes
        uint32_t size;    // unpacked
    };
    uint16_t version = 5;
    std::vector<uint8_t> bytes;
    uint32_t headerSize = 0;
    uint32_t tablesOffset = 0;
    uint32_t tablesSize = 0;
    std::vector<FileData> files;
};

// Lays the tree out unscrambled (the root node's children become the root
// directory). Throws std::runtime_error when names clash ignoring ASCII case,
// or the version is not 1 to 5.
PackedArchive LayOutArchive(const PackNode& root, const PackOptions& options);

// XORs the archive with the key at the positions of its version.
void ScrambleArchive(PackedArchive& archive, const ArchiveKey& key);

// Lays out and scrambles: the archive file's bytes.
std::vector<uint8_t> PackArchive(const PackNode& root, const PackOptions& options);

// The tree of a directory on disk. Throws std::runtime_error on failure.
PackNode ReadDirectoryTree(const std::string& path);
