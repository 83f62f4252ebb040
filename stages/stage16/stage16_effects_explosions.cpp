// Stage 16's energy balls and the explosion chains they set off: a ball
// runs from the boss to a side wall, and where it strikes, explosions run
// round the field's border, one every three frames, each firing at the
// player, until the chain comes back to the height where it began.
#include "play/boss.h"
#include "play/bullet.h"
#include "play/effect_draw.h"
#include "play/effect_play_state.h"
#include "play/graze.h"
#include "play/player_contact.h"
#include "stages/stage_effect_groups.h"
#include "play/talk.h"
#include "services/rng.h"
#include "services/sound_manager.h"

#include <cmath>

namespace {

constexpr int32_t kChainLayer = 2;
constexpr double kFieldLeft = 32.0;
constexpr double kFieldRight = 416.0;
constexpr double kFieldTop = 16.0;
constexpr double kFieldBottom = 464.0;

// ---- The energy ball ------------------------------------------------------------
// scratch[3] the cell of its four-cell sheet.

constexpr int32_t kBallCell = 128;
constexpr double kBallSpeed = 3.0;
constexpr double kBallReach2 = 1600.0;

void DrawBall(const Effect& e)
{
    BlendAdd(255);
    GfxDrawImagePartRotated(Trunc(e.x), Trunc(e.y), Trunc(e.scratch[3] * kBallCell), 0, kBallCell, kBallCell, 1.0,
                            0.0, e.image, 1, 0);
    BlendOff();
}

// The first explosion where the ball struck a side wall: the chain's stop
// height goes with it in place of an image.
void Strike(Effect& e, const char* chain)
{
    gSoundManager.PlayEffect("SEXPLODE", 1.0);
    gEffectManager.Spawn(e.x, e.y, chain, Trunc(e.y), kChainLayer, 0.0, 0);
    e.dead = true;
}

void RunEnergyBall(Effect& e)
{
    DrawBall(e);
    const bool paused = PlayPaused();
    if (!paused && PlayerDistanceSquared(e.x, e.y) < kBallReach2 && PlayerTouchable() && gTalk.active == 0)
        HitPlayer();
    if (!paused) {
        const double a = e.param * kEffectDeg;
        e.x += std::cos(a) * kBallSpeed;
        e.y += std::sin(a) * kBallSpeed;
        if (e.x > kFieldRight)
            Strike(e, "EVACEXP");
        else if (e.x < kFieldLeft)
            Strike(e, "EVACEXP2");
        ++e.frame;
        if (e.frame % 4 == 3) {
            e.scratch[3] += 1;
            if (e.scratch[3] >= 4)
                e.scratch[3] = 0;
        }
    }
    if (SpellOver())
        e.dead = true;
}

// ---- The explosion chains --------------------------------------------------------
// A chain link keeps its border side (0..4) in param and the height at which
// the chain stops in the image integer; scratch[0] and scratch[1] pick the
// cell of the explosion sheet.

constexpr int32_t kLinkLife = 15;
constexpr int32_t kFireFrame = 2;
constexpr int32_t kNextLinkFrame = 3;
constexpr double kLinkStep = 30.0;
constexpr int32_t kLastSide = 4;

// One side of the border: the coordinate that moves along it (y on the
// walls, x on the edges), the step, where it starts and ends, and the other
// coordinate, which stays.
struct BorderSide {
    bool alongY;
    double step;
    double start;
    double end;
    double fixed;
};

// Clockwise from the right wall: up, left along the top, down the left
// wall, right along the bottom, and up the right wall again.
constexpr BorderSide kClockwise[] = {
    {true, -kLinkStep, 0.0, kFieldTop, kFieldRight},
    {false, -kLinkStep, kFieldRight, kFieldLeft, kFieldTop},
    {true, kLinkStep, kFieldTop, kFieldBottom, kFieldLeft},
    {false, kLinkStep, kFieldLeft, kFieldRight, kFieldBottom},
    {true, -kLinkStep, kFieldBottom, 0.0, kFieldRight},
};

// Counter-clockwise from the left wall.
constexpr BorderSide kCounterClockwise[] = {
    {true, -kLinkStep, 0.0, kFieldTop, kFieldLeft},
    {false, kLinkStep, kFieldLeft, kFieldRight, kFieldTop},
    {true, kLinkStep, kFieldTop, kFieldBottom, kFieldRight},
    {false, -kLinkStep, kFieldRight, kFieldLeft, kFieldBottom},
    {true, -kLinkStep, kFieldBottom, 0.0, kFieldLeft},
};

struct Chain {
    const char* kind;
    const BorderSide* sides;
};

constexpr Chain kChains[] = {{"EVACEXP", kClockwise}, {"EVACEXP2", kCounterClockwise}};

bool PastEnd(const BorderSide& side, double v)
{
    return side.step < 0 ? v < side.end : v > side.end;
}

// The next link 30 pixels further along the border, carried round a corner
// with the distance left over; none once the last side has come back up to
// the stop height.
void PlaceNextLink(const Effect& e, const Chain& chain)
{
    int32_t side = Trunc(e.param);
    if (side < 0 || side > kLastSide)
        return;
    const BorderSide* s = &chain.sides[side];
    double v = (s->alongY ? e.y : e.x) + s->step;
    if (side < kLastSide && PastEnd(*s, v)) {
        const double over = std::fabs(v - s->end);
        ++side;
        s = &chain.sides[side];
        v = s->start + (s->step < 0 ? -over : over);
    }
    if (side == kLastSide && v <= e.image)
        return;
    const double x = s->alongY ? s->fixed : v;
    const double y = s->alongY ? v : s->fixed;
    gEffectManager.Spawn(x, y, chain.kind, e.image, kChainLayer, side, 0);
}

void DrawExplosion(const Effect& e)
{
    BlendAdd(Trunc(255 - 17 * e.frame));
    const int32_t sheet = ImageByKey("EXPLODE");
    for (int32_t i = 0; i < 3; ++i)
        GfxDrawImagePartRotated(Trunc(e.x), Trunc(e.y), Trunc(e.scratch[0] * 64), Trunc(e.scratch[1] * 64), 64,
                                64, 3.0, 0.0, sheet, 1, 0);
    BlendOff();
}

// One bullet straight at the player, then four scattered ones, each with
// its heading drawn before its speed.
void FireFromLink(const Effect& e)
{
    const double aim = std::atan2(gPlayer.y - e.y, gPlayer.x - e.x) * kRadToDeg;
    gBulletManager.Spawn({.x = e.x, .y = e.y, .speed = 3.0, .angle = aim, .appearFrames = 5.0,
                          .image = ImageByKey("SYOUDANB"), .colour = 5, .hitRadius = 3.5, .grazeRadius = 5.25,
                          .spinSprite = 1, .spinSpeed = 150});
    for (int32_t i = 0; i < 4; ++i) {
        BulletSpawn b{.x = e.x, .y = e.y, .appearFrames = 5.0, .image = ImageByKey("KOMEDANB"), .colour = 5,
                      .hitRadius = 3.0, .grazeRadius = 4.5};
        b.angle = RngNextInt(360);
        b.speed = RngNextInt(10) / 10.0 + 2;
        gBulletManager.Spawn(b);
    }
}

// The first run picks the cell, also while paused: the play is put back
// when the menu closes, so those draws never reach the play.
void RunLink(Effect& e, const Chain& chain)
{
    if (e.frame == 0) {
        e.scratch[0] = RngNextInt(1);
        e.scratch[1] = RngNextInt(1);
    }
    DrawExplosion(e);
    if (!PlayPaused()) {
        ++e.frame;
        if (e.frame == kFireFrame)
            FireFromLink(e);
        if (e.frame == kNextLinkFrame) {
            gSoundManager.PlayEffect("SEXPLODE", 1.0);
            PlaceNextLink(e, chain);
        }
    }
    if (e.frame == kLinkLife || SpellOver())
        e.dead = true;
}

void RunClockwiseLink(Effect& e)
{
    RunLink(e, kChains[0]);
}

void RunCounterClockwiseLink(Effect& e)
{
    RunLink(e, kChains[1]);
}

}  // namespace

void RegisterStage16ExplosionEffects(EffectKindTable& table)
{
    table.Register("WALLPRE", RunEnergyBall);
    table.Register("EVACEXP", RunClockwiseLink);
    table.Register("EVACEXP2", RunCounterClockwiseLink);
}
