// Holvina's card (phase 4): a row of beams that stand above the field and
// fall through it, then a fan of straight beams from the boss; the row's
// offset and the fan's heading are new every cycle.
#include "stages/stage03/stage03_boss_phases.h"

#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/common/stage_common.h"

namespace {

// Holvina's columns card repeats a 300-frame cycle in phaseStep 3. At frame 180 a row of falling
// columns spawns from the top edge, at 240 a fan of straight beams leaves the boss, and at 300 the
// frame wraps and a new heading (vars[0]) and row offset (vars[2]) are drawn. DrawCycle gives the
// first cycle these values when the intro ends. The card is declared on the first frame and ended
// when BossPhaseOver.
constexpr int32_t kColumnsFrame = 180;
constexpr int32_t kBeamsFrame = 240;
constexpr int32_t kCycleEnd = 300;

// vars[0] the fan's heading, vars[2] the row's offset, drawn in that order.
void DrawCycle(Boss& boss)
{
    boss.vars[0] = RngNextInt(360);
    boss.vars[2] = RngNextInt(30);
}

// Both kinds of beam share width, radii, additive blending and a 256-pixel image height; callers
// set speed, heading, nodes and position.
LaserSpawn Beam(const char* image, int32_t colour, const char* kind)
{
    return {.image = gImageRegistry.Get(image), .colour = colour, .additive = 1, .halfWidth = 6.0,
            .hitRadius = 3.0, .grazeRadius = 24.0, .behaviour = kind, .collidable = 1, .imageHeight = 256};
}

void FallingColumns(const Boss& boss, const ColumnsCardValues& v)
{
    gSoundManager.PlayEffect("BLASER", 1.0);
    LaserSpawn column = Beam("BLASERR", 0, "TATE");
    column.speed = 6.0;
    column.speedLimit = 2.0;
    column.accel = -0.075;
    column.angle = 270.0;
    column.nodeCount = 40;
    column.imageWidth = 16;
    for (int32_t i = 0; i < v.columnCount; ++i) {
        // Columns sit columnGap apart from 32 plus the cycle's offset; with vars[2] = 5 column i
        // stands at 37 + columnGap * i.
        column.x = boss.vars[2] + 32 + v.columnGap * i;
        column.y = 0.0;
        gBulletManager.SpawnLaser(column);
    }
}

void BeamFan(const Boss& boss, const ColumnsCardValues& v)
{
    gSoundManager.PlayEffect("BLASER", 1.0);
    LaserSpawn beam = Beam("BLASERY", 2, "STRAIGHT");
    beam.x = boss.x;
    beam.y = boss.y;
    beam.speed = v.beamSpeed;
    beam.angle = boss.vars[0];
    beam.nodeCount = v.beamNodes;
    beam.gathered = 1;
    beam.imageWidth = v.beamStripWidth;
    // The fan starts at vars[0], the heading drawn for this cycle, so it changes from cycle to
    // cycle.
    SpawnLaserFan(beam, v.beamCount, v.beamStep);
}

void ColumnVolleys(Boss& boss, const ColumnsCardValues& v)
{
    if (StartCharge(true))
        boss.facing = 4;
    const int32_t f = boss.phaseFrame;
    if (f == kColumnsFrame)
        FallingColumns(boss, v);
    if (f == kBeamsFrame)
        BeamFan(boss, v);
    // The test is ==, so the cycle resets when frame 299 steps to 300; heading and offset are
    // redrawn in the same order as DrawCycle.
    if (++boss.phaseFrame == kCycleEnd) {
        boss.phaseFrame = 0;
        boss.vars[0] = RngNextInt(360);
        boss.chargeStarted = 0;
        boss.vars[2] = RngNextInt(30);
    }
    boss.CheckBonusLoss();
}

}  // namespace

void HolvinaColumnsCard(Boss& boss, const ColumnsCardValues& values)
{
    if (boss.phaseStarted == 0)
        DeclareSpellCard(values.card, gImageRegistry.Get("HOLVINAPIC"), false);
    if (boss.phaseStep == 0) {
        // The first cycle's heading and offset are drawn only in the frame RunIntro reports done.
        if (RunIntro(kSistersCardIntro))
            DrawCycle(boss);
    } else if (boss.phaseStep == 3) {
        ColumnVolleys(boss, values);
    }
    if (BossPhaseOver())
        EndSpell(0, values.card.index, 0);
}
