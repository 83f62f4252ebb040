// The boss's three attacks between her cards: stars that fly back through
// her and bounce off the walls, stars that burst at the walls, and stars
// that wrap round from side to side, each with a ring of shots that slow,
// stop and come back.
#include "stages/stage06/stage06_boss_phases.h"

#include "play/boss.h"
#include "play/effect.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"

namespace Stage06Fight {
namespace {

// The three phases differ only in their first value: 1500 for the burst attack, 1250 for the other
// two.
constexpr AttackPhase kBouncePhase{1250, 40, 1};
constexpr AttackPhase kBurstPhase{1500, 40, 1};
constexpr AttackPhase kWrapPhase{1250, 40, 1};
// BounceAttack uses the standing intro. The burst and wrap attacks use the moving one, and only
// those two pass boss.bonus on to StartAttack.
constexpr IntroStep kStandingIntro{false, 0.0, 0.0, 0, true, 90, true};
constexpr IntroStep kMovingIntro{true, 224.0, 136.0, 90, true, 90, true};
// The boss turns to facing 3 on this frame, and volleys start only after it. BurstFrame sends
// phaseFrame back here at the end of each cycle, so later cycles skip the frames before it.
constexpr int32_t kCastFrame = 120;

// Callers then set the angle, behaviour and param. `spin` becomes the sprite's spin speed.
BulletSpawn Star(const Boss& boss, const char* image, int32_t colour, int32_t spin)
{
    BulletSpawn star = BossShot(boss, image, colour, 5.0, 7.5, 5.0);
    star.speedLimit = 1.0;
    star.accel = 0.05;
    star.additive = 1;
    star.spinSprite = 1;
    star.spinSpeed = spin;
    return star;
}

// Shots that slow to a stop and come back.
BulletSpawn Returning(const Boss& boss, const char* image, int32_t colour, double accel, int32_t param)
{
    // Speed starts at 2.0 and falls by the negative accel toward the -1.5 limit, so the shot
    // reverses. If accel is added each frame, at -0.05 it stops after 40 frames and reaches -1.5
    // at 70; at -0.025 these become 80 and 140.
    BulletSpawn shot = BossShot(boss, image, colour, 3.0, 4.5, 10.0);
    shot.speed = 2.0;
    shot.speedLimit = -1.5;
    shot.accel = accel;
    shot.param = param;
    return shot;
}

// The first frame's gauge and phase, then the intro; true as it ends, with
// the charge ready again.
bool PlainIntro(Boss& boss, const AttackPhase& phase, uint64_t bonus, const IntroStep& intro)
{
    // phaseStarted is 0 only on the phase's first frame, so StartAttack runs once.
    if (boss.phaseStarted == 0)
        StartAttack(&kPairGauge, phase, bonus);
    if (!RunIntro(intro))
        return false;
    boss.chargeStarted = 0;
    return true;
}

void EndIfOver()
{
    if (BossPhaseOver())
        EndPlainPhase();
}

// ---- Phase 6 -------------------------------------------------------------

void BounceVolley(Boss& boss, const BounceAttackValues& v)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    // vars[1] grows by 55 and vars[2] by 31.4 each volley, so the stars and the returning ring
    // turn opposite ways. After two volleys the stars start at vars[0] + 110 and the ring at
    // vars[0] - 62.8.
    const double around = boss.vars[0] + boss.vars[1];
    BulletSpawn star = Star(boss, "BSTARB", 5, 2);
    // The two stars sit 180 degrees apart, 80 pixels out, each heading back through the boss.
    star.angle = around + 180.0;
    star.behaviour = "STPOIFUL";
    star.param = v.bounces;
    gBulletManager.SpawnRing(star, 2, 180, around, 80.0);
    BulletSpawn back = Returning(boss, "HANTENY", 2, -0.05, v.returnParam);
    back.angle = boss.vars[0] - boss.vars[2];
    gBulletManager.SpawnRing(back, v.returnCount, v.returnStep, back.angle, 60.0);
    boss.vars[1] = boss.vars[1] + 55.0;
    boss.vars[2] = boss.vars[2] + 31.4;
}

void BounceFrame(Boss& boss, const BounceAttackValues& v)
{
    StartCharge(false);
    const int32_t f = boss.phaseFrame;
    // The power effect and its sound come once, 60 frames before the cast frame.
    if (f == 60) {
        gEffectManager.Spawn(boss.x, boss.y, "POWERBAN", gImageRegistry.Get("ZAKOBREAKY"), 3, 0.0, 0);
        gSoundManager.PlayEffect("BAN", 1.0);
    }
    if (f == kCastFrame)
        boss.facing = 3;
    // With a period of 30, volleys fall on frames 150, 180, 210 and so on. The period must not be
    // zero.
    if (f > kCastFrame && f % v.period == 0)
        BounceVolley(boss, v);
    ++boss.phaseFrame;
}

// ---- Phase 4 -------------------------------------------------------------

void BurstVolleys(Boss& boss, const StarStyle& s, int32_t f)
{
    // The star ring and the returning ring keep separate periods, both counted on the same frame
    // number.
    const double around = boss.vars[0] + boss.vars[1];
    if (f % s.starPeriod == 0) {
        gSoundManager.PlayEffect("SHOT", 1.0);
        BulletSpawn star = Star(boss, s.starImage, s.starColour, s.starSpin);
        star.angle = around;
        star.behaviour = "BUPOIFUL";
        star.param = s.starParam;
        gBulletManager.SpawnRing(star, s.starCount, s.starStep, around, 80.0);
    }
    if (f % s.returnPeriod == 0) {
        BulletSpawn back = Returning(boss, s.returnImage, s.returnColour, -0.025, s.returnParam);
        const double start = boss.vars[0] - boss.vars[2];
        // The ring is laid out from `start`, but every shot heads 180 degrees away from it.
        back.angle = start + 180.0;
        gBulletManager.SpawnRing(back, s.returnCount, s.returnStep, start, 80.0);
    }
}

void BurstFrame(Boss& boss, const BurstAttackValues& v)
{
    StartCharge(false);
    const int32_t f = boss.phaseFrame;
    if (f == kCastFrame)
        boss.facing = 3;
    // Inside the window both offsets turn on every frame, not only on volley frames.
    if (f > kCastFrame && f <= v.windowEnd) {
        // vars[3] picks the style and must stay below styleCount.
        BurstVolleys(boss, v.styles[static_cast<int32_t>(boss.vars[3])], f);
        boss.vars[1] = boss.vars[1] + v.starTurn;
        boss.vars[2] = boss.vars[2] + 47.1;
    }
    // Once cycleEnd is passed, the frame returns to 120 and the style moves on, wrapping round.
    // With three styles the order runs 0, 1, 2, 0.
    if (++boss.phaseFrame > v.cycleEnd) {
        boss.phaseFrame = kCastFrame;
        const int32_t next = static_cast<int32_t>(boss.vars[3]) + 1;
        boss.vars[3] = next < v.styleCount ? next : 0;
    }
}

// ---- Phase 2 -------------------------------------------------------------

void WrapVolley(Boss& boss, const WrapAttackValues& v)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    const double around = boss.vars[0] + boss.vars[1];
    BulletSpawn star = Star(boss, "BSTARB", 5, 2);
    // Stars head 90 degrees off their ring position, so they fly sideways.
    star.angle = around + 90.0;
    star.behaviour = "LOPOIFUL";
    star.param = v.wraps;
    gBulletManager.SpawnRing(star, v.starCount, v.starStep, around, 60.0);
    BulletSpawn back = Returning(boss, "HANTENPI", 8, -0.05, 1);
    const double start = boss.vars[0] - boss.vars[2];
    back.angle = start + v.returnTurn;
    gBulletManager.SpawnRing(back, v.returnCount, v.returnStep, start, 60.0);
    // These turns are half of the bounce attack's 55 and 31.4, to within rounding.
    boss.vars[1] = boss.vars[1] + 27.5;
    boss.vars[2] = boss.vars[2] + 15.7;
}

