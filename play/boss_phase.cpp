// The boss: the start and end of phases, the spell result and the connect
// bonus carried into the fight.
#include "play/boss.h"

#include "platform/kit.h"
#include "play/bullet.h"
#include "play/effect.h"
#include "play/game_status.h"
#include "play/player.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/save_file.h"
#include "services/sound_manager.h"

namespace {

constexpr int32_t kSpellResultLayer = 8;

// A timed-out or lost spell is a failure; otherwise it is captured.
void SettleSpell(Boss& boss, int32_t capturesCell)
{
    if (boss.bonusFailed != 0 || boss.time == 0) {
        boss.bonusFailed = 1;
        return;
    }
    boss.PayCapture(capturesCell);
}

}  // namespace

void Boss::PayCapture(int32_t capturesCell)
{
    if (bonusFailed != 0)
        return;
    gSoundManager.PlayEffect("SPELLGET", 1.0);
    gGameStatus.score += bonus;
    if (gGameStatus.replaying != 0)
        return;
    WrapIncrement(captures);
    const char* path = gGameStatus.practice != 0 ? kSpellsPracticeFile : kSpellsFile;
    gSaveFile.WriteInt(path, capturesCell, captures);
}

// startTick becomes the elapsed whole seconds, elapsedFraction the rest in
// sixtieths; every step is rounded on its own.
void Boss::StoreClearTime()
{
    const int32_t elapsedMs = WrapSub(SysGetTickMs(), startTick);
    const int32_t seconds = elapsedMs / 1000;
    startTick = seconds;
    const double exact = elapsedMs / 1000.0;
    const double rest = exact - seconds;
    const double hundredths = rest * 100.0;
    const double sixtieths = hundredths * 0.6;
    elapsedFraction = static_cast<int32_t>(sixtieths);
}

void Boss::SetLifeGauge(double x1, double x2, double newY, double length1, double length2, int32_t colour1,
                        int32_t colour2)
{
    gaugeX1 = x1;
    gaugeX2 = x2;
    gaugeY = newY;
    gaugeLength1 = length1;
    gaugeLength2 = length2;
    gaugeColour1 = colour1;
    gaugeColour2 = colour2;
}

void Boss::BeginPhase(uint8_t isSpell, int32_t newHp, int32_t newTime, double body, double shot,
                      int32_t newGaugeMode, uint64_t newBonus)
{
    bodyRadius = body;
    shotRadius = shot;
    hp = maxHp = newHp;
    time = newTime;
    gaugeMode = newGaugeMode;
    spellActive = isSpell;
    phaseStarted = 1;
    bonus = static_cast<int64_t>(isSpell == 1 ? newBonus + connectBonus : newBonus);
    if (connectBonus != 0)
        connectPending = 1;
}

void Boss::EndPhase(int32_t lastPhase, int32_t capturesCell, int32_t bigBreak)
{
    const bool endsFight = gGameStatus.practice != 0 || lastPhase == 1;
    gSoundManager.PlayEffect(endsFight || bigBreak != 0 ? "BFBREAK" : "BBREAK", 1.0);
    if (time == 0)
        gSoundManager.PlayEffect("FAILED", 1.0);
    SettleSpell(*this, capturesCell);
    StoreClearTime();
    --phasesLeft;
    --spellsLeft;
    cancelToItems = 1;
    gBulletManager.ClearAll();
    cancelToItems = 0;
    gEffectManager.Spawn(0.0, 0.0, "SPELLGET", 0, kSpellResultLayer, 0.0, 0);
    if (endsFight || bigBreak == 1)
        gEffectManager.Spawn(x, y, "BOSSBREAKB", gImageRegistry.Get("BOSSBREAK"), kSpellResultLayer, 0.0, 0);
    if (endsFight) {
        present = 0;
        defeated = 1;
        spellActive = 0;
    } else {
        ResetPhase();
    }
    PayConnectBonus();
}

// The bonus, its failure and the spell clock stay for the spell result.
void Boss::ResetPhase()
{
    timerFraction = 60.0;
    hp = maxHp = time = timerFrames = 0;
    phaseStep = phaseFrame = facing = 0;
    bodyRadius = shotRadius = 0.0;
    moveSpeed = moveAngle = 0.0;
    for (double& v : vars)
        v = 0.0;
    lifeCircleAngle = lifeCircleScale = 0.0;
    spellActive = phaseStarted = moving = invulnerable = 0;
    cancelToItems = intangible = bonusFrozen = 0;
    attempts = captures = 0;
    chargeLong = chargeShort = chargeStarted = 0;
    chargeFrames = 0;
    spellBackAngle = spellBackScroll = 0.0;
}

// The sum is formed in floating point, so large scores lose their low bits.
void Boss::PayConnectBonus()
{
    if (connectBonus == 0)
        return;
    const double carried = 1.25 * static_cast<double>(connectBonus);
    const double sum = static_cast<double>(gGameStatus.score) + carried;
    gGameStatus.score = static_cast<int64_t>(sum);
}

namespace {

// One loss source with its latch: the first frame of a loss costs the
// carried connect bonus if it is still inside the bonus, else the bonus.
void ApplyLoss(Boss& boss, bool losing, int32_t& latch)
{
    if (!losing) {
        latch = 0;
        return;
    }
    if (latch != 0)
        return;
    latch = 1;
    if (boss.connectPending != 0) {
        boss.bonus -= static_cast<int64_t>(boss.connectBonus);
        boss.connectPending = 0;
    } else {
        boss.bonus = 0;
        boss.bonusFailed = 1;
    }
}

}  // namespace

void Boss::CheckBonusLoss()
{
    ApplyLoss(*this, gPlayer.dying != 0 || gPlayer.bombing != 0, deathLatch);
    ApplyLoss(*this, gPlayer.guardState == 2, guardLatch);
}

void Boss::ClearBonus()
{
    spellActive = 0;
    bonusFailed = 0;
    spellSeconds = spellFrameInSecond = spellClockFrames = 0;
    startTick = elapsedFraction = 0;
    bonus = 0;
    bonusFrames = 0;
}
