// Stage 3's small enemies: fairies that cross and turn back, large flowers
// that spray turning curtains, fur balls on a spiral, arrowhead throwers and
// diving crows.
#include "stages/stage03/stage03.h"
#include "stages/common/stage_zako_drops.h"
#include "stages/common/stage_zako_steps.h"

#include "services/numeric.h"
#include "services/rng.h"
#include "services/sound_manager.h"

#include <cmath>
#include <iterator>

namespace {

constexpr double kSpiralCentreX = 224.0;
constexpr double kSpiralCentreY = 240.0;

bool Mirrored(const Enemy& e)
{
    return e.param[0] != 0;
}

void PlayShot()
{
    gSoundManager.PlayEffect("SHOT", 1.0);
}

// Two shots curving opposite ways, each heading drawn just before it flies.
void FireCurlingPair(const Enemy& e)
{
    PlayShot();
    const bool two = LapTwo();
    BulletSpawn shot = Stage03Shot("KOMEDANO", 1);
    shot.speed = two ? 2.0 : 1.5;
    for (const double side : {-1.0, 1.0}) {
        shot.angle = RngNextInt(360);
        shot.maxTurn = side * (two ? 135.0 : 90.0);
        shot.turnRate = side * 0.7;
        SpawnShot(e.x, e.y, shot);
    }
}

// Down, across on a slant, straight across, up on a slant and away.
void MoveCrossing(Enemy& e, int32_t t)
{
    const int32_t dx = Mirrored(e) ? -1 : 1;
    const int32_t side = Mirrored(e) ? 2 : 1;
    if (t < 30) {
        e.y += 4;
    } else if (t < 45) {
        e.x += 2 * dx;
        e.y += 2;
        e.facing = side;
    } else if (t < 105) {
        e.x += 4 * dx;
        e.facing = side;
    } else if (t < 120) {
        e.x += 2 * dx;
        e.y -= 2;
        e.facing = side;
    } else {
        e.y -= 4;
        e.facing = 0;
    }
}

void RunShotLittle(Enemy& e)
{
    if (e.state == 0) {
        SetUpZako(e, 8, 8.0, 24.0);
        EnterZakoMainState(e, true);
    } else if (e.state == kZakoMainState) {
        const int32_t t = e.stateTimer;
        if (t % (LapTwo() ? 5 : 60) == 0)
            FireCurlingPair(e);
        MoveCrossing(e, t);
        if (++e.stateTimer == 150)
            e.dead = 1;
    }
}

// On LAP 2 a fan of knives that start at rest.
void DropShotLittle(const Enemy& e)
{
    if (LapTwo()) {
        BulletSpawn fan = Stage03Shot("KUNAIDANR", 0);
        fan.angle = AimAtPlayer(e.x, e.y) - 60.0;
        fan.speedLimit = 4.0;
        fan.accel = 0.5;
        fan.scaled = 1;
        fan.scale = 2.0;
        SpawnShotFan(e.x, e.y, fan, 5, 30);
    }
    DropScatteredScore(e.x, e.y, 6);
}

// Slides sideways: right for param1 0, left otherwise.
void Slide(Enemy& e, int32_t frames)
{
    e.MoveAtAngle(Mirrored(e) ? -5.0 : 5.0, 0.0, frames);
    e.facing = Mirrored(e) ? 2 : 1;
}

// work[0] the base heading, work[1] the sweep, work[2] the volley count.
void SweepCurtain(Enemy& e, int32_t turnBackAt, double step, int32_t cycle, double shift)
{
    e.work[2] = e.work[2] + 1.0;
    if (e.work[2] >= turnBackAt)
        e.work[1] = e.work[1] + step;
    else
        e.work[1] = e.work[1] - step;
    if (e.work[2] == cycle) {
        e.work[2] = 0.0;
        e.work[1] = e.work[1] + shift;
    }
}

BulletSpawn IceShot(bool red)
{
    BulletSpawn shot = red ? Stage03Shot("KOORIDANR", 0) : Stage03Shot("KOORIDANY", 2);
    shot.appearFrames = 10.0;
    return shot;
}

void FireCurtainLap1(Enemy& e)
{
    PlayShot();
    BulletSpawn shot = IceShot(!Mirrored(e));
    shot.angle = e.work[0] + e.work[1];
    for (const double speed : {1.25, 1.5}) {
        shot.speed = speed;
        SpawnShot(e.x, e.y, shot);
    }
    SweepCurtain(e, 7, 36.0, 12, 11.25);
}

// Three pairs sweeping opposite ways; the mirrored flower swaps the
// colours and spreads its speeds wider.
void FireCurtainLap2(Enemy& e)
{
    PlayShot();
    const bool mirrored = Mirrored(e);
    BulletSpawn first = IceShot(!mirrored);
    BulletSpawn second = IceShot(mirrored);
    first.angle = e.work[0] + e.work[1];
    second.angle = e.work[0] - 120.0 - e.work[1];
    for (int32_t i = 0; i < 3; ++i) {
        first.speed = second.speed = 0.75 + (mirrored ? 0.5 : 0.25) * i;
        SpawnShot(e.x, e.y, first);
        SpawnShot(e.x, e.y, second);
    }
    SweepCurtain(e, 31, 10.0, 60, 7.5);
}

void RunCurtain(Enemy& e)
{
    if (e.state == 0) {
        SetUpZako(e, e.y < 240 ? 125 : 60, 16.0, 48.0);
        Slide(e, 55);
        if (++e.stateTimer > 55) {
            EnterZakoMainState(e, true);
            e.work[0] = Mirrored(e) ? 330.0 : 150.0;
            e.work[1] = e.work[2] = 0.0;
        }
    } else if (e.state == kZakoMainState) {
        const bool two = LapTwo();
        if (e.stateTimer % (two ? 5 : 15) == 0)
            two ? FireCurtainLap2(e) : FireCurtainLap1(e);
        ++e.stateTimer;
        if (e.stateTimer > 480)
            Slide(e, 90);
        if (e.stateTimer > 570)
            e.dead = 1;
    }
}

void FireKedama(const Enemy& e)
{
    PlayShot();
    const double aim = AimAtPlayer(e.x, e.y);
    if (LapTwo()) {
        BulletSpawn shot = Stage03Shot("TSUBUDANPU", 7);
        shot.angle = aim - 10.0;
        shot.speed = 6.0;
        SpawnShotFan(e.x, e.y, shot, 2, 15);
    } else {
        BulletSpawn shot = Stage03Shot("TSUBUDANG", 3);
        shot.angle = aim - 30.0;
        shot.speed = 1.0;
        SpawnShotFan(e.x, e.y, shot, 2, 60);
    }
}

// The spiral about the field's centre: the angle and its cosine and sine
// are held in single precision.
void MoveOnSpiral(Enemy& e, int32_t t)
{
    const double degrees = Mirrored(e) ? -2.0 * t : 2.0 * t;
    const float a = static_cast<float>(degrees * kDegToRad);
    const float c = static_cast<float>(std::cos(static_cast<double>(a)));
    const float s = static_cast<float>(std::sin(static_cast<double>(a)));
    e.x = ToInt32(kSpiralCentreX + c * e.work[0]);
    e.y = ToInt32(kSpiralCentreY + s * e.work[0]);
    e.work[0] = t < 120 ? e.work[0] - 1.07 : e.work[0] + 1.07;
}

void RunKedama(Enemy& e)
{
    if (e.state == 0) {
        SetUpZako(e, 6, 8.0, 24.0);
        ++e.stateTimer;
        EnterZakoMainState(e, false);
        e.work[0] = 240.0;
    } else if (e.state == kZakoMainState) {
        if (e.stateTimer % 5 == 0)
            FireKedama(e);
        const int32_t t = ++e.stateTimer;
        MoveOnSpiral(e, t);
        if (t > 240)
            e.dead = 1;
    }
}

// On LAP 2 one large slow ball at the player.
void DropKedama(const Enemy& e)
{
    DropScatteredScore(e.x, e.y, 4);
    if (!LapTwo())
        return;
    BulletSpawn ball = Stage03Shot("OODAMAO", 1);
    ball.angle = AimAtPlayer(e.x, e.y);
    ball.speed = 0.75;
    ball.red = ball.green = ball.blue = 192;
    ball.appearFrames = 15.0;
    ball.additive = 1;
    ball.hitRadius = 15.0;
    ball.grazeRadius = 22.5;
    ball.spinSprite = 1;
    ball.spinSpeed = 150;
    SpawnShot(e.x, e.y, ball);
}

// Four arrowheads a quarter turn apart, each ten rows deep: row k has k + 1
// shots, slower and darker towards the back.
void FireArrowheads(const Enemy& e)
{
    PlayShot();
    const bool two = LapTwo();
    const double aim = AimAtPlayer(e.x, e.y);
    BulletSpawn shot = two ? Stage03Shot("UROKODANR", 0) : Stage03Shot("UROKODANY", 2);
    shot.appearFrames = 8.0;
    for (const double j : {0.0, 90.0, 180.0, 270.0}) {
        for (int32_t k = 0; k < 10; ++k) {
            shot.angle = aim - (two ? 2.5 : 1.5) * k + j;
            shot.speed = two ? 4.0 - 0.25 * k : 1.5 - 0.1 * k;
            shot.red = shot.green = shot.blue = 255 - 10 * k;
            SpawnShotFan(e.x, e.y, shot, k + 1, two ? 5 : 3);
        }
    }
}

void RunShotMiddle(Enemy& e)
{
    if (e.state == 0) {
        SetUpZako(e, 40, 16.0, 48.0);
        EnterZakoMainState(e, true);
    } else if (e.state == kZakoMainState) {
        if (e.stateTimer % (LapTwo() ? 60 : 120) == 0)
            FireArrowheads(e);
        ++e.stateTimer;
        e.x += Mirrored(e) ? -2 : 2;
        e.facing = Mirrored(e) ? 2 : 1;
        if (e.stateTimer > 300)
            e.dead = 1;
    }
}

// Its fall turns every bullet on the field into items.
void DropShotMiddle(const Enemy& e)
{
    DropEnemyScoreRing(e.x, e.y, 15, 24);
    StageScript::ClearBulletsToItems();
}

void FireFallingBall(const Enemy& e)
{
    PlayShot();
    const bool two = LapTwo();
    BulletSpawn shot = Stage03Shot("TYUUDANPI", 8);
    shot.angle = 90.0;
    shot.speedLimit = two ? 6.0 : 3.0;
    shot.accel = two ? 0.05 : 0.025;
    shot.appearFrames = 7.0;
    shot.hitRadius = 5.0;
    shot.grazeRadius = 7.5;
    shot.spinSprite = 1;
    shot.spinSpeed = 150;
    SpawnShot(e.x, e.y, shot);
}

// The crow dives to a random height on the left (param1 0) or right side.
void RunKarasu(Enemy& e)
{
    if (e.state == 0) {
        SetUpZako(e, 3, 8.0, 24.0);
        ++e.stateTimer;
        EnterZakoMainState(e, false);
        e.work[0] = 360 + RngNextInt(216);
        e.facing = e.param[0] % 2 != 0 ? 1 : 2;
    } else if (e.state == kZakoMainState) {
        const bool two = LapTwo();
        if (e.stateTimer % (two ? 15 : 45) == (two ? 14 : 44))
            FireFallingBall(e);
        ++e.stateTimer;
        e.MoveTo(Mirrored(e) ? 448.0 : 0.0, e.work[0], 135);
        if (e.stateTimer > 240)
            e.dead = 1;
    }
}

constexpr ZakoPattern kPatterns[] = {
    {"SHOTLITTLE", RunShotLittle, DropShotLittle},
    {"CURTAIN", RunCurtain, DropScoreRingAndConnect<10, 36>},
    {"KEDAMA", RunKedama, DropKedama},
    {"SHOTMIDDLE", RunShotMiddle, DropShotMiddle},
    {"KARASU", RunKarasu, DropScoreScatter<4>},
};

}  // namespace

void Stage03UpdateZako(Enemy& e)
{
    RunZakoPattern(e, kPatterns, std::size(kPatterns));
}
