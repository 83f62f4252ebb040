// Stage 14's bullets: plain ones with a lifetime, skull bullets whose touch
// ends the play at once, standing trail bullets, the neck bullets that lay
// those trails, bullets that stop and go again, spider skulls, rope shots
// that bounce off the field's edge and miasma clouds.
#include "stages/stage14/stage14.h"

#include "play/boss.h"
#include "play/effect.h"
#include "play/pause_menu.h"
#include "play/player.h"
#include "play/player_contact.h"
#include "play/stage_state.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/common/stage_bullet_steps.h"
#include "stages/common/stage_kinds.h"

#include <cmath>
#include <iterator>

namespace {

// A touch ends the play whatever lives are left; the engine's own hit test
// follows.
void DeadlyTouch(const Bullet& b)
{
    // The bullet's radius, scaled only when the bullet is flagged as scaled, plus the player's
    // radius is compared in squares, so no square root is taken. For example, radius 5 at scale 1
    // with a player radius of 2 gives 7, and a hit is any squared distance under 49.
    const double r = (b.scaled != 0 ? b.scale : 1.0) * b.hitRadius + gPlayer.hitRadius;
    if (PlayerDistanceSquared(b.x, b.y) < r * r && PlayerTouchable()) {
        gSoundManager.PlayEffect("MISS", 1.0);
        // Sets game over directly, bypassing the lives count.
        gPauseMenu.gameOver = 1;
    }
}

void MoveDeadly(Bullet& b)
{
    b.MoveNormal();
    DeadlyTouch(b);
}

// A trail bullet stands; its speed fields carry two counters: speed's
// parity sounds its expiry, speedLimit divisible by 4 leaves a spark.
void StandThenExpire(Bullet& b)
{
    // age counts every frame, and the bullet lives until age passes param; for neck trails that is
    // trailLife, 45 to 120 frames.
    ++b.age;
    if (b.age <= b.param)
        return;
    // For NECK1 trails speedLimit is the guide's age at the drop, a multiple of 3 (0, 3, 6, ...),
    // so every fourth trail, at ages 0, 12, 24 and so on, leaves a spark. The other necks pass 4,
    // so each of their trails sparks.
    if (ToInt32(b.speedLimit) % 4 == 0)
        gEffectManager.Spawn(ToInt32(b.x), ToInt32(b.y), "BULLETEFFECT", gImageRegistry.Get("BULLETEFFECT"), 0,
                             b.colour, 0);
    // Only a leader's trails carry a nonzero speed, namely the guide's drop count, so the sound
    // comes from a leader's odd-numbered drops as spawned.
    if (ToInt32(b.speed) % 2 != 0)
        gSoundManager.PlayEffect("KATA", 0.6);
    b.dead = 1;
}

// ---- The neck bullets ------------------------------------------------------

struct Neck {
    // The number of frames between trail drops, tested against the guide's age.
    int32_t dropEvery;
    // Chooses the guides whose trails get a speed and a shot sound.
    bool (*leader)(const Bullet&);
    const char* trailImage;
    int32_t trailColour;
    double trailLimit;  // < 0: the neck bullet's own age
    double trailAccel;
    // Becomes the trail's param, the number of frames StandThenExpire keeps it.
    int32_t trailLife;
    int32_t turnPeriod;
    // The turn rate is a draw of RngNextInt(10) divided by this, in radians a frame; NECK1's 1000
    // gives at most a few thousandths.
    double divisor;
};

// In FireNeckVolley the guide with index i gets speedLimit i - 1, so only the first guide, i = 0,
// leads.
bool LeadsByLimit(const Bullet& b)
{
    return b.speedLimit == -1;
}
bool LeadsByFive(const Bullet& b)
{
    return b.param % 5 == 0;
}
bool LeadsByTwo(const Bullet& b)
{
    return b.param % 2 == 0;
}

// Row N serves behaviour NECK(N + 1) through the MoveNeckOf entries in kKinds.
constexpr Neck kNecks[] = {
    {3, LeadsByLimit, "KOMEDANR", 0, -1.0, 0.0, 75, 45, 1000.0},
    {3, LeadsByFive, "KOMEDANR", 0, 4.0, 0.05, 75, 45, 450.0},
    {3, LeadsByFive, "KOMEDANPU", 7, 4.0, 0.05, 120, 30, 725.0},
    {2, LeadsByTwo, "KOMEDANPU", 7, 4.0, 0.05, 120, 30, 450.0},
    {3, LeadsByFive, "KOMEDANO", 1, 4.0, 0.05, 45, 30, 450.0},
};

double& TrailCount(Bullet& b)
{
    return b.work[4];
}

void DropTrail(Bullet& b, const Neck& n, bool leads)
{
    // A leader's trails get its drop count as speed (0, 1, 2, ...), others 0. The guide's angle is
    // in radians while Spawn takes degrees, hence the conversion.
    gBulletManager.Spawn({.x = b.x, .y = b.y, .speed = leads ? TrailCount(b) : 0.0,
                          .speedLimit = n.trailLimit < 0 ? b.age : n.trailLimit, .angle = b.angle * kRadToDeg,
                          .appearFrames = 2.0, .accel = n.trailAccel, .image = gImageRegistry.Get(n.trailImage),
                          .colour = n.trailColour, .additive = 1, .hitRadius = 3.0, .grazeRadius = 4.5,
                          .behaviour = "TIME", .param = n.trailLife});
    TrailCount(b) += 1;
}

void ChangeTurn(Bullet& b, const Neck& n)
{
    // work[0] holds the turn's sign: 1 turns the opposite way from any other value.
    b.work[0] = RngNextInt(1);
    const double rate = RngNextInt(10) / n.divisor;
    b.turnRate = b.work[0] == 1 ? -rate : rate;
}

void MoveNeck(Bullet& b, const Neck& n)
{
    b.angle += b.turnRate;
    b.Advance();
    // Tested before age is counted up, so the first trail drops on age 0.
    if (b.age % n.dropEvery == 0) {
        const bool leads = n.leader(b);
        if (leads)
            gSoundManager.PlayEffect("SHOT", 0.3);
        DropTrail(b, n, leads);
    }
    ++b.age;
    if (b.age % n.turnPeriod == 0)
        ChangeTurn(b, n);
}

// One instance per row, so the kind table can hold plain function pointers.
template <int N>
void MoveNeckOf(Bullet& b)
{
    MoveNeck(b, kNecks[N]);
}

// ---- Stop and go -------------------------------------------------------------

// True in the frame the stop has lasted 60 frames.
bool StopAndGo(Bullet& b)
{
    b.Advance();
    bool restarts = false;
    // work[0] is the state: 0 slowing, 1 stopped, and 2 speeding back up by 0.05 while the speed
    // is at most speedLimit.
    if (b.work[0] == 0) {
        // The speed is allowed to step below zero once, and is then zeroed; the stop begins on the
        // frame after that.
        if (b.speed >= 0) {
            b.speed += b.accel;
        } else {
            b.speed = 0;
            b.work[0] = 1;
        }
    } else if (b.work[0] == 1) {
        ++b.age;
        // age counts only during the stop, so the restart comes 60 frames after the stop only if
        // age was still 0 when the stop began.
        if (b.age == 60) {
            b.work[0] = 2;
            restarts = true;
        }
    } else if (b.speedLimit >= b.speed) {
        b.speed += 0.05;
    }
    return restarts;
}

void MoveStopAndGo(Bullet& b)
{
    StopAndGo(b);
}

// On its restart it heads straight away from the point at the player's
// distance from the boss in the bullet's own direction (param, radians).
void MoveStopAndGoAway(Bullet& b)
{
    if (!StopAndGo(b))
        return;
    // The point lies at the boss-to-player distance from the boss in the direction param; atan2
    // from that point to the bullet sends the bullet away from it.
    const double d = Distance(gBoss.x - gPlayer.x, gBoss.y - gPlayer.y);
    const double tx = gBoss.x + d * std::cos(static_cast<double>(b.param));
    const double ty = gBoss.y + d * std::sin(static_cast<double>(b.param));
    b.angle = std::atan2(b.y - ty, b.x - tx);
}

// ---- Spiders -------------------------------------------------------------------

// The slowing run; true once the spider has stopped.
bool SpiderSettles(Bullet& b, double braking)
{
    // Braking applies only while speed is above 2, and after 45 frames (work[1]) accel is added as
    // well. A spider spawned with speed 0 counts as settled at once.
    if (b.work[0] == 0 && b.speed > 0) {
        if (b.speed > 2)
            b.speed -= braking;
        if (b.work[1] > 45)
            b.speed += b.accel;
        b.Advance();
        if (b.speed <= 0) {
            b.speed = 0;
            b.work[0] = 1;
        }
        b.work[1] += 1;
        return false;
    }
    return true;
}

void BecomeRedSkull(Bullet& b)
{
    gSoundManager.PlayEffect("BELL", 1.0);
    b.image = gImageRegistry.Get("SKULLR");
    b.colour = 0;
    b.hitRadius = 5.0;
    b.grazeRadius = 7.5;
}

void MoveSpiderAtPlayer(Bullet& b)
{
    if (SpiderSettles(b, 0.05)) {
        // age counts only after settling, so 60 frames after the stop the spider aims once at the
        // player, turns red and then speeds up by 0.05 toward speedLimit.
        if (b.age == 60) {
            b.angle = std::atan2(gPlayer.y - b.y, gPlayer.x - b.x);
            BecomeRedSkull(b);
        }
        if (b.age >= 61) {
            if (b.speedLimit > b.speed)
                b.speed += 0.05;
            b.Advance();
        }
        ++b.age;
    }
    DeadlyTouch(b);
}

void MoveSpiderDown(Bullet& b)
{
    if (SpiderSettles(b, 0.08)) {
        if (b.age == 60) {
            // It drops straight down at speed 1 and is removed once past y 496.
            b.angle = kQuarterTurn;
            b.speed = 1;
            BecomeRedSkull(b);
        }
        if (b.age >= 61)
            b.Advance();
        ++b.age;
    }
    DeadlyTouch(b);
    if (b.y > 496)
        b.dead = 1;
}

// ---- Rope ----------------------------------------------------------------------

bool OffField(const Bullet& b)
{
    // The same bounds BounceRope reflects from.
    return b.x < 32 || b.x > 416 || b.y < 16 || b.y > 464;
}

void Bounced(Bullet& b)
{
    b.additive = 0;
    b.red = b.green = b.blue = 225;
    // work[0] counts bounces; MoveRope bounces only while it is below 1.
    b.work[0] += 1;
    gSoundManager.PlayEffect("BELL", 1.0);
}

void BounceRope(Bullet& b)
{
    if (b.x < 32 || b.x > 416) {
        // 64 - x mirrors about 32 and 832 - x mirrors about 416, so x 420 comes back to 412;
        // kHalfTurn - angle flips the horizontal direction.
        b.x = b.x < 32 ? 64 - b.x : 832 - b.x;
        b.angle = kHalfTurn - b.angle;
        Bounced(b);
    }
    if (b.y < 16 || b.y > 464) {
        // 32 - y mirrors about 16 and 928 - y about 464, while kFullTurn - angle flips the
        // vertical direction.
        b.y = b.y < 16 ? 32 - b.y : 928 - b.y;
        b.angle = kFullTurn - b.angle;
        Bounced(b);
    }
}

// Each bullet draws its speed, then its heading.
void BurstRope(const Bullet& b)
{
    const bool overdrive = gStageState.overdrive != 0;
    const int32_t count = overdrive ? 1 : 4;
    for (int32_t i = 0; i < count; ++i) {
        // The overdrive spawns one slow bullet from 0.5; otherwise four bullets from 1.0 plus a
        // tenth of RngNextInt(12).
        const double speed = overdrive ? RngNextInt(1) / 10.0 + 0.5 : RngNextInt(12) / 10.0 + 1.0;
        const int32_t heading = RngNextInt(360);
        gBulletManager.Spawn({.x = b.x, .y = b.y, .speed = speed, .angle = static_cast<double>(heading),
                              .appearFrames = 5.0,
                              .image = gImageRegistry.Get(overdrive ? "KOORIDANPU" : "KOORIDANR"),
                              .colour = overdrive ? 7 : 0, .hitRadius = 3.0, .grazeRadius = 4.5});
    }
}

void MoveRope(Bullet& b)
{
    if (b.work[0] < 1)
        BounceRope(b);
    // Lap two only: after its bounce, the first time the rope is off the field it bursts and dies.
    // In the overdrive the burst is held back while the boss still has 483 hp or more, the hp at
    // which OverdriveAttack's second pattern starts.
    if (LapTwo() && b.work[0] == 1 && OffField(b)) {
        if (!(gStageState.overdrive != 0 && gBoss.hp >= 483))
            BurstRope(b);
        b.dead = 1;
    }
    b.Advance();
    ++b.age;
}

// ---- Miasma --------------------------------------------------------------------

void SoundOnce(Bullet& b)
{
    // work[5] marks the sound as played, so each bullet sounds once.
    if (b.work[5] == 0) {
        gSoundManager.PlayEffect("BELL", 1.0);
        b.work[5] = 1;
    }
}

void MoveMiasma(Bullet& b)
{
    // The cloud waits param frames, then moves for 480 frames counted in work[0], dying on the
    // 481st.
    if (b.age > b.param) {
        SoundOnce(b);
        b.Accelerate();
        b.Advance();
        b.work[0] += 1;
        if (b.work[0] > 480)
            b.dead = 1;
    }
    ++b.age;
}

// Out along its line for the run its spawn speed gave, to a stop, and 60
// frames later back at twice its speed limit.
void MoveMiasmaThereAndBack(Bullet& b)
{
    // The spawn speed is kept in work[1] as a count of outward frames, and the cloud waits at
    // speed 0.
    if (b.age == 1) {
        b.work[1] = b.speed;
        b.speed = 0;
    }
    if (b.age > b.param) {
        if (b.work[2] == 0) {
            SoundOnce(b);
            b.Accelerate();
            b.Advance();
            // With a stored 30, the test first passes when work[0] reaches 31, so the cloud moves
            // out for 32 frames before braking starts on that same frame.
            if (b.work[1] < b.work[0])
                b.work[2] += 1;
            b.work[0] += 1;
        }
        if (b.work[2] == 1 && b.work[3] == 0) {
            b.Advance();
            // It slows by subtracting accel each frame until it stops; the stop begins the wait in
            // work[4].
            if (b.speed > 0)
                b.speed -= b.accel;
            if (b.speed <= 0) {
                b.speed = 0;
                b.work[3] = 1;
            }
        }
        if (b.work[3] == 1) {
            b.Advance();
            // At 60 frames into the stop, the speed is set to twice speedLimit negated, which
            // sends the cloud back along its line; it dies once work[4] passes 360.
            if (b.work[4] == 60)
                b.speed = -2 * b.speedLimit;
            b.work[4] += 1;
            if (b.work[4] > 360)
                b.dead = 1;
        }
    }
    ++b.age;
}

// Maps each behaviour name to its move function for kKindTable.Run.
constexpr BulletKind kKinds[] = {
    {"NOOUT", MoveForParamFrames},     {"DEATH", MoveDeadly},         {"TIME", StandThenExpire},
    {"NECK1", MoveNeckOf<0>},        {"NECK2", MoveNeckOf<1>},      {"NECK3", MoveNeckOf<2>},
    {"NECK4", MoveNeckOf<3>},        {"NECK5", MoveNeckOf<4>},      {"STOPANDGO", MoveStopAndGo},
    {"STOPANDGOOD", MoveStopAndGoAway}, {"SPIDER1", MoveSpiderAtPlayer}, {"SPIDER2", MoveSpiderDown},
    {"ROPE", MoveRope},              {"MIASMA1", MoveMiasma},       {"MIASMA2", MoveMiasmaThereAndBack},
};
const BulletKindTable kKindTable(kKinds);

}  // namespace

void Stage14UpdateBullet(Bullet& b)
{
    // When MoveNormalBullet reports it has handled the bullet, the kind table is skipped for this
    // frame.
    if (MoveNormalBullet(b))
        return;
    kKindTable.Run(b);
}
