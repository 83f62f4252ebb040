// Stage 6's small enemies: rabbit fairies that dive across the field firing
// bouncing shots, fairies falling straight down with curling shots, the
// sunflower fairy's flowers of standing shots, fairies that stop to fire
// triple rings, fairies that steer after the player, and the walled
// sunflowers that fire fans and then charge. Shooting down a sunflower
// turns every bullet on the field into items.
#include "stages/stage06/stage06.h"
#include "stages/common/stage_zako_drops.h"
#include "stages/common/stage_zako_steps.h"

#include "play/player.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"

#include <cmath>
#include <iterator>

namespace {

// The scratch: a base angle, a volley counter and a heading (degrees).
double& BaseAngle(Enemy& e)
{
    return e.work[0];
}
double& Volleys(Enemy& e)
{
    return e.work[1];
}
double& Heading(Enemy& e)
{
    return e.work[2];
}

bool Right(const Enemy& e)
{
    return e.param[0] == 0;
}

// Faces the player's side.
void FacePlayer(Enemy& e)
{
    e.facing = e.x < gPlayer.x ? 1 : 2;
}

// A step of `length` pixels along the heading, truncated to whole pixels.
void StepOnHeading(Enemy& e, double length)
{
    const double a = Heading(e) * kDegToRad;
    e.x = ToInt32(e.x + length * std::cos(a));
    e.y = ToInt32(e.y + length * std::sin(a));
}

bool OutsideLeaveBox(const Enemy& e)
{
    return e.x <= 0 || e.x >= 448 || e.y <= -16 || e.y >= 512;
}

// The entry of the large and the ring fairies: `frames` frames of a move,
// then the running state.
bool MoveIn(Enemy& e, double speed, double angle, int32_t frames)
{
    e.MoveAtAngle(speed, angle, frames);
    if (++e.stateTimer < frames)
        return false;
    EnterZakoMainState(e, false);
    return true;
}

// The entry of the small fairies: hit points, then the running state at
// once. True in that frame.
bool EnterAtOnce(Enemy& e, int32_t hp)
{
    if (e.state != 0)
        return false;
    SetUpZako(e, hp, 8.0, 24.0);
    EnterZakoMainState(e, false);
    return true;
}

void FireReflector(const Enemy& e)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    BulletSpawn shot = Stage06Shot("SYOUDANB", 5, 3.5, 5.25, 10.0);
    shot.speed = 2.0;
    shot.angle = Right(e) ? 315.0 : 225.0;
    shot.spinSprite = 1;
    shot.spinSpeed = 150;
    shot.behaviour = "REFLECT";
    shot.param = LapTwo() ? 3 : 2;
    SpawnShot(e.x, e.y, shot);
}

// Dives across the field (param1 0 to the right) firing bouncing shots.
void RunReflect(Enemy& e)
{
    if (EnterAtOnce(e, 10)) {
        e.facing = Right(e) ? 1 : 2;
        return;
    }
    if (e.state != kZakoMainState)
        return;
    if (e.stateTimer % (LapTwo() ? 5 : 15) == 1)
        FireReflector(e);
    e.y += 4;
    e.x += Right(e) ? 3 : -3;
    if (e.y >= 480)
        e.dead = 1;
    ++e.stateTimer;
}

// One shot from each side curling down; each draws its own speed.
void FireCurls(const Enemy& e)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    BulletSpawn shot = Stage06Shot("KOORIDANG", 3, 3.0, 4.5, 10.0);
    shot.speed = 1.0 + RngNextInt(10) / 10.0;
    shot.turnRate = 0.75;
    shot.maxTurn = 90.0;
    SpawnShot(e.x, e.y, shot);
    shot.speed = 1.0 + RngNextInt(10) / 10.0;
    shot.angle = 180.0;
    shot.turnRate = -0.75;
    shot.maxTurn = -90.0;
    SpawnShot(e.x, e.y, shot);
}

void RunFall(Enemy& e)
{
    if (EnterAtOnce(e, 10)) {
        e.facing = 0;
        return;
    }
    if (e.state != kZakoMainState)
        return;
    if (e.stateTimer % (LapTwo() ? 20 : 45) == 1)
        FireCurls(e);
    e.y += 3;
    if (e.y >= 480)
        e.dead = 1;
    ++e.stateTimer;
}

struct FlowerColour {
    const char* lap1Image;
    const char* lap2Image;
    int32_t colour;
};
constexpr FlowerColour kFlower[] = {{"TYUUDANR", "OODAMAR", 0},
                                    {"TYUUDANG", "OODAMAG", 3},
                                    {"TYUUDANY", "OODAMAY", 2},
                                    {"TYUUDANB", "OODAMAB", 5}};

