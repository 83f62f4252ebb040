// Pemba's flood cards. Each raises the water over the field, where the
// player loses air. The first sprays three widening fans; in the second
// she hides behind a shield while the player is above her line and shells
// rise from below; the last stands its clock before the card, then sends
// air bubbles and two or four big shells round the centre and fires fans
// that grow towards the player.
#include "stages/stage05/stage05.h"
#include "stages/stage05/stage05_boss_phases.h"
#include "stages/common/stage_card_hold.h"
#include "stages/common/stage_phase_ends.h"

#include "play/effect.h"
#include "play/game_status.h"
#include "play/player.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"

namespace Stage05Fight {

namespace {

constexpr int32_t kFloodLayer = 8;
constexpr int32_t kBubbleLayer = 7;
constexpr int32_t kFloodFrame = 120;
constexpr int32_t kCastingPose = 4;

int32_t Portrait()
{
    return gImageRegistry.Get("PEMBAPIC");
}

void Flood(const char* kind)
{
    gEffectManager.Spawn(0.0, 0.0, kind, gImageRegistry.Get("WATER"), kFloodLayer, 0.0, 0);
}

void LongChargeAgain()
{
    gSoundManager.PlayEffect("CONL", 1.0);
    gBoss.chargeLong = 1;
}

BulletSpawn AimedShot(const char* image, int32_t colour)
{
    BulletSpawn shot = Stage05Shot(image, colour, 5.0, 3.0, 4.5);
    shot.speed = 3.0;
    return shot;
}

// ---- The first flood (phase 4) ----------------------------------------------------
// vars[0] the aim, vars[2] the volleys, vars[3] the fans' widening, vars[4]
// their turn; on LAP 2 vars[5] the turn's sense and vars[6] the cycle's
// parity.

constexpr IntroStep kFirstIntro{true, 224.0, 136.0, 180, true, 180, false};

void FireWideningFans(Boss& boss)
{
    const bool two = LapTwo();
    gSoundManager.PlayEffect("SHOT", 1.0);
    BulletSpawn shot = AimedShot("DANGANLB", 4);
    const double* v = boss.vars;
    const int32_t count = static_cast<int32_t>(2 * v[3] + 1);
    for (int32_t j = 0; j <= 240; j += 120) {
        shot.angle = two ? v[0] - 5 * v[3] + j + v[4] * v[5] : v[0] - 10 * v[3] + j + 5 * v[4];
        SpawnShotFan(boss.x, boss.y, shot, count, two ? 5 : 10);
    }
    boss.vars[2] += 1.0;
    const int32_t volleys = static_cast<int32_t>(boss.vars[2]);
    if (two) {
        if (volleys % 3 == 0)
            boss.vars[3] += 1.0;
        if (volleys % 10 == 0)
            boss.vars[4] += 1.25;
    } else {
        boss.vars[3] += 1.0;
        if (volleys % 7 == 0)
            boss.vars[4] += 1.0;
    }
}

// LAP 2 turns the fans the other way every cycle.
void TurnOtherWay(Boss& boss)
{
    boss.vars[6] = boss.vars[6] == 0.0 ? 1.0 : 0.0;
    boss.vars[5] = boss.vars[6] == 0.0 ? 1.25 : -1.25;
}

void FirstFloodAttack(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    if (StartCharge(true))
        boss.facing = 0;
    if (f == 119)
        Flood("FLOODSP1");
    if (f == 240)
        LongChargeAgain();
    if (f == 300)
        boss.vars[0] = AimFromBoss(boss);
    if (f >= 300 && f <= 420 && f % (LapTwo() ? 3 : 10) == 0)
        FireWideningFans(boss);
    if (++boss.phaseFrame > 420) {
        boss.phaseFrame = 120;
        boss.vars[2] = boss.vars[3] = boss.vars[4] = 0.0;
        if (LapTwo())
            TurnOtherWay(boss);
    }
}

// ---- The second flood (phase 2) ------------------------------------------------

// A shell rising from below the field: heading, speed and x drawn in that
// order.
void RisingShell()
{
    BulletSpawn shell = Stage05Shot("KOUDANLB", 4, 0.0, 3.5, 5.25);
    shell.behaviour = "KIHOUDAN";
    shell.additive = 1;
    shell.animated = 1;
    shell.killOffscreen = 0;
    shell.angle = 225 + RngNextInt(90);
    shell.speed = 1 + RngNextInt(10) / 10.0;
    const int32_t x = 40 + RngNextInt(368);
    SpawnShot(x, 494.0, shell);
}

void SecondFloodAttack(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    if (StartCharge(true))
        boss.facing = kCastingPose;
    if (f == kFloodFrame) {
        boss.invulnerable = 0;
        Flood("FLOODSP2");
    }
    if (f >= kFloodFrame)
        ShieldWhilePlayerAbove(boss);
    if (f >= 240 && f % 15 == 0) {
        RisingShell();
        if (LapTwo())
            RisingShell();
    }
    ++boss.phaseFrame;
}

// ---- The last flood (phase 1) --------------------------------------------------------
// vars[2] the volleys, vars[3] the fans' widening.

constexpr int32_t kWaitFrames = 180;
constexpr int32_t kDeclareStep = 1;

// The clock stands at 70 seconds and 750 hit points show while she comes
// into place (in normal play on LAP 1 she is there already).
void WaitBeforeCard(Boss& boss)
{
    HoldBeforeCard(boss, 70, 750, kWaitFrames, LapTwo() || gGameStatus.practice != 0);
}

void DeclareLastCard(Boss& boss, int32_t card)
{
    const CardPhase last{card, 1000, 70, LapTwo() ? 3750000u : 2750000u};
    if (DeclareBeforeAttack(boss, last, Portrait(), 120))
        boss.vars[1] = boss.vars[2] = boss.vars[3] = 0.0;
}

void SendBubblesAndShells(Boss& boss)
{
    for (int32_t j = 0; j <= 270; j += 90)
        gEffectManager.Spawn(224.0, 240.0, "BUBBLE2", gImageRegistry.Get("BABBLE"), kBubbleLayer, j * kDegToRad,
                             0);
    BulletSpawn orb = Stage05Shot("OODAMAPI", 8, 0.0, 15.0, 22.5);
    orb.behaviour = "BIGKIHOU";
    orb.additive = 1;
    orb.scaled = 1;
    orb.scale = 2.0;
    orb.spinSprite = 1;
    orb.spinSpeed = 150;
    orb.uncancellable = 1;
    orb.angle = 90.0;
    const bool two = LapTwo();
    SpawnShotFan(boss.x, boss.y, orb, two ? 4 : 2, two ? 90 : 180);
}

// LAP 1 one fan ending on the aim, a bullet more each volley; LAP 2 three,
// 120 degrees apart, each aimed anew.
void FireGrowingFans(Boss& boss)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    BulletSpawn shot = AimedShot("DANGANB", 5);
    if (!LapTwo()) {
        shot.angle = AimFromBoss(boss) - 2 * boss.vars[3];
        SpawnShotFan(boss.x, boss.y, shot, static_cast<int32_t>(boss.vars[3] + 1), 2);
        boss.vars[2] += 1.0;
        boss.vars[3] += 1.0;
        return;
    }
    const int32_t count = static_cast<int32_t>(2 * boss.vars[3] + 1);
    for (int32_t j = 0; j <= 240; j += 120) {
        shot.angle = AimFromBoss(boss) - 2.5 * boss.vars[3] + j;
        SpawnShotFan(boss.x, boss.y, shot, count, 2);
    }
    boss.vars[2] += 1.0;
    if (static_cast<int32_t>(boss.vars[2]) % 5 == 0)
        boss.vars[3] += 1.0;
}

void LastFloodAttack(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    boss.invulnerable = 0;
    if (StartCharge(true))
        boss.facing = 0;
    if (f == kFloodFrame)
        Flood("FLOODSP3");
    if (f == 240)
        SendBubblesAndShells(boss);
    if (f == 360)
        LongChargeAgain();
    if (f >= 420 && f <= 540 && f % (LapTwo() ? 3 : 10) == 0)
        FireGrowingFans(boss);
    if (++boss.phaseFrame >= 600) {
        boss.phaseFrame = 360;
        boss.vars[2] = boss.vars[3] = 0.0;
    }
}

}  // namespace

