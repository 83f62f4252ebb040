// Stage 16's OVERDRIVE card, reached only from spell practice on LAP 2:
// the last card's layers, denser and faster, with the boss's own portrait.
#include "stages/stage16/stage16_boss_phases5_1.h"

#include "play/boss.h"
#include "services/registries.h"
#include "stages/stage16/stage16_boss_phases5_1_last.h"
#include "stages/stage16/stage16_boss_shared.h"
#include "stages/common/stage_common.h"

namespace Stage16Fight {

namespace {

constexpr int32_t kStage = 16;
constexpr int32_t kHp = 3750;
constexpr IntroStep kIntro{true, 224.0, 240.0, 180, true, 180, false};

constexpr LastCardLayers kLayers{
    {"STARPU", 7, 1, 1.75, 5.25, 1, 3, 1.0, 6, 60, -22.5}, 20, 15,
    {"KOORIDANW", 9, 0, 1.5, 4.5, 0, 1, 0.5, 2, 180, 17.5}, 5, 4,
    "HLASERDB", 6, 90, {10, 36, 0.0}, {6, 60, 15.0}, {6, 60, 45.0}};

double AimedAngle(Boss& boss)
{
    return Aim(boss);
}

// Both fans start at the player.
void OverdriveAttack(Boss& boss)
{
    RunLastCardAttack(boss, kLayers, 99.0, AimedAngle);
}

}  // namespace

// The shield stays up after the intro until the first star fan.
void FinalOverdriveCard(Boss& boss)
{
    if (boss.phaseStarted == 0)
        DeclareOverdriveWithPortrait(kStage, kHp, gImageRegistry.Get("NARVPIC"));
    if (boss.phaseStep == 0) {
        if (RunIntro(kIntro)) {
            boss.invulnerable = 1;
            boss.vars[0] = 0.0;
        }
    } else if (boss.phaseStep == 3) {
        OverdriveAttack(boss);
    }
    if (BossPhaseOver())
        EndOverdrive(kStage);
}

}  // namespace Stage16Fight