// Four arcs of six standing shots, a quarter turn apart; each volley a
// wider ring that waits less, so the whole flower sets off together.
void FireFlower(Enemy& e)
{
    gSoundManager.PlayEffect("BELL", 1.0);
    const bool two = LapTwo();
    const double k = Volleys(e);
    const double b = BaseAngle(e);
    for (int32_t i = 0; i < 4; ++i) {
        const double o = 90.0 * i;
        const FlowerColour& c = kFlower[i];
        BulletSpawn shot = two ? Stage06Shot(c.lap2Image, c.colour, 15.0, 22.5, 30.0)
                               : Stage06Shot(c.lap1Image, c.colour, 5.0, 7.5, 30.0);
        shot.additive = two ? 1 : 0;
        shot.speedLimit = 5.0;
        shot.accel = 0.025;
        shot.spinSprite = 1;
        shot.spinSpeed = 150;
        shot.behaviour = "STOPGO";
        shot.param = ToInt32(two ? 90.0 - 5.0 * k : 90.0 - 10.0 * k);
        shot.angle = b + 12.0 * k + o;
        shot.x = e.x;
        shot.y = e.y;
        gBulletManager.SpawnRing(shot, 6, 15, b + 27.5 * k + o, two ? 60.0 + 10.0 * k : 60.0 + 16.0 * k);
    }
    Volleys(e) = k + 1.0;
}

// Comes down, sows a flower of standing shots and leaves diagonally upwards.
void RunMiddle(Enemy& e)
{
    if (e.state == 0) {
        SetUpZako(e, 200, 16.0, 48.0);
        if (MoveIn(e, 3.0, 90.0, 60)) {
            BaseAngle(e) = RngNextInt(360);
            Volleys(e) = 0.0;
        }
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const int32_t t = e.stateTimer;
    if (t <= 80 && t % (LapTwo() ? 5 : 10) == 0)
        FireFlower(e);
    ++e.stateTimer;
    if (e.stateTimer > 480)
        e.MoveAtAngle(5.0, Right(e) ? 225.0 : 315.0, 60);
    if (e.stateTimer > 540)
        e.dead = 1;
}

// A beaten sunflower leaves a connect item, then the field's bullets turn
// into items.
void DropMiddle(const Enemy& e)
{
    DropConnectItem(e);
    StageScript::ClearBulletsToItems();
}

struct RingShot {
    double radius;
    double start;    // from the aim
    double heading;  // from the aim
};

// Three rings at the player: two small ones turned a little apart, one wider.
void FireTripleRing(const Enemy& e)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    const bool two = LapTwo();
    const double aim = AimAtPlayer(e.x, e.y);
    BulletSpawn shot = two ? Stage06Shot("TSUBUDANR", 0, 3.0, 4.5, 10.0) : Stage06Shot("TSUBUDANB", 5, 3.0, 4.5, 10.0);
    shot.speed = two ? 2.0 : 1.5;
    shot.x = e.x;
    shot.y = e.y;
    const RingShot lap1[] = {{40.0, -5.0, -4.0}, {40.0, 5.0, 4.0}, {55.0, 0.0, 0.0}};
    const RingShot lap2[] = {{40.0, -5.0, -5.0}, {40.0, 5.0, 5.0}, {55.0, 0.0, 0.0}};
    for (const RingShot& r : two ? lap2 : lap1) {
        shot.angle = aim + r.heading;
        gBulletManager.SpawnRing(shot, two ? 15 : 8, two ? 24 : 45, aim + r.start, r.radius);
    }
}

