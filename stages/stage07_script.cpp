// Stage 7's timeline: five waves of small enemies taking their places from
// lists, three sunflower fairies, the midboss after her dialogue, the boss
// pair between two dialogues, and the end of the stage.
#include "stages/stage07.h"

#include "play/fighter_names.h"
#include "play/talk.h"
#include "services/numeric.h"

#include <cstdint>
#include <iterator>

namespace {

using namespace StageScript;

constexpr int32_t kThemeTrack = 13;
constexpr int32_t kThemeLoopMs = 20281;
constexpr int32_t kClearClock = 3280;
constexpr int32_t kEndClock = 3400;
// Wave C skips the clock past 681 .. 770.
constexpr int32_t kWaveCSkip = 90;
// The wait after the last sunflower jumps to just before the boss.
constexpr int32_t kBeforeBossClock = 2700;

// The wave's alternation and its two list indices.
double& Alternation(StageState& s)
{
    return s.param[0];
}

// A list of places taken in turn by the wave's spawns of one kind.
struct PlaceList {
    const int32_t* values;
    int32_t count;
};

// The next place of the list by the wave's index in param element `element`,
// which steps on and wraps at the list's length.
int32_t NextPlace(StageState& s, int32_t element, PlaceList list)
{
    const int32_t value = list.values[ToInt32(s.param[element]) % list.count];
    s.param[element] += 1.0;
    if (s.param[element] >= list.count)
        s.param[element] = 0.0;
    return value;
}

template <size_t N>
constexpr PlaceList Places(const int32_t (&values)[N])
{
    return {values, static_cast<int32_t>(N)};
}

constexpr int32_t kWaveAX[] = {224, 224, 176, 256, 160, 224, 272, 288, 160, 192};
constexpr int32_t kWaveAY[] = {-44, 16, -14};
constexpr int32_t kWaveBX[] = {0, 96, 224, 288, 128, 288, 160, 224};
constexpr int32_t kWaveBY[] = {-14, 16, -44};
constexpr int32_t kWaveDX[] = {416, 352, 224, 160, 320, 160, 288, 224};
constexpr int32_t kWaveDY[] = {-14, 16, -44};
// Wave E takes x and y together by one index.
constexpr int32_t kWaveEPairs[] = {0, 1, 2, 3, 4};
constexpr int32_t kWaveEX[] = {224, 480, 352, 416, 288};
constexpr int32_t kWaveEY[] = {-16, -80, -48, -32, -112};

// A small enemy of one of the two fairy colours.
struct Colour {
    const char* image;
    int32_t breakKind;
    int32_t param1;
};
constexpr Colour kRed = {"ZAKORED", EnemyBreakRed, 0};
constexpr Colour kBlue = {"ZAKOBLUE", EnemyBreakBlue, 1};

void SpawnFairy(int32_t x, int32_t y, const char* pattern, const Colour& c)
{
    SpawnEnemy(x, y, pattern, c.image, 0, c.breakKind, c.param1, 0, 0);
}

// The alternating colour: `first` while the alternation reads 0.
const Colour& Alternate(StageState& s, const Colour& first, const Colour& second)
{
    const bool isFirst = Alternation(s) == 0.0;
    Alternation(s) = isFirst ? 1.0 : 0.0;
    return isFirst ? first : second;
}

void SpawnSunflower(int32_t x, int32_t y, int32_t param1)
{
    SpawnEnemy(x, y, "HOKAN", "HIMAWARI", 1, EnemyBreakYellow, param1, 0, 0);
}

// A fur ball from the top left (param1 0) or the bottom right (param1 1).
void SpawnKedamaFromTop(const char* image, int32_t breakKind)
{
    SpawnEnemy(48, -34, "KEDAMA", image, 5, breakKind, 0, 0, 0);
}

void SpawnKedamaFromBottom(const char* image, int32_t breakKind)
{
    SpawnEnemy(400, 504, "KEDAMA", image, 5, breakKind, 1, 0, 0);
}

void SpawnLittle(int32_t x, int32_t y, const Colour& c)
{
    SpawnFairy(x, y, "LITTLE", c);
}

// The param elements the waves use: the alternation and two list indices.
constexpr int32_t kWaveElements = 3;

// A wave's end: the timer and the param elements back at 0.
template <class Actions>
bool RunWaveResetting(StageState& s, int32_t length, Actions&& actions)
{
    if (!RunWave(s, length, actions))
        return false;
    for (int32_t i = 0; i < kWaveElements; ++i)
        s.param[i] = 0.0;
    return true;
}

void WaveA(StageState& s)
{
    RunWaveResetting(s, 300, [&](int32_t t) {
        if (Every(t, 15)) {
            const Colour& c = Alternate(s, kRed, kBlue);
            const int32_t x = NextPlace(s, 1, Places(kWaveAX));
            const int32_t y = NextPlace(s, 2, Places(kWaveAY));
            SpawnFairy(x, y, "SETSHOT", c);
        }
    });
}

void WaveB(StageState& s)
{
    RunWaveResetting(s, 1470, [&](int32_t t) {
        if (t <= 390 && Every(t, 45)) {
            const int32_t x = NextPlace(s, 0, Places(kWaveBX));
            const int32_t y = NextPlace(s, 1, Places(kWaveBY));
            SpawnFairy(x, y, "SETSHOT", kRed);
        }
        if (t > 150 && Every(t, 60)) {
            SpawnKedamaFromTop("ONMYOUR", EnemyBreakRed);
            SpawnKedamaFromBottom("ONMYOUG", EnemyBreakGreen);
        }
        if (t == 450)
            SpawnLittle(-32, 120, {"ZAKOBLUE", EnemyBreakBlue, 0});
        if (t == 730)
            SpawnLittle(480, 180, {"ZAKORED", EnemyBreakRed, 1});
        if (t == 1010)
            SpawnLittle(544, 180, {"ZAKORED", EnemyBreakRed, 1});
        if (t == 1290)
            SpawnLittle(-96, 120, {"ZAKOBLUE", EnemyBreakBlue, 0});
    });
}

void WaveC(StageState& s)
{
    if (RunWaveResetting(s, 180, [&](int32_t t) {
            if (Every(t, 30))
                SpawnFairy(0, 210, "RING", Alternate(s, kRed, kBlue));
        }))
        s.stageClock += kWaveCSkip;
}

void WaveD(StageState& s)
{
    RunWaveResetting(s, 420, [&](int32_t t) {
        if (Every(t, 60)) {
            SpawnKedamaFromTop("ONMYOUG", EnemyBreakGreen);
            SpawnKedamaFromBottom("ONMYOUR", EnemyBreakRed);
        }
        if (t > 120 && Every(t, 60)) {
            const int32_t x = NextPlace(s, 0, Places(kWaveDX));
            const int32_t y = NextPlace(s, 1, Places(kWaveDY));
            SpawnFairy(x, y, "SETSHOT", kBlue);
        }
    });
}

void WaveE(StageState& s)
{
    RunWaveResetting(s, 950, [&](int32_t t) {
        if (t <= 150 && Every(t, 30))
            SpawnFairy(0, 210, "RING", Alternate(s, kBlue, kRed));
        if (t == 300) {
            SpawnLittle(24, 240, {"ZAKOBLUE", EnemyBreakBlue, 0});
            SpawnLittle(424, 240, {"ZAKORED", EnemyBreakRed, 1});
        }
        if (t > 210 && t <= 360 && Every(t, 45))
            SpawnKedamaFromBottom("ONMYOUR", EnemyBreakRed);
        if (t > 400 && Every(t, 60)) {
            const int32_t i = NextPlace(s, 1, Places(kWaveEPairs));
            SpawnFairy(kWaveEX[i], kWaveEY[i], "SETSHOT", kBlue);
        }
        if (t > 480 && t <= 650 && Every(t, 45))
            SpawnKedamaFromTop("ONMYOUG", EnemyBreakGreen);
    });
}

// The waits between the waves also put the alternation back once the field
// is empty.
void WaitThenResetAlternation(StageState& s)
{
    WaitForEnemies(s);
    if (s.holdClock == 0)
        Alternation(s) = 0.0;
}

void WaitThenSkipToBoss(StageState& s)
{
    WaitThenResetAlternation(s);
    if (s.holdClock == 0)
        s.stageClock = kBeforeBossClock;
}

// The midboss starts unseen; she appears with her dialogue a frame later.
void StartMidboss()
{
    StartFight({true, 2, 1, "ETAMSUDOT", "MIDDLE", FighterName(Fighter::Tamsu), false, false});
}

void ShowMidbossWithTalk()
{
    gBoss.present = 1;
    gTalk.active = 1;
    gTalk.pictureMode = 0;
}

void StartBoss()
{
    StartFight({true, 6, 3, "ETOVINDOT", "BOSS", FighterGroupName(FighterGroup::TovinDorwen), true, true});
}

}  // namespace

