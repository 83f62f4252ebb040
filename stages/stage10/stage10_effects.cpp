// Stage 10's field objects: the orb a robot lets loose, which hunts the
// player and eats shots, leaving score behind; and the boss's rising roots,
// border lines and sphere outline, which last as long as her card.
#include "play/boss.h"
#include "play/effect_draw.h"
#include "play/effect_orbs.h"
#include "play/effect_play_state.h"
#include "play/item.h"
#include "play/player.h"
#include "play/player_shot.h"
#include "stages/stage_effect_groups.h"
#include "services/sound_manager.h"

namespace {

constexpr int32_t kHuntFrom = 61;
constexpr int32_t kHuntFrames = 120;
constexpr int32_t kHuntCycle = 240;

// Grows in over its first 30 frames; a dialogue shrinks it away.
void GrowOrShrink(Effect& e)
{
    if (e.frame < 30)
        e.scratch[0] += 2;
    ShrinkOrbWhileTalking(e);
}

// A pixel a frame toward the player for 120 frames, then 120 frames' rest.
void Hunt(Effect& e)
{
    if (e.scratch[2] < kHuntFrames) {
        e.x += e.x > gPlayer.x ? -1 : 1;
        e.y += e.y > gPlayer.y ? -1 : 1;
    }
    if (e.scratch[2] == kHuntCycle)
        e.scratch[2] = 0;
    e.scratch[2] += 1;
}

constexpr OrbKind kHuntingOrb = {GrowOrShrink, 2, 3, kHuntFrom, Hunt};

void RunHuntingOrb(Effect& e)
{
    RunOrb(e, kHuntingOrb);
}

// A root of four cells, the last drawn as the third; param is its angle.
void RunRoot(Effect& e)
{
    const int32_t cell = Trunc(e.scratch[0]) == 3 ? 2 : Trunc(e.scratch[0]);
    BlendAdd(255);
    GfxDrawImagePartRotatedF(static_cast<float>(e.x), static_cast<float>(e.y), cell * 128, 0, 128, 192, 1.0,
                             e.param, e.image, 1, 0);
    BlendOff();
    if (!PlayPaused()) {
        if (e.frame % 3 == 0) {
            e.scratch[0] += 1;
            if (e.scratch[0] == 4)
                e.scratch[0] = 0;
        }
        ++e.frame;
    }
    if (SpellOver() || e.frame >= 211)
        e.dead = true;
}

void FieldLine(int32_t y, uint32_t colour)
{
    GfxDrawLine(32, y, 416, y, colour, 3);
}

// Two lines the boss's variable 2 moves apart (param 0 down, red; param 1
// up, blue).
void RunBorder(Effect& e)
{
    const double gap = gBoss.GetVar(2);
    if (e.param == 0)
        FieldLine(Trunc(gap + e.y), GfxColor(255, 128, 128));
    else
        FieldLine(Trunc(e.y - gap), GfxColor(128, 128, 255));
    if (SpellOver())
        e.dead = true;
}

void RunFixedBorder(Effect& e)
{
    FieldLine(Trunc(e.y), GfxColor(255, 255, 0));
    if (SpellOver())
        e.dead = true;
}

// The outline of the orbit the boss's variable 0 sizes.
void RunSphere(Effect& e)
{
    GfxDrawCircle(224, 240, Trunc(gBoss.GetVar(0)), GfxColor(255, 255, 0), 0);
    if (SpellOver())
        e.dead = true;
}

}  // namespace

void RegisterStage10Effects(EffectKindTable& table)
{
    table.Register("ITEMSHOT", RunHuntingOrb);
    table.Register("HOTOROOT", RunRoot);
    table.Register("BORDOR", RunBorder);
    table.Register("BORDORFIXED", RunFixedBorder);
    table.Register("SPHERE", RunSphere);
}
