// The black-hole card's field effects: a circle round each hole, and the
// darkness over the field while the card runs.
#include "play/boss.h"
#include "play/bullet.h"
#include "play/effect_draw.h"
#include "stages/stage_effect_groups.h"

namespace {

// ---- BHOLLB, BHOLLR ----------------------------------------------------------
// param holds the hole's bullet id; the circle goes with the bullet.

constexpr int32_t kHoleCircleRadius = 64;

void RunHoleCircle(Effect& e, uint32_t colour)
{
    const Bullet* b = e.FollowBullet(Trunc(e.param));
    if (!b) {
        e.dead = true;
        return;
    }
    GfxDrawCircle(Trunc(b->x), Trunc(b->y), kHoleCircleRadius, colour, 0);
    e.AdvanceFrame();
}

void RunBlueHoleCircle(Effect& e)
{
    RunHoleCircle(e, GfxColor(128, 128, 255));
}

void RunRedHoleCircle(Effect& e)
{
    RunHoleCircle(e, GfxColor(255, 128, 128));
}

// ---- DARKR ------------------------------------------------------------------
// Darkens over 120 frames to alpha 192 and stays so for the boss's phase 2.

constexpr int32_t kDarkenFrames = 120;
constexpr int32_t kDarkPhase = 2;

void RunDarkness(Effect& e)
{
    BlendAlpha(Trunc(e.frame * 1.6));
    GfxDrawBox(32, 16, 416, 464, GfxColor(0, 0, 0), 1);
    BlendOff();
    if (!PlayPaused() && e.frame < kDarkenFrames)
        ++e.frame;
    if (gBoss.phasesLeft != kDarkPhase)
        e.dead = true;
}

}  // namespace

void RegisterStage15HoleEffects(EffectKindTable& table)
{
    table.Register("BHOLLB", RunBlueHoleCircle);
    table.Register("BHOLLR", RunRedHoleCircle);
    table.Register("DARKR", RunDarkness);
    RegisterStage15AtariEffects(table);
}
