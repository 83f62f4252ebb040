// Stage 2's small enemies: fairies that drop in and leave, crows, fairies
// that fly to a point and burst, and the large ones that rain bullets,
// circle a firing point, throw knives or lay blooming flowers.
#include "stages/stage02/stage02.h"
#include "stages/common/stage_zako_drops.h"
#include "stages/common/stage_zako_steps.h"

#include "services/numeric.h"
#include "services/rng.h"
#include "services/sound_manager.h"

#include <cmath>

namespace {

void PlayShot()
{
    gSoundManager.PlayEffect("SHOT", 1.0);
}

double Rad(double degrees)
{
    return degrees * kDegToRad;
}

// The fairy: drops in, waits three seconds and goes back up.
void RunNoShot(Enemy& e)
{
    if (e.state == 0) {
        RunZakoEntry(e, 5.0, 90.0, 30, false);
    } else if (e.state == kZakoMainState) {
        ++e.stateTimer;
        if (e.stateTimer > 180)
            e.MoveTo(e.x, 0.0, 30);
        if (e.stateTimer > 210)
            e.dead = 1;
    }
}

// On LAP 2 a killed fairy throws one fast braking shot at the player.
void DropNoShot(const Enemy& e)
{
    if (LapTwo()) {
        BulletSpawn shot = Stage02Shot("DANGANR", 0, 3.0);
        shot.speed = 8.0;
        shot.speedLimit = 1.0;
        shot.angle = AimAtPlayer(e.x, e.y);
        shot.accel = -0.175;
        shot.appearFrames = 5.0;
        shot.additive = 1;
        SpawnShot(e.x, e.y, shot);
    }
    DropScatteredScore(e.x, e.y, 10);
}

// The large enemies' shots spin; the grains and knives do not.
BulletSpawn SpinningShot(const char* image, int32_t colour, double hitRadius, double appearFrames)
{
    BulletSpawn shot = Stage02Shot(image, colour, hitRadius);
    shot.appearFrames = appearFrames;
    shot.spinSprite = 1;
    shot.spinSpeed = 150;
    return shot;
}

// One column of rain: a bullet down from above the enemy, then one up from
// below it, each at its own random speed.
void FireRainColumn(const Enemy& e, BulletSpawn& rain, double column)
{
    const bool two = LapTwo();
    rain.speed = 1.0 + RngNextInt(two ? 25 : 10) / 10.0;
    rain.angle = 90.0;
    SpawnShot(column, e.y - 30.0, rain);
    rain.speed = 1.0 + RngNextInt(two ? 25 : 10) / 10.0;
    rain.angle = 270.0;
    SpawnShot(column, e.y + 30.0, rain);
}

void FireRain(const Enemy& e)
{
    PlayShot();
    const bool two = LapTwo();
    BulletSpawn rain = two ? SpinningShot("SYOUDANDB", 6, 3.5, 10.0) : SpinningShot("SYOUDANLB", 4, 3.5, 10.0);
    const int32_t last = two ? 500 : 416;
    const int32_t step = two ? 12 : 64;
    for (int32_t column = 32; column <= last; column += step)
        FireRainColumn(e, rain, column);
}

// Zigzags down, standing still at each turn, where it rains bullets on the
// width of the field (on LAP 1 only while it is high up).
void RunCeiling(Enemy& e)
{
    if (e.state == 0) {
        e.work[4] = 0.0;
        EnterZakoMainState(e, true);
        return;
    }
    if (e.state != kZakoMainState)
        return;
    if (e.stateTimer == 30 && e.y > 16 && (LapTwo() || e.y < 180))
        FireRain(e);
    e.facing = 0;
    if (e.stateTimer > 60) {
        const bool left = e.work[4] == 0.0;
        e.MoveAtAngle(left ? 8.0 : 9.0, left ? 135.0 : 45.0, 20);
        e.facing = left ? 2 : 1;
    }
    if (++e.stateTimer > 80) {
        e.stateTimer = 0;
        e.work[4] = e.work[4] == 0.0 ? 1.0 : 0.0;
    }
    if (e.y > 540)
        e.dead = 1;
}

// The crow: from its side edge to a random point at the top; on LAP 2 it
// fires fans on the way.
void RunCrow(Enemy& e)
{
    const bool fromLeft = e.param[0] % 2 != 0;
    if (e.state == 0) {
        EnterZakoMainState(e, false);
        e.work[0] = RngNextInt(384);
        e.facing = fromLeft ? 1 : 2;
        return;
    }
    if (e.state != kZakoMainState)
        return;
    if (LapTwo() && e.stateTimer > 15 && e.stateTimer % 10 == 0) {
        PlayShot();
        BulletSpawn fan = SpinningShot("WAKUDANY", 2, 3.5, 5.0);
        fan.speed = 4.0;
        fan.angle = AimAtPlayer(e.x, e.y) - 15.0;
        SpawnShotFan(e.x, e.y, fan, 5, 10);
    }
    ++e.stateTimer;
    e.MoveTo(e.work[0] + (fromLeft ? 64.0 : -64.0), 0.0, 120);
    if (e.stateTimer > 120)
        e.dead = 1;
}

// The large enemies' entry: 60 frames down at `speed`; true in the frame it
// is over, with work[0] at 0 and the main state entered.
bool ComeDown(Enemy& e, double speed)
{
    if (!RunZakoEntry(e, speed, 90.0, 60, false))
        return false;
    e.work[0] = 0.0;
    return true;
}

// One wheel volley from the firing point 100 pixels out at work[0] + 270
// degrees; the heading is drawn after the sound.
void FireWheel(const Enemy& e)
{
    const bool two = LapTwo();
    const double b = Rad(e.work[0] + 270.0);
    const double x = e.x + 100.0 * std::cos(b);
    const double y = e.y + 100.0 * std::sin(b);
    PlayShot();
    BulletSpawn shot = two ? Stage02Shot("UROKODANY", 2, 3.0) : Stage02Shot("UROKODANR", 0, 3.0);
    shot.speed = 1.0;
    shot.appearFrames = 5.0;
    shot.angle = RngNextInt(360);
    SpawnShotFan(x, y, shot, two ? 9 : 3, two ? 40 : 120);
}

// Comes down, fires from a point that circles it (p1 0 one way, else the
// other), and leaves upwards.
void RunWheel(Enemy& e)
{
    if (e.state == 0) {
        // Three draws that are never used; they keep the sequence.
        if (ComeDown(e, 4.0)) {
            for (int32_t i = 1; i <= 3; ++i)
                e.work[i] = RngNextInt(59);
        }
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const int32_t t = e.stateTimer;
    if (t > 30 && t < 960 && t % (LapTwo() ? 15 : 30) == 0) {
        FireWheel(e);
        e.work[0] = e.work[0] + (e.param[0] == 0 ? 20.0 : -20.0);
    }
    CountThenLeaveUpwards(e);
}

// One burst: work[3] picks orange turning one way or green the other.
void FireBurst(Enemy& e)
{
    const bool two = LapTwo();
    const bool orange = e.work[3] == 0.0;
    BulletSpawn shot = two ? SpinningShot(orange ? "TYUUDANO" : "TYUUDANG", orange ? 1 : 3, 5.0, 10.0)
                           : SpinningShot(orange ? "SYOUDANO" : "SYOUDANG", orange ? 1 : 3, 3.5, 10.0);
    shot.speedLimit = two ? 1.5 : 1.25;
    shot.accel = -0.05;
    const int32_t volleys = two ? 5 : 1;
    for (int32_t i = 0; i < volleys; ++i) {
        shot.speed = e.work[2] + 2.0;
        shot.angle = orange ? e.work[1] + e.work[0] : e.work[1] - e.work[0];
        SpawnShotFan(e.x, e.y, shot, two ? 6 : 2, two ? 60 : 180);
        e.work[0] = e.work[0] + (two ? 10.0 : 20.0);
        e.work[2] = e.work[2] + 0.5;
    }
}

// Flies to its point (p1, p2), bursts once a second later, and leaves.
void RunTargeted(Enemy& e)
{
    if (e.state == 0) {
        if (e.stateTimer == 0) {
            e.work[0] = e.param[0];
            e.work[1] = e.param[1];
            e.work[2] = RngNextInt(384);
        }
        e.MoveTo(e.work[0], e.work[1], 60);
        if (++e.stateTimer > 60) {
            e.work[0] = 0.0;
            EnterZakoMainState(e, false);
            e.work[1] = RngNextInt(360);
            e.work[2] = 0.0;
            e.work[3] = RngNextInt(1);
        }
        return;
    }
    if (e.state != kZakoMainState)
        return;
    if (e.stateTimer == 60) {
        PlayShot();
        FireBurst(e);
    }
    ++e.stateTimer;
    if (e.stateTimer > 180)
        e.MoveTo(224.0, -100.0, 60);
    if (e.stateTimer > 240)
        e.dead = 1;
}

void FireKunai(const Enemy& e, bool purple, double ax, double ay)
{
    const double x = e.x + 50.0 * std::cos(Rad(ax));
    const double y = e.y + 50.0 * std::sin(Rad(ay));
    BulletSpawn kunai = purple ? Stage02Shot("KUNAIDANPU", 7, 3.0) : Stage02Shot("KUNAIDANDB", 6, 3.0);
    kunai.speed = LapTwo() ? 3.0 : 1.75;
    kunai.angle = AimAtPlayer(e.x, e.y);
    kunai.appearFrames = 5.0;
    SpawnShot(x, y, kunai);
}

// The knives' points keep the odd pairing of cosine and sine angles that
// the thrower has always had.
void ThrowKunai(const Enemy& e)
{
    const double w = e.work[0];
    PlayShot();
    if (LapTwo()) {
        FireKunai(e, true, w + 270.0, w + 270.0);
        FireKunai(e, false, w + 90.0, w + 90.0);
    }
    FireKunai(e, true, w + 270.0, w);
    FireKunai(e, false, w + 90.0, w + 180.0);
}

// Crosses the field (p1 0 to the right) throwing knives at the player.
void RunKunai(Enemy& e)
{
    const bool toRight = e.param[0] == 0;
    if (e.state == 0) {
        e.facing = toRight ? 1 : 2;
        EnterZakoMainState(e, false);
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const int32_t t = e.stateTimer;
    if (t > 30 && t % (LapTwo() ? 15 : 45) == 0) {
        ThrowKunai(e);
        e.work[0] = e.work[0] + 23.0;
    }
    ++e.stateTimer;
    e.MoveTo(toRight ? 466.0 : -22.0, 300.0, 300);
    if (e.stateTimer > 300)
        e.dead = 1;
}

// Its kill turns every bullet on the field into items.
void DropKunai(const Enemy& e)
{
    DropScoreRingAndConnect<15, 24>(e);
    StageScript::ClearBulletsToItems();
}

// Two rings of flower bullets going opposite ways; each volley waits less
// before it blooms.
void FireFlowerRings(Enemy& e)
{
    const bool two = LapTwo();
    PlayShot();
    BulletSpawn petal = Stage02Shot("KOORIDANPI", 8, 3.0);
    petal.speedLimit = 1.5;
    petal.accel = 0.025;
    petal.appearFrames = 15.0;
    petal.behaviour = "FLOWER";
    petal.param = ToInt32(e.work[0]);
    petal.red = petal.green = petal.blue = ToInt32(e.work[2]);
    petal.x = e.x;
    petal.y = e.y;
    const int32_t count = two ? 4 : 2;
    const int32_t step = two ? 90 : 180;
    petal.angle = (e.work[0] + e.work[1]) * 7.5;
    gBulletManager.SpawnRing(petal, count, step, e.work[4] + e.work[1], e.work[3]);
    petal.angle = (e.work[1] - e.work[0]) * 7.5;
    gBulletManager.SpawnRing(petal, count, step, e.work[1] + (two ? 18.0 : 60.0) - e.work[4], 140.625 - e.work[3]);
    e.work[0] = e.work[0] + (two ? 3.0 : 2.0);
    e.work[2] = e.work[2] - (two ? 1.25 : 3.0);
    e.work[3] = e.work[3] + (two ? 2.25 : 5.625);
    e.work[4] = e.work[4] + (two ? 10.0 : 20.0);
}

void RunFlower(Enemy& e)
{
    if (e.state == 0) {
        if (ComeDown(e, 5.0)) {
            e.work[1] = RngNextInt(360);
            e.work[2] = 255.0;
            e.work[3] = 10.0;
            e.work[4] = 0.0;
        }
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const int32_t t = e.stateTimer;
    if (t > 30 && t <= 150 && t % (LapTwo() ? 2 : 5) == 0)
        FireFlowerRings(e);
    if (t == 240)
        gSoundManager.PlayEffect("BELL", 1.0);
    CountThenLeaveUpwards(e);
}

void DropFlower(const Enemy& e)
{
    DropEnemyScoreRingFrom(e.x, e.y, 30, 22.5, 12);
}

// A pattern's hit points and radii, its frame, and its drops when killed.
struct Pattern {
    std::string_view name;
    int32_t hp;
    double playerRadius;
    double shotRadius;
    void (*run)(Enemy&);
    void (*drop)(const Enemy&);
};

constexpr Pattern kPatterns[] = {
    {"NOSHOT", 10, 8.0, 24.0, RunNoShot, DropNoShot},
    {"CEILING", 100, 16.0, 48.0, RunCeiling, DropScoreRingAndConnect<15, 24>},
    {"KARASU", 3, 8.0, 24.0, RunCrow, DropScoreScatter<5>},
    {"CWAY", 100, 16.0, 48.0, RunWheel, DropScoreRingAndConnect<15, 24>},
    {"LSHOT", 15, 8.0, 24.0, RunTargeted, DropScoreScatter<8>},
    {"MKUNAI", 50, 16.0, 48.0, RunKunai, DropKunai},
    {"FLOWER", 300, 16.0, 48.0, RunFlower, DropFlower},
};

}  // namespace

void Stage02UpdateZako(Enemy& e)
{
    for (const Pattern& p : kPatterns) {
        if (e.pattern != p.name)
            continue;
        SetUpZako(e, p.hp, p.playerRadius, p.shotRadius);
        p.run(e);
        if (e.hp <= 0) {
            p.drop(e);
            e.dead = 1;
        }
        return;
    }
}