void RunLittle(Enemy& e)
{
    if (e.state == 0) {
        SetUpZako(e, 25, 8.0, 24.0);
        if (MoveIn(e, 5.0, 90.0, 60)) {
            BaseAngle(e) = 0.0;
            Volleys(e) = 0.0;
        }
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const int32_t t = e.stateTimer;
    if (t <= 480 && t % (LapTwo() ? 30 : 45) == 0)
        FireTripleRing(e);
    ++e.stateTimer;
    if (e.stateTimer <= 480)
        return;
    if (Right(e)) {
        e.facing = 1;
        e.x += 2;
        if (e.x >= 448)
            e.dead = 1;
    } else {
        e.facing = 2;
        e.x -= 2;
        if (e.x <= 0)
            e.dead = 1;
    }
}

// A dagger from rest at the player; on LAP 2 with a fast one that waits.
void FireDaggers(const Enemy& e)
{
    const bool two = LapTwo();
    BulletSpawn shot = Stage06Shot("KUNAIDANY", 2, 3.0, 4.5, 5.0);
    shot.angle = AimAtPlayer(e.x, e.y);
    shot.accel = two ? 0.05 : 0.025;
    shot.speedLimit = two ? 5.0 : 3.0;
    SpawnShot(e.x, e.y, shot);
    if (!two)
        return;
    shot.image = gImageRegistry.Get("KUNAIDANLB");
    shot.colour = 4;
    shot.speed = 4.0;
    shot.behaviour = "STOPGO";
    shot.param = 180;
    SpawnShot(e.x, e.y, shot);
}

bool DaggerDue(const Enemy& e)
{
    const int32_t t = e.stateTimer;
    if (LapTwo())
        return t % 15 == 14;
    return t % (Right(e) ? 10 : 30) == 9;
}

constexpr int32_t kSteerFrames = 240;

// Steers after the player for 240 frames, then flies on until it leaves.
void RunHoming(Enemy& e)
{
    if (EnterAtOnce(e, 10)) {
        BaseAngle(e) = 0.0;
        Volleys(e) = 0.0;
        return;
    }
    if (e.state != kZakoMainState)
        return;
    if (DaggerDue(e))
        FireDaggers(e);
    ++e.stateTimer;
    if (e.stateTimer < kSteerFrames) {
        double aim = AimAtPlayer(e.x, e.y);
        if (aim < 0.0)
            aim = aim + 360.0;
        Heading(e) = aim;
        FacePlayer(e);
    }
    StepOnHeading(e, Right(e) ? 3.0 : 1.5);
    if (e.stateTimer >= kSteerFrames && OutsideLeaveBox(e))
        e.dead = 1;
}

// One volley of the walled sunflower: fans of `count` shots on seven (LAP
// 2: six) headings two degrees apart from 27.5 k + the base angle.
void FireWallVolley(Enemy& e, const char* image, int32_t colour, double speed)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    const bool two = LapTwo();
    BulletSpawn shot = Stage06Shot(image, colour, 5.0, 7.5, 10.0);
    shot.speed = speed;
    shot.spinSprite = 1;
    shot.spinSpeed = 150;
    const double from = 27.5 * Volleys(e) + BaseAngle(e);
    for (int32_t i = 0; i <= (two ? 10 : 12); i += 2) {
        shot.angle = from + i;
        SpawnShotFan(e.x, e.y, shot, two ? 10 : 6, two ? 36 : 60);
    }
    Volleys(e) = Volleys(e) + 1.0;
}

void FireWall(Enemy& e, int32_t t)
{
    const bool two = LapTwo();
    if (t % (two ? 60 : 90) == 0)
        FireWallVolley(e, "TYUUDANR", 0, two ? 6.0 : 4.0);
    if (t % (two ? 30 : 45) == 0)
        FireWallVolley(e, "TYUUDANG", 3, two ? 3.0 : 2.0);
}

constexpr int32_t kWallFireEnd = 480;
constexpr int32_t kWallAimEnd = 700;

// Slides in from a side, fires fans until 480, then charges at the player.
void RunWall(Enemy& e)
{
    if (e.state == 0) {
        SetUpZako(e, 85, 16.0, 48.0);
        if (MoveIn(e, 5.0, Right(e) ? 0.0 : 180.0, 45)) {
            BaseAngle(e) = RngNextInt(360);
            Volleys(e) = 0.0;
        }
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const int32_t t = e.stateTimer;
    if (t <= kWallFireEnd)
        FireWall(e, t);
    ++e.stateTimer;
    if (e.stateTimer <= kWallAimEnd)
        Heading(e) = AimAtPlayer(e.x, e.y);
    if (e.stateTimer <= kWallFireEnd)
        return;
    if (e.stateTimer <= kWallAimEnd)
        FacePlayer(e);
    StepOnHeading(e, 3.0);
    if (OutsideLeaveBox(e))
        e.dead = 1;
}

// Two connect items 64 pixels to either side, then the bullets into items.
void DropWall(const Enemy& e)
{
    DropConnectItemPair(e);
    StageScript::ClearBulletsToItems();
}

constexpr ZakoPattern kPatterns[] = {
    {"REFLECT", RunReflect, DropScoreScatter<4>},
    {"FALL", RunFall, DropScoreScatter<4>},
    {"MIDDLE", RunMiddle, DropMiddle},
    {"LITTLE", RunLittle, DropScoreScatter<10>},
    {"HOMING", RunHoming, DropScoreScatter<1>},
    {"WALL", RunWall, DropWall},
};

}  // namespace

void Stage06UpdateZako(Enemy& e)
{
    RunZakoPattern(e, kPatterns, std::size(kPatterns));
}
