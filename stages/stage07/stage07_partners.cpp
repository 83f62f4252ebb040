// The boss's partner patterns of stage 7.
#include "stages/stage07/stage07_partners.h"

#include "play/boss.h"
#include "play/effect.h"
#include "play/game_status.h"
#include "play/player.h"
#include "play/talk.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage07/stage07.h"
#include "stages/stage07/stage07_boss_phases.h"
#include "stages/common/stage_sound.h"
#include "stages/common/stage_zako_steps.h"

using namespace Stage07;

namespace {

// Also the count of leaving frames: work[0] climbs by one per frame of the exit and the figure
// dies when it reaches 90.
constexpr int32_t kFigureMoveFrames = 90;
constexpr int32_t kEntryFrames = 180;
// Guarded partners are set to this each frame, so damage never carries over to the next frame.
constexpr int32_t kGuardedHp = 5000;
constexpr int32_t kShadowLayer = 3;
constexpr int32_t kBreakLayer = 8;

bool CardRunning()
{
    return gBoss.spellActive != 0;
}

// A null image name passes image 0 to the effect; param goes through unchanged.
void SpawnEffectAt(const Enemy& e, const char* kind, const char* image, int32_t layer, double param = 0.0)
{
    gEffectManager.Spawn(e.x, e.y, kind, image ? gImageRegistry.Get(image) : 0, layer, param, 0);
}

void Vanish(Enemy& e)
{
    SpawnEffectAt(e, "BOSSBREAKB", "BOSSBREAK", kBreakLayer);
    e.dead = 1;
}

// The current enemy dies and a new enemy with the given pattern is spawned at the same x and y, so
// one partner carries on under a different pattern.
void Become(Enemy& e, const char* pattern)
{
    e.dead = 1;
    SpawnEnemy(e.x, e.y, pattern, "DORWEN", 8, EnemyBreakBlue, 0, 0, 0);
}

// The entry: a move of 180 frames, then the main state (moving stopped,
// its timer from 0, facing 0). True in the frame it ends.
bool Enter(Enemy& e, double x, double y)
{
    // MoveTo is called on every entry frame. The first call raises stateTimer from 0 to 1, so true
    // comes on the 181st call.
    e.MoveTo(x, y, kEntryFrames);
    if (++e.stateTimer <= kEntryFrames)
        return false;
    EnterZakoMainState(e, true);
    return true;
}

// Any damage undone at once.
void UndoDamage(Enemy& e)
{
    // The early return keeps PROTECT from playing on every frame; it sounds only when hp has
    // changed.
    if (e.hp == kGuardedHp)
        return;
    PlaySound("PROTECT");
    e.hp = kGuardedHp;
}

void PowerUp(const Enemy& e)
{
    SpawnEffectAt(e, "POWERBAN", "ZAKOBREAKB", kShadowLayer);
    PlaySound("BAN");
}

BulletSpawn Knife(const char* image, int32_t colour, double hit, double graze)
{
    return Stage07Shot(image, colour, 10.0, hit, graze);
}

// ---- DORWEN1 -----------------------------------------------------------------

void FollowBossOrPlayer(Enemy& e)
{
    // For the first 120 main-state frames hp is reset silently. After that the position is snapped
    // each frame, and UndoDamage restores hp with its sound.
    if (e.stateTimer <= 120) {
        e.hp = kGuardedHp;
    } else if (LapTwo()) {
        e.x = ToInt32(gPlayer.x);
        e.y = ToInt32(gPlayer.y - 60);
    } else {
        e.x = gBoss.x;
        e.y = 240;
    }
    if (e.stateTimer == 121)
        PowerUp(e);
}

// The card over: she leaves upwards (in spell practice she vanishes).
void LeaveUpwards(Enemy& e)
{
    if (gGameStatus.practice != 0) {
        Vanish(e);
        return;
    }
    // The exit takes 120 frames and uses work[0] as its counter, which the entry set to 0.
    e.MoveTo(224.0, -84.0, 120);
    e.work[0] += 1.0;
    if (e.work[0] == 120)
        e.dead = 1;
}

// ---- DORWEN2 and DORWENOD --------------------------------------------------------

// What the mirroring partners differ in.
struct MirrorPartner {
    // Set at setup and again at each revival. It must be at least threshold, or a revived partner
    // would break again on its next frame.
    int32_t hp;
    // A hit that takes hp below this value breaks the partner.
    int32_t threshold;
    // Optional: a null value means no ring is fired on revival.
    void (*revivalRing)(const Enemy&);
    void (*attack)(Enemy&);
};

void Break(Enemy& e)
{
    PlaySound("BFBREAK");
    SpawnEffectAt(e, "BOSSBREAK", "BOSSBREAK", kBreakLayer);
    e.intangible = 1;
    e.rotatedPose = 1;
    // Var 0 at 1 tells the boss a partner is down. Vars 1 and 2 carry the spot where it fell.
    // phaseFrame is restarted so the boss can time its answer from this frame.
    gBoss.vars[0] = 1.0;
    gBoss.vars[1] = e.x;
    gBoss.vars[2] = e.y;
    gBoss.phaseFrame = 0;
    // work[2] at 1 makes RunMirrorPartner call LieBroken from the next frame on, so Break runs
    // only once per break.
    e.work[2] = 1.0;
}

// Broken: drifts up while the boss holds var 3 at 1, revives when var 0 is
// back at 0.
void LieBroken(Enemy& e, const MirrorPartner& p)
{
    if (gBoss.vars[3] == 1.0)
        e.y -= 1;
    if (gBoss.vars[0] != 0.0)
        return;
    e.work[2] = 0.0;
    e.intangible = 0;
    e.rotatedPose = 0;
    // Resetting stateTimer makes the partner wait 120 frames again before mirroring. It also
    // replays LVUN and clears the spread in work[4].
    e.stateTimer = 0;
    e.hp = p.hp;
    if (CardRunning()) {
        SpawnEffectAt(e, "DORWENM", "DORWEN", kShadowLayer);
        PowerUp(e);
        if (p.revivalRing)
            p.revivalRing(e);
    }
}

void Mirror(Enemy& e)
{
    // Point reflection through (224, 240): a player at (100, 400) puts the partner at (348, 80).
    e.x = ToInt32(448 - gPlayer.x);
    e.y = ToInt32(480 - gPlayer.y);
}

// Ring bullets 60 pixels out, between aim - 30 and aim + 30, each turned
// by the given quarter turns.
void FireRingBullets(Enemy& e, BulletSpawn shot, const double* turns, int32_t count)
{
    // One random offset, from 0 to 59, is drawn per call and shared by every turn, so the four
    // quarter-turned bullets keep their spacing. count must not exceed 4, the length of
    // kRingTurns.
    e.work[3] = AimAtPlayer(e.x, e.y);
    e.work[5] = RngNextInt(60);
    shot.x = e.x;
    shot.y = e.y;
    for (int32_t i = 0; i < count; ++i) {
        shot.angle = e.work[3] + turns[i];
        gBulletManager.SpawnRing(shot, 1, 0, e.work[3] - 30 + e.work[5] + turns[i], 60.0);
    }
}

constexpr double kRingTurns[] = {0.0, 180.0, 90.0, 270.0};

// Two shots either side of straight up at each speed given, the spread
// growing by `step`.
void FireUpwardPair(Enemy& e, const BulletSpawn* sorts, int32_t count, double step)
{
    PlaySound("SHOT");
    for (int32_t i = 0; i < count; ++i) {
        BulletSpawn shot = sorts[i];
        // Each sort is fired twice, once on each side of 270. On the first volley work[4] is 0, so
        // both shots go straight up. With step 13.75 the third volley goes to 242.5 and 297.5.
        for (const double side : {1.0, -1.0}) {
            shot.angle = 270.0 + side * e.work[4];
            SpawnShot(e.x, e.y, shot);
        }
    }
    // The spread keeps growing until RunMirrorPartner sets work[4] back to 0 at stateTimer 120.
    e.work[4] += step;
}

void AttackAsMirror(Enemy& e)
{
    const bool two = LapTwo();
    // LAP 1 fires a pair every 6 frames and one ring bullet every 10. LAP 2 fires a pair every 3
    // frames and four ring bullets every frame.
    if (e.stateTimer % (two ? 3 : 6) == 0) {
        BulletSpawn shot = Knife("KUNAIDANY", 2, 3.0, 4.5);
        shot.speed = two ? 2.0 : 1.5;
        FireUpwardPair(e, &shot, 1, two ? 7.75 : 13.75);
    }
    if (two || e.stateTimer % 10 == 0) {
        BulletSpawn shot = Knife("KUNAIDANDB", 6, 3.0, 4.5);
        shot.speedLimit = two ? 3.0 : 2.0;
        shot.accel = two ? 0.025 : 0.0125;
        FireRingBullets(e, shot, kRingTurns, two ? 4 : 1);
    }
}

void MirrorRevivalRing(const Enemy& e)
{
    if (!LapTwo())
        return;
    BulletSpawn ring = Stage07Shot("TYUUDANR", 0, 0.0, 5.0, 7.5);
    ring.speed = 1.25;
    ring.angle = RngNextInt(360);
    // 60 shots 6 degrees apart make a full circle. The overdrive ring below uses 40 at 9 for the
    // same result.
    SpawnShotFan(e.x, e.y, ring, 60, 6);
}

void AttackAsOverdrive(Enemy& e)
{
    // Fires on even frames only.
    if (e.stateTimer % 2 != 0)
        return;
    BulletSpawn sorts[2] = {Stage07Shot("KUNAIDANR", 0, 10.0, 2.25, 4.5),
                            Stage07Shot("KUNAIDANDB", 0, 10.0, 2.25, 4.5)};
    sorts[0].speed = 2.0;
    sorts[1].speed = 1.0;
    FireUpwardPair(e, sorts, 2, 5.0);
    BulletSpawn shot = Knife("KUNAIDANLB", 4, 2.25, 4.5);
    shot.speedLimit = 1.5;
    shot.accel = 0.025;
    FireRingBullets(e, shot, kRingTurns, 4);
}

void OverdriveRevivalRing(const Enemy& e)
{
    BulletSpawn ring = Stage07Shot("SHINREIO", 1, 0.0, 14.0, 21.0);
    ring.speed = 1.25;
    ring.additive = 1;
    ring.angle = RngNextInt(360);
    SpawnShotFan(e.x, e.y, ring, 40, 9);
}

void RunMirrorPartner(Enemy& e, const MirrorPartner& p)
{
    if (e.state == 0) {
        // SetUpZako runs on every entry frame. The work slots are cleared only on the frame the
        // entry ends.
        SetUpZako(e, p.hp, 45.0, 25.0);
        if (Enter(e, 320.0, 136.0)) {
            for (int32_t i = 0; i < 5; ++i)
                e.work[i] = 0.0;
            SpawnEffectAt(e, "DORWENM", "DORWEN", kShadowLayer);
        }
        return;
    }
    if (e.state != kZakoMainState)
        return;
    if (e.stateTimer == 120) {
        PlaySound("LVUN");
        e.work[4] = 0.0;
    }
    // While broken, hp stays below threshold and the partner is intangible, so this branch is
    // taken until LieBroken restores p.hp.
    if (e.hp < p.threshold) {
        if (e.work[2] == 0.0)
            Break(e);
        else if (e.work[2] == 1.0)
            LieBroken(e, p);
    } else if (e.stateTimer > 120) {
        Mirror(e);
        p.attack(e);
    }
    ++e.stateTimer;
}

// hp 3500 against threshold 3000: 500 damage breaks the LAP 1 partner. LAP 2 and the overdrive
// partner break after 300.
const MirrorPartner kMirrorLapOne{3500, 3000, MirrorRevivalRing, AttackAsMirror};
const MirrorPartner kMirrorLapTwo{3500, 3200, MirrorRevivalRing, AttackAsMirror};
const MirrorPartner kOverdrivePartner{3500, 3200, OverdriveRevivalRing, AttackAsOverdrive};

// ---- DORWEN3 -----------------------------------------------------------------------

// A knife that waits and then falls, from near the partner: heading, then
// y, then x drawn.
void FireFallingKnife(const Enemy& e)
{
    const bool two = LapTwo();
    // The knife starts within span/2 of the partner on each axis. With span 60 the offsets run
    // from -30 to 29.
    const int32_t span = two ? 90 : 60;
    PlaySound("SHOT");
    BulletSpawn knife = Knife("KUNAIDANDB", 6, 3.0, 4.5);
    knife.speedLimit = two ? 4.0 : 3.0;
    knife.accel = 0.0125;
    // This heading is 85 to 94 degrees. With y growing down, as in Circle, 90 points down the
    // field.
    knife.angle = 85 + RngNextInt(10);
    const int32_t y = e.y + RngNextInt(span) - span / 2;
    const int32_t x = e.x + RngNextInt(span) - span / 2;
    SpawnShot(x, y, knife);
}

void Pace(Enemy& e)
{
    // work[1] picks the end of the field to head for. It flips once the move has stopped, so the
    // pacer crosses between x 64 and 384 over 360 frames each way.
    e.MoveTo(e.work[1] == 0.0 ? 384.0 : 64.0, e.y, 360);
    if (e.moving == 0)
        e.work[1] = e.work[1] == 0.0 ? 1.0 : 0.0;
    if (e.stateTimer % (LapTwo() ? 2 : 8) == 0)
        FireFallingKnife(e);
}

void BreakForGood(Enemy& e)
{
    PlaySound("BFBREAK");
    SpawnEffectAt(e, "BOSSBREAK", "BOSSBREAK", kBreakLayer);
    // work[0] at 1 stops the pacing and keeps this from running again. Unlike Break, nothing here
    // revives the pacer.
    e.work[0] = 1.0;
    e.intangible = 1;
    e.rotatedPose = 1;
    e.facing = 0;
    gBoss.vars[0] = 1.0;
}

void RunPacer(Enemy& e)
{
    if (e.state == 0) {
        // 2000 hp against the 1800 break line: 200 damage breaks the pacer for good.
        SetUpZako(e, 2000, 45.0, 25.0);
        if (Enter(e, 64.0, 210.0))
            for (int32_t i = 0; i < 3; ++i)
                e.work[i] = 0.0;
        return;
    }
    if (e.state != kZakoMainState)
        return;
    if (e.work[0] == 0.0 && e.stateTimer > 120)
        Pace(e);
    if (e.hp < 1800 && e.work[0] == 0.0)
        BreakForGood(e);
    ++e.stateTimer;
}


// ---- DORWEN4 -----------------------------------------------------------------------

constexpr LaserFans kPartnerFansLapOne{4, 90, 45, 8.0};
constexpr LaserFans kPartnerFansLapTwo{6, 60, 30, 8.0};

void Circle(Enemy& e)
{
    const bool two = LapTwo();
    // The angle moves 0.75 degrees a frame, in opposite directions on the two laps. The radius in
    // work[0] starts at 0, so the first position is the entry point (224, 240). The radius then
    // grows by 1 a frame until it reaches 180.
    const double a = (two ? 180 + 0.75 * e.stateTimer : 180 - 0.75 * e.stateTimer) * kDegToRad;
    e.x = ToInt32(224 + e.work[0] * std::cos(a));
    e.y = ToInt32(240 + e.work[0] * std::sin(a));
    if (e.work[0] < 180)
        e.work[0] += 1.0;
    if (two)
        e.facing = e.y > 240 ? 2 : 1;
    else
        e.facing = e.y <= 240 ? 2 : 1;
}

void FireCirclerVolley(Enemy& e)
{
    const bool two = LapTwo();
    // A new random base heading is drawn each volley. work[2] alternates between 0 and 1 from one
    // volley to the next, starting from the 1 set at entry.
    e.work[1] = RngNextInt(360);
    PlaySound("BLASER");
    FireLaserFans(e.x, e.y, e.work[1], e.work[2], two ? kPartnerFansLapTwo : kPartnerFansLapOne);
    e.work[2] = e.work[2] == 0.0 ? 1.0 : 0.0;
    if (two)
        e.work[3] = FireAuraSix(e.x, e.y, 45);
}

// ---- TAMSUOD -------------------------------------------------------------------------

void FireEchoRing(Enemy& e)
{
    PlaySound("SHOT");
    BulletSpawn echo = Stage07Shot("UROKODANG", 3, 15.0, 2.25, 4.5);
    echo.speed = 2.0;
    // Each ring is turned 7.5 degrees further from the aim fixed at frame 120. The six rings at
    // 120, 180, ... 420 end 37.5 degrees round.
    echo.angle = e.work[0] + e.work[1];
    echo.behaviour = "ECHO";
    echo.param = 1;
    echo.killOffscreen = 0;
    SpawnShotFan(e.x, e.y, echo, 60, 6);
    e.work[1] += 7.5;
}

}  // namespace

