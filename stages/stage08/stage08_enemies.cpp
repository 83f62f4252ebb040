// Stage 8's small enemies: area 4's fairies and fur balls, and the boss's
// partner TORBOD, who takes the shots meant for the boss.
#include "stages/stage08/stage08.h"

#include "play/effect.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/sound_manager.h"
#include "stages/area4/stage_area4.h"
#include "stages/common/stage_zako_drops.h"
#include "stages/common/stage_zako_steps.h"

#include <cmath>
#include <iterator>

namespace {

using Stage08::FireScaleFan;
using Stage08::FireStarBurst;
using Stage08::ScaleLook;

constexpr int32_t kKedamaLife = 300;

void RunKedama(Enemy& e)
{
    Area4::RunKedama(e, kKedamaLife);
}

constexpr ZakoPattern kPatterns[] = {
    {"SETSHOT", Area4::RunSetShot, Area4::DropSetShot}, {"RING", Area4::RunRing, DropScoreScatter<31>},
    {"HOKAN", Area4::RunHokan, DropConnectItem},     {"KEDAMA", RunKedama, Area4::DropKedama},
    {"LITTLE", Area4::RunLittle, DropScoreScatter<31>},
};

// ---- TORBOD -----------------------------------------------------------------
// work[0] the sense of the cycle (0: the orbit turns one way, 1 the other),
// work[1] the scale fans' turn, work[2] the heading at the player taken at
// 120, work[3] the burst fans' turn, work[4..6] the orbit's angle, radius
// and swell.

constexpr int32_t kPartnerHp = 5000;
constexpr int32_t kEntryFrames = 180;
constexpr int32_t kShieldFrames = 120;
constexpr int32_t kOrbitEnd = 344;
constexpr int32_t kBurst = 345;
constexpr int32_t kSecondBurst = 353;
constexpr int32_t kCycle = 522;
constexpr double kOrbitStep = 9.6;
constexpr double kOrbitReach = 295.0;
constexpr double kSwellStep = 0.8;
constexpr int32_t kCentreX = 224;
constexpr int32_t kCentreY = 240;

void TorbodEntry(Enemy& e)
{
    if (e.initialised == 0) {
        e.SetHitPoints(kPartnerHp, 75.0, 25.0);
        StageScript::ClearBulletsToItems();
    }
    ++e.stateTimer;
    e.shielded = 1;
    e.MoveTo(kCentreX, kCentreY, kEntryFrames);
    if (e.stateTimer > kEntryFrames) {
        for (int32_t i = 0; i <= 5; ++i)
            e.work[i] = 0.0;
        EnterZakoMainState(e, true);
    }
}

// Out from the centre to 295 pixels and back, round and round.
void Orbit(Enemy& e)
{
    e.x = ToInt32(kCentreX + std::cos(e.work[4] * kDegToRad) * e.work[5]);
    e.y = ToInt32(kCentreY + std::sin(e.work[4] * kDegToRad) * e.work[5]);
    if (e.work[0] == 0.0) {
        e.work[4] = e.work[4] + kOrbitStep;
        e.facing = 2;
    } else {
        e.work[4] = e.work[4] - kOrbitStep;
        e.facing = 1;
    }
    e.work[5] = kOrbitReach * std::sin(e.work[6] * kDegToRad);
    e.work[6] = e.work[6] + kSwellStep;
}

constexpr ScaleLook kGreenScales = {"UROKODANG", 3, 1.5, 180.0};
constexpr ScaleLook kYellowScales = {"UROKODANY", 2, 1.5, 180.0};

void FireScales(Enemy& e)
{
    const bool first = e.work[0] == 0.0;
    FireScaleFan(e.x, e.y, e.work[2], e.work[1], first ? 1.0 : -1.0, first ? kGreenScales : kYellowScales);
    e.work[1] = e.work[1] + 27.5;
}

// What the partner lost to shots comes off the boss, unless shielded.
void PassDamageOn(Enemy& e)
{
    if (e.shielded == 0 && e.hp < e.maxHp) {
        gBoss.hp += e.hp - e.maxHp;
        e.hp = e.maxHp;
    } else {
        e.hp = kPartnerHp;
    }
}

void TorbodCycle(Enemy& e)
{
    const int32_t t = e.stateTimer;
    if (t == 0) {
        gSoundManager.PlayEffect("CONB", 1.0);
        gEffectManager.Spawn(e.x, e.y, "POWER", 0, 2, 60.0, 0);
        e.facing = 3;
    }
    if (t == kShieldFrames) {
        e.work[2] = AimAtPlayer(e.x, e.y);
        e.shielded = 0;
        e.work[4] = 0.0;
        e.work[5] = 0.0;
        e.work[6] = 0.0;
    }
    if (t >= kShieldFrames && t <= kOrbitEnd) {
        Orbit(e);
        if (t % 8 == 0)
            FireScales(e);
    }
    if (t == kBurst) {
        e.x = kCentreX;
        e.y = kCentreY;
        e.facing = 3;
        FireStarBurst(kCentreX, kCentreY, e.work[3], 1.0, "WAKUDANPI", 8);
        e.work[3] = e.work[3] + 3.75;
    }
    if (t == kSecondBurst)
        FireStarBurst(kCentreX, kCentreY, e.work[3], -1.0, "WAKUDANPU", 7);
    PassDamageOn(e);
    ++e.stateTimer;
    if (e.stateTimer == kCycle) {
        e.stateTimer = 0;
        e.work[0] = e.work[0] == 0.0 ? 1.0 : 0.0;
        e.work[1] = 0.0;
    }
}

// Lives exactly as long as the boss's spell card.
void RunTorbod(Enemy& e)
{
    if (e.state == 0)
        TorbodEntry(e);
    else if (e.state == kZakoMainState)
        TorbodCycle(e);
    if (gBoss.spellActive == 0) {
        gEffectManager.Spawn(e.x, e.y, "BOSSBREAKB", gImageRegistry.Get("BOSSBREAK"), 8, 0.0, 0);
        e.dead = 1;
        StageScript::ClearBulletsToItems();
    }
}

}  // namespace

void Stage08UpdateZako(Enemy& e)
{
    if (e.pattern == "TORBOD") {
        RunTorbod(e);
        return;
    }
    RunZakoPattern(e, kPatterns, std::size(kPatterns));
}
