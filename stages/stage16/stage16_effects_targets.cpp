// Stage 16's markings on the field: the target marks that show where the
// cannon will fire (one stays where it was put, the other follows the
// player for three seconds first), and the four conveyor zones of the
// corridor card with their borders and arrows.
#include "play/boss.h"
#include "play/effect_draw.h"
#include "play/effect_play_state.h"
#include "play/player.h"
#include "stages/stage_effect_groups.h"

namespace {

// ---- The target marks --------------------------------------------------------------
// scratch[0] how far the mark has shrunk in (up to 15 steps).

constexpr int32_t kShrinkFrames = 15;
constexpr double kShrinkStep = 0.03;
constexpr int32_t kFollowFrames = 180;

void RunMark(Effect& e)
{
    DrawRotated(Trunc(e.x), Trunc(e.y), 1 - e.scratch[0] * kShrinkStep, 0.0, e.image);
    if (!PlayPaused()) {
        ++e.frame;
        if (e.frame < kShrinkFrames)
            e.scratch[0] += 1;
        if (e.frame > e.param) {
            e.dead = true;
            return;
        }
    }
    if (SpellOver())
        e.dead = true;
}

void RunFixedMark(Effect& e)
{
    RunMark(e);
}

// Moved onto the player also while paused, before it is drawn.
void RunFollowingMark(Effect& e)
{
    if (e.frame < kFollowFrames) {
        e.x = gPlayer.x;
        e.y = gPlayer.y;
    }
    RunMark(e);
}

// ---- The conveyor zones -------------------------------------------------------------

struct ZoneBorder {
    int32_t x1, y1, x2, y2;
    int32_t r, g, b;
};

// The line at each zone's exit: left (green), top (blue), right (yellow)
// and bottom (red).
constexpr ZoneBorder kBorders[] = {
    {32, 161, 160, 171, 0, 255, 0},
    {283, 16, 293, 166, 0, 0, 255},
    {288, 309, 416, 319, 255, 255, 0},
    {155, 314, 165, 464, 255, 0, 0},
};

// Each zone's arrows, and the tint set after it for the next one.
struct ZoneArrows {
    const char* key;
    int32_t x1, y1, x2, y2;
    int32_t r, g, b;
};

constexpr ZoneArrows kArrows[] = {
    {"GRU", 32, 166, 160, 464, 128, 255, 128},
    {"GRR", 32, 16, 288, 166, 254, 254, 254},
    {"GRD", 288, 16, 416, 314, 255, 255, 128},
    {"GRL", 160, 314, 416, 464, 254, 254, 254},
};

void RunZones(Effect& e)
{
    for (const ZoneBorder& z : kBorders)
        GfxDrawBox(z.x1, z.y1, z.x2, z.y2, GfxColor(z.r, z.g, z.b), 1);
    BlendAlpha(160);
    for (const ZoneArrows& z : kArrows) {
        GfxDrawImageStretched(z.x1, z.y1, z.x2, z.y2, ImageByKey(z.key), 1);
        GfxSetBright(z.r, z.g, z.b);
    }
    BlendOff();
    if (SpellOver())
        e.dead = true;
}

}  // namespace

void RegisterStage16TargetEffects(EffectKindTable& table)
{
    table.Register("TARGETTIME", RunFixedMark);
    table.Register("TARGETSNIPE", RunFollowingMark);
    table.Register("GRAVR", RunZones);
}
