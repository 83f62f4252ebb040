// The play field drawn back transformed from a copy of itself: breathing
// (EXTEND), breathing and rocking (EXTENDANDROTA), a colour-inverted flash
// (HANTEN) and turning over along its axes (TURN). The copy holds what was
// drawn before the effect's layer.
#include "play/boss.h"
#include "play/effect_draw.h"
#include "play/effect_groups.h"
#include "play/field_copy.h"
#include "play/stage_state.h"

#include <cmath>

namespace {

// The whole screen cleared, then the field zoomed and turned about its centre.
void DrawZoomedField(double scale, double angle)
{
    const int32_t copy = CopyField();
    GfxClearScreen();
    GfxDrawImageRotated(kFieldCentreX, kFieldCentreY, scale, angle, copy, 0, 0);
    GfxDeleteHandle(copy, 0);
}

// scratch[0] zoom, scratch[1] phase in degrees, scratch[2] amplitude growing
// by 0.002 a frame up to limit.
void Breathe(Effect& e, double limit)
{
    e.scratch[0] = std::sin(e.scratch[1] * kEffectDeg) * e.scratch[2];
    e.scratch[1] += 1;
    if (e.scratch[2] < limit)
        e.scratch[2] += 0.002;
}

// Lives through the boss's last phase.
void RunExtend(Effect& e)
{
    DrawZoomedField(e.scratch[0] + 1, 0);
    if (gBoss.phasesLeft != 1)
        e.dead = true;
    if (!PlayPaused())
        Breathe(e, gStageState.lapTwo == 1 ? 0.5 : 0.25);
}

// scratch[3]: the rocking angle in degrees, a whole turn each way every
// 3600 frames. Lives through the spell card.
void RunExtendAndRota(Effect& e)
{
    DrawZoomedField(e.scratch[0] + 1, -e.scratch[3] * kEffectDeg);
    if (gBoss.spellActive == 0)
        e.dead = true;
    if (PlayPaused())
        return;
    Breathe(e, 0.3);
    e.scratch[3] = std::sin(e.scratch[1] * 0.1 * kEffectDeg) * 360;
}

// 16 frames, counted also while paused; the copy covers the field exactly.
void RunInvertFlash(Effect& e)
{
    const int32_t copy = CopyField();
    GfxFilterImage(copy, KitImageFilterInvert);
    GfxDrawImage(kFieldLeft, kFieldTop, copy, 0);
    GfxDeleteHandle(copy, 0);
    ++e.frame;
    if (e.frame >= 16 || gBoss.spellActive == 0)
        e.dead = true;
}

// One axis of TURN: while its boss variable is 1 the half-size swings from
// full through 0 (squeezed flat) to minus full (turned over) and back.
void SwingAxis(double& halfSize, double& phase, double speed, double full)
{
    halfSize = std::sin((speed * phase + 90) * kEffectDeg) * full;
    phase += 1;
}

// scratch[0], [1] half-width and half-height, scratch[3], [4] their phase
// counters, scratch[5], [6] their speeds. Lives through the boss's last phase.
void RunTurn(Effect& e)
{
    if (e.frame == 0) {
        const bool lapTwo = gStageState.lapTwo == 1;
        e.scratch[0] = 192;
        e.scratch[1] = 224;
        e.frame = 1;
        e.scratch[5] = lapTwo ? 0.75 : 0.5;
        e.scratch[6] = lapTwo ? 0.375 : 0.25;
    }
    const int32_t copy = CopyField();
    GfxClearScreen();
    GfxDrawImageStretched(Trunc(kFieldCentreX - e.scratch[0]), Trunc(kFieldCentreY - e.scratch[1]),
                          Trunc(e.scratch[0] + kFieldCentreX), Trunc(e.scratch[1] + kFieldCentreY),
                          copy, 0);
    GfxDeleteHandle(copy, 0);
    if (gBoss.phasesLeft != 1)
        e.dead = true;
    if (PlayPaused())
        return;
    if (gBoss.GetVar(0) == 1)
        SwingAxis(e.scratch[0], e.scratch[3], e.scratch[5], 192);
    if (gBoss.GetVar(1) == 1)
        SwingAxis(e.scratch[1], e.scratch[4], e.scratch[6], 224);
}

}  // namespace

void RegisterFieldCopyEffects(EffectKindTable& table)
{
    table.Register("EXTEND", RunExtend);
    table.Register("EXTENDANDROTA", RunExtendAndRota);
    table.Register("HANTEN", RunInvertFlash);
    table.Register("TURN", RunTurn);
}
