// The boss's sister in stage 3: she walks in during the dialogue and leaves
// through a fade to black (BRUN1), and stands beside the boss in the last
// phases of the fight (BRUN2). image: her sheet of 86 x 86 cells.
#include "play/boss.h"
#include "play/effect_draw.h"
#include "play/effect_groups.h"
#include "play/talk.h"

#include <cmath>

namespace {

constexpr int32_t kCell = 86;
constexpr int32_t kHalfCell = 43;
constexpr int32_t kWalkFrames = 81;
constexpr int32_t kPoseFrame = 300;
constexpr int32_t kAnimationStep = 15;

// The idle cycle's column from the animation step scratch[2], into
// scratch[3]: columns 0, 1, 2 and, in place of 3, column 1 or (every third
// time) 3; scratch[4] counts those alternate steps.
void IdleColumn(Effect& e)
{
    const int32_t step = Trunc(e.scratch[2]);
    e.scratch[3] = step % 4;
    if (step % 4 == 3) {
        e.scratch[3] = step % 3 != 0 ? 1 : 3;
        e.scratch[4] += 1;
    }
}

// A bob of 7.5 pixels, the sine in single precision.
double Bob(int32_t frame)
{
    return std::sin(static_cast<float>(2 * frame * kEffectDeg)) * 7.5;
}

void DrawSister(const Effect& e, double top, int32_t row)
{
    Bilinear();
    DrawCell(Trunc(e.x - kHalfCell), Trunc(Bob(e.frame) + top), Trunc(e.scratch[3] * kCell), row,
             kCell, kCell, e.image);
    Nearest();
}

// The frame counter goes on when not paused; the animation steps whenever
// the counter shows a multiple of 15, paused runs included.
void Animate(Effect& e)
{
    e.AdvanceFrame();
    if (e.frame % kAnimationStep == 0)
        e.scratch[2] += 1;
}

// Straight down (a quarter turn in single precision), 4 pixels a frame,
// slowing after 50 frames; she stops after 80 or once the dialogue is over.
// scratch[0] walk frames, scratch[1] speed.
void Walk(Effect& e)
{
    if (e.frame == 0)
        e.scratch[1] = 4.0;
    if (PlayPaused())
        return;
    const float q = static_cast<float>(kQuarterTurn);
    e.x += Trunc(std::cos(q) * e.scratch[1]);
    e.y += Trunc(std::sin(q) * e.scratch[1]);
    e.scratch[0] += 1;
    if (e.scratch[0] >= 50)
        e.scratch[1] -= 0.1;
    if (e.scratch[0] == 80 || gTalk.active == 0) {
        e.scratch[0] = 0;
        e.scratch[1] = 0;
    }
}

// Once the dialogue is over, scratch[5] counts its runs: a 120-frame fade
// to black in the second, back from black in the 121st, where she leaves.
void LeaveThroughBlack(Effect& e)
{
    if (gTalk.active != 0)
        return;
    if (e.scratch[5] == 1)
        gEffectManager.Spawn(0, 0, "FADEOUT", 0, 8, 120, 0);
    if (e.scratch[5] == 120) {
        gEffectManager.Spawn(0, 0, "FADEIN", 0, 8, 120, 0);
        e.dead = true;
    }
    e.scratch[5] += 1;
}

void RunSisterWalkIn(Effect& e)
{
    if (e.frame < kWalkFrames)
        Walk(e);
    IdleColumn(e);
    DrawSister(e, e.y - kHalfCell, 0);
    Animate(e);
    LeaveThroughBlack(e);
}

// Row 0 idle for 300 frames, then the three cells of row 3 (scratch[0])
// 15 frames each, the last one held; scratch[1] counts the pose's runs.
void RunSisterBesideBoss(Effect& e)
{
    if (e.frame == kPoseFrame) {
        e.scratch[0] = 3;
        e.scratch[3] = 0;
    }
    if (e.frame < kPoseFrame) {
        IdleColumn(e);
    } else {
        e.scratch[3] = e.scratch[1] < 15 ? 0 : e.scratch[1] < 30 ? 1 : 2;
        e.scratch[1] += 1;
    }
    DrawSister(e, Trunc(e.y - kHalfCell), Trunc(e.scratch[0] * kCell));
    Animate(e);
    if (gBoss.defeated == 1) {
        gEffectManager.Spawn(e.x, e.y, "BOSSBREAKB", ImageByKey("BOSSBREAK"), 8, 0, 0);
        e.dead = true;
    }
}

}  // namespace

void RegisterSisterEffects(EffectKindTable& table)
{
    table.Register("BRUN1", RunSisterWalkIn);
    table.Register("BRUN2", RunSisterBesideBoss);
}
