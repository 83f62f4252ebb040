// A play's input drawn from a seed.
#include "tools/playcheck/random_input.h"

#include <sstream>

namespace {

// A small generator of the checker's own (64-bit LCG, high bits).
class InputDraws {
public:
    explicit InputDraws(uint32_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}

    // 0..n-1
    int32_t Next(int32_t n)
    {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int32_t>((state_ >> 33) % static_cast<uint64_t>(n));
    }

private:
    uint64_t state_;
};

// The eight directions and standing still.
constexpr const char* kDirections[] = {"", "LEFT", "RIGHT", "UP", "DOWN", "LEFT UP", "RIGHT UP", "LEFT DOWN",
                                       "RIGHT DOWN"};
constexpr int32_t kDirectionCount = sizeof kDirections / sizeof kDirections[0];

// One held set: a direction, and Shot, Slow and Skip each by its odds.
std::string HeldSet(InputDraws& draws)
{
    std::string keys = kDirections[draws.Next(kDirectionCount)];
    if (draws.Next(10) < 8)
        keys += " Z";
    if (draws.Next(10) < 3)
        keys += " LSHIFT";
    if (draws.Next(10) < 6)
        keys += " LCTRL";
    return keys;
}

std::string MakeScript(InputDraws& draws, int64_t passes)
{
    std::ostringstream script;
    for (int64_t t = 0; t < passes;) {
        const std::string keys = HeldSet(draws);
        const int64_t length = 4 + draws.Next(90);
        // Now and then Bomb is pressed for a frame or two as the set begins.
        if (draws.Next(12) == 0) {
            const int64_t press = 1 + draws.Next(2);
            script << t << ' ' << keys << " X\n" << t + press << ' ' << keys << '\n';
        } else {
            script << t << ' ' << keys << '\n';
        }
        t += length;
    }
    return script.str();
}

// Many pauses: one every few hundred passes, up for 1 to 150 passes, Bomb
// and Slow held through a quarter of them.
std::vector<PauseAsk> MakePauses(InputDraws& draws, int64_t passes)
{
    std::vector<PauseAsk> pauses;
    for (int64_t t = 40 + draws.Next(400); t < passes;) {
        PauseAsk ask;
        ask.pass = t;
        ask.length = 1 + draws.Next(150);
        ask.bombAndSlow = draws.Next(4) == 0;
        pauses.push_back(ask);
        t += 30 + draws.Next(900);
    }
    return pauses;
}

}  // namespace

RandomInput MakeRandomInput(uint32_t seed, int64_t passes)
{
    InputDraws draws(seed);
    RandomInput input;
    input.script = MakeScript(draws, passes);
    input.pauses = MakePauses(draws, passes);
    return input;
}
