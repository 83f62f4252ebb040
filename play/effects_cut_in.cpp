// The cut-in of a spell card: the owner's portrait (or two owners'
// portraits) sliding across the field over turning rings and sliding text
// bars.
#include "play/effect_draw.h"
#include "play/effect_groups.h"
#include "play/single_trig.h"

#include <cmath>

namespace {

constexpr int32_t kCutInFrames = 161;
constexpr int32_t kBarsFrames = 156;
constexpr int32_t kFastFrames = 28;   // enters fast for 28 frames,
constexpr int32_t kLeaveFrame = 128;  // leaves fast from frame 128

// Scratch values of the portraits.
constexpr int kSlideX = 0;
constexpr int kSlideY = 1;
constexpr int kDarkening = 2;
constexpr int kBarsSpawned = 3;

void SpawnBarsOnce(Effect& e)
{
    if (e.scratch[kBarsSpawned] != 0)
        return;
    gEffectManager.Spawn(0, 0, "CUTINBARS", ImageByKey("SPELLSTRING"), 5, 0, 0);
    e.scratch[kBarsSpawned] = 1;
}

// Full brightness until the darkening rises above 0 in the last frames.
void SetPortraitBright(const Effect& e)
{
    const int32_t b = Trunc(255 - e.scratch[kDarkening]);
    GfxSetBright(b, b, b);
}

// The portrait 416 x 448 on screen, from the right and downward.
void RunCutIn(Effect& e)
{
    SpawnBarsOnce(e);
    double* s = e.scratch;
    if (!PlayPaused()) {
        if (e.frame < kFastFrames) {
            s[kSlideX] -= 14;
            s[kSlideY] += 4;
            s[kDarkening] -= 4;
        } else if (e.frame >= kLeaveFrame) {
            s[kSlideX] -= 14;
            s[kSlideY] += 4;
            s[kDarkening] += 4;
        } else {
            s[kSlideX] -= 0.5;
            s[kSlideY] += 0.25;
        }
        ++e.frame;
    }
    SetPortraitBright(e);
    Bilinear();
    GfxDrawImageStretched(Trunc(s[kSlideX] + 416), Trunc(s[kSlideY] - 96), Trunc(s[kSlideX] + 832),
                          Trunc(s[kSlideY] + 352), e.image, 1);
    Nearest();
    BrightFull();
    if (e.frame >= kCutInFrames)
        e.dead = true;
}

// param: the second portrait's handle. The first slides down on the right,
// the second up on the left.
void RunCutInPair(Effect& e)
{
    SpawnBarsOnce(e);
    double* s = e.scratch;
    if (!PlayPaused()) {
        if (e.frame < kFastFrames) {
            s[kSlideY] += 12;
            s[kDarkening] -= 4;
        } else if (e.frame >= kLeaveFrame) {
            s[kSlideY] += 12;
            s[kDarkening] += 4;
        } else {
            s[kSlideY] += 1;
        }
        ++e.frame;
    }
    SetPortraitBright(e);
    Bilinear();
    DrawRotated(320, Trunc(s[kSlideY] - 173.44), 0.75, 0, e.image);
    DrawRotated(128, Trunc(653.44 - s[kSlideY]), 0.75, 0, Trunc(e.param));
    Nearest();
    BrightFull();
    if (e.frame >= kCutInFrames)
        e.dead = true;
}

void DrawRingCopy(double degrees, double radius, int32_t cx, int32_t cy, double scale,
                  int32_t image)
{
    GfxDrawImageRotated(Trunc(FloatCos(degrees) * radius + cx), Trunc(FloatSin(degrees) * radius + cy),
                        scale, (degrees + 90) * kEffectDeg, image, 1, 1);
}

// Eight directions of four rings, a degree a frame; the 110 ring turns the
// other way.
void DrawRings(int32_t frame, int32_t image)
{
    for (int32_t k = 0; k < 360; k += 45) {
        const double a = k + frame;
        const double d = k - frame;
        DrawRingCopy(a, 80, 102, 86, 0.625, image);
        DrawRingCopy(d, 110, 346, 394, 0.8, image);
        DrawRingCopy(a, 140, 346, 394, 0.9, image);
        DrawRingCopy(a, 170, 346, 394, 1.0, image);
    }
}

constexpr double kBarAngle = 5.694136640522629;

// Five rows of six bars moving left and down, five moving right and up.
void DrawBars(int32_t frame, int32_t image)
{
    constexpr int32_t kDownRows[5] = {464, 404, 344, 284, 224};
    constexpr int32_t kDownColumns[6] = {32, 132, 232, 332, 432, 532};
    constexpr int32_t kUpRows[5] = {182, 122, 62, 2, -58};
    constexpr int32_t kUpColumns[6] = {416, 316, 216, 116, 16, -84};
    for (int32_t y0 : kDownRows)
        for (int32_t i = 0; i < 6; ++i)
            GfxDrawImageRotated(Trunc(kDownColumns[i] - frame), Trunc(frame * 0.65 + (y0 - 65 * i)),
                                1.0, kBarAngle, image, 1, 0);
    for (int32_t y0 : kUpRows)
        for (int32_t i = 0; i < 6; ++i)
            GfxDrawImageRotated(Trunc(frame + kUpColumns[i]), Trunc((y0 + 65 * i) - frame * 0.65),
                                1.0, kBarAngle, image, 1, 0);
}

int32_t BarsAlpha(int32_t frame)
{
    if (frame < 15)
        return Trunc(frame * 10.666666666666666);
    if (frame >= 141)
        return Trunc(160 - (frame - 141) * 10.666666666666666);
    return 160;
}

void RunCutInBars(Effect& e)
{
    BlendAlpha(BarsAlpha(e.frame));
    DrawRings(e.frame, e.image);
    DrawBars(e.frame, e.image);
    e.AdvanceFrame();
    BlendOff();
    if (e.frame >= kBarsFrames)
        e.dead = true;
}

}  // namespace

void RegisterCutInEffects(EffectKindTable& table)
{
    table.Register("CUTIN", RunCutIn);
    table.Register("CUTINDB", RunCutInPair);
    table.Register("CUTINBARS", RunCutInBars);
}