void ShieldWhilePlayerAbove(Boss& boss)
{
    if (boss.y + 64 > gPlayer.y) {
        boss.bodyRadius = 100.0;
        boss.invulnerable = 1;
    } else {
        boss.bodyRadius = 25.0;
        boss.invulnerable = 0;
    }
}

void FirstFloodCard(Boss& boss, int32_t card)
{
    if (boss.phaseStarted == 0)
        DeclareSpellCard({card, 950, 80, LapTwo() ? 3000000u : 2000000u}, Portrait(), false);
    if (boss.phaseStep == 0) {
        if (RunIntro(kFirstIntro) && LapTwo()) {
            boss.vars[6] = 0.0;
            boss.vars[5] = 1.25;
        }
    } else if (boss.phaseStep == 3) {
        FirstFloodAttack(boss);
        boss.CheckBonusLoss();
    }
    if (PhaseOverWithoutFraction(boss))
        EndSpell(0, card, 0);
}

void SecondFloodCard(Boss& boss, int32_t card)
{
    const bool two = LapTwo();
    if (boss.phaseStarted == 0)
        DeclareSpellCard({card, two ? 750 : 600, 80, two ? 3200000u : 2200000u}, Portrait(), false);
    if (boss.phaseStep == 0) {
        if (RunIntro({true, 224.0, two ? 300.0 : 240.0, 180, true, 180, false})) {
            boss.invulnerable = 1;
            boss.vars[2] = 0.0;
        }
    } else if (boss.phaseStep == 3) {
        SecondFloodAttack(boss);
        boss.CheckBonusLoss();
    }
    if (PhaseOverWithoutFraction(boss))
        EndSpell(0, card, 0);
}

void LastFloodCard(Boss& boss, int32_t card)
{
    if (boss.phaseStep == 0)
        WaitBeforeCard(boss);
    // The wait's last frame declares the card.
    if (boss.phaseStep == kDeclareStep) {
        DeclareLastCard(boss, card);
    } else if (boss.phaseStep == 3) {
        LastFloodAttack(boss);
        boss.CheckBonusLoss();
    }
    if (PhaseOverWithoutFraction(boss))
        EndSpell(1, card, 0);
}

}  // namespace Stage05Fight
