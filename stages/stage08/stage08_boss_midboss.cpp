// Torb, stage 8's midboss: a zigzag dash spraying curling scales with star
// bursts after it, and her card of creeping blood rings, a strike across
// the field and a charge back that turns the blood on the player.
#include "stages/stage08/stage08_boss_phases.h"

#include "play/boss.h"
#include "play/item.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/stage08/stage08.h"

namespace Stage08Boss {

namespace {

using Stage08::FireScaleFan;
using Stage08::FireStarBurst;
using Stage08::ScaleLook;

// vars of the dash: 0 the figure's sense, 1 the fans' spiral, 2 the aim
// taken at 120, 3 the bursts' base angle.
constexpr int32_t kSense = 0, kSpiral = 1, kAim = 2, kBurstBase = 3;
// The dash starts where she stands, without moving to a point first.
constexpr IntroStep kDashIntro{false, 0.0, 0.0, 0, true, 30, true};
constexpr AttackPhase kDashPhase{800, 40, 1, 45.0, 25.0};
constexpr int32_t kFigureStart = 120;

// limit and maxTurn are left at 0 here because FireDashScales fills them from the lap before each
// fan.
constexpr ScaleLook kBlueScales = {"UROKODANB", 5, 0.0, 0.0};
constexpr ScaleLook kRedScales = {"UROKODANR", 0, 0.0, 0.0};

// Every step whose inclusive range holds f applies its move on that frame. When the figure is
// mirrored, dx is negated and, only for steps that move sideways, facing becomes 3 − facing. For
// example, dx −10 with facing 2 turns into +10 per frame with facing 1.
void StepFigure(Boss& boss, const DashPhaseValues& v, int32_t f)
{
    const bool mirrored = boss.vars[kSense] != 0.0;
    for (int32_t i = 0; i < v.figureSteps; ++i) {
        const FigureStep& s = v.figure[i];
        if (f < s.from || f > s.to)
            continue;
        boss.y += s.dy;
        boss.x += mirrored ? -s.dx : s.dx;
        boss.facing = mirrored && s.dx != 0 ? 3 - s.facing : s.facing;
    }
}

// The unmirrored pass fires blue scales curling one way, and the mirrored pass red scales curling
// the other. Each fan is turned 27.5 degrees further along the spiral.
void FireDashScales(Boss& boss, const DashPhaseValues& v)
{
    const bool blue = boss.vars[kSense] == 0.0;
    ScaleLook look = blue ? kBlueScales : kRedScales;
    look.limit = v.fanLimit;
    look.maxTurn = v.fanMaxTurn;
    FireScaleFan(boss.x, boss.y, boss.vars[kAim], boss.vars[kSpiral], blue ? 1.0 : -1.0, look);
    boss.vars[kSpiral] += 27.5;
}

// A burst fires when f equals its frame. The base is redrawn only when the burst asks for it, and
// after firing its step is added so a following burst continues from there. Yellow bursts turn +1
// and orange ones −1.
void FireBursts(Boss& boss, const DashPhaseValues& v, int32_t f)
{
    for (int32_t i = 0; i < v.burstCount; ++i) {
        const StarBurstAt& b = v.bursts[i];
        if (f != b.f)
            continue;
        if (b.yellow)
            boss.facing = 3;
        if (b.drawsBase)
            boss.vars[kBurstBase] = RngNextInt(360);
        if (b.yellow)
            FireStarBurst(boss.x, boss.y, boss.vars[kBurstBase], 1.0, "WAKUDANY", 2);
        else
            FireStarBurst(boss.x, boss.y, boss.vars[kBurstBase], -1.0, "WAKUDANO", 1);
        boss.vars[kBurstBase] += b.step;
    }
}

void DashAttack(Boss& boss, const DashPhaseValues& v)
{
    if (StartCharge(false))
        boss.facing = 0;
    const int32_t f = boss.phaseFrame;
    StepFigure(boss, v, f);
    if (f == kFigureStart)
        boss.vars[kAim] = AimAtPlayer(boss.x, boss.y) + v.aimOffset;
    // Fans fire only after the aim is taken at 120 and up to the lap's last figure frame, on every
    // fanPeriod-th frame.
    if (f > kFigureStart && f <= v.fanLast && f % v.fanPeriod == 0)
        FireDashScales(boss, v);
    FireBursts(boss, v, f);
    ++boss.phaseFrame;
    // At the end of the cycle the figure restarts from frame 0 mirrored and recoloured, with the
    // spiral cleared. The aim is not cleared because it is taken again at 120.
    if (boss.phaseFrame == v.cycle) {
        boss.phaseFrame = 0;
        boss.chargeStarted = 0;
        boss.vars[kSense] = boss.vars[kSense] == 0.0 ? 1.0 : 0.0;
        boss.vars[kSpiral] = 0.0;
    }
}

// vars of the card: 0 the rings' turn, 1 their base angle, 2 the blood
// signal, 3 the inner ring's radius, 4 the exit's speed, 5 the side.
constexpr int32_t kTurn = 0, kBase = 1, kBlood = 2, kRadius = 3, kExitSpeed = 4, kSide = 5;
constexpr IntroStep kCardIntro{true, 224.0, 240.0, 180, true, 180, false};
constexpr int32_t kCardCycle = 640;
constexpr int32_t kOffLeft = -118;
constexpr int32_t kOffRight = 566;
constexpr double kStrikeStep = 11.8;

// The loop relies on kTurn through kRadius being vars 0–3. kSide is left alone so the caller
// decides the side.
void StartBloodCycle(Boss& boss)
{
    for (int32_t i = kTurn; i <= kRadius; ++i)
        boss.vars[i] = 0.0;
    boss.vars[kExitSpeed] = 1.0;
}

void FireBloodRings(Boss& boss, const BloodCardValues& v)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    BulletSpawn s = Stage08Shot(boss.x, boss.y, "SYOUDANW", 9, 5.0, 3.5, 5.25);
    s.speedLimit = 2.0;
    s.accel = 0.0125;
    s.spinSprite = 1;
    s.spinSpeed = 150;
    s.behaviour = "BLOOD";
    const double turn = boss.vars[kTurn];
    const double base = boss.vars[kBase];
    s.speed = v.innerSpeed;
    s.angle = turn + base;
    // The inner ring of 5 sits at radius r and the outer at 60 − r, turned the opposite way. As r
    // grows the two radii trade places over the volleys.
    gBulletManager.SpawnRing(s, 5, 72, s.angle, boss.vars[kRadius]);
    s.speed = v.outerSpeed;
    s.angle = base - turn;
    gBulletManager.SpawnRing(s, 5, 72, s.angle, 60 - boss.vars[kRadius]);
    boss.vars[kTurn] += 27.5;
    boss.vars[kRadius] += v.ringGrowth;
    boss.facing = 4;
}

// Ten pairs of red rice, each heading drawn before its speed.
void FireRice(const Boss& boss)
{
    gSoundManager.PlayEffect("BELL", 1.0);
    BulletSpawn s = Stage08Shot(boss.x, boss.y, "KOMEDANR", 0, 5.0, 3.0, 4.5);
    s.green = 0;
    s.blue = 0;
    s.speedLimit = 3.0;
    s.accel = -0.0125;
    for (int32_t i = 0; i < 10; ++i) {
        for (const int32_t from : {60, 240}) {
            s.angle = RngNextInt(60) + from;
            // The tenths are added to 0.5, so a draw of 7 gives a speed of 1.2.
            const int32_t tenths = RngNextInt(15);
            s.speed = tenths / 10.0 + 0.5;
            gBulletManager.Spawn(s);
        }
    }
}

bool Inside(int32_t x)
{
    return x > 32 && x < 416;
}

void BloodAttack(Boss& boss, const BloodCardValues& v)
{
    const int32_t f = boss.phaseFrame;
    const bool left = boss.vars[kSide] == 0.0;
    if (f == 60)
        boss.vars[kBase] = RngNextInt(360);
    if (f >= 60 && f <= 240 && f % v.ringPeriod == 0)
        FireBloodRings(boss, v);
    if (f == 300) {
        gSoundManager.PlayEffect("CONS", 1.0);
        boss.chargeLong = 1;
    }
    // The exit speed starts at 1 and is multiplied by 1.25 each frame, so the 30th step (frame
    // 390) is about 646 px, well off the field. The position is rounded to an integer each frame.
    if (f > 360 && f <= 390) {
        boss.x = ToInt32(left ? boss.x - boss.vars[kExitSpeed] : boss.x + boss.vars[kExitSpeed]);
        boss.facing = left ? 2 : 1;
        boss.vars[kExitSpeed] = boss.vars[kExitSpeed] * 1.25;
    }
    // She re-enters from the side she left by and strikes across at y 80. At 495 she is set on the
    // far side at y 240 to charge back.
    if (f == 435) {
        boss.x = left ? kOffLeft : kOffRight;
        boss.y = 80;
    }
    if (f > 435 && f <= 495) {
        boss.x = ToInt32(left ? boss.x + kStrikeStep : boss.x - kStrikeStep);
        boss.facing = left ? 1 : 2;
        if (Inside(boss.x) && f % v.strikePeriod == 0)
            FireRice(boss);
    }
    if (f == 495) {
        boss.x = left ? kOffRight : kOffLeft;
        boss.y = 240;
    }
    if (f > 495 && f <= 525) {
        boss.MoveAtAngle(14.0, left ? 180.0 : 0.0, 30);
        boss.facing = left ? 2 : 1;
    }
    // The blood signal goes up once the charge back ends. It stays set until the cycle resets at
    // 640.
    if (f == 525) {
        boss.vars[kBlood] = 1.0;
        boss.facing = 0;
    }
    ++boss.phaseFrame;
    // Each new cycle is mirrored: she swaps the side she exits by and the direction of her strike
    // and charge.
    if (boss.phaseFrame == kCardCycle) {
        boss.phaseFrame = 0;
        StartBloodCycle(boss);
        boss.vars[kSide] = left ? 1.0 : 0.0;
    }
    boss.CheckBonusLoss();
}

void DropAfterCard()
{
    DropBossItem(224, 180, ItemKindExtend, gImageRegistry.Get("EXTENDITEM"));
    DropBossItem(224, 150, ItemKindConnect, gImageRegistry.Get("CONECTITEM"));
}

}  // namespace

