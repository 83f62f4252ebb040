// The whirlpool cards: from the field centre the boss turns the player
// about it and draws them in, while spiral bullets close in and anchors
// are thrown. The pull is shared with the OVERDRIVE card.
#include "stages/stage02/stage02_boss_phases.h"

#include "play/player.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/sound_manager.h"

#include <algorithm>
#include <cmath>

namespace Stage02Fight {

namespace {

constexpr double kCentreX = 224.0;
constexpr double kCentreY = 240.0;

constexpr int32_t kSpiralsAfter = 120;
constexpr int32_t kChargeFrame = 300;
constexpr int32_t kThrowAfter = 390;
constexpr int32_t kThrowUntil = 570;
constexpr int32_t kCycleEnd = 750;

void Whirlpool(Boss& boss, const WhirlpoolValues& v)
{
    CardCharge(boss);
    const int32_t f = boss.phaseFrame;
    if (f > kSpiralsAfter && f % v.spiralPeriod == 0)
        SpiralBullet(boss, v.sizes, "UZU");
    if (CanPullPlayer(f))
        PullPlayer(boss, v.turn, v.pull);
    if (f == kChargeFrame) {
        gSoundManager.PlayEffect("CONS", 1.0);
        boss.chargeLong = 1;
    }
    if (f > kThrowAfter && f <= kThrowUntil && f % v.anchorPeriod == 0) {
        gSoundManager.PlayEffect("LVUN", 1.0);
        ThrowAnchors(boss, v.twoAnchorsBelow, 15.0);
    }
    if (++boss.phaseFrame > kCycleEnd)
        boss.phaseFrame = kChargeFrame;
    boss.CheckBonusLoss();
}

}  // namespace

void BossWhirlpoolCard(Boss& boss, const WhirlpoolValues& values)
{
    if (boss.phaseStarted == 0)
        DeclareSpellCard(values.card, gImageRegistry.Get("QESTAPIC"), false);
    if (boss.phaseStep == 0)
        RunIntro(CardIntro(kCentreX, kCentreY));
    else if (boss.phaseStep == 3)
        Whirlpool(boss, values);
    if (BossPhaseOver())
        EndSpell(values.lastPhase ? 1 : 0, values.card.index, 0);
}

bool CanPullPlayer(int32_t f)
{
    return f % 2 == 0 && gPlayer.bombing == 0 && gPlayer.dying == 0 && gPlayer.invincible == 0;
}

// The distance is measured from the field centre, the angle from the boss.
void PullPlayer(Boss& boss, double turn, double pull)
{
    boss.vars[0] = Distance(kCentreX - gPlayer.x, kCentreY - gPlayer.y);
    boss.vars[1] = std::atan2(gPlayer.y - boss.y, gPlayer.x - boss.x) * kRadToDeg;
    const double heading = boss.vars[1] * kDegToRad + turn;
    const double distance = boss.vars[0] - pull;
    gPlayer.x = std::cos(heading) * distance + kCentreX;
    gPlayer.y = std::sin(heading) * distance + kCentreY;
    gPlayer.x = std::clamp(gPlayer.x, 44.0, 403.0);
    gPlayer.y = std::clamp(gPlayer.y, 39.0, 443.0);
}

}  // namespace Stage02Fight
