// The rows of our CSV texts (Music.csv, Gallery.csv): one line a row, fields
// separated by commas, text fields in double quotes. Lines may end in LF or
// CR LF, and the last one may have no end at all.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The next line without its line end; false at the end of the file.
bool ReadTextRow(FILE* file, std::string& line);
// The fields between the commas (a line without a comma is one field).
std::vector<std::string> SplitTextRow(const std::string& line);
// A decimal integer filling the whole field; false for anything else.
bool ParseRowInt(const std::string& field, int32_t& value);
// A quoted field without its quotes; false when it is not enclosed in them.
bool UnquoteField(const std::string& field, std::string& text);
