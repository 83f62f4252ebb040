// The boss's survival card on LAP 2: a circle of drums round the field's
// centre, each in a drawn order throwing a ring of grains or of fading
// children, later eight of them turning while the boss beats. It ends only
// when its time runs out.
#include "stages/stage12/stage12_boss_phases.h"

#include "play/boss.h"
#include "play/effect.h"
#include "play/game_status.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/stage12/stage12.h"
#include "stages/common/stage_phase_ends.h"

#include <cmath>

namespace Stage12Fight {

namespace {

constexpr double kCentreX = 224.0;
constexpr double kCentreY = 240.0;
constexpr double kCircle = 150.0;
constexpr int32_t kSkipFrom = 1080;
constexpr int32_t kSkipTo = 2040;
constexpr int32_t kBeatStart = 5172;
constexpr IntroStep kOutOfTheField{true, 224.0, -284.0, 180, true, 180, false};

void ClearDrumTables()
{
    for (int32_t i = 0; i < 8; ++i) {
        gStage12DrumUsed[i] = 0;
        gStage12DrumOrder[i] = 0;
    }
}

// Each of n drums once, in a drawn order.
void DrawDrumOrder(Boss& boss, int32_t n)
{
    ClearDrumTables();
    for (int32_t i = 0; i < n; ++i) {
        int32_t r = RngNextInt(n - 1);
        while (gStage12DrumUsed[r] == 1)
            r = RngNextInt(n - 1);
        boss.vars[0] = r;
        gStage12DrumUsed[r] = 1;
        gStage12DrumOrder[i] = r;
    }
    boss.vars[1] = 0.0;
    boss.vars[2] = 0.0;
}

void PlaceDrums(double from)
{
    gSoundManager.PlayEffect("DON", 1.0);
    BulletSpawn s;
    s.angle = from;
    s.appearFrames = 15.0;
    s.uncancellable = 1;
    s.image = gImageRegistry.Get("DRUM");
    s.colour = 1;
    s.hitRadius = 20.0;
    s.grazeRadius = 30.0;
    s.behaviour = "DRUM";
    s.x = kCentreX;
    s.y = kCentreY;
    gBulletManager.SpawnRing(s, 4, 90, from, kCircle);
}

// Where the drum stands whose place on the circle is `degrees`.
struct Point {
    double x, y;
};
Point DrumAt(double degrees)
{
    const float a = static_cast<float>(degrees * kDegToRad);
    return {kCentreX + kCircle * std::cos(a), kCentreY + kCircle * std::sin(a)};
}

// The drum next in the order throws a ring of grains from a drawn heading.
void GrainRing(Boss& boss, double offset, double unit)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    const int32_t j = gStage12DrumOrder[ToInt32(boss.vars[1])];
    const Point p = DrumAt(unit * j + offset);
    BulletSpawn s = ShotFrom(boss, "KYUY", 2, 2.0, 3.0, 4.5);
    s.angle = RngNextInt(360);
    SpawnShotFan(p.x, p.y, s, 45, 8);
    boss.vars[1] += 1.0;
}

// The drum next in the order throws a dense ring of fading children.
void ChildRing(Boss& boss, double offset, double unit)
{
    gSoundManager.PlayEffect("DON", 1.0);
    const int32_t j = gStage12DrumOrder[ToInt32(boss.vars[2])];
    const Point p = DrumAt(unit * j + offset);
    BulletSpawn s = ShotFrom(boss, "TYUUDANW", 9, 5.0, 5.0, 7.5);
    s.accel = -0.05;
    s.additive = 1;
    s.spinSprite = 1;
    s.spinSpeed = 150;
    s.behaviour = "CHILD";
    SpawnShotFan(p.x, p.y, s, 120, 3);
    boss.vars[2] += 1.0;
}

bool In(int32_t f, int32_t from, int32_t to)
{
    return f >= from && f < to;
}

// Four drums, throwing every 120 frames.
void FourDrums(Boss& boss, int32_t f)
{
    if (f == 120)
        DrawDrumOrder(boss, 4);
    if (In(f, 120, 600) && f % 120 == 0)
        GrainRing(boss, 45, 90);
    if (In(f, 600, 1080) && f % 120 == 0)
        ChildRing(boss, 45, 90);
}

// Eight drums, throwing every 96 frames, twice through.
void EightDrums(Boss& boss, int32_t f)
{
    if (f == 2100 || f == 3636)
        DrawDrumOrder(boss, 8);
    if ((In(f, 2100, 2868) || In(f, 3636, 4404)) && f % 96 == 0)
        GrainRing(boss, 90, 45);
    if ((In(f, 2868, 3636) || In(f, 4404, 5172)) && f % 96 == 0)
        ChildRing(boss, 90, 45);
}

// The boss beats: the drums circle, and throw every 48 frames from where
// they have turned to.
void TurningDrums(Boss& boss, int32_t f)
{
    if (f == kBeatStart) {
        gSoundManager.PlayEffect("BVUN", 1.0);
        boss.vars[Stage12::kBeatVar] = 1.0;
    }
    if (f > kBeatStart)
        boss.vars[4] += 0.25;
    if (f == 5232 || f == 6000)
        DrawDrumOrder(boss, 8);
    if ((In(f, 5232, 5616) || In(f, 6000, 6384)) && f % 48 == 0)
        GrainRing(boss, boss.vars[4] + 90, 45);
    if ((In(f, 5616, 6000) || In(f, 6384, 6768)) && f % 48 == 0)
        ChildRing(boss, boss.vars[4] + 90, 45);
}

void DrumAttack(Boss& boss)
{
    if (boss.phaseFrame == 60)
        PlaceDrums(45.0);
    if (boss.phaseFrame == kSkipFrom)
        boss.phaseFrame = kSkipTo;
    const int32_t f = boss.phaseFrame;
    FourDrums(boss, f);
    if (f == kSkipTo)
        PlaceDrums(90.0);
    EightDrums(boss, f);
    TurningDrums(boss, f);
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

// Only the time ends it; the capture needs the bonus kept, the ring drops
// at the field's centre, and outside spell practice the fight goes on.
void EndDrumCircle(Boss& boss, int32_t k)
{
    boss.PayCapture(2 * k + 1);
    boss.StoreClearTime();
    --boss.phasesLeft;
    --boss.spellsLeft;
    DropScoreRing(ToInt32(kCentreX), ToInt32(kCentreY));
    ClearFieldToItems(boss);
    gEffectManager.Spawn(0.0, 0.0, "SPELLGET", 0, 8, 0.0, 0);
    boss.spellActive = 0;
    if (gGameStatus.practice == 0) {
        gSoundManager.PlayEffect("BBREAK", 1.0);
        boss.ResetPhase();
        boss.PayConnectBonus();
        return;
    }
    gSoundManager.PlayEffect("BFBREAK", 1.0);
    gEffectManager.Spawn(kCentreX, kCentreY, "BOSSBREAKB", gImageRegistry.Get("BOSSBREAK"), 8, 0.0, 0);
    boss.present = 0;
    boss.defeated = 1;
    boss.PayConnectBonus();
}

}  // namespace

void DrumCircleCard(Boss& boss)
{
    const int32_t k = Cards().thunder;
    if (boss.phaseStarted == 0) {
        DeclareSpellCard({k, 1200, 100, 11000000u}, Portrait(), false);
        ClearDrumTables();
        boss.bonusFrozen = 1;
    }
    if (boss.phaseStep == 0) {
        if (RunIntro(kOutOfTheField))
            for (double& v : boss.vars)
                v = 0.0;
    } else {
        DrumAttack(boss);
    }
    if (boss.time <= 0 && boss.timerFraction == 1.0)
        EndDrumCircle(boss, k);
}

}  // namespace Stage12Fight
