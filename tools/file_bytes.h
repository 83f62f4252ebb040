// Whole files for the data generators.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out);

// Writes bytes to path, creating its directories, unless the file already
// holds exactly these bytes: output that did not change keeps its time stamp.
bool WriteFileIfChanged(const std::string& path, const std::vector<uint8_t>& bytes);
