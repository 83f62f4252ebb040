/*
 * Parses comma-separated lists. SplitFields splits a line at every comma, with no quoting.
 * ParseCsvList requires the first significant line to equal the header exactly and every later row
 * to have the header's field count, and it keeps each row's line number from 1. ReadListFile loads
 * a file's text, and IsSafeRelativePath checks the paths the rows name.
 */
#include "tools/csv_list.h"

#include <fstream>
#include <sstream>

namespace {

std::vector<std::string> SplitFields(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ','))
        fields.push_back(field);
    // getline drops a trailing empty field, so "a,b," would give only two fields; this adds the
    // empty third. An empty line gives zero fields.
    if (!line.empty() && line.back() == ',')
        fields.emplace_back();
    return fields;
}

}  // namespace

bool ParseCsvList(const std::string& text, const std::string& header, std::vector<CsvRow>& rows,
                  std::string& error)
{
    rows.clear();
    // For example, the header "name,loop" requires two fields in every row.
    const size_t fieldCount = SplitFields(header).size();
    std::stringstream in(text);
    std::string line;
    bool seenHeader = false;
    // number counts every line, including skipped blanks and comments, so the messages point at
    // the real line of the text.
    for (int32_t number = 1; std::getline(in, line); ++number) {
        // CR is stripped before the emptiness test, so a blank CRLF line is skipped too.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        if (!seenHeader) {
            seenHeader = true;
            // Blank and comment lines may come before the header. A text consisting only of them
            // returns true with no rows.
            if (line == header)
                continue;
            error = "line " + std::to_string(number) + ": expected the header " + header;
            return false;
        }
        CsvRow row{number, SplitFields(line)};
        if (row.fields.size() != fieldCount) {
            error = "line " + std::to_string(number) + ": expected " + header;
            return false;
        }
        rows.push_back(std::move(row));
    }
    return true;
}

bool ReadListFile(const std::string& path, std::string& text, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    std::stringstream content;
    content << file.rdbuf();
    text = content.str();
    return true;
}

bool IsSafeRelativePath(const std::string& path)
{
    // Rejects empty and absolute paths, and any path containing a backslash.
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos)
        return false;
    std::stringstream parts(path);
    std::string part;
    // Parts are split at '/'. An empty part catches "a//b", and "." and ".." parts are rejected.
    while (std::getline(parts, part, '/'))
        if (part.empty() || part == "." || part == "..")
            return false;
    // getline yields no empty last part for a trailing '/', so that case is checked separately.
    return path.back() != '/';
}
