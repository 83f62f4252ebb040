// Ostria's attacks beside the boss: sweeping skull fans between the boss's
// cards, standing rings with rope shots and a miasma spiral during them.
#include "stages/stage14/stage14_partner_attacks.h"

#include "play/boss.h"
#include "play/effect.h"
#include "play/game_status.h"
#include "play/talk.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage14/stage14_partner.h"
#include "stages/common/stage_behaviours.h"
#include "stages/common/stage_common.h"
#include "stages/common/stage_sound.h"

#include <cmath>

namespace Stage14Partner {

namespace {

// Facing value for her casting sprite; PowerUp, RestartSweep and MiasmaSpiral set it, and
// SweepingSkulls puts facing back to 0 at frame 180.
constexpr int32_t kCastingPose = 3;
constexpr int32_t kPowerLayer = 2;
constexpr int32_t kBreakLayer = 8;

// vars of the sweeping fans: 1 the base angle, 2 the sweep, 3 its sense,
// 4 which of the two shots comes next, 5 the first charge done, 6 how far
// the fans have sped up.
constexpr int32_t kBase = 1, kSweep = 2, kSense = 3, kNextShot = 4, kCharged = 5, kSpeedUp = 6;

// Zero becomes 1 and any other value becomes 0, so a flag of 2 flips to 0.
void Flip(double& flag)
{
    flag = flag == 0.0 ? 1.0 : 0.0;
}

// The casting hand of her sprite.
double HandX(const Enemy& e)
{
    return e.x - 15.0;
}

// The hand is 15 left of and 30 above her position; sweep fans, ropes and spiral clouds all start
// there.
double HandY(const Enemy& e)
{
    return e.y - 30.0;
}

// The charge flash before an attack; it also puts her in the casting pose.
void PowerUp(Enemy& e)
{
    PlaySound("CONS");
    gEffectManager.Spawn(e.x, e.y, "POWER", 0, kPowerLayer, 30.0, 0);
    e.facing = kCastingPose;
}

// Ends her for good with a break effect, unlike Become, which leaves a successor in her place.
void BreakAway(Enemy& e)
{
    gEffectManager.Spawn(e.x, e.y, "BOSSBREAKB", gImageRegistry.Get("BOSSBREAK"), kBreakLayer, 0.0, 0);
    e.dead = 1;
}

// The boss's spell flag is what moves her from one pattern to the next.
bool CardRunning()
{
    return gBoss.spellActive != 0;
}

// ---- Sweeping fans (OSTRIA3, OSTRIA4) ----------------------------------------

// A skull shot of the fans, from the hand.
BulletSpawn Skull(const char* behaviour, double speed, double speedLimit, double accel, bool killOffscreen)
{
    BulletSpawn s = PlainShot("SKULLDB", 6, 5.0, 7.5, 2.0);
    s.speed = speed;
    s.speedLimit = speedLimit;
    s.accel = accel;
    s.behaviour = behaviour;
    s.killOffscreen = killOffscreen ? 1 : 0;
    return s;
}

BulletSpawn SmallShot(double speed, double speedLimit, double accel)
{
    BulletSpawn s = PlainShot("SYOUDANDB", 6, 3.5, 5.25, 2.0);
    s.speed = speed;
    s.speedLimit = speedLimit;
    s.accel = accel;
    s.spinSprite = 1;
    s.spinSpeed = 150;
    return s;
}

// One fan from the hand: the two shots take turns; the sweep moves on in
// its sense.
void FireSweepFan(Enemy& e, BulletSpawn first, BulletSpawn second, int32_t count, int32_t step, double sweep)
{
    PlaySound("SHOT");
    double* v = e.work;
    // first and second are copies, so setting the angle here touches only this call's shot.
    BulletSpawn& s = v[kNextShot] == 0.0 ? first : second;
    s.angle = v[kBase] + v[kSweep];
    SpawnShotFan(HandX(e), HandY(e), s, count, step);
    Flip(v[kNextShot]);
    // Sense 0 widens the sweep, 1 narrows it, and any other value leaves it still. On LAP 1 fans
    // fire at frames 65 to 175 every 5 frames, 23 fans, so the sweep reaches 287.5 degrees before
    // RestartSweep.
    if (v[kSense] == 0.0)
        v[kSweep] += sweep;
    else if (v[kSense] == 1.0)
        v[kSweep] -= sweep;
}

// The sweep over: back to its start, turning the other way.
void RestartSweep(Enemy& e, int32_t t)
{
    // The base angle is kept; only the sweep, the shot order and the sense change. The timer goes
    // back to t, so the pattern replays from that frame rather than from 0.
    double* v = e.work;
    v[kSweep] = 0.0;
    v[kNextShot] = 0.0;
    e.facing = kCastingPose;
    e.stateTimer = t;
    Flip(v[kSense]);
}

void FireSkullSweep(Enemy& e)
{
    // LAP 2 alternates DEATH and SPIDER2 skulls in five shots 72 degrees apart; LAP 1 swaps the
    // DEATH skull for a small shot in four shots 90 apart.
    if (LapTwo())
        FireSweepFan(e, Skull("DEATH", 5.0, 2.0, -0.08, true), Skull("SPIDER2", 5.0, 0.75, -0.03, false), 5, 72,
                     7.5);
    else
        FireSweepFan(e, SmallShot(5.0, 2.0, -0.08), Skull("SPIDER2", 5.0, 0.75, -0.03, false), 4, 90, 12.5);
}

void FireWideningSweep(Enemy& e)
{
    // Fans fire at frames 125 to 175, 11 fans; the last has a speed-up of 20, so speed 3.25 and
    // limit 1.8.
    const double v6 = e.work[kSpeedUp];
    const double speed = 2.0 + 0.0625 * v6;
    const double limit = 1.0 + 0.04 * v6;
    const BulletSpawn second = Skull("SPIDER1", speed, 2.0, -0.03, false);
    if (LapTwo())
        FireSweepFan(e, Skull("DEATH", speed, limit, -0.05, true), second, 12, 30, 12.5);
    else
        FireSweepFan(e, SmallShot(speed, limit, -0.05), second, 8, 45, 12.5);
    e.work[kSpeedUp] += 2.0;
}

// ---- Standing rings (OSTRIA3S, OSTRIAOD) ---------------------------------------

struct RingLook {
    const char* image;
    int32_t colour;
    int32_t red, green, blue;
};

// vars[0] counts the rings; after the fifth it jumps to 11, leaving a lane
// between radius 120 and 232.
constexpr int32_t kRings = 0;

// Fires at frames 0, 24, up to 216, ten rings in all, centred where CircleTheCentre circles.
void FireStandingRings(Enemy& e, const RingLook& look)
{
    const int32_t t = e.stateTimer;
    if (t >= 240 || t % 24 != 0)
        return;
    PlaySound("SHOT");
    BulletSpawn s = PlainShot(look.image, look.colour, 5.0, 7.5, 30.0);
    s.x = 224.0;
    s.y = 240.0;
    s.red = look.red;
    s.green = look.green;
    s.blue = look.blue;
    s.uncancellable = 1;
    s.spinSprite = 1;
    s.spinSpeed = 150;
    const double n = e.work[kRings];
    s.angle = 90.0 * n;
    // The last argument grows by 16 a ring: 56 for ring 0, 120 for ring 4, then 232 for ring 11
    // after the jump.
    gBulletManager.SpawnRing(s, 120, 3, 90.0 * n, 56.0 + 16.0 * n);
    e.work[kRings] += 1.0;
    if (e.work[kRings] == 5.0)
        e.work[kRings] = 11.0;
}

// A rope shot from the hand at the player.
void FireRope(const Enemy& e, double speed, const char* image, int32_t colour)
{
    PlaySound("SHOT");
    BulletSpawn s = PlainShot(image, colour, 3.0, 4.5, 2.0);
    s.speed = speed;
    s.additive = 1;
    s.behaviour = "ROPE";
    s.killOffscreen = 0;
    // Aimed from the hand, not from her centre.
    s.angle = AimAtPlayer(HandX(e), HandY(e));
    SpawnShot(HandX(e), HandY(e), s);
}

// vars of her circling in the OVERDRIVE card: 3 the radius, 4 the angle.
constexpr int32_t kRadius = 3, kTurned = 4;

void FireOverdriveRopes(const Enemy& e)
{
    // Ropes start after frame 420; while the boss has more than 966 hit points they come every 6
    // frames at speed 2, then every 5 frames at speed 3.
    const int32_t t = e.stateTimer;
    if (t <= 420)
        return;
    if (gBoss.hp > 966) {
        if (t % 6 == 0)
            FireRope(e, 2.0, "KOMEDANPU", 7);
    } else if (t % 5 == 0) {
        FireRope(e, 3.0, "KOMEDANPU", 7);
    }
}

void CircleTheCentre(Enemy& e)
{
    // At 270 degrees the point is straight above the centre; having moved to (224, 76) she has
    // radius 164, so the circle starts where she stands. At 0.25 degrees a frame one turn takes
    // 1440 frames.
    const double a = (270.0 - e.work[kTurned]) * kDegToRad;
    e.x = ToInt32(224.0 + e.work[kRadius] * std::cos(a));
    e.y = ToInt32(240.0 + e.work[kRadius] * std::sin(a));
    e.work[kTurned] += 0.25;
}

// ---- The miasma spiral (OSTRIA4S) --------------------------------------------

// vars of the spiral: 0 the drawn base angle, 1 its turn, 2 its distance
// from the hand, 3 the clouds fired, 4 which cloud comes next, 6 its sense.
constexpr int32_t kSpiralBase = 0, kSpiralTurn = 1, kSpiralReach = 2, kClouds = 3, kNextCloud = 4,
                  kSpiralSense = 6;

void PlaceCloud(const Enemy& e, BulletSpawn s, double theta)
{
    const double a = theta * kDegToRad;
    SpawnShot(HandX(e) + e.work[kSpiralReach] * std::cos(a), HandY(e) + e.work[kSpiralReach] * std::sin(a), s);
}

void FireCloud(Enemy& e)
{
    PlaySound("SHOT");
    double* v = e.work;
    const bool turnsBack = v[kSpiralSense] == 1.0;
    const double theta = turnsBack ? v[kSpiralBase] - v[kSpiralTurn] : v[kSpiralBase] + v[kSpiralTurn];
    BulletSpawn s = turnsBack ? PlainShot("KOORIDANPU", 7, 3.0, 4.5, 5.0) : PlainShot("KOORIDANR", 0, 3.0, 4.5, 5.0);
    s.angle = theta;
    s.speedLimit = 2.0;
    s.accel = 0.03;
    s.killOffscreen = 0;
    // Clouds fire on frames 181 to 539, 359 clouds, so this goes from 760 down to about 80.
    s.param = ToInt32(760.0 - 1.9 * v[kClouds]);
    // Clouds alternate between a still MIASMA1 and a MIASMA2 with speed 60.
    if (v[kNextCloud] == 0.0) {
        s.behaviour = "MIASMA1";
        s.speed = 0.0;
        v[kNextCloud] = 1.0;
    } else {
        s.behaviour = "MIASMA2";
        s.speed = 60.0;
        v[kNextCloud] = 0.0;
    }
    PlaceCloud(e, s, theta);
    // On LAP 2 each cloud has a twin on the opposite side of the hand.
    if (LapTwo())
        PlaceCloud(e, s, theta + 180.0);
    v[kSpiralTurn] += 7.0;
    // After the 359 clouds of a loop the reach is about 81 on LAP 1 and 162 on LAP 2.
    v[kSpiralReach] += LapTwo() ? 0.45 : 0.225;
    v[kClouds] += 1.0;
}

}  // namespace

// Each frame the damage she took goes to the boss and her hit points are refilled; at 4990 of 5000
// the boss loses 10.
void PassDamageToBoss(Enemy& e)
{
    if (e.hp < e.maxHp) {
        gBoss.hp += e.hp - e.maxHp;
        e.hp = e.maxHp;
    }
}

// The successor is a new enemy in state 0, so its pattern's entry runs from the start.
void Become(Enemy& e, const char* pattern)
{
    e.dead = 1;
    Stage14::SpawnPartner(e.x, e.y, pattern);
}

// Nothing happens, not even the timer, until the dialogue is past its second line; she then glides
// to (224, 128) over 60 frames and stops facing front.
void StepIntoPlace(Enemy& e)
{
    if (gTalk.lineIndex <= 1)
        return;
    if (e.stateTimer < 60)
        e.MoveTo(224.0, 128.0, 60);
    if (e.stateTimer == 60) {
        e.moving = 0;
        e.facing = 0;
    }
    ++e.stateTimer;
}

// The dead test keeps her from spawning a second successor once replaced.
void JoinWhenTalkEnds(Enemy& e)
{
    if (gTalk.active == 0 && e.dead == 0)
        Become(e, "OSTRIA3");
}

// The first round runs from frame 0 with a power-up; later rounds restart at 60, so fans begin
// again five frames in.
void SweepingSkulls(Enemy& e)
{
    const int32_t t = e.stateTimer;
    if (t == 0)
        PowerUp(e);
    if (t > 60 && t < 180 && t % (LapTwo() ? 3 : 5) == 0)
        FireSkullSweep(e);
    if (t == 180)
        e.facing = 0;
    PassDamageToBoss(e);
    if (++e.stateTimer > 240)
        RestartSweep(e, 60);
    if (CardRunning())
        Become(e, "OSTRIA3S");
}

// When the card ends she leaves in spell practice and otherwise changes into OSTRIA4.
void StandingRings(Enemy& e)
{
    FireStandingRings(e, {"TYUUDANPU", 7, 192, 192, 192});
    const int32_t t = e.stateTimer;
    if (t == 360)
        PowerUp(e);
    if (t > 420 && t % (LapTwo() ? 5 : 6) == 0)
        FireRope(e, LapTwo() ? 3.0 : 2.0, "KOMEDANR", 0);
    PassDamageToBoss(e);
    ++e.stateTimer;
    if (CardRunning())
        return;
    if (gGameStatus.practice != 0)
        BreakAway(e);
    else
        Become(e, "OSTRIA4");
}

// Rings to frame 216, a move above the centre from 240 to 360, the power-up at 360, ropes after
// 420, circling from 540; she leaves when the card ends.
void OverdriveRings(Enemy& e)
{
    FireStandingRings(e, {"TYUUDANR", 0, 255, 0, 0});
    const int32_t t = e.stateTimer;
    if (t >= 240 && t < 360)
        e.MoveTo(224.0, 76.0, 120);
    if (t == 360) {
        PowerUp(e);
        e.work[kRadius] = Distance(e.x - 224.0, e.y - 240.0);
    }
    FireOverdriveRopes(e);
    if (t >= 540)
        CircleTheCentre(e);
    PassDamageToBoss(e);
    ++e.stateTimer;
    if (!CardRunning())
        BreakAway(e);
}

void WideningSkulls(Enemy& e)
{
    // The flag keeps the power-up to the first round, since later rounds restart at frame 120.
    if (e.work[kCharged] == 0.0) {
        PowerUp(e);
        e.work[kCharged] = 1.0;
    }
    const int32_t t = e.stateTimer;
    if (t > 120 && t < 180 && t % 5 == 0)
        FireWideningSweep(e);
    PassDamageToBoss(e);
    ++e.stateTimer;
    if (e.stateTimer > 300)
        e.Wander(1.5, 30);
    if (e.stateTimer > 330) {
        RestartSweep(e, 120);
        e.work[kSpeedUp] = 0.0;
    }
    if (CardRunning())
        Become(e, "OSTRIA4S");
}

// Each loop re-rolls the base angle at frame 180, fires one cloud a frame to 539, wanders from
// 881, and at 911 clears the spiral, flips its sense and returns to 180.
void MiasmaSpiral(Enemy& e)
{
    const int32_t t = e.stateTimer;
    if (t == 180) {
        e.work[kSpiralBase] = RngNextInt(360);
        e.facing = kCastingPose;
    }
    if (t > 180 && t < 540)
        FireCloud(e);
    PassDamageToBoss(e);
    ++e.stateTimer;
    if (e.stateTimer > 880)
        e.Wander(1.5, 30);
    if (e.stateTimer > 910) {
        for (const int32_t i : {kSpiralTurn, kSpiralReach, kClouds, kNextCloud})
            e.work[i] = 0.0;
        e.facing = kCastingPose;
        e.stateTimer = 180;
        Flip(e.work[kSpiralSense]);
    }
    if (CardRunning())
        return;
    BreakAway(e);
    // Her exit turns every bullet left on the field into items.
    StageScript::ClearBulletsToItems();
}

}  // namespace Stage14Partner
