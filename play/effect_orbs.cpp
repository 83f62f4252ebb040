// The shot-eating orbs' shared steps.
#include "play/effect_orbs.h"

#include "play/effect_draw.h"
#include "play/effect_play_state.h"
#include "play/graze.h"
#include "play/item.h"
#include "play/player_contact.h"
#include "play/player_shot.h"
#include "play/talk.h"
#include "services/sound_manager.h"

namespace {

// Cells sit side by side, so cell scratch[3] = 2 starts at x 256.
constexpr int32_t kOrbCell = 128;
constexpr double kShieldSquared = 3600.0;
constexpr double kOrbReachSquared = 1600.0;

}  // namespace

void DrawOrb(const Effect& e)
{
    BlendAdd(255);
    // The scale is the size times 0.017, so a size of 60 draws at 1.02, never turned.
    GfxDrawImagePartRotated(Trunc(e.x), Trunc(e.y), Trunc(e.scratch[3] * kOrbCell), 0, kOrbCell, kOrbCell,
                            e.scratch[0] * 0.017, 0.0, e.image, 1, 0);
    BlendOff();
}

void SwallowShots(Effect& e, int32_t withItem, int32_t cycle)
{
    SwallowShots(e, kShieldSquared, withItem, cycle);
}

void SwallowShots(Effect& e, double reachSquared, int32_t withItem, int32_t cycle)
{
    for (PlayerShot& shot : gPlayerShotManager.shots) {
        if (shot.kind == "LIGHTH")
            continue;
        const double dx = shot.x - e.x;
        const double dy = shot.y - e.y;
        if (dx * dx + dy * dy >= reachSquared)
            continue;
        gSoundManager.PlayEffect("PROTECT", 1.0);
        // The loop goes on after a hit, so one run can swallow several shots, each with its own
        // sound.
        shot.dead = 1;
        // With withItem 1 and cycle 3 the counter goes 0, 1, 2, 0, and only the shot seen at 0
        // leaves an item; the count carries over between runs.
        if (e.scratch[4] < withItem)
            gItemManager.Spawn(Trunc(shot.x), Trunc(shot.y), -3.0, 90.0, 0.05, 10.0, ItemKindScore,
                               ImageByKey("SCOREITEM"), 0);
        e.scratch[4] += 1;
        if (e.scratch[4] == cycle)
            e.scratch[4] = 0;
    }
}

void AdvanceOrbFrame(Effect& e)
{
    ++e.frame;
    // Checked after the increment, so the cell turns at frames 3, 7, 11 and so on.
    if (e.frame % 4 == 3) {
        e.scratch[3] += 1;
        if (e.scratch[3] == 4)
            e.scratch[3] = 0;
    }
}

void ShrinkOrbWhileTalking(Effect& e)
{
    if (Talking()) {
        e.scratch[0] -= 2;
        if (e.scratch[0] <= 0)
            e.dead = true;
    }
}

void RunOrb(Effect& e, const OrbKind& kind)
{
    // Read once so growth, the early return and the rest of the run agree.
    const bool paused = PlayPaused();
    if (!paused)
        kind.grow(e);
    DrawOrb(e);
    // A paused run only draws: no hit, no swallowing, no motion, and neither the frame nor the
    // cell moves.
    if (paused)
        return;
    if (!Talking()) {
        if (PlayerDistanceSquared(e.x, e.y) < kOrbReachSquared && PlayerTouchable())
            HitPlayer();
        SwallowShots(e, kind.withItem, kind.cycle);
    }
    // Tested before AdvanceOrbFrame, and also while talking, so motion still runs during dialogue.
    if (e.frame >= kind.moveFrom)
        kind.move(e);
    AdvanceOrbFrame(e);
}