void Stage07Script(StageState& s)
{
    switch (s.stageClock) {
    case 0:
        StartMusic(s, "GameData/music/Stage07.ogg", "GameData/music/Boss07.ogg", nullptr, kThemeLoopMs,
                   kThemeTrack);
        break;
    case 60: ShowBanner(kThemeTrack); break;
    case 110: WaveA(s); break;
    case 300: SpawnSunflower(512, 240, 1); break;
    case 301:
    case 421: WaitThenResetAlternation(s); break;
    case 420: WaveB(s); break;
    case 600: StartMidboss(); break;
    case 601: ShowMidbossWithTalk(); break;
    case 602:
    case 3001: RunTalk(s, false); break;
    case 603:
    case 3100: WaitForBoss(s); break;
    case 680: WaveC(s); break;
    case 950: WaveD(s); break;
    case 1050: SpawnSunflower(-57, 240, 0); break;
    case 1150: WaveE(s); break;
    case 1340:
        SpawnSunflower(-6, 136, 0);
        SpawnSunflower(461, 328, 1);
        break;
    case 1341: WaitThenSkipToBoss(s); break;
    case 3000: StartBoss(); break;
    case 3160: RunTalk(s, true); break;
    case kClearClock: AwardClearBonus(); break;
    case kEndClock: FinishStage(s, false); break;
    default: break;
    }
    AdvanceStageClock(s);
}
