// Phase 99, the stage's OVERDRIVE card (spell practice only): the sisters'
// intro in a short fade, twelve sight lines at a time, and two windows of
// nine orbs each that sweep across the aimed heading, one way and then the
// other. The boss cannot be hurt before f = 220 of the attack.
#include "stages/stage03/stage03_boss.h"
#include "stages/stage03/stage03_boss_phases.h"

#include "services/numeric.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/common/stage_common.h"

namespace {

constexpr const char* kHolvinaPicture = "GameData/img/enemy/boss/char/holvina04.png";
constexpr const char* kTerniaPicture = "GameData/img/enemy/boss/char/ternia02.png";
constexpr int32_t kStage = 3;
constexpr int32_t kOverdriveHp = 1000;
constexpr PairIntroValues kOverdriveIntro{99, 0, 60, 60, 120};
constexpr int32_t kDeclarationFrames = 120;

constexpr int32_t kLinesFrom = 60;
constexpr int32_t kLinePeriod = 240;
constexpr int32_t kLineRounds = 6;
constexpr int32_t kShieldUntil = 220;
constexpr int32_t kCycle = 220;

// A window of orbs: from `first` to `last` of the cycle, one every fifth
// frame, sweeping from aimed + start by `sweep` per orb; its counters are
// cleared at `clearAt`.
struct OrbWindow {
    int32_t first, last, clearAt;
    double start, sweep;
    const char* image;
    int32_t colour;
};
constexpr OrbWindow kWindows[] = {{30, 70, 80, 45.0, -27.0, "OODAMAO", 1},
                                  {90, 130, 140, -45.0, 27.0, "OODAMAY", 2}};

void OverdriveLines(const Boss& boss)
{
    for (int32_t round = 0; round < kLineRounds; ++round) {
        SpawnSightLine(boss, "SET", RngNextInt(180), 0, "SLASERO", 1);
        SpawnSightLine(boss, "SET", 180 + RngNextInt(360), 0, "SLASERO", 1);
    }
}

// vars[0] counts the window's frames, vars[1] its orbs.
void RunWindow(Boss& boss, const OrbWindow& w, int32_t r)
{
    if (r >= w.first && r <= w.last) {
        if (ToInt32(boss.vars[0]) % 5 == 0) {
            gSoundManager.PlayEffect("BBREAK", 1.0);
            const double heading = AimAtPlayer(boss.x, boss.y) + w.start + w.sweep * boss.vars[1];
            SpawnBurstOrb(boss, heading, w.image, w.colour, kOverdriveOrbHitRadius);
            boss.vars[1] += 1;
        }
        boss.vars[0] += 1;
    }
    if (r == w.clearAt)
        boss.vars[0] = boss.vars[1] = 0.0;
}

void OverdriveVolleys(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    if (f > kLinesFrom && f % kLinePeriod == 0)
        OverdriveLines(boss);
    if (f >= kShieldUntil) {
        boss.invulnerable = 0;
        const int32_t r = f % kCycle;
        if (r == 0)
            boss.facing = 3;
        if (r == 160)
            boss.facing = 0;
        for (const OrbWindow& w : kWindows)
            RunWindow(boss, w, r);
    }
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

// The shield stays up when the attack begins.
void Declaration(Boss& boss)
{
    if (boss.phaseFrame == 1)
        DeclarePairOverdrive(kStage, kOverdriveHp, kHolvinaPicture, kTerniaPicture);
    if (boss.phaseFrame == kDeclarationFrames) {
        boss.vars[1] = 0.0;
        boss.phaseFrame = 0;
        boss.phaseStep = 3;
    }
    ++boss.phaseFrame;
}

}  // namespace

void SistersOverdriveCard(Boss& boss)
{
    if (boss.phaseStep == 0)
        RunPairIntro(boss, kOverdriveIntro);
    if (boss.phaseStep == 1)
        Declaration(boss);
    else if (boss.phaseStep == 3)
        OverdriveVolleys(boss);
    if (BossPhaseOver())
        EndOverdrive(kStage);
}
