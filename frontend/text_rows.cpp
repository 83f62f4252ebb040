// Reading our CSV texts row by row.
#include "frontend/text_rows.h"

#include <charconv>

bool ReadTextRow(FILE* file, std::string& line)
{
    line.clear();
    // Reading the first character separates the end of the file, which returns false, from an
    // empty line, which returns true with "".
    int c = std::fgetc(file);
    if (c == EOF)
        return false;
    for (; c != EOF && c != '\n'; c = std::fgetc(file))
        line.push_back(static_cast<char>(c));
    // This drops the CR of a CR LF ending. Trailing CRs are removed as well.
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    return true;
}

std::vector<std::string> SplitTextRow(const std::string& line)
{
    // Starting with one field means "" yields one empty field, and "a,,b" yields three fields with
    // an empty middle one.
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == ',')
            fields.emplace_back();
        else
            fields.back().push_back(c);
    }
    return fields;
}

bool ParseRowInt(const std::string& field, int32_t& value)
{
    const char* first = field.data();
    const char* last = first + field.size();
    // A leading '-' is accepted, but spaces and '+' are not. The ptr check rejects trailing text
    // such as "12x", and an out-of-range value fails through ec.
    const auto result = std::from_chars(first, last, value);
    return !field.empty() && result.ec == std::errc() && result.ptr == last;
}

bool UnquoteField(const std::string& field, std::string& text)
{
    // At least two characters are needed, so a lone quote fails. `""` gives an empty text.
    if (field.size() < 2 || field.front() != '"' || field.back() != '"')
        return false;
    text = field.substr(1, field.size() - 2);
    return true;
}