// Never hit (shot radius 0), and touching the player only where the player's
// own hit circle covers its centre.
void Stage07RunTovinFigure(Enemy& e)
{
    if (e.state == 0) {
        // Both radii are 0, and the figure goes straight to the main state with no entry move.
        e.playerRadius = 0.0;
        e.shotRadius = 0.0;
        e.hp = kGuardedHp;
        e.maxHp = kGuardedHp;
        e.state = kZakoMainState;
        e.facing = 0;
        return;
    }
    if (e.state != kZakoMainState)
        return;
    // The figure moves to its place once the dialogue is past its second line. At frame 90 it
    // stops and turns forward.
    if (gTalk.lineIndex > 1) {
        if (e.stateTimer < kFigureMoveFrames)
            e.MoveTo(320.0, 166.0, kFigureMoveFrames);
        if (e.stateTimer == kFigureMoveFrames) {
            e.moving = 0;
            e.facing = 0;
        }
        ++e.stateTimer;
    }
    if (gTalk.active != 0)
        return;
    // Once the dialogue ends, x is set to 128 and the image is swapped before each MoveTo call.
    // The figure dies on the 90th such frame.
    e.x = 128;
    e.image = gImageRegistry.Get("ETOVINDOT");
    e.MoveTo(224.0, -184.0, kFigureMoveFrames);
    e.work[0] += 1.0;
    if (e.work[0] == kFigureMoveFrames)
        e.dead = 1;
}

