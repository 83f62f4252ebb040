// The two circles turning under the boss: the magic circle, which grows in
// at the start of a fight and then pulses, and the life circle, which
// shrinks with the boss's hit points.
#include "play/boss.h"

#include "play/effect_draw.h"
#include "services/numeric.h"

#include <cmath>

namespace {

constexpr double kCircleTurn = 5.0;     // degrees per draw, backwards
constexpr double kCircleGrowth = 0.03;  // per draw until grown
constexpr double kCircleFull = 0.9;
// Three degrees per pulse step, with pi taken as 3.141592654.
constexpr double kPulseStep = 0.05235987756666667;
constexpr double kPulseDepth = 0.1;

}  // namespace

// The growth goes on while paused; the turn and the pulse do not.
void Boss::DrawMagicCircle()
{
    const bool paused = PlayPaused();
    Bilinear();
    BlendAlpha(128);
    DrawRotated(x, y, circleScale, circleAngle * kDegToRad, ImageByKey("MAGICCIRCLE"));
    BlendOff();
    if (!paused)
        circleAngle = circleAngle - kCircleTurn;
    if (circleGrown != 0) {
        circleScale = kCircleFull + kPulseDepth * std::sin(circlePulse * kPulseStep);
        if (!paused)
            WrapIncrement(circlePulse);
    } else {
        circleScale = circleScale + kCircleGrowth;
        if (circleScale >= kCircleFull)
            circleGrown = 1;
    }
    Nearest();
}

// Between phases maxHp is 0 and the scale is not a number (or infinite):
// the circle is left out then.
void Boss::DrawLifeCircle()
{
    Bilinear();
    lifeCircleScale = static_cast<double>(hp) / maxHp + 1.0;
    BlendAlpha(64);
    if (std::isfinite(lifeCircleScale))
        DrawRotated(x, y, lifeCircleScale, lifeCircleAngle * kDegToRad, ImageByKey("LIFECIRCLE"));
    BlendOff();
    if (!PlayPaused())
        lifeCircleAngle = lifeCircleAngle - kCircleTurn;
    Nearest();
}
