// Area 4's waves: fairies that spray and leave a fountain, fur balls that
// throw boomerangs, ring fairies and ice fairies. A wave's counters live in
// StageState::param: an alternation flag and indices into position lists,
// each index stepping on after the spawn that used it and wrapping at its
// list's length.
#include "stages/area4/stage_area4.h"

#include "services/numeric.h"

#include <cstddef>
#include <iterator>

namespace Area4 {
namespace {

using namespace StageScript;

// The style argument SpawnEnemy takes for each kind; fairies, fur balls and sunflowers each always
// spawn with their own.
constexpr int32_t kFairyStyle = 0;
constexpr int32_t kKedamaStyle = 5;
constexpr int32_t kHokanStyle = 1;

// A list index kept in a param element: read truncated, stepped after use.
template <size_t N>
int32_t TakeIndexed(double& index, const int32_t (&list)[N])
{
    const int32_t value = list[ToInt32(index)];
    index += 1.0;
    // The index wraps once the stepped index reaches the list's length. With three entries, index
    // 2 returns list[2] and leaves 0 for the next call.
    if (ToInt32(index) >= static_cast<int32_t>(N))
        index = 0.0;
    return value;
}

// What tells a red fairy from a blue one: its image key, its break kind and the param1 it spawns
// with.
struct Fairy {
    const char* image;
    int32_t breakKind;
    int32_t param1;
};
// param1 0 sends a SETSHOT fairy in at 45 degrees and 1 sends it in at 135, so red and blue enter
// on mirrored headings.
constexpr Fairy kRed = {"ZAKORED", EnemyBreakRed, 0};
constexpr Fairy kBlue = {"ZAKOBLUE", EnemyBreakBlue, 1};

void SpawnFairy(const char* pattern, int32_t x, int32_t y, const Fairy& f)
{
    SpawnEnemy(x, y, pattern, f.image, kFairyStyle, f.breakKind, f.param1, 0, 0);
}

// The alternation flag in param[0]: `first` while it is 0, then the other.
const Fairy& Alternate(StageState& s, const Fairy& first, const Fairy& second)
{
    // Each call flips the flag, so successive spawns go first, second, first and so on, starting
    // from whatever the flag holds. ResetIndices puts it back to 0.
    const bool isFirst = s.param[0] == 0.0;
    s.param[0] = isFirst ? 1.0 : 0.0;
    return isFirst ? first : second;
}

// The fur balls: p1 0 falls from the top left, p1 1 rises from the bottom
// right.
void KedamaFromTop(const char* image, int32_t breakKind)
{
    SpawnEnemy(48, -34, "KEDAMA", image, kKedamaStyle, breakKind, 0, 0, 0);
}

void KedamaFromBottom(const char* image, int32_t breakKind)
{
    SpawnEnemy(400, 504, "KEDAMA", image, kKedamaStyle, breakKind, 1, 0, 0);
}

// Both indices step on every spawn, each wrapping at its own list's length (8 and 3), so the x and
// y pairings shift from one round to the next.
void SetShotFrom(double& xIndex, const int32_t (&xs)[8], double& yIndex, const int32_t (&ys)[3], const Fairy& f)
{
    const int32_t x = TakeIndexed(xIndex, xs);
    const int32_t y = TakeIndexed(yIndex, ys);
    SpawnFairy("SETSHOT", x, y, f);
}

// Spawn positions for the waves' SETSHOT fairies, read in order through the indices kept in param.
constexpr int32_t kWaveAXs[] = {224, 224, 176, 256, 160, 224, 272, 288, 160, 192};
constexpr int32_t kWaveAYs[] = {-44, 16, -14};
constexpr int32_t kWaveBXs[] = {0, 96, 224, 288, 128, 288, 160, 224};
constexpr int32_t kWaveDXs[] = {416, 352, 224, 160, 320, 160, 288, 224};
constexpr int32_t kWaveBDYs[] = {-14, 16, -44};
// Read as pairs through one index: kWaveEXs[i] goes with kWaveEYs[i].
constexpr int32_t kWaveEXs[] = {224, 480, 352, 416, 288};
constexpr int32_t kWaveEYs[] = {-16, -80, -48, -32, -112};

// Zeroes param[0] up to param[count - 1]; the elements from count upward keep their values.
void ResetIndices(StageState& s, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        s.param[i] = 0.0;
}

// The LITTLE fairies of wave B, by their timer.
struct TimedLittle {
    int32_t t, x, y;
    Fairy fairy;
};
// All four timers fall inside wave B's 1470 frames. The fairies entering from the left carry
// param1 0 and those from the right carry param1 1.
constexpr TimedLittle kWaveBLittles[] = {
    {450, -32, 120, {"ZAKOBLUE", EnemyBreakBlue, 0}},
    {730, 480, 180, {"ZAKORED", EnemyBreakRed, 1}},
    {1010, 544, 180, {"ZAKORED", EnemyBreakRed, 1}},
    {1290, -96, 120, {"ZAKOBLUE", EnemyBreakBlue, 0}},
};

}  // namespace

bool WaveA(StageState& s, bool keepIndices)
{
    const bool last = RunWave(s, 300, [&](int32_t t) {
        if (!Every(t, 15))
            return;
        const Fairy& f = Alternate(s, kRed, kBlue);
        const int32_t x = TakeIndexed(s.param[1], kWaveAXs);
        const int32_t y = TakeIndexed(s.param[2], kWaveAYs);
        SpawnFairy("SETSHOT", x, y, f);
    });
    // With keepIndices only the flag in param[0] is cleared, and the list indices in param[1] and
    // param[2] carry over.
    if (last)
        ResetIndices(s, keepIndices ? 1 : 3);
    return last;
}

bool WaveB(StageState& s)
{
    const bool last = RunWave(s, 1470, [&](int32_t t) {
        // Up to 390 a red SETSHOT fairy spawns every 45 frames, with param[0] as its x index and
        // param[1] as its y index.
        if (t <= 390 && Every(t, 45))
            SetShotFrom(s.param[0], kWaveBXs, s.param[1], kWaveBDYs, kRed);
        if (t > 150 && Every(t, 60)) {
            KedamaFromTop("ONMYOUR", EnemyBreakRed);
            KedamaFromBottom("ONMYOUG", EnemyBreakGreen);
        }
        for (const TimedLittle& l : kWaveBLittles)
            if (t == l.t)
                SpawnFairy("LITTLE", l.x, l.y, l.fairy);
    });
    if (last)
        ResetIndices(s, 2);
    return last;
}

bool WaveC(StageState& s)
{
    const bool last = RunWave(s, 180, [&](int32_t t) {
        if (Every(t, 30))
            SpawnFairy("RING", 0, 210, Alternate(s, kRed, kBlue));
    });
    if (last) {
        ResetIndices(s, 1);
        // The skip lands on the wave's last frame, so the clock moves 90 further on top of the
        // timeline's own step after this call.
        s.stageClock += kWaveCSkip;
    }
    return last;
}

bool WaveD(StageState& s)
{
    const bool last = RunWave(s, 420, [&](int32_t t) {
        if (Every(t, 60)) {
            // The colours are swapped against wave B: green comes from the top and red from the
            // bottom.
            KedamaFromTop("ONMYOUG", EnemyBreakGreen);
            KedamaFromBottom("ONMYOUR", EnemyBreakRed);
        }
        if (t > 120 && Every(t, 60))
            SetShotFrom(s.param[0], kWaveDXs, s.param[1], kWaveBDYs, kBlue);
    });
    if (last)
        ResetIndices(s, 2);
    return last;
}

bool WaveE(StageState& s)
{
    const bool last = RunWave(s, 950, [&](int32_t t) {
        if (t <= 150 && Every(t, 30))
            SpawnFairy("RING", 0, 210, Alternate(s, kBlue, kRed));
        if (t == 300) {
            SpawnFairy("LITTLE", 24, 240, {"ZAKOBLUE", EnemyBreakBlue, 0});
            SpawnFairy("LITTLE", 424, 240, {"ZAKORED", EnemyBreakRed, 1});
        }
        if (t > 210 && t <= 360 && Every(t, 45))
            KedamaFromBottom("ONMYOUR", EnemyBreakRed);
        if (t > 400 && Every(t, 60)) {
            // The pair is read before the step. TakeIndexed only steps and wraps param[1]; its
            // returned x is dropped, and both coordinates come from the same index.
            const int32_t pair = ToInt32(s.param[1]);
            TakeIndexed(s.param[1], kWaveEXs);
            SpawnFairy("SETSHOT", kWaveEXs[pair], kWaveEYs[pair], kBlue);
        }
        if (t > 480 && t <= 650 && Every(t, 45))
            KedamaFromTop("ONMYOUG", EnemyBreakGreen);
    });
    if (last)
        ResetIndices(s, 2);
    return last;
}

void SpawnHokan(int32_t x, int32_t y, int32_t param1)
{
    SpawnEnemy(x, y, "HOKAN", "HIMAWARI", kHokanStyle, EnemyBreakYellow, param1, 0, 0);
}

}  // namespace Area4
