// The generators' lists (assets/music.csv, assets/movies.csv): a header line
// naming the fields, then one row per file, fields separated by commas.
// Blank lines and lines starting with # are skipped; line ends may be CRLF.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CsvRow {
    int32_t line = 0;  // in the text, from 1
    std::vector<std::string> fields;
};

// The rows after the header, each with as many fields as the header has.
// False with a message naming the line otherwise.
bool ParseCsvList(const std::string& text, const std::string& header, std::vector<CsvRow>& rows,
                  std::string& error);

// The whole text of a list file; false with a message when it cannot be read.
bool ReadListFile(const std::string& path, std::string& text, std::string& error);

// A path inside the data directory: relative, '/' separated, no "." or ".." parts.
bool IsSafeRelativePath(const std::string& path);
