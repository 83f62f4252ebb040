// The dialogue files: GAMEDATA\texts\Talks\Talk<team>-<area>.csv, one line
// of a scene per text line, read anew for every line shown.
//
// Line 0 is a header. Every other line holds four fields in double quotes,
// separated by commas: speaker, text, portrait path (or "SAME"), side
// ("LEFT", anything else is the right side). A field is a run of characters
// up to the next comma; the quotes are dropped by cutting the first and last
// character. The line end (LF or CRLF, or none on the last line) is not part
// of the last field. Lines may be of any length; only the first
// kTalkLineLimit bytes of a line are kept.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr size_t kTalkLineLimit = 1024;

struct TalkLine {
    std::string speaker;
    std::string text;
    std::string portrait;
    std::string side;
};

// Splits one line without its line end. False when it does not hold four
// non-empty fields; out is then unspecified.
bool ParseTalkLine(std::string_view line, TalkLine& out);

// Reads line `index` of the file. False when the file cannot be opened, has
// no such line or the line is not a dialogue line.
bool ReadTalkLine(const char* path, int32_t index, TalkLine& out);

// The file of a stage 1..16 ("GAMEDATA\texts\Talks\Talk1-1.csv" for stage 1),
// or nullptr for any other stage.
const char* TalkFileOfStage(int32_t stage);
// The ending's file of stage 15 or 16, or nullptr for any other stage.
const char* TalkEndingFileOfStage(int32_t stage);
