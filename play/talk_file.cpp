// Reading one line of a dialogue file.
#include "play/talk_file.h"

#include "platform/base/fs.h"

#include <cstdio>

namespace {

constexpr int32_t kFieldCount = 4;

// Stage s reads Talk<m>-<n>.csv, m the team + 1 and n the area + 1.
constexpr const char* kStageFiles[16] = {
    "GAMEDATA\\texts\\Talks\\Talk1-1.csv", "GAMEDATA\\texts\\Talks\\Talk2-1.csv",
    "GAMEDATA\\texts\\Talks\\Talk1-2.csv", "GAMEDATA\\texts\\Talks\\Talk2-2.csv",
    "GAMEDATA\\texts\\Talks\\Talk1-3.csv", "GAMEDATA\\texts\\Talks\\Talk2-3.csv",
    "GAMEDATA\\texts\\Talks\\Talk1-4.csv", "GAMEDATA\\texts\\Talks\\Talk2-4.csv",
    "GAMEDATA\\texts\\Talks\\Talk1-5.csv", "GAMEDATA\\texts\\Talks\\Talk2-5.csv",
    "GAMEDATA\\texts\\Talks\\Talk1-6.csv", "GAMEDATA\\texts\\Talks\\Talk2-6.csv",
    "GAMEDATA\\texts\\Talks\\Talk1-7.csv", "GAMEDATA\\texts\\Talks\\Talk2-7.csv",
    "GAMEDATA\\texts\\Talks\\Talk1-8.csv", "GAMEDATA\\texts\\Talks\\Talk2-8.csv",
};
constexpr const char* kEndingFiles[2] = {
    "GAMEDATA\\texts\\Talks\\Talk1-ED.csv",
    "GAMEDATA\\texts\\Talks\\Talk2-ED.csv",
};

// The field without its first and last character (the quotes).
std::string Unquoted(std::string_view field)
{
    if (field.size() < 2)
        return {};
    return std::string(field.substr(1, field.size() - 2));
}

// Moves past `count` line ends; false when the file ends first.
bool SkipLines(FILE* f, int32_t count)
{
    for (int32_t skipped = 0; skipped < count;) {
        const int c = std::getc(f);
        if (c == EOF)
            return false;
        if (c == '\n')
            ++skipped;
    }
    return true;
}

// The next line without its line end, at most kTalkLineLimit bytes of it;
// false at the end of the file.
bool NextLine(FILE* f, std::string& line)
{
    line.clear();
    int c = std::getc(f);
    if (c == EOF)
        return false;
    for (; c != EOF && c != '\n'; c = std::getc(f))
        if (line.size() < kTalkLineLimit)
            line.push_back(static_cast<char>(c));
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

}  // namespace

bool ParseTalkLine(std::string_view line, TalkLine& out)
{
    // The text ends at a NUL byte, as the font's strings do.
    line = line.substr(0, line.find('\0'));
    std::string_view fields[kFieldCount];
    size_t pos = 0;
    for (int32_t i = 0; i < kFieldCount; ++i) {
        if (pos >= line.size())
            return false;
        size_t end = line.find(',', pos);
        if (end == std::string_view::npos)
            end = line.size();
        if (end == pos)
            return false;
        fields[i] = line.substr(pos, end - pos);
        pos = end + 1;
    }
    out.speaker = Unquoted(fields[0]);
    out.text = Unquoted(fields[1]);
    if (out.text == "NOTHING")
        out.text = " ";
    out.portrait = Unquoted(fields[2]);
    out.side = Unquoted(fields[3]);
    return true;
}

bool ReadTalkLine(const char* path, int32_t index, TalkLine& out)
{
    if (!path || index < 0)
        return false;
    FILE* f = FsOpen(path, "rb");
    if (!f)
        return false;
    std::string line;
    const bool found = SkipLines(f, index) && NextLine(f, line);
    std::fclose(f);
    return found && ParseTalkLine(line, out);
}

const char* TalkFileOfStage(int32_t stage)
{
    return stage >= 1 && stage <= 16 ? kStageFiles[stage - 1] : nullptr;
}

const char* TalkEndingFileOfStage(int32_t stage)
{
    return stage == 15 || stage == 16 ? kEndingFiles[stage - 15] : nullptr;
}
