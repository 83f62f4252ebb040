// Stage 9's timeline: sunflower fairies from both sides between two long
// waves in which fur balls, homing and square-throwing fairies, winders and
// ghosts come in several streams at once, then the boss, whose fight opens
// the first dialogue itself, and the end of the stage.
#include "stages/stage09/stage09.h"

#include "play/fighter_names.h"
#include "services/numeric.h"
#include "stages/common/stage_boss_talk.h"

#include <string_view>

namespace {

using namespace StageScript;

constexpr int32_t kThemeTrack = 7;
constexpr int32_t kThemeLoopMs = 14546;
constexpr int32_t kClearClock = 3280;
constexpr int32_t kEndClock = 3400;
constexpr int32_t kWaveALength = 2670;
constexpr int32_t kWaveBLength = 1680;
constexpr int32_t kWaveAJump = 70;
constexpr int32_t kSkipToBoss = 1960;
constexpr int32_t kCounterCount = 5;
constexpr int32_t kLeftX = 16;
constexpr int32_t kRightX = 432;
constexpr int32_t kWinderY = 61;

// Each sprite comes with its own draw style and break.
struct Sprite {
    std::string_view key;
    int32_t drawStyle;
    int32_t breakKind;
};
constexpr Sprite kSprites[] = {
    {"HIMAWARI", 1, EnemyBreakYellow}, {"KEDAMAR", 2, EnemyBreakRed},    {"ZAKOBLUE", 0, EnemyBreakBlue},
    {"ZAKORED", 0, EnemyBreakRed},     {"GHOSTBLUE", 4, EnemyBreakBlue}, {"GHOSTRED", 4, EnemyBreakRed},
};

void Spawn(const char* pattern, int32_t x, int32_t y, const char* key, int32_t param1, int32_t param2 = 0)
{
    for (const Sprite& s : kSprites)
        if (s.key == key)
            SpawnEnemy(x, y, pattern, key, s.drawStyle, s.breakKind, param1, param2, 0);
}

// The wave counters: each stream counts its spawns in one param element.
double& Counter(StageState& s, int32_t i)
{
    return s.param[i];
}

// The counter's value before it counts one more.
int32_t Next(StageState& s, int32_t i)
{
    const int32_t c = ToInt32(Counter(s, i));
    Counter(s, i) = Counter(s, i) + 1.0;
    return c;
}

void SunflowerPair(int32_t y)
{
    Spawn("MIDDLE", 0, y, "HIMAWARI", 0);
    Spawn("MIDDLE", 448, y, "HIMAWARI", 1);
}

// Fur balls from both sides, one pair every 60 frames (LAP 2: 30), each
// pair lower than the last.
void KedamaPairs(StageState& s, int32_t t)
{
    if (!Every(t, LapTwo() ? 30 : 60))
        return;
    const double c = Counter(s, 0);
    const int32_t y = ToInt32(48.0 + (LapTwo() ? 21.0 : 42.0) * c);
    Spawn("KEDAMA", kLeftX, y, "KEDAMAR", 0);
    Spawn("KEDAMA", kRightX, y, "KEDAMAR", 1);
    Counter(s, 0) = c + 1.0;
}

// One of a row of fairies 40 pixels apart, from x0 on, stepping by dx.
void RowFairy(StageState& s, int32_t counter, const char* pattern, int32_t x0, double dx, int32_t y,
              const char* key, int32_t param1)
{
    const int32_t c = Next(s, counter);
    Spawn(pattern, ToInt32(x0 + dx * c), y, key, param1);
}

// Winders from the top corners in a cycle of right, left and both, driven
// by counter 0 (which other streams also move).
void CornerWinders(StageState& s)
{
    const double side = Counter(s, 0);
    if (side == 0.0) {
        Spawn("WINDER", kRightX, kWinderY, "ZAKORED", 1);
    } else if (side == 1.0) {
        Spawn("WINDER", kLeftX, kWinderY, "ZAKORED", 0);
    } else {
        Spawn("WINDER", kLeftX, kWinderY, "ZAKORED", 0);
        Spawn("WINDER", kRightX, kWinderY, "ZAKORED", 1);
    }
    Counter(s, 0) = side + 1.0;
    Counter(s, 1) = 0.0;
    if (Counter(s, 0) == 3.0)
        Counter(s, 0) = 0.0;
}

void WaveAStreams(StageState& s, int32_t t)
{
    if (t <= 600)
        KedamaPairs(s, t);
    if (t > 360 && t < 810 && Every(t, 45))
        RowFairy(s, 1, "SEMIHOMING", 64, 40.0, 0, "ZAKOBLUE", 0);
    if (t > 900 && t < 1350 && Every(t, 45))
        RowFairy(s, 2, "SQUERE", 384, -40.0, 560, "ZAKOBLUE", 1);
    if (t > 1440 && t < 1890 && Every(t, 45))
        RowFairy(s, 3, "SQUERE", 64, 40.0, 0, "ZAKORED", 0);
    if (t > 1980 && t < 2430 && Every(t, 45)) {
        RowFairy(s, 4, "SEMIHOMING", 384, -40.0, 528, "ZAKORED", 1);
        Counter(s, 0) = 0.0;
    }
    if (t > 1440 && Every(t, 120))
        CornerWinders(s);
    if (t > 2430 && t <= 2490 && t % 30 == 29) {
        const int32_t c = Next(s, 1);
        Spawn("SEMIHOMING", ToInt32(64.0 + 80.0 * c), 0, "ZAKOBLUE", 0);
        Spawn("SEMIHOMING", ToInt32(384.0 - 80.0 * c), 0, "ZAKOBLUE", 0);
    }
}

void WaveA(StageState& s)
{
    if (RunWave(s, kWaveALength, [&](int32_t t) { WaveAStreams(s, t); }))
        s.stageClock += kWaveAJump;
}

// The ghosts' heights, row by row of counter 2.
constexpr int32_t kGhostRows[] = {80, 240, 208, 144, 80, 144};
constexpr int32_t kGhostRowCount = 6;

// Ghosts waving across: blue from the left, red from the right, then both.
void Ghosts(StageState& s)
{
    const int32_t y = kGhostRows[ToInt32(Counter(s, 2))];
    const double which = Counter(s, 1);
    if (which == 0.0) {
        Spawn("RAPID", kLeftX, y, "GHOSTBLUE", 0, 20);
    } else if (which == 1.0) {
        Spawn("RAPID", kRightX, y, "GHOSTRED", 1, 50);
    } else {
        Spawn("RAPID", kLeftX, y, "GHOSTBLUE", 0, 50);
        Spawn("RAPID", kRightX, y, "GHOSTRED", 1, 20);
    }
    Counter(s, 1) = which + 1.0;
    Counter(s, 2) = Counter(s, 2) + 1.0;
    if (Counter(s, 1) == 3.0)
        Counter(s, 1) = 0.0;
    if (Counter(s, 2) == kGhostRowCount)
        Counter(s, 2) = 0.0;
}

// A pair of winders from both sides at the counter's height.
void WinderPair(StageState& s, int32_t counter, const char* key)
{
    const int32_t c = Next(s, counter);
    const int32_t y = ToInt32(kWinderY + 30.0 * c);
    Spawn("WINDER", kLeftX, y, key, 0);
    Spawn("WINDER", kRightX, y, key, 1);
}

void WaveBStreams(StageState& s, int32_t t)
{
    if (t > 300 && t <= 900)
        KedamaPairs(s, t);
    if (Every(t, t <= 1080 ? 120 : 60))
        Ghosts(s);
    if (t < 180 && Every(t, 30))
        WinderPair(s, 2, "ZAKORED");
    if (t > 600 && t <= 660 && Every(t, 30)) {
        const int32_t c = Next(s, 3);
        Spawn("SQUERE", ToInt32(64.0 + 80.0 * c), 480, "ZAKOBLUE", 1);
        Spawn("SQUERE", ToInt32(384.0 - 80.0 * c), 480, "ZAKOBLUE", 1);
    }
    if (t > 900 && t <= 1080 && t % 30 == 29)
        WinderPair(s, 4, "ZAKOBLUE");
}

void WaveB(StageState& s)
{
    RunWave(s, kWaveBLength, [&](int32_t t) { WaveBStreams(s, t); });
}

// Holds while any small enemy is left; then the wave counters start afresh.
void WaitThenResetCounters(StageState& s)
{
    WaitForEnemies(s);
    if (s.holdClock != 0)
        return;
    for (int32_t i = 0; i < kCounterCount; ++i)
        Counter(s, i) = 0.0;
}

void StartBoss()
{
    StartFight({true, 10, 5, "FERATDOT", "BOSS", FighterName(Fighter::Ferat), true, false});
}

}  // namespace

void Stage09Script(StageState& s)
{
    switch (s.stageClock) {
    case 0:
        StartMusic(s, "GameData/music/Stage04.ogg", "GameData/music/Boss09.ogg", nullptr, kThemeLoopMs,
                   kThemeTrack);
        break;
    case 60: ShowBanner(kThemeTrack); break;
    case 110: SunflowerPair(80); break;
    case 230: WaveA(s); break;
    case 301:
    case 611: WaitThenResetCounters(s); break;
    case 392: ClearBulletsToItems(); break;
    case 480: SunflowerPair(210); break;
    case 610: WaveB(s); break;
    case 800:
        SunflowerPair(368);
        s.stageClock += kSkipToBoss;
        break;
    case 3000: StartBoss(); break;
    case 3001: WaitForBossTalking(s); break;
    case 3160: RunTalk(s, true); break;
    case kClearClock: AwardClearBonus(); break;
    case kEndClock: FinishStage(s, false); break;
    default: break;
    }
    AdvanceStageClock(s);
}
