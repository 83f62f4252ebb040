// Stage 11's small enemies: sunflowers that fire one dense ring and clear
// the field into items when shot down, rabbit fairies that slide in and
// fire lines of swords, fairies dropping straight down through rings of
// merging shots, sunflowers crossing the field leaving ring-shedding shots,
// fairies drifting down firing fans of snake lasers, and the figure that
// comes in with Nolve's dialogue.
#include "stages/stage11/stage11.h"
#include "stages/common/stage_gathered_laser.h"
#include "stages/common/stage_zako_steps.h"
#include "stages/common/stage_zako_drops.h"
#include "stages/stage11/stage11_merge_search.h"

#include "play/game_status.h"
#include "play/talk.h"
#include "services/numeric.h"
#include "services/rng.h"
#include "services/sound_manager.h"

#include <cmath>
#include <iterator>

namespace {

constexpr int32_t kMainState = kZakoMainState;

// Every sound in this file plays at volume 1.0.
void Play(const char* key)
{
    gSoundManager.PlayEffect(key, 1.0);
}

// A zero first parameter means the enemy belongs to the right side; any other value means the left
// side.
bool Right(const Enemy& e)
{
    return e.param[0] == 0;
}

// count Score items on a circle of the radius about (x, y - 15), at start,
// start + step, ... degrees.
void DropScoreCircle(const Enemy& e, double radius, int32_t count, double start, int32_t step)
{
    for (int32_t i = 0; i < count; ++i) {
        const double a = (start + SpreadOffset(i, step)) * kDegToRad;
        const int32_t x = ToInt32(e.x + radius * std::cos(a));
        const int32_t y = ToInt32((e.y - 15) + radius * std::sin(a));
        DropItem(x, y, ItemKindScore, "SCOREITEM");
    }
}

// ---- ROUND ------------------------------------------------------------------

void FireDenseRing(const Enemy& e)
{
    // In lap two the ring uses larger shots and the DON sound, at 1.25 speed; otherwise it uses
    // the smaller shot and BAN, at 0.75. Either way the ring starts at a random angle, so it
    // differs from one sunflower to the next.
    const bool two = LapTwo();
    Play(two ? "DON" : "BAN");
    BulletSpawn shot = two ? Stage11::Shot("OODAMAW", 9, 10.0, 15.0, 22.5) : Stage11::Shot("TYUUDANW", 9, 10.0, 5.0, 7.5);
    shot.speed = two ? 1.25 : 0.75;
    shot.additive = 1;
    shot.spinSprite = 1;
    shot.spinSpeed = 150;
    shot.angle = RngNextInt(360);
    SpawnShotFan(e.x, e.y, shot, 360, 1);
}

void RunRound(Enemy& e)
{
    SetUpZako(e, 200, 16.0, 48.0);
    if (e.state == 0) {
        // work[0] holds the starting speed of the later climb off the field.
        if (RunZakoEntry(e, 4.0, 90.0, 60))
            e.work[0] = 0.5;
        return;
    }
    if (e.state != kMainState)
        return;
    // The ring is fired once, at the 30th frame of the main state.
    if (e.stateTimer == 30)
        FireDenseRing(e);
    // After 480 frames the sunflower rises faster each frame. The speed is multiplied by 1.1 each
    // time (0.5, 0.55, 0.605, …), and it dies once above y -48.
    if (e.stateTimer > 480) {
        e.y = ToInt32(e.y - e.work[0]);
        e.work[0] *= 1.1;
        if (e.y < -48)
            e.dead = 1;
    }
    ++e.stateTimer;
}

// Shot down, it turns every shot on the field into items.
void DropRound(const Enemy& e)
{
    // Clearing the field turns every live shot into items, not just this enemy's.
    StageScript::ClearBulletsToItems();
    DropConnectItemPair(e);
}

// ---- LITTLE -----------------------------------------------------------------

constexpr int32_t kSwords = 30;

void FireSwords(const Enemy& e)
{
    Play("SHOT");
    const bool two = LapTwo();
    // Every sword shares the aimed angle and acceleration. Only the speed limit differs (see the
    // loop below).
    BulletSpawn sword = two ? Stage11::Shot("SWORDR", 0, 5.0, 3.5, 5.25) : Stage11::Shot("SWORDY", 2, 5.0, 3.5, 5.25);
    sword.accel = two ? 0.1 : 0.05;
    sword.angle = AimAtPlayer(e.x, e.y);
    for (int32_t i = 0; i < kSwords; ++i) {
        // Each sword has its own speed limit: 0.5 to 4.125 in lap one, 0.5 to 7.75 in lap two.
        // Because they settle at different speeds, the 30 swords stretch into a line along the
        // aim.
        sword.speedLimit = two ? 0.5 + 0.25 * i : 0.5 + 0.125 * i;
        SpawnShot(e.x, e.y, sword);
    }
}

void RunLittle(Enemy& e)
{
    SetUpZako(e, 5, 8.0, 24.0);
    if (e.state == 0) {
        if (RunZakoEntry(e, 4.0, Right(e) ? 0.0 : 180.0, 30))
            e.work[0] = 0.0;
        return;
    }
    if (e.state != kMainState)
        return;
    const int32_t t = e.stateTimer;
    // Volleys fall on timer values 0, 60 and 120. In lap two they fall every 30 frames up to 120.
    if (t <= 120 && t % (LapTwo() ? 30 : 60) == 0)
        FireSwords(e);
    // After the last volley it moves off for 30 frames, then dies at 150.
    if (t > 120)
        e.MoveAtAngle(4.0, e.param[0] == 1 ? 0.0 : 180.0, 30);
    if (t > 150)
        e.dead = 1;
    ++e.stateTimer;
}

// ---- GATTAI -----------------------------------------------------------------

void FireMergingRing(Enemy& e)
{
    Play("BELL");
    const int32_t a = RngNextInt(360);
    // work[0] keeps the ring's random angle.
    e.work[0] = a;
    const bool two = LapTwo();
    if (two) {
        const int32_t v = RngNextInt(20);
        // This maps a draw of 0–19 to an acceleration from -1.0 to 0.9.
        e.work[1] = v * 0.1 - 1.0;
    }
    BulletSpawn shot = Stage11::Shot("SYOUDANG", 3, 10.0, 3.5, 5.25);
    shot.x = e.x;
    shot.y = e.y;
    shot.speed = 1.0;
    shot.angle = a;
    shot.spinSprite = 1;
    shot.spinSpeed = 150;
    shot.behaviour = "GATTAI";
    // The marker is what lets the merge search find these shots. Shots without it are never filed
    // or matched.
    shot.param = kMergeMarker;
    if (two) {
        shot.accel = e.work[1];
        // The turn limit takes the sign of the acceleration.
        shot.maxTurn = e.work[1] > 0 ? 9999.0 : -9999.0;
    }
    gBulletManager.SpawnRing(shot, two ? 20 : 10, two ? 18 : 36, a, two ? 60.0 : 30.0);
}

void RunMergingRings(Enemy& e)
{
    SetUpZako(e, 5, 8.0, 24.0);
    if (e.state == 0) {
        e.work[0] = 0.0;
        e.work[1] = 0.0;
        EnterZakoMainState(e, true);
        return;
    }
    if (e.state != kMainState)
        return;
    // A ring is fired every 30 frames while the fairy falls 3 pixels a frame. It dies past y 500.
    if (e.stateTimer % 30 == 0)
        FireMergingRing(e);
    e.y += 3;
    if (e.y > 500)
        e.dead = 1;
    ++e.stateTimer;
}

void DropFive(const Enemy& e)
{
    // Five items 72° apart close the circle.
    DropScoreCircle(e, 30.0, 5, 0.0, 72);
}

// ---- MAKERING ---------------------------------------------------------------

void FireRingShedders(Enemy& e)
{
    Play("SHOT");
    BulletSpawn shot = Stage11::Shot("SHINREIW", 9, 5.0, 14.0, 21.0);
    shot.speed = 1.75;
    shot.additive = 1;
    shot.spinSprite = 1;
    shot.spinSpeed = 150;
    shot.behaviour = "MAKERING";
    // work[0] is the base angle, pointing away from the player, and work[1] is a rotating offset.
    // Lap two fires a mirrored pair at base ± offset, stepping 30°. Lap one fires one shot,
    // stepping 60°. For example, with base 90 in lap two, the volleys go 90/90, then 120/60, then
    // 150/30.
    const double step = LapTwo() ? 30.0 : 60.0;
    if (LapTwo()) {
        shot.angle = e.work[1] + e.work[0];
        SpawnShot(e.x, e.y, shot);
        shot.angle = e.work[0] - e.work[1];
        SpawnShot(e.x, e.y, shot);
    } else {
        shot.angle = e.work[0] + e.work[1];
        SpawnShot(e.x, e.y, shot);
    }
    // The side decides which way the offset turns.
    e.work[1] += Right(e) ? step : -step;
}

void RunRingShedder(Enemy& e)
{
    SetUpZako(e, 40, 16.0, 48.0);
    if (e.state == 0) {
        EnterZakoMainState(e, true);
        // The base angle is fixed once, on entry, so later volleys do not follow the player.
        e.work[0] = AimAtPlayer(e.x, e.y) + 180.0;
        e.work[1] = 0.0;
        return;
    }
    if (e.state != kMainState)
        return;
    // It fires only while x > 32 and y < 416.
    if (e.x > 32 && e.y < 416 && e.stateTimer % 30 == 0)
        FireRingShedders(e);
    CrossSideways(e, Right(e), true, -32, 480);
    ++e.stateTimer;
}

void DropRingShedder(const Enemy& e)
{
    const int32_t a = RngNextInt(360);
    // Five rings of five items, with radii 10 to 50, all start at the same random angle: 25 items
    // in all.
    for (int32_t r = 10; r <= 50; r += 10)
        DropScoreCircle(e, r, 5, a, 72);
}

// ---- LASER ------------------------------------------------------------------

constexpr double kSnakeTurn = 1.5;
constexpr double kSnakeMaxTurn = 9999.0;

void FireSnakes(Enemy& e)
{
    Play("BLASER");
    // CHANGE is the laser behaviour that breaks these lasers into shots after they have run for a
    // while.
    LaserSpawn l = GatheredLaser("HLASERB", 5, 5.0, 2.5, 10.0, "CHANGE", 30);
    l.x = e.x;
    l.y = e.y;
    l.speed = 4.0;
    l.angle = AimAtPlayer(e.x, e.y) - 60.0;
    const bool two = LapTwo();
    // In lap two the turn direction alternates from volley to volley, because work[0] flips
    // between 0 and 1.
    if (two) {
        const bool first = e.work[0] == 0.0;
        l.turnRate = first ? kSnakeTurn : -kSnakeTurn;
        l.maxTurn = first ? kSnakeMaxTurn : -kSnakeMaxTurn;
    }
    SpawnLaserFan(l, 4, 40);
    if (two)
        e.work[0] = e.work[0] == 0.0 ? 1.0 : 0.0;
}

void RunSnakeFirer(Enemy& e)
{
    SetUpZako(e, 10, 8.0, 24.0);
    if (e.state == 0) {
        e.work[0] = 0.0;
        EnterZakoMainState(e, true);
        return;
    }
    if (e.state != kMainState)
        return;
    // It starts firing only below y 16, every 60 frames (45 in lap two).
    if (e.y > 16 && e.stateTimer % (LapTwo() ? 45 : 60) == 0)
        FireSnakes(e);
    e.y += 2;
    e.x += Right(e) ? 3 : -3;
    e.facing = Right(e) ? 1 : 2;
    if (e.stateTimer > 150)
        e.dead = 1;
    ++e.stateTimer;
}

void DropSnakeFirer(const Enemy& e)
{
    const int32_t a = RngNextInt(360);
    // Eight items 45° apart make a full circle, starting at a random angle.
    DropScoreCircle(e, 30.0, 8, a, 45);
}

// ---- LUSAVI -----------------------------------------------------------------

// Comes down as the dialogue starts, steps aside later in it, and leaves as
// it ends.
void ComeDown(Enemy& e)
{
    if (e.stateTimer < 90)
        e.MoveAtAngle(4.0, 90.0, 90);
    // Setting work[0] to 1 stops ComeDown from being called again. Resetting the timer to -1,
    // which the increment below turns into 0, lets StepAside count its 30 frames from zero.
    if (e.stateTimer == 90) {
        e.work[0] = 1.0;
        e.moving = 0;
        e.facing = 0;
        e.stateTimer = -1;
    }
    ++e.stateTimer;
}

void StepAside(Enemy& e)
{
    if (e.stateTimer < 30)
        e.MoveAtAngle(3.0, 203.0, 30);
    // The timer keeps counting after this, but the enemy no longer moves.
    if (e.stateTimer == 30) {
        e.moving = 0;
        e.facing = 0;
    }
    ++e.stateTimer;
}

void Leave(Enemy& e)
{
    e.MoveTo(-200.0, 0.0, 120);
    // work[1] counts the calls to Leave, and the figure dies on the 120th.
    e.work[1] += 1.0;
    if (e.work[1] == 120.0)
        e.dead = 1;
}

void RunDialogueFigure(Enemy& e)
{
    if (e.state == 0) {
        // The figure skips the entry step and goes straight to the main state.
        SetUpZako(e, 5000, 0.0, 0.0);
        e.state = kMainState;
        e.facing = 0;
        return;
    }
    if (e.state != kMainState)
        return;
    // These three checks on the dialogue line do not exclude each other. In one frame the figure
    // can step aside and leave together.
    if (gTalk.lineIndex > 2 && e.work[0] == 0.0)
        ComeDown(e);
    if (gTalk.lineIndex >= 12)
        StepAside(e);
    if (gTalk.lineIndex > 22 || gTalk.active == 0)
        Leave(e);
}

// Each row pairs a pattern name with its update function and with its drop function, the one that
// runs when the enemy is shot down.
constexpr ZakoPattern kPatterns[] = {
    {"ROUND", RunRound, DropRound},
    {"LITTLE", RunLittle, DropScoreScatter<5>},
    {"GATTAI", RunMergingRings, DropFive},
    {"MAKERING", RunRingShedder, DropRingShedder},
    {"LASER", RunSnakeFirer, DropSnakeFirer},
    {"LUSAVI", RunDialogueFigure, DropNothing},
};

}  // namespace

void Stage11UpdateZako(Enemy& e)
{
    RunZakoPattern(e, kPatterns, std::size(kPatterns));
}
