// Stage 16's boss, phases 2 and 1: the cannon aimed through a target mark,
// and the last card, whose layers join in as the boss weakens.
#include "stages/stage16/stage16_boss_phases5_1.h"

#include "play/boss.h"
#include "play/bullet.h"
#include "play/player.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage16/stage16_boss.h"
#include "stages/stage16/stage16_boss_phases5_1_last.h"
#include "stages/stage16/stage16_boss_shared.h"
#include "stages/common/stage_common.h"

namespace Stage16Fight {

namespace {

constexpr int32_t kMarkLayer = 3;
constexpr double kMarkFrames = 240.0;

// Lap two's card index is the lap-one index offset by kStage16LapTwoCards; the bonus is also
// picked by lap.
CardPhase LastCards(int32_t lapOneIndex, int32_t hp, int32_t time, uint64_t bonusL1, uint64_t bonusL2)
{
    return {ByLap(lapOneIndex, lapOneIndex + kStage16LapTwoCards), hp, time, ByLap(bonusL1, bonusL2),
            kBossBodyRadius, kBossShotRadius};
}

// ---- 2: the cannon ------------------------------------------------------------------
// vars[0] the heading of the aimed cannon shot, read by the shot itself.

constexpr int32_t kCannonHeading = 0;
constexpr int32_t kLoopFrom = 520;
constexpr int32_t kLoopEnd = 900;

void PlaceMark(const char* kind, double x, double y)
{
    PlaySound("LVUN");
    // Each mark is an effect on layer 3 lasting 240 frames.
    SpawnFightEffect(x, y, kind, gImageRegistry.Get("TARGET"), kMarkLayer, kMarkFrames);
}

// The shot grows where the boss is, then leaves along heading (param 1) or
// along the heading in vars[0] (param 0).
void FireCannon(const Boss& boss, double heading, int32_t param)
{
    PlaySound("CONB");
    gBoss.chargeLong = 1;
    BulletSpawn s = BossShot(boss, ByLap("KAKUB", "KAKUG"), ByLap(5, 3), 70.0, 105.0, 0.0);
    s.additive = 1;
    s.scaled = 1;
    s.speed = 20.0;
    s.angle = heading;
    s.uncancellable = 1;
    s.behaviour = "CANON";
    s.param = param;
    gBulletManager.Spawn(s);
}

void CannonAttack(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    // Heading 90 points down the field, so 270 sends the frame-120 shot straight up from the hold
    // point (224, 344) through the mark at (224, 81).
    if (f == 60)
        PlaceMark("TARGETTIME", 224.0, 81.0);
    if (f == 120)
        FireCannon(boss, 270.0, 1);
    // MoveTo is called on each of these 60 frames, carrying the now unshielded boss to the field's
    // centre.
    if (f >= 400 && f <= 459) {
        boss.invulnerable = 0;
        boss.MoveTo(224.0, 240.0, 60);
    }
    // Frames 520 to 899 repeat, because reaching 900 wraps back to 520. Each 380-frame loop marks
    // the player at 520 and fires at 580.
    if (f == kLoopFrom) {
        PlaceMark(ByLap("TARGETTIME", "TARGETSNIPE"), gPlayer.x, gPlayer.y);
        if (!LapTwo())
            boss.vars[kCannonHeading] = Aim(boss);
    }
    if (f == 580)
        FireCannon(boss, 0.0, 0);
    // In lap two the heading is taken at frame 700, 120 frames after the shot, not when the mark
    // is placed.
    if (LapTwo() && f == 700)
        boss.vars[kCannonHeading] = Aim(boss);
    ++boss.phaseFrame;
    if (boss.phaseFrame == kLoopEnd)
        boss.phaseFrame = kLoopFrom;
    boss.CheckBonusLoss();
}

// CannonCard overwrites heldHp. The boss holds 180 frames in both modes while moving to (224,
// 344); it neither leaves nor drops its shield before CannonAttack lifts it at frame 400.
constexpr TwoStageStart kCannonStart{0, 180, 180, true, false, 224.0, 344.0, 180, false, 0.0, 0.0, false, false};

// ---- 1: the last card -----------------------------------------------------------------

constexpr LastCardLayers kLastLayersL1{
    {"STARY", 2, 1, 2.625, 5.25, 1, 3, 2.0, 8, 45, 17.5}, 30, 23,
    {"KOORIDANPU", 7, 0, 2.25, 4.5, 0, 1, 1.0, 3, 120, -12.5}, 6, 4,
    "HLASERW", 9, 120, {6, 60, 0.0}, {6, 60, 30.0}, {0, 0, 0.0}};
// Compared with lap one, lap two flips the star turn, and its laser fans are 8 straight, then 4
// turning each way. Lap one's turningBack has count 0 and is skipped.
constexpr LastCardLayers kLastLayersL2{
    {"STARR", 0, 1, 2.625, 5.25, 1, 4, 2.0, 8, 45, -17.5}, 30, 23,
    {"KOORIDANY", 2, 0, 2.25, 4.5, 0, 2, 1.0, 3, 120, 12.5}, 6, 4,
    "HLASERW", 9, 120, {8, 45, 0.0}, {4, 90, 22.5}, {4, 90, 67.5}};

double DrawnAngle(Boss&)
{
    return RngNextInt(360);
}

void LastCardAttack(Boss& boss)
{
    RunLastCardAttack(boss, ByLap(kLastLayersL1, kLastLayersL2), 1.0, DrawnAngle);
}

// The held hp equals the card's 3750, and the move to the centre happens only in practice.
constexpr TwoStageStart kLastStart{3750, 120, 120, true, true, 224.0, 240.0, 120, false, 0.0, 0.0, false, false};

}  // namespace

void CannonCard(Boss& boss)
{
    // Lap one holds with a 900 gauge and declares 1000 hp; lap two holds with 1000 and declares
    // 750.
    const CardPhase card = LastCards(kStage16CannonCard, ByLap(1000, 750), 99, 45000000, 90000000);
    TwoStageStart start = kCannonStart;
    start.heldHp = ByLap(900, 1000);
    if (boss.phaseStep == 3)
        CannonAttack(boss);
    else
        RunTwoStageStart(boss, start, card);
    if (BossPhaseOver())
        EndSpell(0, card.index, 0);
}

void LastCard(Boss& boss)
{
    const CardPhase card = LastCards(kStage16LastCard, 3750, 200, 50000000, 100000000);
    if (boss.phaseStep == 3)
        LastCardAttack(boss);
    else if (RunTwoStageStart(boss, kLastStart, card))
        boss.vars[0] = 0.0;
    if (BossPhaseOver())
        EndSpell(1, card.index, 0);
}

}  // namespace Stage16Fight
