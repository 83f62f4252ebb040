// Stage 13's boss, its spell cards: the mirror (7), the inverted focus (5),
// the swap (3), the turned field (1) and the OVERDRIVE card.
#include "stages/stage13/stage13_boss_phases.h"

#include "play/boss.h"
#include "play/effect.h"
#include "play/game_status.h"
#include "play/player.h"
#include "services/input_state.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage13/stage13.h"
#include "stages/stage13/stage13_boss.h"
#include "stages/common/stage_intro_attack.h"
#include "stages/common/stage_phase_ends.h"
#include "stages/common/stage_single_trig.h"
#include "stages/common/stage_sound.h"

#include <cmath>

namespace Stage13Fight {

namespace {

constexpr int32_t kFlashLayer = 8;
// Shared by every card here; SwapCard copies it and changes only its moves flag, while the other
// cards pass it as it stands.
constexpr IntroStep kCardIntro{true, 224.0, 136.0, 180, true, 180, false};

void ScreenEffect(const char* kind)
{
    gEffectManager.Spawn(0.0, 0.0, kind, 0, kFlashLayer, 0.0, 0);
}

void ToggleFocus()
{
    // Flips between 0 and 1, and any value other than 1 becomes 1. FocusAttack and OverdriveAttack
    // both call it, and EndFocusCard forces it back to 0.
    gPlayer.focusInverted = gPlayer.focusInverted == 1 ? 0 : 1;
    ScreenEffect("HANTEN");
}

void Toggle(double& v)
{
    // Any nonzero value becomes 0.0 and 0.0 becomes 1.0; FireFocusPattern uses it to turn the
    // spiral's sense round in each 300-frame cycle.
    v = v == 0.0 ? 1.0 : 0.0;
}

int32_t Portrait()
{
    return gImageRegistry.Get("QUELMPIC");
}

// One frame of a card: the declaration, the intro (introEnd completes it),
// the attack and, once over, the end.
void RunCard(Boss& boss, const CardPhase& card, const IntroStep& intro, void (*introEnd)(Boss&),
             void (*attack)(Boss&), void (*end)(const CardPhase&))
{
    // The declaration runs only while phaseStarted is still 0. It uses the portrait and the values
    // that Card picked for the lap.
    if (boss.phaseStarted == 0)
        DeclareSpellCard(card, Portrait(), false);
    RunIntroThenAttack(boss, intro, introEnd, attack);
    // The end test runs every frame after the attack, so end is called whenever BossPhaseOver
    // reports the phase over.
    if (BossPhaseOver())
        end(card);
}

void EndCard(const CardPhase& card)
{
    EndSpell(0, card.index, 0);
}

void EndFocusCard(const CardPhase& card)
{
    // An odd number of flips can leave focusInverted at 1, so it is cleared before the spell ends.
    gPlayer.focusInverted = 0;
    EndSpell(0, card.index, 0);
}

void EndLastCard(const CardPhase& card)
{
    // Differs from EndCard only in passing 1 as EndSpell's first argument; TurnCard uses it.
    EndSpell(1, card.index, 0);
}

// ---- 7: the mirror --------------------------------------------------------------

// vars: 0 the mirror signal, 1 the fans' turn, 2 their source's swing, 3 the
// rings' drawn angle.
constexpr int32_t kMirror = 0, kTurn = 1, kSwing = 2, kRingAngle = 3;

bool At(int32_t t, int32_t lapOne, int32_t lapTwoAlso)
{
    // Lap one matches only at lapOne, and lap two also matches at lapTwoAlso. At(t, 300, 480) is
    // true at 300 on lap one, and at both 300 and 480 on lap two.
    return t == lapOne || (LapTwo() && t == lapTwoAlso);
}

void FireSwingingFan(Boss& boss)
{
    Shot();
    // The fan's source sits on a circle round the boss, vars[kTurn] degrees round and vars[kSwing]
    // out. MirrorAttack recomputes vars[kSwing] each frame as 96 times SingleSin(3t), so the
    // source swings in and out while it turns.
    const double a = boss.vars[kTurn] * kDegToRad;
    BulletSpawn s = Stage13Shot("YADANPI", 8, 3.0, 4.5, 5.0);
    s.x = boss.x + boss.vars[kSwing] * std::cos(a);
    s.y = boss.y + boss.vars[kSwing] * std::sin(a);
    s.angle = RngNextInt(360);
    s.speed = 4.0;
    s.speedLimit = 1.5;
    s.accel = -0.125;
    // HANTEN runs MoveMirrored, which reads the boss's vars[0], so kMirror must stay at index 0.
    s.behaviour = "HANTEN";
    s.offPivot = 1;
    // 10 shots 36 degrees apart cover the full circle from a random start.
    gBulletManager.SpawnFan(s, 10, 36);
    // Each fan turns the source 12.5 degrees on lap one and 6.75 on lap two, where fans come every
    // 6 frames instead of 10.
    boss.vars[kTurn] += LapTwo() ? 6.75 : 12.5;
}

void FireMirrorRings(Boss& boss)
{
    PlaySound("BAN");
    boss.vars[kRingAngle] = RngNextInt(360);
    const bool two = LapTwo();
    BulletSpawn s = Stage13Shot("TYUUDANY", 2, 5.0, 7.5, 5.0);
    s.angle = boss.vars[kRingAngle];
    s.speedLimit = two ? -3.0 : -2.0;
    s.accel = two ? -0.025 : -0.0125;
    s.spinSprite = 1;
    s.spinSpeed = 150;
    s.behaviour = "HANTEN";
    // A nonzero param makes MoveMirrored kill these shots at age 540. With killOffscreen at 0,
    // that age limit ends them rather than the field's edge.
    s.param = 180;
    s.killOffscreen = 0;
    // The mirror point goes through (224, 240), so a player at (100, 400) gives a ring centre of
    // (348, 80).
    const double mx = MirrorX(gPlayer.x);
    const double my = MirrorY(gPlayer.y);
    if (!two) {
        s.x = mx;
        s.y = my;
        gBulletManager.SpawnRing(s, 30, 12, s.angle, 75.0);
        return;
    }
    // Lap two draws three rings: round the mirror point, round the boss, and round the point with
    // the player's x and the mirrored y. Each has 30 shots 12 degrees apart, on a radius of 96
    // instead of 75.
    const double centres[3][2] = {{mx, my}, {static_cast<double>(boss.x), static_cast<double>(boss.y)},
                                  {gPlayer.x, my}};
    for (const auto& c : centres) {
        s.x = c[0];
        s.y = c[1];
        gBulletManager.SpawnRing(s, 30, 12, s.angle, 96.0);
    }
}

void MirrorAttack(Boss& boss)
{
    // Lap one: charge at 240, rings at 270, mirror on at 300 and off at 390, wander after 450,
    // restart at 91 after 510. Lap two adds a charge at 420 and a mirror from 480 to 570, wanders
    // after 630 and restarts after 690; the rings still come only at 270.
    const int32_t t = boss.phaseFrame;
    const bool two = LapTwo();
    if (At(t, 240, 420)) {
        PlaySound("CONS");
        boss.chargeShort = 1;
        boss.chargeStarted = 1;
        boss.facing = 3;
    }
    // Fans stop while the mirror is on. After the restart at 91, the next fan comes at t 100 on
    // lap one or t 96 on lap two.
    if (t > 90 && t % (two ? 6 : 10) == 0 && boss.vars[kMirror] == 0.0)
        FireSwingingFan(boss);
    boss.vars[kSwing] = 96.0 * SingleSin(3.0 * t);
    if (t == 270)
        FireMirrorRings(boss);
    if (At(t, 300, 480)) {
        PlaySound("BVUN");
        boss.vars[kMirror] = 1.0;
    }
    if (At(t, 390, 570))
        boss.vars[kMirror] = 0.0;
    if (t > (two ? 630 : 450))
        boss.WanderNearPlayer(1.5, 60);
    ++boss.phaseFrame;
    if (boss.phaseFrame > (two ? 690 : 510)) {
        // Restarting at 91 rather than 0 skips the 90 opening frames that have no fans, and facing
        // 0 undoes the facing 3 set at the charge.
        boss.phaseFrame = 91;
        boss.facing = 0;
    }
    boss.CheckBonusLoss();
}

// ---- 5: the inverted focus -------------------------------------------------------

// vars: 0 the aim, 1 the spiral, 4 its sense.
constexpr int32_t kAim = 0, kSpiral = 1, kSense = 4;

// The aimed spiral of swinging shots and the random rings of both focus
// cards.
struct FocusFire {
    // A fan of spiralCount shots spiralStep degrees apart, turned spiralTurn degrees per volley,
    // plus a ring of ringCount shots ringStep apart every ringPeriod frames.
    const char* spiralImage;
    int32_t spiralColour, spiralCount, spiralStep;
    double spiralTurn;
    const char* ringImage;
    int32_t ringColour, ringPeriod, ringCount, ringStep;
};

void FireFocusPattern(Boss& boss, const FocusFire& f)
{
    // Runs in cycles of 300 frames. At 0 the aim is taken; frames 0 to 180 fire the spiral every
    // frame (from t 60 on); at 181 the sense turns round. At 0.5 degrees a frame, frames 300 to
    // 480 turn the spiral 90.5 degrees.
    const int32_t t = boss.phaseFrame;
    if (t % 300 == 0)
        boss.vars[kAim] = AimAtPlayer(boss.x, boss.y);
    if (t % 300 == 181)
        Toggle(boss.vars[kSense]);
    if (t >= 60 && t % 300 <= 180) {
        Shot();
        BulletSpawn s = ReverseShot(boss, f.spiralImage, f.spiralColour);
        s.speedLimit = 2.0;
        s.accel = -0.03;
        s.angle = boss.vars[kAim] + boss.vars[kSpiral];
        gBulletManager.SpawnFan(s, f.spiralCount, f.spiralStep);
        // vars[kSpiral] is never reset, so each cycle starts where the last one stopped.
        boss.vars[kSpiral] += boss.vars[kSense] == 0.0 ? f.spiralTurn : -f.spiralTurn;
    }
    if (t >= 60 && t % f.ringPeriod == 0) {
        Shot();
        BulletSpawn s = Stage13Shot(f.ringImage, f.ringColour, 5.0, 7.5, 5.0);
        s.x = boss.x;
        s.y = boss.y;
        s.speed = 3.0;
        s.speedLimit = 1.0;
        s.accel = -0.03;
        s.angle = RngNextInt(360);
        gBulletManager.SpawnFan(s, f.ringCount, f.ringStep);
    }
}

void FocusAttack(Boss& boss)
{
    const int32_t t = boss.phaseFrame;
    const bool two = LapTwo();
    // Lap one charges at each multiple of 360 past 300 (360, 720, ...) and flips 90 frames later.
    // Lap two charges every 150 frames from 300 and flips 75 frames later (375, 525, ...).
    // phaseFrame never resets here.
    const bool charge = two ? t >= 300 && t % 150 == 0 : t > 300 && t % 360 == 0;
    const bool flip = two ? t >= 300 && t % 150 == 75 : t > 300 && t % 360 == 90;
    if (charge) {
        PlaySound("CONS");
        boss.chargeShort = 1;
        boss.chargeStarted = 1;
    }
    if (flip) {
        PlaySound("BVUN");
        ToggleFocus();
    }
    // Only the rings differ by lap: 40 shots 9 apart every 180 frames on lap one, and 45 shots 8
    // apart every 75 frames on lap two, each a full circle.
    const FocusFire fire = two ? FocusFire{"HANTENR", 0, 8, 45, 0.5, "TYUUDANB", 5, 75, 45, 8}
                               : FocusFire{"HANTENR", 0, 8, 45, 0.5, "TYUUDANB", 5, 180, 40, 9};
    FireFocusPattern(boss, fire);
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

// ---- 3: the swap -----------------------------------------------------------------

// vars: 0 the triple fans' turn, 1 the rings' aim, 2 the triple fans' aim,
// 5 the rings' own count.
constexpr int32_t kTripleTurn = 0, kRingAim = 1, kTripleAim = 2, kRingCount = 5;

bool Held(InputAction action)
{
    return gInputState.GetHeldFrames(action) > 0;
}

// The player's direction keys move the boss; the ship stays at the centre.
void SteerBoss(Boss& boss)
{
    // Only horizontal steps set facing. With Left and Right both held, x stays put and facing ends
    // at 1, because Right is tested last.
    boss.facing = 0;
    if (Held(InputAction::Left)) {
        boss.x -= 2;
        boss.facing = 2;
    }
    if (Held(InputAction::Right)) {
        boss.x += 2;
        boss.facing = 1;
    }
    if (Held(InputAction::Up))
        boss.y -= 2;
    if (Held(InputAction::Down))
        boss.y += 2;
    // At 2 pixels per frame on each held axis, the boss is kept within x 64..384 and y 48..432.
    if (boss.x > 384)
        boss.x = 384;
    else if (boss.x < 64)
        boss.x = 64;
    if (boss.y > 432)
        boss.y = 432;
    else if (boss.y < 48)
        boss.y = 48;
    // The ship is pinned at the same (224, 240) that MirrorX and MirrorY reflect through.
    gPlayer.x = 224.0;
    gPlayer.y = 240.0;
}

void FireTriple(Boss& boss)
{
    Shot();
    BulletSpawn s = Stage13Shot("TYUUDANLB", 4, 5.0, 7.5, 5.0);
    s.x = boss.x;
    s.y = boss.y;
    s.additive = 1;
    s.speed = 2.0;
    // Three shots 120 degrees apart, set 60 degrees past the aim taken at t 420 plus the running
    // turn.
    s.angle = boss.vars[kTripleAim] + 60.0 + boss.vars[kTripleTurn];
    gBulletManager.SpawnFan(s, 3, 120);
    // The turn is +2 degrees per volley on lap two and -1.5 on lap one, so the two laps rotate
    // opposite ways.
    boss.vars[kTripleTurn] += LapTwo() ? 2.0 : -1.5;
}

void FireSwapRing(const Boss& boss)
{
    Shot();
    const bool two = LapTwo();
    BulletSpawn s = Stage13Shot("TYUUDANR", 0, 5.0, 7.5, 5.0);
    s.x = boss.x;
    s.y = boss.y;
    s.additive = 1;
    s.speed = 3.0;
    s.speedLimit = 1.0;
    s.accel = -0.025;
    s.angle = boss.vars[kRingAim] - 18.0;
    // Lap one fires 9 shots 40 apart and lap two 10 shots 36 apart, both full circles starting 18
    // degrees short of the aim.
    gBulletManager.SpawnFan(s, two ? 10 : 9, two ? 36 : 40);
}

void SwapAttack(Boss& boss)
{
    // chargeStarted is never cleared in this card, so the long charge and facing 4 come only while
    // it is still 0.
    if (boss.chargeStarted == 0) {
        PlaySound("CONB");
        boss.chargeLong = 1;
        boss.chargeStarted = 1;
        boss.facing = 4;
    }
    const int32_t t = boss.phaseFrame;
    // At 120 the field flashes and steering starts the next frame. At 420 the triple is aimed from
    // wherever the boss was steered, and triples follow every 5 frames.
    if (t == 120) {
        PlaySound("BVUN");
        ScreenEffect("HANTEN");
    }
    if (t > 120)
        SteerBoss(boss);
    if (t == 360) {
        PlaySound("CONS");
        boss.chargeLong = 1;
    }
    if (t == 420)
        boss.vars[kTripleAim] = AimAtPlayer(boss.x, boss.y);
    if (t > 420 && t % 5 == 0)
        FireTriple(boss);
    if (t % 180 == 0)
        boss.vars[kRingAim] = AimAtPlayer(boss.x, boss.y);
    if (t > 540) {
        // kRingCount counts frames from 541, apart from phaseFrame. In each 180 of them, rings
        // come in the first 90 at every 15th frame on lap one (0 to 75: six) or every 8th on lap
        // two (0 to 88: twelve).
        const int32_t n = ToInt32(boss.vars[kRingCount]);
        if (n % 180 < 90 && n % (LapTwo() ? 8 : 15) == 0)
            FireSwapRing(boss);
        boss.vars[kRingCount] += 1.0;
    }
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

void SwapIntroEnd(Boss& boss)
{
    // Takes the rings' aim when the intro ends; SwapAttack renews it at every multiple of 180.
    boss.vars[kRingAim] = AimAtPlayer(boss.x, boss.y);
}

// The card's end, then a second clear of the field.
void EndSwapCard(const CardPhase& card)
{
    EndSpell(0, card.index, 0);
    ClearAndShowResultAgain();
}

// ---- 1: the turned field ---------------------------------------------------------

// vars: 0 and 1 the turn left-right and up-down, 3 the turns' stage, 4 the
// volley of the cycle.
constexpr int32_t kTurnX = 0, kTurnY = 1, kTurnStage = 3, kVolley = 4;

void StartTurning(Boss&)
{
    // Only the TURN effect plays here; TurnStep sets the turns themselves from the boss's hit
    // points.
    ScreenEffect("TURN");
}

// At hit points below `below`, a charge at t 60 and the turn at the next
// t 120; each step of the turns' stage once.
void TurnStep(Boss& boss, int32_t t, int32_t below, double stage, int32_t turn)
{
    // Steps happen only at t 60 and 120, so a hit-point drop waits for the cycle to reach them.
    // Stages 0-2 belong to the left-right turn and 2-4 to the up-down turn, so the second cannot
    // start first. With hp 1300: t 60 sets stage 1, t 120 sets vars[0] and stage 2.
    if (boss.hp >= below)
        return;
    if (t == 60 && boss.vars[kTurnStage] == stage) {
        PlaySound("CONS");
        boss.chargeShort = 1;
        boss.vars[kTurnStage] = stage + 1.0;
    } else if (t == 120 && boss.vars[kTurnStage] == stage + 1.0) {
        PlaySound("BVUN");
        boss.vars[turn] = 1.0;
        boss.vars[kTurnStage] = stage + 2.0;
    }
}

void FireFromEdges(Boss& boss)
{
    Shot();
    const bool two = LapTwo();
    const double d = two ? 48.0 : 64.0;
    const double e = two ? 56.0 : 60.0;
    // k is the volley's number in the 180-frame cycle. On lap one, volleys at 80 to 180 (k 0 to 5)
    // end the top shot at x 32 + 64 x 5 = 352 and the side shots at y 316. Lap two's eight volleys
    // reach x 368 and y 408.
    const double k = boss.vars[kVolley];
    BulletSpawn s = Stage13Shot("KOUDANPU", 7, 3.5, 5.25, 3.0);
    s.additive = 1;
    s.animated = 1;
    const double starts[3][3] = {{32.0 + d * k, 16.0, 75.0}, {32.0, 16.0 + e * k, -15.0}, {416.0, 16.0 + e * k, 165.0}};
    for (const auto& p : starts) {
        const int32_t r = RngNextInt(30);
        s.speed = 0.5 + 0.1 * RngNextInt(5);
        s.x = p[0];
        s.y = p[1];
        s.angle = p[2] + r;
        gBulletManager.Spawn(s);
    }
    boss.vars[kVolley] += 1.0;
}

void TurnAttack(Boss& boss)
{
    const int32_t t = boss.phaseFrame;
    TurnStep(boss, t, 1400, 0.0, kTurnX);
    TurnStep(boss, t, 700, 2.0, kTurnY);
    if (t > 60 && t % (LapTwo() ? 15 : 20) == 0)
        FireFromEdges(boss);
    ++boss.phaseFrame;
    if (boss.phaseFrame > 180) {
        // Resetting the volley count sends the edge shots back to the top corners.
        boss.phaseFrame = 0;
        boss.vars[kVolley] = 0.0;
    }
    boss.CheckBonusLoss();
}

// ---- 99: the OVERDRIVE card ------------------------------------------------------

void OverdriveAttack(Boss& boss)
{
    const int32_t t = boss.phaseFrame;
    // The same on both laps: a charge at each multiple of 60 from 300, and a flip 30 frames later.
    if (t >= 300 && t % 60 == 0) {
        PlaySound("CONS");
        boss.chargeShort = 1;
        boss.chargeStarted = 1;
    }
    if (t >= 300 && t % 60 == 30) {
        PlaySound("BVUN");
        ToggleFocus();
    }
    // 10 shots 36 apart turning 0.33 degrees a frame, plus a ring of 45 shots 8 apart every 30
    // frames.
    FireFocusPattern(boss, {"HANTENB", 5, 10, 36, 0.33, "TYUUDANY", 2, 30, 45, 8});
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

// The card does nothing when its intro ends, but RunOverdriveCard still takes a function.
void NoIntroEnd(Boss&) {}

constexpr int32_t kStage = 13;
constexpr int32_t kOverdriveHp = 1000;
constexpr const char* kOverdrivePicture = "GameData/img/enemy/boss/char/quelm02.png";

CardPhase Card(int32_t lapOne, int32_t lapTwo, int32_t hp, int32_t time, uint64_t bonusOne, uint64_t bonusTwo)
{
    const bool two = LapTwo();
    // The lap picks the card's number and bonus, while hp and time are the same on both laps.
    // MirrorCard on lap two gets kStage13MirrorCardLapTwo and 15000000.
    return {two ? lapTwo : lapOne, hp, time, two ? bonusTwo : bonusOne};
}

}  // namespace

void MirrorCard(Boss& boss)
{
    RunCard(boss, Card(kStage13MirrorCard, kStage13MirrorCardLapTwo, 1000, 70, 12000000, 15000000), kCardIntro,
            nullptr, MirrorAttack, EndCard);
}

void FocusCard(Boss& boss)
{
    RunCard(boss, Card(kStage13FocusCard, kStage13FocusCardLapTwo, 1000, 70, 12500000, 15500000), kCardIntro,
            nullptr, FocusAttack, EndFocusCard);
}

void SwapCard(Boss& boss)
{
    IntroStep intro = kCardIntro;
    // The moves flag is on only in practice.
    intro.moves = gGameStatus.practice != 0;
    RunCard(boss, Card(kStage13SwapCard, kStage13SwapCardLapTwo, 950, 70, 13000000, 16000000), intro,
            SwapIntroEnd, SwapAttack, EndSwapCard);
}

void TurnCard(Boss& boss)
{
    RunCard(boss, Card(kStage13TurnCard, kStage13TurnCardLapTwo, 1800, 90, 13500000, 16500000), kCardIntro,
            StartTurning, TurnAttack, EndLastCard);
}

void OverdriveFocusCard(Boss& boss)
{
    RunOverdriveCard(boss, {kStage, kOverdriveHp, kOverdrivePicture, kCardIntro, NoIntroEnd, OverdriveAttack});
}

}  // namespace Stage13Fight
