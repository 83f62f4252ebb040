/*
 * Turns the text of an input script into a list of steps, each holding a start frame, a 256-entry
 * table of held keys and pad bits. Key words are looked up case-insensitively in a name table
 * built on first use, or else read as a number from 0 to 255. ParseInputScript goes line by line:
 * it strips comments, skips blank lines, checks the frame, then reads each further word as pad
 * bits or a key. On an error it stops with a message, and steps keeps the lines parsed before it.
 */
#include "platform/null/input_script.h"

#include "platform/kit.h"

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <unordered_map>

namespace {

const std::unordered_map<std::string, int32_t>& KeyNames()
{
    // Built once, on the first call, and shared by every later lookup.
    static const std::unordered_map<std::string, int32_t> names = [] {
        std::unordered_map<std::string, int32_t> m = {
            {"ESC", KitKeyEscape}, {"ESCAPE", KitKeyEscape}, {"UP", KitKeyUp},
            {"DOWN", KitKeyDown}, {"LEFT", KitKeyLeft}, {"RIGHT", KitKeyRight},
            {"LSHIFT", KitKeyLShift}, {"RSHIFT", KitKeyRShift}, {"LCTRL", KitKeyLControl},
            {"RCTRL", KitKeyRControl}, {"RETURN", KitKeyReturn}, {"ENTER", KitKeyReturn},
            {"SPACE", KitKeySpace}, {"TAB", KitKeyTab},
        };
        const char* row1 = "QWERTYUIOP";
        const char* row2 = "ASDFGHJKL";
        const char* row3 = "ZXCVBNM";
        // A letter's code is its row's first key code plus its place in the row: Y is fifth after
        // Q, so it maps to KitKeyQ + 5.
        for (int i = 0; row1[i]; ++i) m[std::string(1, row1[i])] = KitKeyQ + i;
        for (int i = 0; row2[i]; ++i) m[std::string(1, row2[i])] = KitKeyA + i;
        for (int i = 0; row3[i]; ++i) m[std::string(1, row3[i])] = KitKeyZ + i;
        for (int i = 1; i <= 9; ++i) m["KEY" + std::to_string(i)] = KitKey1 + i - 1;
        m["KEY0"] = KitKey0;
        return m;
    }();
    return names;
}

bool ParseNumber(const std::string& s, long long& out)
{
    if (s.empty())
        return false;
    char* end = nullptr;
    // Base 0 takes decimal, 0x hex and leading-0 octal, so "010" is 8. The whole string must be
    // used, so "12x" fails.
    out = std::strtoll(s.c_str(), &end, 0);
    return end && *end == '\0';
}

}  // namespace

int32_t InputKeyCode(const std::string& name)
{
    std::string upper = name;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    auto it = KeyNames().find(upper);
    if (it != KeyNames().end())
        return it->second;
    long long code;
    // Only a number from 0 to 255 can index InputScriptStep::keys; any other value is an unknown
    // key.
    if (ParseNumber(name, code) && code >= 0 && code <= 255)
        return static_cast<int32_t>(code);
    return -1;
}

bool ParseInputScript(const std::string& text, std::vector<InputScriptStep>& steps,
                      std::string& error)
{
    steps.clear();
    std::istringstream in(text);
    std::string line;
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        if (size_t hash = line.find('#'); hash != std::string::npos)
            line.resize(hash);
        std::istringstream words(line);
        std::string word;
        if (!(words >> word))
            continue;
        // Each step starts with no keys held and pad 0, so a line holds exactly the keys it lists.
        InputScriptStep step;
        long long frame;
        // Frames must rise strictly: lines "5" then "5" fail on the second line.
        if (!ParseNumber(word, frame) || frame < 0 ||
            (!steps.empty() && frame <= steps.back().frame)) {
            error = "line " + std::to_string(lineNo) + ": bad or non-increasing frame '" + word + "'";
            return false;
        }
        step.frame = frame;
        while (words >> word) {
            long long bits;
            if (word.rfind("pad=", 0) == 0) {
                if (!ParseNumber(word.substr(4), bits) || bits < 0 || bits > 0xFFFF) {
                    error = "line " + std::to_string(lineNo) + ": bad pad bits '" + word + "'";
                    return false;
                }
                step.pad = static_cast<uint32_t>(bits);
                continue;
            }
            int32_t code = InputKeyCode(word);
            if (code < 0) {
                error = "line " + std::to_string(lineNo) + ": unknown key '" + word + "'";
                return false;
            }
            step.keys[static_cast<size_t>(code)] = 1;
        }
        steps.push_back(step);
    }
    return true;
}
