// Stage 9's small enemies: fairies that throw rings of homing talismans or
// squares of arrows, sunflowers that spin stars as they cross the field,
// fur balls that leave stars behind, ghosts that wave across throwing fans,
// and winders that spray at the player from the sides.
#include "stages/stage09/stage09.h"
#include "stages/common/stage_zako_steps.h"
#include "stages/common/stage_zako_drops.h"

#include "services/numeric.h"
#include "services/rng.h"
#include "services/sound_manager.h"

#include <cmath>
#include <iterator>

namespace {

// Side 0 enters from the left or the top, side 1 from the right or bottom.
bool FromStart(const Enemy& e)
{
    return e.param[0] == 0;
}

// The entry: a straight move over `frames`, then the main state. True
// while the enemy is still entering.
bool Enter(Enemy& e, int32_t hp, double speed, double angle, int32_t frames)
{
    if (e.state != 0)
        return false;
    SetUpZako(e, hp, 8.0, 24.0);
    RunZakoEntry(e, speed, angle, frames);
    return true;
}

// Gone once outside x 0..448, y -16..448.
void LeaveOffField(Enemy& e)
{
    if (e.x < 0 || e.x > 448 || e.y < -16 || e.y > 448)
        e.dead = 1;
}

// Leaves straight on after `drift` frames (down for side 0, else up), and
// may be gone once off the field after 300.
void DriftAway(Enemy& e, int32_t drift)
{
    const int32_t T = e.stateTimer;
    if (T > drift)
        e.y += FromStart(e) ? 3 : -3;
    if (T > 300)
        LeaveOffField(e);
}

// A ring of 30 homing talismans round it, all aimed at the player; on
// LAP 2 faster and bouncing once off the field's edge.
void FireTalismanRing(const Enemy& e)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    const double aim = AimAtPlayer(e.x, e.y);
    BulletSpawn s = PlainShot("FUDAR", 0, 3.0, 4.5, 10.0);
    s.x = e.x;
    s.y = e.y;
    s.additive = 1;
    s.angle = aim;
    s.speed = LapTwo() ? 3.0 : 2.0;
    s.param = LapTwo() ? 1 : 0;
    s.behaviour = "SEMIHOMING";
    gBulletManager.SpawnRing(s, 30, 12, aim, 64.0);
}

void RunSemiHoming(Enemy& e)
{
    if (Enter(e, 12, 4.0, FromStart(e) ? 90.0 : 270.0, 30) || e.state != kZakoMainState)
        return;
    const int32_t t = e.stateTimer;
    if (t < 150 && t % 60 == 59)
        FireTalismanRing(e);
    ++e.stateTimer;
    DriftAway(e, 150);
}

// work[0] the ring's drawn start, work[1] how far it has turned.
void FireStars(Enemy& e)
{
    gSoundManager.PlayEffect("BELL", 1.0);
    const double start = FromStart(e) ? e.work[0] + e.work[1] : e.work[0] - e.work[1];
    const bool two = LapTwo();
    BulletSpawn s = PlainShot(two ? "STARR" : "STARY", two ? 0 : 2, 3.5, 5.25, 5.0);
    s.x = e.x;
    s.y = e.y;
    s.additive = 1;
    s.spinSprite = 1;
    s.spinSpeed = 2;
    s.speed = 1.5;
    s.angle = start + 135.0;
    gBulletManager.SpawnRing(s, two ? 15 : 6, two ? 24 : 60, start, 64.0);
    e.work[1] = e.work[1] + 27.5;
}

// Crosses the field at 3 pixels a frame spinning rings of stars; stronger
// in the upper half of the field.
void RunMiddle(Enemy& e)
{
    if (e.state == 0) {
        SetUpZako(e, e.y < 240 ? 60 : 30, 16.0, 48.0);
        EnterZakoMainState(e, true);
        e.facing = 1 + e.param[0];
        e.work[0] = RngNextInt(360);
        e.work[1] = 0.0;
        return;
    }
    if (e.state != kZakoMainState)
        return;
    if (e.stateTimer % 5 == 0)
        FireStars(e);
    ++e.stateTimer;
    if (FromStart(e))
        e.x = ToInt32(e.x + 3.5);
    else
        e.x -= 3;
    if (e.stateTimer >= 180)
        e.dead = 1;
}

bool InsideField(const Enemy& e)
{
    return e.x > 32 && e.x < 416 && e.y > 16 && e.y < 464;
}

// A star left behind where it is, which no bomb cancels.
void DropStar(const Enemy& e)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    BulletSpawn s = PlainShot("BSTARPU", 7, 5.0, 7.5, 20.0);
    s.uncancellable = 1;
    s.additive = 1;
    s.spinSprite = 1;
    s.spinSpeed = 2;
    SpawnShot(e.x, e.y, s);
}

// Rises diagonally across the field leaving stars every 20 frames (LAP 2:
// 10) while inside it.
void RunKedama(Enemy& e)
{
    if (e.state == 0) {
        SetUpZako(e, 6, 8.0, 24.0);
        EnterZakoMainState(e, true);
        return;
    }
    if (e.state != kZakoMainState)
        return;
    if (InsideField(e) && e.stateTimer % (LapTwo() ? 10 : 20) == 0)
        DropStar(e);
    ++e.stateTimer;
    e.x += FromStart(e) ? 3 : -3;
    e.y -= 3;
    if (e.stateTimer > 240)
        e.dead = 1;
}

