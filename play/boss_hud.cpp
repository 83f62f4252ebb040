// The boss's figures over the play field (name, spell-card stars, life gauge
// and phase timer) and its marker below it. The figures fade to half while
// the player is near the top, so that it can be seen through them.
#include "play/boss.h"

#include "play/effect_draw.h"
#include "play/player.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kNearTop = 100.0;
constexpr int32_t kNearTopAlpha = 128;
constexpr int32_t kGaugeHeight = 2;
constexpr int32_t kMarkerY = 473;
constexpr int32_t kMarkerMinX = 52;
constexpr int32_t kMarkerMaxX = 396;

uint32_t NameColour()
{
    return GfxColor(128, 255, 128);
}

void FadeNearTop()
{
    if (gPlayer.y < kNearTop)
        BlendAlpha(kNearTopAlpha);
}

// Selectors 0 white, 1 red, 2 blue; any other leaves the tint as it is.
void TintGauge(int32_t selector)
{
    switch (selector) {
    case 0: GfxSetBright(255, 255, 255); break;
    case 1: GfxSetBright(255, 53, 53); break;
    case 2: GfxSetBright(128, 128, 255); break;
    default: break;
    }
}

// A bar of the gauge from x to end, white under the selector's tint. An end
// that is not a finite number draws nothing.
void DrawBar(double x, double y, double end, int32_t selector)
{
    if (!std::isfinite(end))
        return;
    TintGauge(selector);
    GfxDrawBox(ToInt32(x), ToInt32(y), ToInt32(end), ToInt32(y + kGaugeHeight), GfxColor(255, 255, 255), 1);
}

// The end of a bar of this length filled to the fraction left.
double FilledEnd(double x, double length, double left)
{
    return x + length - std::max(0.0, length * (1.0 - left));
}

uint32_t TimerColour(int32_t seconds)
{
    if (seconds >= 10)
        return GfxColor(255, 255, 255);
    if (seconds >= 5)
        return GfxColor(255, 128, 128);
    return GfxColor(255, 77, 77);
}

}  // namespace

void Boss::DrawName()
{
    FadeNearTop();
    DrawText(32, 25, displayName, NameColour(), "BOSSNAMEFONT");
    BlendOff();
}

// One star for each spell card after the running one.
void Boss::DrawSpellStars()
{
    if (spellsLeft < 2)
        return;
    FadeNearTop();
    for (int32_t i = 0; i < spellsLeft - 1; ++i)
        DrawText(32 + 10 * i, 35, "★", NameColour(), "BOSSNAMEFONT");
    BlendOff();
}

// A spell shows its own bar; any other phase shows its bar and, full, the
// bar of the spell card to come.
void Boss::DrawLifeGauge()
{
    FadeNearTop();
    const double left = static_cast<double>(hp) / maxHp;
    if (gaugeMode == 2) {
        if (hp > 0)
            DrawBar(gaugeX2, gaugeY, FilledEnd(gaugeX2, gaugeLength2, left), gaugeColour2);
    } else {
        if (hp > 0)
            DrawBar(gaugeX1, gaugeY, FilledEnd(gaugeX1, gaugeLength1, left), gaugeColour1);
        DrawBar(gaugeX2, gaugeY, gaugeX2 + gaugeLength2, gaugeColour2);
    }
    GfxSetBright(255, 255, 255);
    BlendOff();
}

// Whole seconds, then the frames of the current second in small figures.
void Boss::DrawTimer()
{
    FadeNearTop();
    if (hp != 0) {
        const uint32_t colour = TimerColour(time);
        FntDrawFormat(360, 16, colour, FontByKey("TIMERFONT"), "%d.", time);
        FntDrawFormat(395, 26, colour, FontByKey("TIMERFONTF"), "%d", ToInt32(timerFraction));
    }
    BlendOff();
}

void Boss::DrawMarker()
{
    BlendAdd(255);
    const int32_t markerX = std::clamp(x, kMarkerMinX, kMarkerMaxX);
    DrawRotated(markerX, kMarkerY, 1.0, 0.0, ImageByKey("EMARKER"));
    BlendOff();
}