void DashPhase(Boss& boss, const DashPhaseValues& v)
{
    if (HoldForDialogue())
        return;
    if (boss.phaseStarted == 0)
        StartAttack(&kPairGauge, kDashPhase, 0);
    if (boss.phaseStep == 0) {
        // The burst base is not cleared here. The first burst of both laps draws a new one.
        if (RunIntro(kDashIntro)) {
            boss.chargeStarted = 0;
            boss.facing = 0;
            boss.vars[kSense] = boss.vars[kSpiral] = boss.vars[kAim] = 0.0;
        }
    } else if (boss.phaseStep == 3) {
        DashAttack(boss, v);
    }
    if (BossPhaseOver())
        EndPlainPhase();
}

void BloodCard(Boss& boss, const BloodCardValues& v)
{
    // Declared only on the first frame of the phase.
    if (boss.phaseStarted == 0)
        DeclareSpellCard(v.card, gImageRegistry.Get("TORBPIC"), false);
    if (boss.phaseStep == 0) {
        if (RunIntro(kCardIntro)) {
            StartBloodCycle(boss);
            // The first cycle exits to the left.
            boss.vars[kSide] = 0.0;
        }
    } else if (boss.phaseStep == 3) {
        BloodAttack(boss, v);
    }
    if (BossPhaseOver()) {
        EndSpell(1, v.card.index, 0);
        // The extend and connect items drop only when the card ends.
        DropAfterCard();
    }
}

}  // namespace Stage08Boss