// work[0] the drawn heading, work[1] the turn so far. Fans of five, one
// faster than the other, turning a little with every throw.
void FireFans(Enemy& e)
{
    const bool two = LapTwo();
    gSoundManager.PlayEffect("SHOT", 1.0);
    BulletSpawn s = PlainShot("DANGANY", 2, 3.0, 4.5, 5.0);
    s.additive = 1;
    s.angle = FromStart(e) ? e.work[0] - e.work[1] : e.work[0] + e.work[1];
    for (int32_t j = 0; j < (two ? 5 : 3); ++j) {
        s.speed = 1.5 + 0.5 * j;
        SpawnShotFan(e.x, e.y, s, 5, 72);
    }
    e.work[1] = e.work[1] + (two ? 13.75 : 27.5);
}

// Waves across the field about its first height (work[2]) by param2
// pixels: from the left a slow wave, from the right one three times as
// tall and faster.
void RunRapid(Enemy& e)
{
    if (e.state == 0) {
        SetUpZako(e, 12, 8.0, 24.0);
        EnterZakoMainState(e, true);
        e.work[0] = RngNextInt(360);
        e.work[1] = 0.0;
        e.work[2] = e.y;
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const int32_t t = e.stateTimer;
    if (e.x > 64 && e.x < 384 && t % (LapTwo() ? 24 : 45) == 0)
        FireFans(e);
    const int32_t T = ++e.stateTimer;
    const double wave = e.param[1];
    if (FromStart(e)) {
        e.x = ToInt32(e.x + 1.5);
        e.y = ToInt32(e.work[2] + wave * std::sin(1.5 * T * kDegToRad));
        e.facing = 1;
        if (e.x > 464)
            e.dead = 1;
    } else {
        e.x = ToInt32(e.x - 1.2);
        e.y = ToInt32(e.work[2] + 3.0 * wave * std::sin(T * kDegToRad));
        e.facing = 2;
        if (e.x < -16)
            e.dead = 1;
    }
}

// One side of the square: its first corner, the step along it and the
// first heading.
struct SquareSide {
    double x0, y0, dx, dy, heading;
};

// A square of arrows round it that spread out as they speed up: 5 a side
// 32 pixels apart (LAP 2: 10, 14.2 apart), their headings fanning out.
void FireSquare(const Enemy& e)
{
    gSoundManager.PlayEffect("BELL", 1.0);
    const bool two = LapTwo();
    const int32_t count = two ? 10 : 5;
    const double gap = two ? 14.2 : 32.0;
    const double turn = two ? 10.0 : 22.5;
    const SquareSide sides[] = {
        {e.x - 64.0, e.y - 64.0, gap, 0.0, 225.0},
        {e.x + 64.0, e.y - 64.0, 0.0, gap, 315.0},
        {e.x + 64.0, e.y + 64.0, -gap, 0.0, 45.0},
        {e.x - 64.0, e.y + 64.0, 0.0, -gap, 135.0},
    };
    BulletSpawn s = PlainShot("YADANLB", 4, 3.0, 4.5, 15.0);
    s.speedLimit = 1.5;
    s.accel = 0.0125;
    s.additive = 1;
    s.offPivot = 1;
    for (const SquareSide& side : sides) {
        for (int32_t i = 0; i < count; ++i) {
            s.angle = side.heading + turn * i;
            SpawnShot(side.x0 + side.dx * i, side.y0 + side.dy * i, s);
        }
    }
}

void RunSquere(Enemy& e)
{
    if (Enter(e, 12, 4.0, FromStart(e) ? 90.0 : 270.0, 45) || e.state != kZakoMainState)
        return;
    if (e.stateTimer % 60 == 59)
        FireSquare(e);
    ++e.stateTimer;
    DriftAway(e, 210);
}

// Two arrows either side of the player, every 8 frames (LAP 2: 4, twice
// as fast).
void FireArrows(const Enemy& e)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    BulletSpawn s = PlainShot("KOMEDANPU", 7, 3.0, 4.5, 5.0);
    s.additive = 1;
    s.offPivot = 1;
    s.speed = LapTwo() ? 8.0 : 4.0;
    s.angle = AimAtPlayer(e.x, e.y) - 15.0;
    SpawnShotFan(e.x, e.y, s, 2, 30);
}

// Slides in from a side, sprays, and after 120 frames heads for the top
// centre; gone after 180.
void RunWinder(Enemy& e)
{
    if (Enter(e, 10, 4.0, FromStart(e) ? 0.0 : 180.0, 45) || e.state != kZakoMainState)
        return;
    if (e.stateTimer % (LapTwo() ? 4 : 8) == 0)
        FireArrows(e);
    ++e.stateTimer;
    if (e.stateTimer > 120)
        e.MoveTo(224.0, 0.0, 60);
    if (e.stateTimer > 180)
        e.dead = 1;
}

// In the order the patterns are tested.
constexpr ZakoPattern kPatterns[] = {
    {"SEMIHOMING", RunSemiHoming, DropScoreScatter<10>},
    {"MIDDLE", RunMiddle, DropConnectItem},
    {"KEDAMA", RunKedama, DropScoreScatter<5>},
    {"RAPID", RunRapid, DropScoreScatter<6>},
    {"SQUERE", RunSquere, DropScoreScatter<10>},
    {"WINDER", RunWinder, DropScoreScatter<5>},
};

}  // namespace

void Stage09UpdateZako(Enemy& e)
{
    RunZakoPattern(e, kPatterns, std::size(kPatterns));
}
