// Stage 15's small enemies: large robots that hurl crossing streams or
// sweep warning lasers, small robots that throw rings of curling shots or
// fly to a point and fire ellipses, and fur balls that scatter shots and
// then rush where the player was.
#include "stages/stage15/stage15.h"
#include "stages/common/stage_zako_drops.h"
#include "stages/common/stage_zako_steps.h"

#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"

#include <cmath>
#include <iterator>

namespace {

// Inside this squared distance of the player no ellipse or ring point fires.
constexpr double kNearPlayerSq = 2025.0;

// Runs stage 15's small enemies from a pattern table: Stage15UpdateZako hands each enemy to
// RunZakoPattern with kPatterns, which pairs each kind key with a per-frame runner and a drop for
// when it is shot down. Robots come in through ComeIn, which grows, lights and drifts them from
// their params over an entry. Arm then gives them hit radii, and each runner fires on stateTimer
// counts in the main state, with LapTwo choosing faster or denser values. Look and Spinning build
// the shared bullet looks, and AwayFromPlayer keeps spawn points out of a 45-pixel circle round
// the player.
BulletSpawn Look(const char* imageKey, int32_t colour, double hit, double graze, double appear)
{
    return {.appearFrames = appear, .image = gImageRegistry.Get(imageKey), .colour = colour, .hitRadius = hit,
            .grazeRadius = graze};
}

// Takes the look by value and returns the changed copy, so one base look can be reused unchanged.
BulletSpawn Spinning(BulletSpawn look)
{
    look.spinSprite = 1;
    look.spinSpeed = 150;
    return look;
}

// Strictly greater than 2025 (45 squared), so a point exactly 45 pixels away counts as near and is
// skipped.
bool AwayFromPlayer(double x, double y)
{
    const double dx = x - gPlayer.x;
    const double dy = y - gPlayer.y;
    return dx * dx + dy * dy > kNearPlayerSq;
}

// ---- Robots coming in ----------------------------------------------------

// How a robot comes in: its hit points, the frames of the entry, and the
// steps of its fall, drift, growth and brightness.
struct Entry {
    int32_t hp;
    int32_t frames;
    double fall, drift, grow, light;
};
constexpr Entry kLargeEntry = {100, 90, 1.0 / 30.0, 90.0, 1.0 / 90.0, 2.8333333333333335};
constexpr Entry kSmallEntry = {15, 60, 0.05, 60.0, 1.0 / 60.0, 4.25};

// work[3] and work[4] keep the starting point, work[5] the sideways drift from param[2], and
// work[6] the falling speed, which starts at 0.
void PlaceRobot(Enemy& e, int32_t hp)
{
    e.SetHitPoints(hp, 0.0, 0.0);
    e.scale = 0.0;
    for (int32_t& c : e.brightness)
        c = 0;
    e.work[3] = e.param[0];
    e.work[4] = e.param[1];
    e.work[5] = e.param[2];
    e.work[6] = 0.0;
    e.x = e.param[0];
    e.y = e.param[1];
}

// True in the frame the entry ends.
bool ComeIn(Enemy& e, const Entry& in)
{
    // The robot is placed only while the enemy reports itself uninitialised.
    if (e.initialised == 0)
        PlaceRobot(e, in.hp);
    // The falling speed work[6] gains in.fall each frame, so the drop speeds up. The sideways
    // drift is applied only every third frame and loses 1/drift of itself each frame, e.g. × 89/90
    // for the large robot, so it dies away.
    e.y = ToInt32(e.y + e.work[6]);
    if (e.stateTimer % 3 == 0)
        e.x = ToInt32(e.x - e.work[5]);
    e.work[6] = e.work[6] + in.fall;
    e.work[5] = e.work[5] - e.work[5] / in.drift;
    e.scale = e.scale + in.grow;
    for (int32_t& c : e.brightness)
        c = ToInt32(c + in.light);
    if (++e.stateTimer <= in.frames)
        return false;
    EnterZakoMainState(e, true);
    return true;
}

// Shots and the player can hit the robot once it is in.
void Arm(Enemy& e, double playerRadius, double shotRadius)
{
    e.playerRadius = playerRadius;
    e.shotRadius = shotRadius;
}

// ---- MROBOW: crossing streams -----------------------------------------------

void AddAt(double& x, double& y, double length, double degrees)
{
    // Moves the point length pixels along a heading in degrees.
    x = x + length * std::cos(degrees * kDegToRad);
    y = y + length * std::sin(degrees * kDegToRad);
}

void FireCross(const Enemy& e)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    const bool two = LapTwo();
    BulletSpawn shot = Spinning(Look("SYOUDANPU", 7, 3.5, 5.25, 5.0));
    shot.additive = 1;
    shot.speed = 2.0;
    if (two) {
        shot.speedLimit = 4.0;
        shot.accel = 0.03;
    }
    // a is the aim turned by the running offset work[0], and b is the side angle work[1]. The four
    // starts lie 60 pixels along a or its reverse, then 30 pixels along b or its reverse, and
    // their headings pair up as a + b and a + b + 180.
    const double a = AimAtPlayer(e.x, e.y) + e.work[0];
    const double b = e.work[1];
    struct Arm {
        double base, side, heading;
    };
    const Arm arms[] = {{a, b, a + b}, {a, b + 180.0, a + b + 180.0}, {a + 180.0, b, a + b + 180.0},
                        {a + 180.0, b + 180.0, a + b}};
    for (const Arm& arm : arms) {
        double x = e.x;
        double y = e.y;
        AddAt(x, y, 60.0, arm.base);
        AddAt(x, y, 30.0, arm.side);
        shot.angle = arm.heading;
        SpawnShot(x, y, shot);
    }
}

