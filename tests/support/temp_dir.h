// A temporary working directory for a test: created empty, made the current
// directory, and removed with everything in it afterwards.
#pragma once

#include <cstdint>
#include <string>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    // Writes a file (creating its directories), relative to the directory.
    void WriteFile(const std::string& relative, const std::string& content) const;
    void MakeDir(const std::string& relative) const;
    // A FIFO (creating its directories): an entry that is not a regular file.
    void MakeFifo(const std::string& relative) const;
    std::string ReadFile(const std::string& relative) const;

private:
    std::string path_;
    std::string previous_;
};

// Writes an RGBA PNG of the given size filled with one colour.
bool WriteTestPng(const std::string& path, int width, int height, uint32_t rgba = 0xFFFFFFFFu);
