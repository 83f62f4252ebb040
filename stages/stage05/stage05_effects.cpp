// Stage 5's cannon bands: a band between two lines sweeping down the field,
// with a wall cannon that aims at the player inside it and fires.
// image: the band's edge line. param 1 and 3 put the cannon on the right
// wall, 0 and 2 on the left.
#include "play/bullet.h"
#include "play/effect_draw.h"
#include "play/play_field.h"
#include "play/player.h"
#include "stages/stage_effect_groups.h"
#include "play/stage_state.h"
#include "services/rng.h"

#include <algorithm>
#include <cmath>

namespace {

// Scratch values.
constexpr int kBottom = 0;   // the band's lower edge
constexpr int kTop = 1;      // its upper edge
constexpr int kCannonY = 2;
constexpr int kAimX = 3;     // where the beam points
constexpr int kAimY = 4;
constexpr int kLatched = 5;  // 1 once the player has been inside
constexpr int kCannonCell = 6;

constexpr double kLeftWall = 32.0;
constexpr double kRightWall = 416.0;
constexpr double kGoneBelow = 472.0;

double Wall(const Effect& e)
{
    return e.param == 1.0 || e.param == 3.0 ? kRightWall : kLeftWall;
}

bool RightWall(const Effect& e)
{
    return Wall(e) == kRightWall;
}

void Start(Effect& e)
{
    double* s = e.scratch;
    s[kBottom] = 0.0;
    s[kTop] = -500.0;
    s[kCannonY] = -242.0;
    s[kAimX] = Wall(e);
    s[kAimY] = -242.0;
    s[kLatched] = 0.0;
}

bool PlayerInMargins(const Effect& e)
{
    return e.scratch[kTop] + 24.0 < gPlayer.y && gPlayer.y < e.scratch[kBottom] - 8.0;
}

// The aim point closes in on the player, x first, and keeps inside the band.
void Aim(Effect& e)
{
    double* s = e.scratch;
    const double k = gStageState.lapTwo != 0 ? 1.5 : 1.0;
    double a = std::atan2(gPlayer.y - s[kAimY], gPlayer.x - s[kAimX]);
    s[kAimX] = s[kAimX] + std::cos(a) * k;
    a = std::atan2(gPlayer.y - s[kAimY], gPlayer.x - s[kAimX]);
    s[kAimY] = s[kAimY] + std::sin(a) * k;
    s[kAimY] = std::clamp(s[kAimY], s[kTop] + 24.0, s[kBottom] - 8.0);
}

void DrawBeamAndCannon(const Effect& e)
{
    const double* s = e.scratch;
    const int32_t wall = Trunc(Wall(e));
    const int32_t tipX = Trunc(s[kAimX] + 1.0);
    BlendAdd(255);
    GfxDrawImageQuad(wall, Trunc(s[kCannonY] - 8.0), tipX, Trunc(s[kAimY] - 8.0), tipX, Trunc(s[kAimY] + 8.0),
                     wall, Trunc(s[kCannonY] + 8.0), ImageByKey("CANNONL"), 1);
    BlendOff();
    const bool right = RightWall(e);
    GfxDrawImagePart(right ? 400 : 32, Trunc(s[kCannonY] - 32.0), Trunc(s[kCannonCell] * 16.0), 0, 16, 64,
                     ImageByKey("CANNON"), 1, right ? 1 : 0);
}

// Random shots from the aim point: the heading drawn before the speed.
void Fire(const Effect& e)
{
    const bool two = gStageState.lapTwo != 0;
    BulletSpawn shot;
    shot.appearFrames = 2.0;
    shot.image = ImageByKey("KOUDANR");
    shot.additive = 1;
    shot.hitRadius = 3.5;
    shot.grazeRadius = 5.25;
    shot.animated = 1;
    shot.x = e.scratch[kAimX];
    shot.y = e.scratch[kAimY];
    for (int32_t i = 0; i < (two ? 2 : 1); ++i) {
        shot.angle = RngNextInt(360);
        shot.speed = RngNextInt(7) / 10.0 + 0.5;
        gBulletManager.Spawn(shot);
    }
}

void RunActive(Effect& e)
{
    const bool paused = PlayPaused();
    if (!paused)
        Aim(e);
    DrawBeamAndCannon(e);
    const int32_t period = gStageState.lapTwo != 0 ? 3 : 4;
    const bool inside = e.scratch[kTop] < gPlayer.y && gPlayer.y < e.scratch[kBottom];
    if (e.frame % period == 0 && !paused && inside)
        Fire(e);
    // Latched in unpaused runs only: the pause leaves the band as it was.
    if (!paused)
        e.scratch[kLatched] = 1.0;
}

void Sweep(Effect& e)
{
    double* s = e.scratch;
    for (int i : {kBottom, kTop, kCannonY, kAimY})
        s[i] += 1.0;
    if (e.frame % 3 == 0) {
        s[kCannonCell] += 1.0;
        if (s[kCannonCell] == 4.0)
            s[kCannonCell] = 0.0;
    }
}

void RunCannonBand(Effect& e)
{
    if (e.frame == 0)
        Start(e);
    GfxDrawImage(kFieldLeft, Trunc(e.scratch[kTop] - 10.0), e.image, 1);
    GfxDrawImage(kFieldLeft, Trunc(e.scratch[kBottom]), e.image, 1);
    if (e.scratch[kLatched] == 1.0 || PlayerInMargins(e))
        RunActive(e);
    if (!PlayPaused())
        Sweep(e);
    e.AdvanceFrame();
    if (e.scratch[kTop] > kGoneBelow)
        e.dead = true;
}

}  // namespace

void RegisterStage05Effects(EffectKindTable& table)
{
    table.Register("TUIBI", RunCannonBand);
    RegisterStage05WaterEffects(table);
}