void WrapFrame(Boss& boss, const WrapAttackValues& v)
{
    StartCharge(false);
    const int32_t f = boss.phaseFrame;
    if (f == kCastFrame)
        boss.facing = 3;
    if (f > kCastFrame && f % v.period == 0)
        WrapVolley(boss, v);
    ++boss.phaseFrame;
}

}  // namespace

void BounceAttack(Boss& boss, const BounceAttackValues& v)
{
    // Of the three attacks, only this one waits for dialogue.
    if (HoldForDialogue())
        return;
    // Step 0 runs the intro and step 3 the attack. Every step still checks whether the phase is
    // over.
    if (boss.phaseStep == 0) {
        if (PlainIntro(boss, kBouncePhase, 0, kStandingIntro)) {
            // Once the intro ends, the base angle is drawn at random and both turning offsets are
            // cleared.
            boss.vars[0] = RngNextInt(360);
            boss.vars[1] = 0.0;
            boss.vars[2] = 0.0;
        }
    } else if (boss.phaseStep == 3) {
        BounceFrame(boss, v);
    }
    EndIfOver();
}

void BurstAttack(Boss& boss, const BurstAttackValues& v)
{
    if (boss.phaseStep == 0) {
        if (PlainIntro(boss, kBurstPhase, boss.bonus, kMovingIntro)) {
            boss.vars[0] = RngNextInt(360);
            boss.vars[1] = 0.0;
            boss.vars[2] = 0.0;
            // vars[3] starts the burst at the first style.
            boss.vars[3] = 0.0;
        }
    } else if (boss.phaseStep == 3) {
        BurstFrame(boss, v);
    }
    EndIfOver();
}

void WrapAttack(Boss& boss, const WrapAttackValues& v)
{
    if (boss.phaseStep == 0) {
        if (PlainIntro(boss, kWrapPhase, boss.bonus, kMovingIntro)) {
            // Here the base angle is fixed at 60, and only the star offset is drawn at random.
            boss.vars[0] = 60.0;
            boss.vars[1] = RngNextInt(20);
        }
    } else if (boss.phaseStep == 3) {
        WrapFrame(boss, v);
    }
    EndIfOver();
}

}  // namespace Stage06Fight