void RunStreamRobot(Enemy& e)
{
    if (e.state == 0) {
        if (ComeIn(e, kLargeEntry)) {
            Arm(e, 16.0, 48.0);
            e.work[0] = 0.0;
            e.work[1] = 0.0;
        }
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const bool two = LapTwo();
    // Lap 2 fires every frame and lap 1 only on odd timer values. After 360 degrees of side angle
    // (6 volleys at 60, 12 at 30), work[1] wraps to 0 and the aim offset turns by one step. The
    // exact 360.0 test holds because 30 and 60 add without rounding.
    if (two || e.stateTimer % 2 == 1) {
        FireCross(e);
        const double step = two ? 30.0 : 60.0;
        e.work[1] = e.work[1] + step;
        if (e.work[1] == 360.0) {
            e.work[0] = e.work[0] + step;
            e.work[1] = 0.0;
        }
    }
    // After 360 frames the robot rises 1 pixel a frame and is removed once above y −16.
    if (++e.stateTimer > 360) {
        e.y -= 1;
        if (e.y < -16)
            e.dead = 1;
    }
}

// ---- MROBOL: warning lasers and a ring -----------------------------------

void FireWarningLine(const Enemy& e)
{
    LaserSpawn line;
    line.x = e.x;
    line.y = e.y;
    // The line's behaviour "SET" is run by stage 15's laser code as the warning line that flares
    // into a beam.
    line.angle = e.work[0] + e.work[1];
    line.image = gImageRegistry.Get("SLASERPI");
    line.imageWidth = 26;
    line.imageHeight = 256;
    line.nodeCount = 64;
    line.colour = 8;
    line.additive = 1;
    line.halfWidth = 2.0;
    line.behaviour = "SET";
    gBulletManager.SpawnLaser(line);
}

void FireLastRing(const Enemy& e)
{
    gSoundManager.PlayEffect("BAN", 1.0);
    const bool two = LapTwo();
    BulletSpawn ball = Spinning(Look("OODAMAR", 0, 15.0, 22.5, 5.0));
    ball.additive = 1;
    ball.speed = two ? 8.0 : 6.0;
    ball.angle = AimAtPlayer(e.x, e.y);
    SpawnShotFan(e.x, e.y, ball, two ? 36 : 24, two ? 10 : 15);
}

void RunLaserRobot(Enemy& e)
{
    if (e.state == 0) {
        if (ComeIn(e, kLargeEntry)) {
            Arm(e, 16.0, 48.0);
            // The sweep starts at the aim minus 270 plus RngNextInt(180) degrees.
            e.work[0] = RngNextInt(180) + (AimAtPlayer(e.x, e.y) - 270.0);
            e.work[1] = 0.0;
        }
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const bool two = LapTwo();
    // Lines fire every 5 frames (2 on lap 2) until timer 410, each turned 17.5 degrees from the
    // last, clockwise on lap 1 and the other way on lap 2.
    if (e.stateTimer <= 410 && e.stateTimer % (two ? 2 : 5) == 0) {
        FireWarningLine(e);
        e.work[1] = two ? e.work[1] - 17.5 : e.work[1] + 17.5;
    }
    // Past 500 frames the robot fires its ring and dies without a drop call here.
    if (++e.stateTimer > 500) {
        FireLastRing(e);
        e.dead = 1;
    }
}

// A large robot shot down turns the field's bullets into items.
void DropLargeRobot(const Enemy& e)
{
    // Turns the field's bullets into items before the item pair drops.
    StageScript::ClearBulletsToItems();
    DropConnectItemPair(e);
}

// ---- Small robots --------------------------------------------------------------

// The parting fan of a small robot: count shots 10 degrees apart.
void FireParting(const Enemy& e, int32_t count, double fromAim)
{
    // Aimed at the player turned by fromAim.
    gSoundManager.PlayEffect("BAN", 1.0);
    BulletSpawn shot = Look("KOUDANR", 0, 3.5, 5.25, 5.0);
    shot.additive = 1;
    shot.animated = 1;
    shot.speed = LapTwo() ? 8.0 : 6.0;
    shot.angle = AimAtPlayer(e.x, e.y) + fromAim;
    SpawnShotFan(e.x, e.y, shot, count, 10);
}

void FireCurlRing(Enemy& e)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    const bool two = LapTwo();
    // The ring's radius cycles with the ring count n in work[3]: 60 + 30 sin(30n − 90) gives 30
    // for n = 0, 60 for n = 3 and 90 for n = 6, repeating every 12 rings.
    e.work[2] = 60.0 + 30.0 * std::sin((30.0 * e.work[3] - 90.0) * kDegToRad);
    // Even and odd rings curl opposite ways, at 0.1 degrees a frame up to 45.
    const bool even = ToInt32(e.work[3]) % 2 == 0;
    BulletSpawn shot = Look("KYUY", 2, 3.0, 4.5, 10.0);
    shot.additive = 1;
    shot.speed = two ? 3.0 : 1.25;
    shot.turnRate = even ? 0.1 : -0.1;
    shot.maxTurn = even ? 45.0 : -45.0;
    // Fifteen points 24 degrees apart. work[6] and work[7] are reused for each point, since the
    // entry no longer needs them, and shots head 20 degrees further per ring.
    for (int32_t j = 0; j < 360; j += 24) {
        const double d = e.work[1] + e.work[0] + j;
        e.work[6] = e.x + e.work[2] * std::cos(d * kDegToRad);
        e.work[7] = e.y - e.work[2] * std::sin(d * kDegToRad);
        if (!AwayFromPlayer(e.work[6], e.work[7]))
            continue;
        shot.angle = d + 20.0 * e.work[3];
        SpawnShot(e.work[6], e.work[7], shot);
    }
    e.work[3] = e.work[3] + 1.0;
    // The whole ring pattern turns 17.5 degrees per ring.
    e.work[1] = two ? e.work[1] + 17.5 : e.work[1] - 17.5;
}

void RunRingRobot(Enemy& e)
{
    if (e.state == 0) {
        if (ComeIn(e, kSmallEntry)) {
            Arm(e, 8.0, 24.0);
            e.work[0] = RngNextInt(360);
            e.work[1] = e.work[2] = e.work[3] = 0.0;
        }
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const bool two = LapTwo();
    // Lap 1 fires at timer 14, 29, 44 and so on; lap 2 at 5, 11, 17 and so on.
    if (e.stateTimer % (two ? 6 : 15) == (two ? 5 : 14))
        FireCurlRing(e);
    // At frame 300 the robot fires its parting fan and dies.
    if (++e.stateTimer == 300) {
        FireParting(e, two ? 5 : 3, two ? -20.0 : -10.0);
        e.dead = 1;
    }
}

// One ellipse of shots: half axes 90 and 30 at phase `phase`, turned by t.
void FireEllipse(Enemy& e)
{
    gSoundManager.PlayEffect("BELL", 1.0);
    // With param[0] 0 the ellipse is centred 60 pixels behind the robot, away from the player, and
    // its shots fly back towards the robot. Otherwise it is centred on the robot and each shot
    // aims at the player.
    const bool behind = e.param[0] == 0;
    const double aim = AimAtPlayer(e.x, e.y);
    BulletSpawn shot = Spinning(Look(behind ? "SYOUDANB" : "SYOUDANR", behind ? 5 : 0, 3.5, 5.25, 10.0));
    shot.additive = 1;
    shot.speedLimit = LapTwo() ? 3.5 : 2.5;
    shot.accel = 0.02;
    double cx = e.x;
    double cy = e.y;
    if (behind) {
        e.work[0] = e.x + 60.0 * std::cos((aim + 180.0) * kDegToRad);
        e.work[1] = e.y + 60.0 * std::sin((aim + 180.0) * kDegToRad);
        e.work[5] = (aim + 90.0) * kDegToRad;
        cx = e.work[0];
        cy = e.work[1];
    }
    const double t = behind ? e.work[5] : (aim - 90.0) * kDegToRad;
    // Each kind keeps its own phase slot: work[4] behind and work[2] otherwise.
    double& phase = behind ? e.work[4] : e.work[2];
    for (int32_t j = 0; j < 360; j += 24) {
        const double a = 90.0 * std::cos((j + phase) * kDegToRad);
        const double b = 30.0 * std::sin((j + phase) * kDegToRad);
        // The point (a, b) on the 90 by 30 ellipse is rotated by t about the centre.
        const double px = cx + (a * std::cos(t) + b * std::sin(t));
        const double py = cy + (-a * std::sin(t) + b * std::cos(t));
        if (!AwayFromPlayer(px, py))
            continue;
        shot.angle = behind ? std::atan2(e.y - py, e.x - px) * kRadToDeg : AimAtPlayer(px, py);
        SpawnShot(px, py, shot);
    }
    // Each ellipse starts 17.5 degrees further round, so successive volleys do not overlap.
    phase = phase + 17.5;
}

void RunDiverRobot(Enemy& e)
{
    if (e.state == 0) {
        SetUpZako(e, 8, 8.0, 24.0);
        // The robot flies to (param[1], param[2]) and enters the main state after 30 frames.
        e.MoveTo(e.param[1], e.param[2], 30);
        e.facing = 0;
        if (++e.stateTimer > 30)
            EnterZakoMainState(e, false);
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const bool two = LapTwo();
    // Fires every 30 frames (15 on lap 2) from timer 0.
    if (e.stateTimer % (two ? 15 : 30) == 0)
        FireEllipse(e);
    if (++e.stateTimer == 300) {
        FireParting(e, two ? 4 : 2, two ? -15.0 : -5.0);
        e.dead = 1;
    }
}

// ---- KEDAMA -------------------------------------------------------------------

void FireScatter(const Enemy& e)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    BulletSpawn shot = Spinning(Look("WAKUDANPI", 8, 3.5, 5.25, 10.0));
    shot.angle = RngNextInt(360);
    const int32_t tenths = RngNextInt(5);
    // Speed is 0.5 plus RngNextInt(5) tenths. On lap 2 a second shot goes 180 degrees opposite.
    shot.speed = tenths / 10.0 + 0.5;
    SpawnShotFan(e.x, e.y, shot, LapTwo() ? 2 : 1, 180);
}

void Rush(Enemy& e)
{
    // work[0] holds the heading in radians, set at frame 300, and work[1] is the speed, which
    // grows by 0.03 each frame.
    e.x = ToInt32(e.x + std::cos(e.work[0]) * e.work[1]);
    e.y = ToInt32(e.y + std::sin(e.work[0]) * e.work[1]);
    e.work[1] = e.work[1] + 0.03;
    // The fur ball is removed once past x 448 or −16, or y 496 or −16.
    if (e.x > 448 || e.x < -16 || e.y > 496 || e.y < -16)
        e.dead = 1;
}

void RunFurBall(Enemy& e)
{
    if (e.state == 0) {
        SetUpZako(e, 3, 8.0, 24.0);
        RunZakoEntry(e, e.param[0], e.param[1], e.param[2], false);
        return;
    }
    if (e.state != kZakoMainState)
        return;
    if (e.stateTimer % 24 == 23)
        FireScatter(e);
    // The heading is fixed once, on where the player is at frame 300. From the next frame the fur
    // ball rushes along it without turning.
    if (++e.stateTimer == 300)
        e.work[0] = AimAtPlayer(e.x, e.y) * kDegToRad;
    if (e.stateTimer > 300)
        Rush(e);
}

constexpr ZakoPattern kPatterns[] = {
    {"MROBOW", RunStreamRobot, DropLargeRobot},
    {"MROBOL", RunLaserRobot, DropLargeRobot},
    {"LROBOE", RunRingRobot, DropScoreScatter<2>},
    {"LROBOD", RunDiverRobot, DropScoreScatter<2>},
    {"KEDAMA", RunFurBall, DropScoreScatter<1>},
};

}  // namespace

void Stage15UpdateZako(Enemy& e)
{
    RunZakoPattern(e, kPatterns, std::size(kPatterns));
}
