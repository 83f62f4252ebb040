// Stage 15's boss effects: the sparkle marking where something crossed an
// edge, the warning bars on the edges that wrap, and the boss's machine
// with its satellites and their exhaust jets.
#include "play/boss.h"
#include "play/effect_draw.h"
#include "stages/stage_effect_groups.h"
#include "services/rng.h"
#include "services/sound_manager.h"

#include <cmath>

namespace {

double CosDeg(double degrees)
{
    return std::cos(degrees * kEffectDeg);
}

double SinDeg(double degrees)
{
    return std::sin(degrees * kEffectDeg);
}

// ---- The sparkle ------------------------------------------------------------------

// param: the frames it lasts. Five white dots around the point, each
// offset drawn y first, then x (also while paused: the play is put back
// when the menu closes).
void RunPoint(Effect& e)
{
    BlendAdd(255);
    const uint32_t white = GfxColor(255, 255, 255);
    for (int32_t i = 0; i < 5; ++i) {
        const int32_t r1 = RngNextInt(6);
        const int32_t r2 = RngNextInt(6);
        GfxDrawCircle(Trunc(r2 + e.x - 3), Trunc(r1 + e.y - 3), 10, white, 1);
    }
    BlendOff();
    e.AdvanceFrame();
    if (e.frame > e.param)
        e.dead = true;
}

// ---- The edge bars ----------------------------------------------------------------

// Red bars on the sides while the boss's vars 0 is 1, blue ones on the top
// and bottom while its vars 1 is 1; gone once a card is declared.
void RunAreaEdge(Effect& e)
{
    if (gBoss.GetVar(0) == 1.0) {
        const uint32_t red = GfxColor(255, 0, 0);
        GfxDrawBox(32, 16, 42, 464, red, 1);
        GfxDrawBox(406, 16, 416, 464, red, 1);
    }
    if (gBoss.GetVar(1) == 1.0) {
        const uint32_t blue = GfxColor(0, 0, 255);
        GfxDrawBox(32, 16, 416, 26, blue, 1);
        GfxDrawBox(32, 454, 416, 464, blue, 1);
    }
    e.AdvanceFrame();
    if (gBoss.spellActive == 1)
        e.dead = true;
}

// ---- The machine ------------------------------------------------------------------
// scratch: 0 the core's scale, 1 the arms' scale, 2 the turn in degrees,
// 3 the satellites.

constexpr int32_t kJetLayer = 12;
constexpr int32_t kPowerLayer = 9;
constexpr double kArmReach = 55.0;
constexpr double kSatelliteReach = 110.0;
constexpr double kGrowth = 0.03;

void DrawMachine(const Effect& e)
{
    const double turn = e.scratch[2];
    const int32_t x = Trunc(e.x);
    const int32_t y = Trunc(e.y);
    DrawRotated(x, y, e.scratch[0], turn * kEffectDeg, ImageByKey("WENDARO01"));
    const double armAngle = 2 * turn * kEffectDeg;
    DrawRotated(Trunc(CosDeg(turn + 90) * kArmReach + e.x), Trunc(SinDeg(turn + 90) * kArmReach + e.y),
                e.scratch[1], armAngle, ImageByKey("WENDARO022"));
    DrawRotated(Trunc(CosDeg(turn + 270) * kArmReach + e.x), Trunc(SinDeg(turn + 270) * kArmReach + e.y),
                e.scratch[1], armAngle, ImageByKey("WENDARO02"));
    const int32_t satellite = ImageByKey("WENDARO03");
    for (int32_t i = 0; i < 6; ++i) {
        if (e.scratch[3] <= i + 1)
            continue;
        const double b = turn + 30 + 60 * i;
        DrawRotated(Trunc(CosDeg(b) * kSatelliteReach + e.x), Trunc(SinDeg(b) * kSatelliteReach + e.y), 1.0,
                    0.0, satellite);
    }
}

// The core grows, then the arms; seven charges bring the satellites out;
// from frame 121 the machine turns a degree a frame; from frame 105 every
// other frame each satellite place fires a jet downwards.
void GrowMachine(Effect& e)
{
    const int32_t f = e.frame;
    if (f == 1 || f == 30)
        gSoundManager.PlayEffect("LVUN", 1.0);
    if (f < 30 && e.scratch[0] < 1.0)
        e.scratch[0] += kGrowth;
    if (30 <= f && f < 60 && e.scratch[1] < 1.0)
        e.scratch[1] += kGrowth;
    if (60 <= f && f <= 90 && f % 5 == 0) {
        gSoundManager.PlayEffect("BAN", 1.0);
        const double b = e.scratch[3] * 60 + e.scratch[2] + 30;
        gEffectManager.Spawn(CosDeg(b) * kSatelliteReach + e.x, SinDeg(b) * kSatelliteReach + e.y, "POWER", 0,
                             kPowerLayer, 10.0, 0);
        e.scratch[3] += 1;
    }
    if (f >= 121)
        e.scratch[2] += 1;
    if (f >= 105 && f % 2 == 0) {
        const int32_t jet = ImageByKey("WENDARO04");
        for (int32_t k = 0; k < 6; ++k) {
            const double b = e.scratch[2] + 30 + 60 * k;
            gEffectManager.Spawn(CosDeg(b) * kSatelliteReach + e.x, SinDeg(b) * kSatelliteReach + e.y + 25, "JET",
                                 jet, kJetLayer, 0.0, 0);
        }
    }
}

// param: the phase it belongs to; it follows the boss and is gone when the
// phase is over.
void RunMachine(Effect& e)
{
    e.x = gBoss.x;
    e.y = gBoss.y;
    DrawMachine(e);
    if (!PlayPaused()) {
        GrowMachine(e);
        ++e.frame;
    }
    if (gBoss.phasesLeft != e.param)
        e.dead = true;
}

// A short flame stretching down and fading over ten frames.
void RunJet(Effect& e)
{
    BlendAdd(255 - 25 * e.frame);
    GfxDrawImageStretched(Trunc(e.x - 18), Trunc(e.y), Trunc(e.x + 18), Trunc(15 * e.frame + e.y), e.image, 1);
    BrightRest();
    BlendOff();
    e.AdvanceFrame();
    if (e.frame >= 10)
        e.dead = true;
}

}  // namespace

void RegisterStage15BossEffects(EffectKindTable& table)
{
    table.Register("POINT", RunPoint);
    table.Register("AREAEDGE", RunAreaEdge);
    table.Register("WENDAROEFFECT", RunMachine);
    table.Register("JET", RunJet);
}
