// What stage 15's later boss phases share: the shot, the random warp, the
// clear to items and the run of a card of the phase table.
#include "stages/stage15/stage15_boss_phases6_1.h"

#include "play/boss.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage15/stage15_boss_shared.h"
#include "stages/common/stage_common.h"

namespace Stage15Late {

BulletSpawn Shot(double x, double y, const char* imageKey, int32_t colour, double hitRadius,
                 double grazeRadius, double appearFrames)
{
    // Sets only the position, appear frames, image, colour and radii; every other field keeps its
    // default for callers to fill in.
    return BulletSpawn{.x = x, .y = y, .appearFrames = appearFrames, .image = gImageRegistry.Get(imageKey),
                       .colour = colour, .hitRadius = hitRadius, .grazeRadius = grazeRadius};
}

void WarpRandomly(Boss& boss, int32_t yRange, double flashFrames)
{
    // For example, draws of 100 and 20 with yRange 130 put the boss at (196, 100).
    const int32_t x = RngNextInt(256) + 96;
    const int32_t y = RngNextInt(yRange) + 80;
    Stage15Fight::Warp(boss, x, y, flashFrames);
}

// The first frame declares the card. Step 0 runs the intro and calls introEnd once, on the frame
// it hands over, and step 3 runs attack on every frame. The card ends when BossPhaseOver says so.
void RunTableCard(Boss& boss, void (*introEnd)(Boss&), void (*attack)(Boss&))
{
    if (boss.phaseStarted == 0)
        Stage15Fight::DeclareBossCard(boss);
    if (boss.phaseStep == 0) {
        if (Stage15Fight::RunCardIntro(boss))
            introEnd(boss);
    } else if (boss.phaseStep == 3) {
        attack(boss);
    }
    if (BossPhaseOver())
        Stage15Fight::EndBossCard(boss);
}

CardPhase TableCard(const Boss& boss)
{
    const Stage15Fight::BossPhaseRow* row = Stage15Fight::BossPhase(boss.phasesLeft);
    // A phase missing from the table yields an empty card.
    if (!row)
        return {};
    const int32_t lap = LapTwo() ? 1 : 0;
    return {row->card[lap], row->hp[lap], row->time, row->bonus[lap], row->bodyRadius, kBossShotRadius};
}

}  // namespace Stage15Late