void Stage07RunDorwenFollower(Enemy& e)
{
    // The card's end is checked before the state, so the partner leaves from any state, even
    // mid-entry.
    if (!CardRunning()) {
        LeaveUpwards(e);
        return;
    }
    if (e.state == 0) {
        SetUpZako(e, kGuardedHp, 45.0, LapTwo() ? 50.0 : 25.0);
        if (Enter(e, 320.0, 136.0)) {
            e.work[0] = 0.0;
            e.hp = kGuardedHp;
            SpawnEffectAt(e, "DORWENS", "DORWEN", kShadowLayer);
        }
        return;
    }
    if (e.state != kZakoMainState)
        return;
    FollowBossOrPlayer(e);
    UndoDamage(e);
    ++e.stateTimer;
}

void Stage07RunDorwenMirror(Enemy& e)
{
    if (!CardRunning()) {
        if (gGameStatus.practice != 0)
            Vanish(e);
        else
            Become(e, "DORWEN3");
        return;
    }
    RunMirrorPartner(e, LapTwo() ? kMirrorLapTwo : kMirrorLapOne);
}



// The change to the circler comes in whatever state the pacer is.
void Stage07RunDorwenPacer(Enemy& e)
{
    RunPacer(e);
    // The change comes after RunPacer, so the pacer still acts on the frame when phasesLeft
    // reaches 1.
    if (gBoss.phasesLeft == 1)
        Become(e, "DORWEN4");
}

