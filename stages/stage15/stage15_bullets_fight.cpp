// Stage 15's bullets of the boss fight: gears that eat the player's shots,
// bullets that wrap on the box's walls once and then turn on the player,
// the markers and bullets of the inertia wind, streams steered by the
// player's own keys, and black holes that pull or push the ship.
#include "play/boss.h"
#include "play/effect.h"
#include "play/player_contact.h"
#include "play/player_shot.h"
#include "services/input_state.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/stage15/stage15.h"
#include "stages/common/stage_kinds.h"

#include <cmath>
#include <iterator>

namespace {

constexpr double kPi = 3.1415927410125732;
// 3 x pi as the game's arithmetic rounds it.
constexpr double kThreePi = static_cast<float>(3.0 * kPi);

bool Held(InputAction action)
{
    return gInputState.GetHeldFrames(action) > 0;
}

double AimFrom(double x, double y, double tx, double ty)
{
    return std::atan2(ty - y, tx - x) * kRadToDeg;
}

void ClampToPlayerBox()
{
    gPlayer.x = std::fmin(std::fmax(gPlayer.x, 44.0), 403.0);
    gPlayer.y = std::fmin(std::fmax(gPlayer.y, 39.0), 443.0);
}

// ---- Gears ----------------------------------------------------------------------
// vars: 0 the drawn wait, 1 turning, 2 the target heading, 3 the turn a
// frame, 4 the target taken, 5 the frames turned.

constexpr double kGearNoticeSq = 9216.0;
constexpr double kGearShieldSq = 1024.0;
constexpr int32_t kGearTurnFrames = 30;
constexpr double kGearSpeedUp = 0.035;

// The turn toward the player once woken: the target is taken on the first
// frame as 3 pi - (pi - theta) with theta in degrees, so the gear ends up
// heading theta plus about 6.28 degrees.
void TurnGear(Bullet& b)
{
    if (b.work[1] != 1.0)
        return;
    if (b.work[4] == 0.0) {
        const double theta = AimFrom(b.x, b.y, gPlayer.x, gPlayer.y);
        const double target = kThreePi - (kPi - theta);
        b.work[2] = target;
        b.work[3] = (b.angle * kRadToDeg - target) / 30.0;
        b.work[4] = 1.0;
    }
    if (b.work[5] < kGearTurnFrames) {
        b.speed = b.speed + kGearSpeedUp;
        b.angle = b.angle - b.work[3] * kDegToRad;
        b.work[5] = b.work[5] + 1.0;
    }
}

// Every player shot within 32 pixels is swallowed, unless a bomb runs.
void SwallowShots(const Bullet& b)
{
    if (gPlayer.bombing != 0)
        return;
    for (PlayerShot& shot : gPlayerShotManager.shots) {
        const double dx = shot.x - b.x;
        const double dy = shot.y - b.y;
        if (dx * dx + dy * dy >= kGearShieldSq)
            continue;
        shot.dead = 1;
        gSoundManager.PlayEffect("PROTECT", 1.0);
        gEffectManager.Spawn(shot.x, shot.y, "SHOTEFFECT", gImageRegistry.Get("SHOTEFFECT"), 0, 0.0, 0);
    }
}

void RunGearBody(Bullet& b)
{
    TurnGear(b);
    b.Advance();
    SwallowShots(b);
}

// The age stays at 1, so the wait is drawn again on every frame.
void MoveGear(Bullet& b)
{
    if (b.age == 1)
        b.work[0] = RngNextInt(90);
    if (b.param == 1 && b.work[1] == 0.0 && (b.y > b.work[0] + 210.0 || PlayerDistanceSquared(b.x, b.y) < kGearNoticeSq))
        b.work[1] = 1.0;
    RunGearBody(b);
}

void MoveGear2(Bullet& b)
{
    if (b.age == 1)
        b.work[0] = RngNextInt(60) + 60;
    if (b.param == 0 && b.work[1] == 0.0 && (b.age >= b.work[0] || PlayerDistanceSquared(b.x, b.y) < kGearNoticeSq))
        b.work[1] = 1.0;
    RunGearBody(b);
    ++b.age;
}

// ---- The box's bullets --------------------------------------------------------
// vars: 0 the wraps made, 1 wrapped. The box is the boss's vars 0 (top),
// 1 (bottom), 2 (left) and 3 (right).

constexpr double kDiagonalLead = static_cast<float>(75.0 / 1.4142135381698608);

bool WrapInBox(Bullet& b)
{
    const double top = gBoss.vars[0];
    const double bottom = gBoss.vars[1];
    const double left = gBoss.vars[2];
    const double right = gBoss.vars[3];
    bool jumped = false;
    if (b.x <= left) {
        b.x = right;
        jumped = true;
    } else if (b.x >= right) {
        b.x = left;
        jumped = true;
    }
    if (b.y <= top) {
        b.y = bottom;
        jumped = true;
    } else if (b.y >= bottom) {
        b.y = top;
        jumped = true;
    }
    return jumped;
}

// The point a FEEDFORWARD bullet aims at: 75 pixels ahead of the player in
// the held directions (75 / sqrt 2 on each axis diagonally), kept in the
// player's movement box.
void LeadPoint(double& x, double& y)
{
    const bool vertical = Held(InputAction::Up) || Held(InputAction::Down);
    const bool horizontal = Held(InputAction::Left) || Held(InputAction::Right);
    const double lead = vertical && horizontal ? kDiagonalLead : 75.0;
    x = gPlayer.x;
    y = gPlayer.y;
    if (Held(InputAction::Up))
        y = y - lead;
    if (Held(InputAction::Down))
        y = y + lead;
    if (Held(InputAction::Left))
        x = x - lead;
    if (Held(InputAction::Right))
        x = x + lead;
    x = std::fmin(std::fmax(x, 44.0), 403.0);
    y = std::fmin(std::fmax(y, 39.0), 443.0);
}

void RunBoxBullet(Bullet& b, bool leads)
{
    if (b.param > b.work[0]) {
        if (WrapInBox(b))
            b.work[1] = 1.0;
        if (b.work[1] == 1.0) {
            gSoundManager.PlayEffect("LVUN", 1.0);
            b.image = gImageRegistry.Get(leads ? "DANGANR" : "DANGANY");
            b.colour = leads ? 0 : 2;
            double tx = gPlayer.x;
            double ty = gPlayer.y;
            if (leads)
                LeadPoint(tx, ty);
            b.angle = AimFrom(b.x, b.y, tx, ty) * kDegToRad;
            b.work[0] = 1.0;
            b.age = 0;
            gEffectManager.Spawn(b.x, b.y, "POINT", 0, 7, 10.0, 0);
        }
    }
    b.Advance();
    ++b.age;
}

void MoveFeedback(Bullet& b)
{
    RunBoxBullet(b, false);
}

void MoveFeedforward(Bullet& b)
{
    RunBoxBullet(b, true);
}

// ---- The inertia wind -------------------------------------------------------------
// KANSEIS vars: 0 the frames pushed, 1 the push.

constexpr double kFadeStep = 4.25;
constexpr int32_t kArmedAlpha = 192;

void FadeOut(Bullet& b)
{
    b.alpha = ToInt32(b.alpha - kFadeStep);
    if (b.alpha < kArmedAlpha)
        b.collidable = 0;
    if (b.alpha < 1)
        b.dead = 1;
}

// The markers fly round the field, fade in, stop at 240 and fade out from 300.
void MoveWindMarker(Bullet& b)
{
    const int32_t t = b.age;
    b.Advance();
    if (b.y <= -48.0)
        b.y = 528.0;
    else if (b.y >= 528.0)
        b.y = -48.0;
    if (b.x <= -32.0)
        b.x = 480.0;
    else if (b.x >= 480.0)
        b.x = -32.0;
    if (t < 60) {
        b.alpha = ToInt32(b.alpha + kFadeStep);
        if (b.alpha > kArmedAlpha)
            b.collidable = 1;
    }
    if (t == 240)
        b.speed = 0.0;
    if (t >= 300)
        FadeOut(b);
    ++b.age;
}

// The push of one frame, 5 less 0.04 a frame pushed, in a direction
// (0 up, 1 down, 2 left, 3 right).
void PushBullet(Bullet& b, int32_t direction)
{
    b.work[1] = 5.0 - 0.04 * b.work[0];
    b.work[0] = b.work[0] + 1.0;
    switch (direction) {
    case 0: b.y = b.y - b.work[1]; break;
    case 1: b.y = b.y + b.work[1]; break;
    case 2: b.x = b.x - b.work[1]; break;
    case 3: b.x = b.x + b.work[1]; break;
    default: break;
    }
}

// The bullets the wind carries: pushed by the wind (param) from 120 to 180,
// on LAP 2 then sideways by the second wind (the scale, 0 left, 1 right)
// from 180 to 240; they bounce off the field and fade after 300.
void MoveWindBullet(Bullet& b)
{
    const int32_t t = b.age;
    b.Accelerate();
    b.Advance();
    if (120 <= t && t <= 180)
        PushBullet(b, b.param);
    if (LapTwo()) {
        if (t == 180)
            b.work[0] = 0.0;
        if (180 <= t && t <= 240) {
            const int32_t side = ToInt32(b.scale);
            if (side == 0 || side == 1)
                PushBullet(b, side + 2);
        }
    }
    BounceOffField(b.x, b.y, b.angle);
    if (t > 300)
        FadeOut(b);
    ++b.age;
}

// ---- Steered streams --------------------------------------------------------------

constexpr double kSteer = 2.0;

// The player's keys move the bullet too; it wraps round the sides and is
// gone at the bottom. Its age stays.
void MoveSteered(Bullet& b)
{
    b.Accelerate();
    b.Advance();
    if (Held(InputAction::Up))
        b.y = b.y - kSteer;
    else if (Held(InputAction::Down))
        b.y = b.y + kSteer;
    if (Held(InputAction::Left))
        b.x = b.x - kSteer;
    else if (Held(InputAction::Right))
        b.x = b.x + kSteer;
    if (b.x <= 0.0)
        b.x = 448.0;
    else if (b.x >= 448.0)
        b.x = 0.0;
    if (b.y >= 496.0)
        b.dead = 1;
}

// ---- Black holes ------------------------------------------------------------------
// vars[3] the frames since the circle was hung on the hole.

constexpr double kHolePullSq = 4096.0;
constexpr double kHolePull = 1.5;

// Param 0 pulls the player 1.5 pixels toward the hole, any other pushes it away.
void PullPlayer(const Bullet& b)
{
    if (!PlayerTouchable() || PlayerDistanceSquared(b.x, b.y) >= kHolePullSq)
        return;
    const double a = std::atan2(b.y - gPlayer.y, b.x - gPlayer.x);
    const double step = b.param == 0 ? kHolePull : -kHolePull;
    gPlayer.x = gPlayer.x + std::cos(a) * step;
    gPlayer.y = gPlayer.y + std::sin(a) * step;
    ClampToPlayerBox();
}

void MoveBlackHole(Bullet& b)
{
    if (b.work[3] == 0.0)
        gEffectManager.Spawn(b.x, b.y, b.param == 0 ? "BHOLLB" : "BHOLLR", 0, 2, b.id, 0);
    b.work[3] = b.work[3] + 1.0;
    b.MoveNormal();
    PullPlayer(b);
    if (b.x > 544.0 || b.x < -96.0 || b.y > 592.0 || b.y < -112.0)
        b.dead = 1;
    ++b.age;
}

constexpr BulletKind kFightKinds[] = {
    {"GEAR", MoveGear},           {"GEAR2", MoveGear2},          {"FEEDBACK", MoveFeedback},
    {"FEEDFORWARD", MoveFeedforward}, {"KANSEIW", MoveWindMarker}, {"KANSEIS", MoveWindBullet},
    {"SRT", MoveSteered},         {"BHOLL", MoveBlackHole},
};
const BulletKindTable kFightKindTable(kFightKinds);

}  // namespace

namespace Stage15 {

void RunFightBullet(Bullet& bullet)
{
    kFightKindTable.Run(bullet);
}

}  // namespace Stage15
