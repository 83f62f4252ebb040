// Nolve's last cards: rings of melting shots growing from the field's
// centre and presses that bake them where the player stood (phase 3); the
// field swelling while turning fans and slow large shots fill it (phase 1);
// and the OVERDRIVE card, the field swelling and turning to and fro.
#include "stages/stage11/stage11_boss_phases.h"

#include "play/boss.h"
#include "play/effect.h"
#include "play/player.h"
#include "services/numeric.h"
#include "services/rng.h"
#include "stages/stage11/stage11.h"
#include "stages/stage11/stage11_boss.h"
#include "stages/common/stage_phase_ends.h"

#include <cmath>

namespace Stage11Fight {

namespace {

constexpr int32_t kPressLayer = 7;
constexpr int32_t kFieldLayer = 8;
constexpr double kNearPlayerSquared = 1024.0;

double Single(double v)
{
    return static_cast<float>(v);
}

BulletSpawn MeltingShot(const Boss& boss, double appearFrames)
{
    BulletSpawn shot = SpinningShot(boss, "SYOUDANW", 9, appearFrames, 3.5, 5.25);
    shot.red = 192;
    shot.green = 192;
    shot.blue = 192;
    shot.behaviour = "MELT";
    return shot;
}

// ---- Phase 3: the presses ------------------------------------------------------------

void StartPresses(Boss& boss)
{
    for (int32_t i = 0; i <= 5; ++i)
        boss.vars[i] = 0.0;
    boss.facing = 0;
}

bool PressDue(int32_t p)
{
    return p == 300 || (LapTwo() && (p == 360 || p == 420));
}

// A ring of melting shots on a circle about the field's centre, none
// within 32 pixels of the player; the circle grows and turns ring by ring.
void FireMeltingRing(Boss& boss)
{
    PlaySound("SHOT");
    const bool two = LapTwo();
    const double sense = boss.vars[4] == 0.0 ? 1.0 : -1.0;
    BulletSpawn shot = MeltingShot(boss, 60.0);
    shot.speedLimit = 1.5;
    shot.accel = 0.0025;
    for (int32_t i = 0; i < (two ? 15 : 10); ++i) {
        const double theta = boss.vars[1] + boss.vars[0];
        boss.vars[6] = 224.0 + boss.vars[2] * std::cos(theta * kDegToRad);
        boss.vars[7] = 240.0 + boss.vars[2] * std::sin(theta * kDegToRad);
        const double dx = boss.vars[6] - gPlayer.x;
        const double dy = boss.vars[7] - gPlayer.y;
        if (dx * dx + dy * dy > kNearPlayerSquared) {
            shot.angle = theta + boss.vars[3];
            SpawnShot(boss.vars[6], boss.vars[7], shot);
        }
        boss.vars[1] += two ? 24.0 : 36.0;
        boss.vars[3] += 45.0 * sense;
    }
    boss.vars[0] -= 22.5 * sense;
    boss.vars[1] = 0.0;
    boss.vars[2] += two ? 24.0 : 45.0;
    boss.vars[3] = 0.0;
}

// A shot from a drawn point near the boss, heading away from the player
// within a drawn spread, at a drawn speed.
void FireMeltingStream(Boss& boss)
{
    PlaySound("SHOT");
    const bool two = LapTwo();
    boss.vars[5] = RngNextInt(64);
    const int32_t a1 = RngNextInt(360);
    const int32_t a2 = RngNextInt(360);
    const int32_t r = RngNextInt(two ? 20 : 10);
    const int32_t s = RngNextInt(two ? 3 : 4);
    const double x = boss.x + boss.vars[5] * Single(std::cos(Single(a2 * kDegToRad)));
    const double y = boss.y + boss.vars[5] * Single(std::sin(Single(a1 * kDegToRad)));
    BulletSpawn shot = MeltingShot(boss, 5.0);
    shot.angle = std::atan2(boss.y - gPlayer.y, boss.x - gPlayer.x) * kRadToDeg + 180.0 - (two ? 10.0 : 5.0) + r;
    shot.speed = s + (two ? 1.0 : 0.5);
    SpawnShot(x, y, shot);
}

void PressStep(Boss& boss)
{
    ChargeOnce(boss, "CONB", true, 4);
    const int32_t p = boss.phaseFrame;
    if (PressDue(p)) {
        PlaySound("LVUN");
        gEffectManager.Spawn(gPlayer.x, gPlayer.y, "HOTPRESS", 0, kPressLayer, 0.0, 0);
    }
    if (p == 120) {
        boss.vars[0] = RngNextInt(360);
        boss.vars[4] = boss.vars[4] == 0.0 ? 1.0 : 0.0;
    }
    if (p > 120 && p < 240 && p % (LapTwo() ? 10 : 15) == 0)
        FireMeltingRing(boss);
    if (p > 300 && p < 360)
        FireMeltingStream(boss);
    if (++boss.phaseFrame > 600) {
        boss.phaseFrame = 120;
        boss.vars[2] = 0.0;
    }
    boss.CheckBonusLoss();
}

// The card ends twice over: a second clear into items, a second capture
// picture and a second connect bonus.
void EndPressesAgain()
{
    ClearAndShowResultAgain();
}

// ---- Phase 1 and the OVERDRIVE card: the swelling field ---------------------------------

void StartSwell(Boss& boss)
{
    boss.vars[0] = 0.0;
    boss.facing = 0;
}

struct SwellValues {
    int32_t fanPeriod;
    const char* fanImage;
    int32_t fanColour;
    double firstTurn, secondTurn;
    const char* bigImage;
    int32_t bigColour;
    int32_t bigCount, bigStep;
    double bigFrom;  // degrees from the aim
    const char* fieldEffect;
    bool liftsShield;
};

// Two fans of 24 from a drawn heading, curling opposite ways.
void FireTurningFans(Boss& boss, const SwellValues& v)
{
    PlaySound("SHOT");
    boss.vars[0] = RngNextInt(360);
    BulletSpawn shot = SpinningShot(boss, v.fanImage, v.fanColour, 10.0, 5.0, 7.5);
    shot.additive = 1;
    shot.speed = 1.5;
    shot.angle = boss.vars[0];
    shot.turnRate = v.firstTurn;
    shot.maxTurn = 360.0;
    gBulletManager.SpawnFan(shot, 24, 15);
    shot.turnRate = v.secondTurn;
    shot.maxTurn = -360.0;
    gBulletManager.SpawnFan(shot, 24, 15);
}

void FireBigFan(const Boss& boss, const SwellValues& v)
{
    PlaySound("DON");
    BulletSpawn shot = SpinningShot(boss, v.bigImage, v.bigColour, 10.0, 14.0, 21.0);
    shot.additive = 1;
    shot.speed = 0.5;
    shot.angle = Aim(boss) - v.bigFrom;
    gBulletManager.SpawnFan(shot, v.bigCount, v.bigStep);
}

void SwellStep(Boss& boss, const SwellValues& v)
{
    const int32_t p = boss.phaseFrame;
    if (p == 240) {
        PlaySound("CONB");
        boss.chargeShort = 1;
        boss.facing = 4;
    }
    if (p == 360) {
        PlaySound("BVUN");
        gEffectManager.Spawn(0.0, 0.0, v.fieldEffect, 0, kFieldLayer, 0.0, 0);
    }
    if (p > 60 && p % v.fanPeriod == 0) {
        if (v.liftsShield)
            boss.invulnerable = 0;
        FireTurningFans(boss, v);
    }
    if (p > 120 && p % 360 == 0)
        FireBigFan(boss, v);
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

constexpr SwellValues kSwellLapOne{90, "TYUUDANW", 9, 6.0, -3.0, "SHINREIY", 2, 16, 7, 60.0, "EXTEND", false};
constexpr SwellValues kSwellLapTwo{60, "TYUUDANW", 9, 3.0, -12.0, "SHINREIY", 2, 30, 6, 90.0, "EXTEND", false};
constexpr SwellValues kOverdrive{60,  "TYUUDANDB", 6,  3.0, -12.0, "SHINREIPI", 8,
                                 30,  6,           90.0, "EXTENDANDROTA", true};

void SwellStepOfLap(Boss& boss)
{
    SwellStep(boss, LapTwo() ? kSwellLapTwo : kSwellLapOne);
}

void OverdriveStep(Boss& boss)
{
    SwellStep(boss, kOverdrive);
}

// The OVERDRIVE card keeps its shield after the intro until its first
// volley.
void StartOverdrive(Boss& boss)
{
    StartSwell(boss);
    boss.invulnerable = 1;
}

}  // namespace

void PressCard(Boss& boss)
{
    const CardPhase card{CardOfLap(kStage11PressCard), 1100, 70, LapTwo() ? 10800000u : 8800000u};
    RunCardPhase(boss,
                 {card, "NOLVEPIC", CardIntro(224.0, 136.0, 180), StartPresses, PressStep, 0, EndPressesAgain});
}

void SwellCard(Boss& boss)
{
    const bool two = LapTwo();
    const CardPhase card{CardOfLap(kStage11SwellCard), two ? 1000 : 1200, 70, two ? 11000000u : 9000000u};
    RunCardPhase(boss, {card, "NOLVEPIC", CardIntro(224.0, 240.0, 180), StartSwell, SwellStepOfLap, 1, nullptr});
}

void OverdriveCard(Boss& boss)
{
    RunOverdriveCard(boss, {11, 1000, "GameData/img/enemy/boss/char/nolve03.png", CardIntro(224.0, 240.0, 180),
                            StartOverdrive, OverdriveStep});
}

}  // namespace Stage11Fight