void Stage07RunDorwenCircler(Enemy& e)
{
    if (!CardRunning()) {
        Vanish(e);
        return;
    }
    if (e.state == 0) {
        SetUpZako(e, kGuardedHp, 45.0, 25.0);
        if (Enter(e, 224.0, 240.0)) {
            e.work[0] = 0.0;
            e.work[1] = 0.0;
            e.work[2] = 1.0;
        }
        return;
    }
    if (e.state != kZakoMainState)
        return;
    if (e.stateTimer > 120) {
        if (e.stateTimer == 121)
            PlaySound("BVUN");
        Circle(e);
    }
    // Volleys fall every 120 frames from 480 on; stateTimer 360 itself is excluded.
    if (e.stateTimer > 360 && e.stateTimer % 120 == 0)
        FireCirclerVolley(e);
    UndoDamage(e);
    ++e.stateTimer;
}

void Stage07RunDorwenOverdrive(Enemy& e)
{
    if (!CardRunning()) {
        Vanish(e);
        return;
    }
    RunMirrorPartner(e, kOverdrivePartner);
}

// Cannot be hit, and touches the player only where the player's own hit
// circle covers its centre.
void Stage07RunTamsuOverdrive(Enemy& e)
{
    if (!CardRunning()) {
        Vanish(e);
        return;
    }
    if (e.state == 0) {
        SetUpZako(e, kGuardedHp, 0.0, 0.0);
        if (Enter(e, 224.0, 240.0))
            for (int32_t i = 0; i < 3; ++i)
                e.work[i] = 0.0;
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const int32_t t = e.stateTimer;
    if (t == 0) {
        PlaySound("CONB");
        SpawnEffectAt(e, "POWER", nullptr, 2, 60.0);
        e.facing = 3;
    }
    if (t == 120) {
        e.work[0] = AimAtPlayer(e.x, e.y);
        e.work[1] = 0.0;
    }
    if (t >= 120 && t < 480 && t % 60 == 0)
        FireEchoRing(e);
    // After frame 1049 the timer returns to 120. This re-aims, restarts the turn in work[1], and
    // repeats the six rings every 930 frames.
    if (++e.stateTimer == 1050)
        e.stateTimer = 120;
}
