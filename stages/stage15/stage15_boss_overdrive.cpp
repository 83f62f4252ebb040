// Stage 15's OVERDRIVE card (phase 99, LAP 2, spell practice only): the
// wandering hit points of the last card, more of them and on their OVERDRIVE
// paths, against knives in groups of four.
#include "stages/stage15/stage15_boss_phases6_1.h"

#include "play/boss.h"
#include "play/boss_fight.h"
#include "stages/stage15/stage15_boss_shared.h"

namespace Stage15Late {

namespace {

constexpr int32_t kStage = 15;
constexpr int32_t kHp = 3750;
constexpr const char* kPicture = "GameData/img/enemy/boss/char/wendaro05.png";

constexpr PointAttack kOverdrive{99.0, 4, 90, {"KNIFER", "KNIFEW", "KNIFEPI", "KNIFEB"}, {0, 9, 8, 5},
                                 {{2, {0, 180}}, {3, {0, 120, 240}}, {4, {0, 90, 180, 270}}}, 4,
                                 {5, {0, 25, 50, 75, 100}}};

}  // namespace

void WanderingPointOverdrive(Boss& boss)
{
    if (boss.phaseStarted == 0) {
        DeclareOverdrive(kStage, kHp, kPicture);
        Stage15Fight::Warp(boss, 224, 166, 60.0, false);
    }
    if (boss.phaseStep == 0) {
        if (Stage15Fight::RunCardIntro(boss)) {
            for (int32_t i = 0; i <= 4; ++i)
                boss.vars[i] = 0.0;
        }
    } else if (boss.phaseStep == 3) {
        RunPointAttack(boss, kOverdrive);
    }
    if (BossPhaseOver())
        EndOverdrive(kStage);
}

}  // namespace Stage15Late
