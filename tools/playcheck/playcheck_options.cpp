// The command line of velmoria-playcheck.
#include "tools/playcheck/playcheck_options.h"

#include "services/input_state.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>

// Printed to stdout for a lone --help, and to stderr after any refused command line or unreadable
// input file.
const char* const kPlayCheckUsage =
    "usage: velmoria-playcheck [--stage 1..16] [--lap 1|2] [--frames N] [--seed N]\n"
    "                          [--hold ACTION,...] [--input FILE] [--invulnerable]\n"
    "                          [--record FILE | --play FILE] [--data DIR]\n"
    "                          [--practice K] [--digests FILE] [--pauses FILE]\n"
    "                          [--random SEED] [--continues N] [--mortal-in-fights]\n"
    "actions: left up right down shot bomb slow pause skip\n";

namespace {

// A name's position is the bit it sets in heldActions and the action index that SetInput later
// passes to ActionKey, so the list follows the InputAction numbering.
constexpr const char* kActionNames[kInputActionCount] = {"left", "up",    "right", "down", "shot",
                                                         "bomb", "slow", "pause", "skip"};

// Base 10. The whole text must be the number and lie within [low, high], so "12x", an empty value
// and anything strtoll reports as out of range (errno, cleared first) are all refused.
bool ParseInteger(const std::string& text, long long low, long long high, long long& out)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0' && out >= low && out <= high;
}

// Bits are added to those already set, so repeated --hold options add up. One unknown name, or an
// empty one between two commas, refuses the whole list.
bool ParseActions(const std::string& list, uint32_t& bits)
{
    std::istringstream in(list);
    std::string name;
    while (std::getline(in, name, ',')) {
        int32_t a = 0;
        while (a < kInputActionCount && name != kActionNames[a])
            ++a;
        if (a == kInputActionCount)
            return false;
        bits |= 1u << a;
    }
    return true;
}

// Resolved against the directory the tool was started in, before main changes into the data
// directory, where a relative path would otherwise point.
std::string Absolute(const std::string& path)
{
    return std::filesystem::absolute(path).string();
}

// One option with its value; false when the value is bad.
bool TakeValue(const std::string& option, const std::string& value, PlayCheckCommand& c)
{
    // An unknown option and a known one with a bad value both fall through to the final else. A
    // repeated option keeps its last value, except --hold.
    long long n = 0;
    if (option == "--stage" && ParseInteger(value, 1, 16, n))
        c.play.stage = static_cast<int32_t>(n);
    else if (option == "--lap" && ParseInteger(value, 1, 2, n))
        c.play.lap = static_cast<int32_t>(n);
    else if (option == "--frames" && ParseInteger(value, 0, INT64_MAX, n))
        c.maxFrames = n;
    else if (option == "--seed" && ParseInteger(value, INT32_MIN, UINT32_MAX, n)) {
        // Any 32-bit pattern is taken: 4294967295 and -1 give the same seed, -1.
        c.play.fixedSeed = true;
        c.play.seed = static_cast<int32_t>(static_cast<uint32_t>(n));
    } else if (option == "--hold" && ParseActions(value, c.play.heldActions)) {
    } else if (option == "--input")
        c.inputPath = Absolute(value);
    else if (option == "--record")
        c.recordPath = Absolute(value);
    else if (option == "--play")
        c.play.playback = Absolute(value);
    else if (option == "--practice" && ParseInteger(value, 0, 161, n))
        c.play.practiceCard = static_cast<int32_t>(n);
    else if (option == "--data")
        c.dataDir = Absolute(value);
    else if (option == "--pauses")
        c.pausesPath = Absolute(value);
    else if (option == "--digests")
        c.digestsPath = Absolute(value);
    else if (option == "--random" && ParseInteger(value, 0, UINT32_MAX, n)) {
        c.randomInput = true;
        c.randomSeed = static_cast<uint32_t>(n);
    } else if (option == "--continues" && ParseInteger(value, 0, 1000, n))
        c.play.continues = static_cast<int32_t>(n);
    else
        return false;
    return true;
}

}  // namespace

// Options go left to right, and each one except the two flags consumes the next argument. So
// "--stage" given last yields "missing value: --stage", and "--stage 20" yields "bad option or
// value: --stage 20".
bool ParsePlayCheckCommand(int argc, char** argv, PlayCheckCommand& command, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // --mortal-in-fights turns on invulnerability too, and once given it is not undone by a
        // later --invulnerable.
        if (option == "--invulnerable" || option == "--mortal-in-fights") {
            command.play.invulnerable = true;
            command.play.mortalInFights = command.play.mortalInFights || option == "--mortal-in-fights";
            continue;
        }
        if (i + 1 >= argc || !TakeValue(option, argv[i + 1], command)) {
            error = i + 1 < argc ? "bad option or value: " + option + " " + argv[i + 1] : "missing value: " + option;
            return false;
        }
        ++i;
    }
    // The conflicts are checked once all options are read, so their order on the command line does
    // not matter.
    if (!command.recordPath.empty() && !command.play.playback.empty()) {
        error = "--record and --play exclude each other";
        return false;
    }
    if (command.play.practiceCard >= 0 && !command.play.playback.empty()) {
        error = "--practice and --play exclude each other";
        return false;
    }
    if (!command.pausesPath.empty() && !command.play.playback.empty()) {
        error = "a playback never pauses; --pauses does not apply";
        return false;
    }
    if (command.randomInput && (!command.inputPath.empty() || !command.pausesPath.empty())) {
        error = "--random draws the input and the pauses; --input and --pauses do not apply";
        return false;
    }
    // continues starts at -1, so only an explicit --continues is refused here, even --continues 0.
    if ((command.randomInput || command.play.continues >= 0) && !command.play.playback.empty()) {
        error = "a playback takes its input from the replay; --random and --continues do not apply";
        return false;
    }
    if (command.play.fixedSeed && !command.play.playback.empty()) {
        error = "a playback takes its seed from the replay; --seed does not apply";
        return false;
    }
    return true;
}
