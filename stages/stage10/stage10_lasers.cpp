// Stage 10's lasers: curving and accelerating beams, beams that switch off
// where they touch the boss's marker bullets, beams that turn at the bands,
// a pulsing orbit, standing beams that burst into bullets, and the lattice
// that a standing beam spreads bar by bar across the field.
#include "stages/stage10/stage10.h"

#include "play/boss.h"
#include "play/single_trig.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/common/stage_laser_width.h"

#include <cmath>
#include <string_view>

namespace {

constexpr int32_t kMarkerColour = 9;

double& S5(Laser& l)
{
    return l.work[5];
}
double& S6(Laser& l)
{
    return l.work[6];
}
double& S7(Laser& l)
{
    return l.work[7];
}
double& S9(Laser& l)
{
    return l.work[9];
}

// ---- The moving beams ------------------------------------------------------

void TurnRule(LaserNode& h, double scale)
{
    if (h.turnRate >= 0 ? h.maxTurn >= h.turned : h.maxTurn <= h.turned) {
        h.angle = h.angle + h.turnRate * scale;
        h.turned = h.turned + h.turnRate * scale;
    }
}

void SpeedRule(LaserNode& h)
{
    if (h.accel >= 0 ? h.speedLimit >= h.speed : h.speedLimit <= h.speed)
        h.speed = h.speed + h.accel;
}

void MoveAlong(LaserNode& h, double angle)
{
    h.x = h.x + std::cos(angle) * h.speed;
    h.y = h.y + std::sin(angle) * h.speed;
}

// The common start of a moving beam's frame. The head, or nullptr for a
// laser without nodes.
LaserNode* StepNodes(Laser& l)
{
    l.UpdateQuads();
    l.ShiftNodes();
    return l.Head();
}

void AgeAndDieAfter(Laser& l, int32_t lifetime)
{
    ++l.age;
    if (l.age > lifetime)
        l.dead = 1;
}

void RunCurve(Laser& l)
{
    if (LaserNode* h = StepNodes(l)) {
        if (l.age > 30 && l.age < 60)
            TurnRule(*h, 1.0);
        if (l.age > 60)
            SpeedRule(*h);
        MoveLaserHead(*h);
    }
    AgeAndDieAfter(l, 180);
}

// Swings either way about its heading, the swing quickening as it goes.
void RunSwing(Laser& l)
{
    if (LaserNode* h = StepNodes(l)) {
        if (l.age < 82) {
            const double u = l.param != 0 ? S5(l) : 10 - S5(l);
            S6(l) = 45 * std::sin(u * l.age * kDegToRad);
            S5(l) = S5(l) + 0.061;
        } else {
            SpeedRule(*h);
        }
        MoveAlong(*h, h->angle + S6(l) * kDegToRad);
    }
    AgeAndDieAfter(l, 180);
}

// Turns, runs, then at frame 60 and after frame 82 curls back and slows.
void RunCurl(Laser& l)
{
    if (LaserNode* h = StepNodes(l)) {
        if (l.age < 60)
            TurnRule(*h, 1.0);
        if (l.age >= 61 && l.age <= 82)
            SpeedRule(*h);
        if (l.age == 60 || l.age > 82) {
            h->angle = h->angle + 0.75 * h->turnRate;
            h->speed = h->speed - 3 * h->accel;
        }
        MoveLaserHead(*h);
    }
    AgeAndDieAfter(l, 240);
}

void RunBend(Laser& l)
{
    if (LaserNode* h = StepNodes(l)) {
        if (l.age > 45)
            SpeedRule(*h);
        if (l.age < 60)
            h->angle = h->angle + h->turnRate;
        MoveLaserHead(*h);
    }
    AgeAndDieAfter(l, 180);
}

double ClawScale(int32_t age)
{
    if (age < 15)
        return 1.0;
    return age < 45 ? 1.5 : 0.5;
}

void RunClaw(Laser& l)
{
    if (LaserNode* h = StepNodes(l)) {
        TurnRule(*h, ClawScale(l.age));
        SpeedRule(*h);
        MoveLaserHead(*h);
    }
    AgeAndDieAfter(l, 180);
}

// A node touching a marker bullet (colour 9) goes dark and leaves a star
// there; each node looks at the first such bullet only.
void DarkenOnMarkers(Laser& l)
{
    const int32_t count = gBulletManager.bulletCount;
    for (LaserNode& n : l.nodes) {
        if (n.inactive != 0)
            continue;
        for (int32_t i = 0; i < count; ++i) {
            const Bullet& b = gBulletManager.bullets[i];
            const double dx = b.x - n.x;
            const double dy = b.y - n.y;
            if (b.colour != kMarkerColour || dx * dx + dy * dy >= 9)
                continue;
            gSoundManager.PlayEffect("BELL", 1.0);
            n.inactive = 1;
            S9(l) = RngNextInt(360);
            BulletSpawn star = Stage10::Shot("SYOUDANY", 2, 3.5, 5.25, 3.0);
            star.speed = 1.25;
            star.angle = S9(l);
            star.additive = 1;
            star.spinSprite = 1;
            star.spinSpeed = 150;
            SpawnShot(b.x, b.y, star);
            break;
        }
    }
}

void RunMarkerRay(Laser& l)
{
    if (LaserNode* h = StepNodes(l)) {
        MoveLaserHead(*h);
        DarkenOnMarkers(l);
    }
    AgeAndDieAfter(l, 120);
}

// Three turns of 45 degrees, each once, at the bands the boss's variable 2
// sets about y 128 and 352.
void TurnAtBands(Laser& l, LaserNode& h)
{
    if (h.x < 32 || h.x > 416)
        return;
    const double v = gBoss.vars[2];
    const double y = h.y;
    if (S5(l) == 0 && (y <= 128 + v || y >= 352 - v)) {
        gSoundManager.PlayEffect("LVUN", 1.0);
        h.angle = h.angle + kEighthTurn;
        S5(l) = S5(l) + 1;
    }
    if (S6(l) == 0 && (y <= 128 - v || y >= 352 + v)) {
        gSoundManager.PlayEffect("LVUN", 1.0);
        h.angle = h.angle - kEighthTurn;
        S6(l) = S6(l) + 1;
    }
    if (S7(l) == 0 && (y <= 128 || y >= 352)) {
        gSoundManager.PlayEffect("LVUN", 1.0);
        h.angle = S5(l) == 1 ? h.angle - kEighthTurn : h.angle + kEighthTurn;
        S7(l) = S7(l) + 1;
    }
}

void RunBandRay(Laser& l)
{
    if (LaserNode* h = StepNodes(l)) {
        MoveLaserHead(*h);
        TurnAtBands(l, *h);
    }
    AgeAndDieAfter(l, 120);
}

// The head circles the centre, its distance swinging with the boss's
// variable 0; the angle and the sine in single precision.
void RunOrbit(Laser& l)
{
    if (LaserNode* h = StepNodes(l)) {
        const double r = gBoss.vars[0] * SingleSinRadians(l.age * kDegToRad);
        h->x = 224 + std::cos(h->angle) * r;
        h->y = 240 + std::sin(h->angle) * r;
        h->angle = h->angle + h->turnRate;
    }
    ++l.age;
}

// ---- The standing beams and the lattice ------------------------------------

struct Widening {
    double width, hit, graze;
};

void Widen(Laser& l, Widening w)
{
    WidenLaser(l, w.width, w.hit, w.graze);
    l.UpdateQuads();
}

Widening Negated(Widening w)
{
    return {-w.width, -w.hit, -w.graze};
}

// A burst: one bullet on every node whose index is a multiple of `every`,
// each turned `step` degrees further (s6) from a drawn heading (s5).
struct Burst {
    int32_t every;
    double step;
    BulletSpawn look;
    bool turnsBack;  // heading s5 - s6 in place of s5 + s6
};

void FireBurst(Laser& l, Burst burst)
{
    S5(l) = RngNextInt(360);
    gSoundManager.PlayEffect("BELL", 1.0);
    for (const LaserNode& n : l.nodes) {
        if (n.index % burst.every != 0)
            continue;
        burst.look.angle = burst.turnsBack ? S5(l) - S6(l) : S5(l) + S6(l);
        SpawnShot(n.x, n.y, burst.look);
        S6(l) = S6(l) + burst.step;
    }
}

BulletSpawn BurstLook(const char* imageKey, int32_t colour, double speedLimit, double accel, double appear)
{
    BulletSpawn look = Stage10::Shot(imageKey, colour, 3.5, 5.25, appear);
    look.speedLimit = speedLimit;
    look.accel = accel;
    look.additive = 1;
    look.animated = 1;
    return look;
}

void RunStandingBeam(Laser& l)
{
    const int32_t age = l.age;
    if (age == 1)
        l.UpdateQuads();
    if (age > 60 && age < 90)
        Widen(l, {0.75, 0.375, 1.875});
    if (age == 80)
        l.collidable = 1;
    if (age == 210) {
        const bool red = l.param != 0;
        const BulletSpawn look = BurstLook(red ? "KOUDANR" : "KOUDANB", red ? 0 : 5, 1.5, 0.025, 10.0);
        FireBurst(l, {LapTwo() ? 4 : 9, 17.5, look, red});
        l.dead = 1;
    }
    ++l.age;
}

bool Overdrive()
{
    return gStageState.overdrive != 0;
}

// One bar of the lattice at (x, y): param 0 and 1 stand upright (left and
// right), 2 and 3 lie across (up and down).
void SpawnBar(bool yellow, double x, double y, int32_t param, int32_t nodes)
{
    const bool upright = param < 2;
    LaserSpawn bar;
    bar.x = x;
    bar.y = y;
    bar.angle = upright ? 90.0 : 0.0;
    bar.image = gImageRegistry.Get(yellow ? "SLASERY" : "SLASERPI");
    bar.colour = yellow ? 2 : 8;
    bar.additive = 1;
    bar.halfWidth = 2.0;
    bar.behaviour = "HCHILD";
    bar.param = param;
    bar.nodeCount = nodes;
    bar.imageWidth = 26;
    bar.imageHeight = 256;
    gBulletManager.SpawnLaser(bar);
}

bool ImageIs(const Laser& l, const char* key)
{
    return l.image == gImageRegistry.Get(key);
}

void SpreadLattice(Laser& l)
{
    gSoundManager.PlayEffect("SLASER", 1.0);
    const bool yellow = ImageIs(l, "HOUTOUY");
    const double x = l.origin[0];
    const double y = l.origin[1];
    if (l.param != 0) {
        SpawnBar(yellow, x, y - 32, 2, 60);
        SpawnBar(yellow, x, y + 32, 3, 60);
    } else {
        SpawnBar(yellow, x - 32, y, 0, 80);
        SpawnBar(yellow, x + 32, y, 1, 80);
    }
}

// The widths of a lattice's frames: growing, armed, narrowing, disarmed,
// gone.
struct BeamTimes {
    int32_t growFrom, growTo, armAt, shrinkFrom, shrinkTo, disarmAt, endAt;
    Widening step;
};
constexpr BeamTimes kRootBeam = {60, 90, 80, 210, 240, 220, 240, {0.75, 0.375, 1.875}};
constexpr BeamTimes kRootBeamOverdrive = {30, 45, 40, 120, 135, 130, 135, {1.5, 0.75, 3.75}};

void RunLatticeRoot(Laser& l)
{
    const int32_t age = l.age;
    const BeamTimes& t = Overdrive() ? kRootBeamOverdrive : kRootBeam;
    if (age == 1)
        l.UpdateQuads();
    if (age == (Overdrive() ? 60 : 120))
        SpreadLattice(l);
    if (age > t.growFrom && age < t.growTo)
        Widen(l, t.step);
    if (age == t.armAt)
        l.collidable = 1;
    if (age > t.shrinkFrom && age < t.shrinkTo)
        Widen(l, Negated(t.step));
    if (age == t.disarmAt)
        l.collidable = 0;
    if (age == t.endAt)
        l.dead = 1;
    ++l.age;
}

// The next bar one step on in the bar's own direction, while it stays in
// the field.
void SpreadBar(Laser& l)
{
    const bool yellow = ImageIs(l, "SLASERY");
    const double x = l.origin[0];
    const double y = l.origin[1];
    switch (l.param) {
    case 0:
        if (x - 32 >= 32)
            SpawnBar(yellow, x - 32, y, 0, 80);
        break;
    case 1:
        if (x + 32 <= 416)
            SpawnBar(yellow, x + 32, y, 1, 80);
        break;
    case 2:
        if (y - 32 >= 16)
            SpawnBar(yellow, x, y - 32, 2, 80);
        break;
    case 3:
        if (y + 32 <= 464)
            SpawnBar(yellow, x, y + 32, 3, 80);
        break;
    default: break;
    }
}

struct BarTimes {
    int32_t spreadAt, growFrom, growTo, armAt, burstAt, every;
    double step;
    Widening widen;
};
constexpr BarTimes kBar = {5, 30, 45, 40, 90, 8, 17.5, {0.6, 0.3, 1.5}};
constexpr BarTimes kBarOverdrive = {2, 15, 23, 21, 55, 10, 27.5, {1.2, 0.6, 3.0}};

void RunLatticeBar(Laser& l)
{
    const int32_t age = l.age;
    const BarTimes& t = Overdrive() ? kBarOverdrive : kBar;
    if (age == 1)
        l.UpdateQuads();
    if (age == t.spreadAt)
        SpreadBar(l);
    if (age > t.growFrom && age < t.growTo)
        Widen(l, t.widen);
    if (age == t.armAt)
        l.collidable = 1;
    if (age == t.burstAt) {
        const bool yellow = ImageIs(l, "SLASERY");
        const BulletSpawn look = BurstLook(yellow ? "KOUDANG" : "KOUDANO", yellow ? 3 : 1, 0.5, 0.0075, 5.0);
        FireBurst(l, {t.every, t.step, look, false});
        l.dead = 1;
    }
    ++l.age;
}

struct LaserKind {
    std::string_view name;
    void (*run)(Laser&);
};
constexpr LaserKind kKinds[] = {
    {"BOSSN1", RunCurve},        {"BOSSN1-2", RunSwing},          {"BOSSN2", RunCurl},
    {"BOSSN3", RunBend},         {"HOUTOUL", RunStandingBeam},    {"TIGER", RunClaw},
    {"TRAY", RunMarkerRay},      {"WRAY", RunBandRay},            {"HOUTOUL2", RunLatticeRoot},
    {"HCHILD", RunLatticeBar},   {"SPHERE", RunOrbit},
};

}  // namespace

void Stage10UpdateLaser(Laser& l)
{
    for (const LaserKind& kind : kKinds) {
        if (l.behaviour == kind.name) {
            kind.run(l);
            return;
        }
    }
}
