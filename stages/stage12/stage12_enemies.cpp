// Stage 12's small enemies: small robots that dive, rise or fire faster and
// faster, medium robots with aura shots, lasers, walls of shots and
// winding streams, and charms that drift in, fire and leave.
#include "stages/stage12/stage12.h"
#include "stages/common/stage_gathered_laser.h"

#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/common/stage_sound.h"
#include "stages/common/stage_zako_drops.h"
#include "stages/common/stage_zako_steps.h"

#include <cmath>
#include <iterator>

namespace {

// Y beyond which Sink and RunRapid mark an enemy dead.
constexpr int32_t kOffBottom = 480;

// +1 for param1 0, -1 for param1 1 (mirrored).
double Sense(const Enemy& e)
{
    return e.param[0] == 0 ? 1.0 : -1.0;
}

// Falls at 1.5 pixels a frame (truncated) and is gone below the field.
void Sink(Enemy& e)
{
    // If ToInt32 truncates, a whole positive y moves by exactly one pixel a frame: 100 + 1.5 =
    // 101.5 becomes 101.
    e.y = ToInt32(e.y + 1.5);
    if (e.y > kOffBottom)
        e.dead = 1;
}

// Fills every field a pattern here varies and looks the image up by key. The angle is left for
// Fire or FireFan to set.
BulletSpawn Shot(const char* image, double speed, double appear, int32_t colour, double hit, double graze)
{
    BulletSpawn s;
    s.speed = speed;
    s.appearFrames = appear;
    s.image = gImageRegistry.Get(image);
    s.colour = colour;
    s.hitRadius = hit;
    s.grazeRadius = graze;
    return s;
}

// A Shot that always takes 5 frames to appear, is drawn additively and spins its sprite at 150.
BulletSpawn GlowShot(const char* image, double speed, int32_t colour, double hit, double graze)
{
    BulletSpawn s = Shot(image, speed, 5.0, colour, hit, graze);
    s.additive = 1;
    s.spinSprite = 1;
    s.spinSpeed = 150;
    return s;
}

// The spawn comes by value, so setting its angle leaves the caller's copy untouched. That lets one
// built shot go out at several headings.
void Fire(const Enemy& e, BulletSpawn s, double angle)
{
    s.angle = angle;
    SpawnShot(e.x, e.y, s);
}

// Passes the start heading with count and step to SpawnShotFan, from the enemy's own position.
void FireFan(const Enemy& e, BulletSpawn s, double angle, int32_t count, int32_t step)
{
    s.angle = angle;
    SpawnShotFan(e.x, e.y, s, count, step);
}

// ---- RAPID: work[0] the dive's heading, taken for the first 60 frames -------

void RunRapid(Enemy& e)
{
    // Frame 0 only sets the robot up and enters the main state. Moving and firing begin on the
    // next call.
    if (e.state == 0) {
        SetUpZako(e, 10, 8.0, 48.0);
        EnterZakoMainState(e, true);
        return;
    }
    const int32_t t = e.stateTimer;
    // Re-aimed every frame for 60 frames, then frozen, so the robot dives along its last aim. The
    // angle is stored in radians for cos and sin, while Fire takes AimAtPlayer's value as it is.
    if (t < 60)
        e.work[0] = AimAtPlayer(e.x, e.y) * kDegToRad;
    const bool two = LapTwo();
    // The first main frame fires, since t is 0. After that it fires every 8 frames at speed 4, or
    // every 4 frames at speed 8 on lap two.
    if (t % (two ? 4 : 8) == 0) {
        PlaySound("SHOT");
        Fire(e, Shot("DANGANR", two ? 8.0 : 4.0, 5.0, 0, 3.0, 4.5), AimAtPlayer(e.x, e.y));
    }
    const double step = two ? 6.0 : 5.0;
    e.x = ToInt32(e.x + step * std::cos(e.work[0]));
    e.y = ToInt32(e.y + step * std::sin(e.work[0]));
    ++e.stateTimer;
    // The timer is checked after it is raised, so the robot lives for main-state frames 0 to 179
    // unless it passes the bottom first.
    if (e.y > kOffBottom || e.stateTimer == 180)
        e.dead = 1;
}

// ---- AULA, LASER: work[0] the drawn heading, work[1] the turn so far ---------

void SetUpTurning(Enemy& e)
{
    SetUpZako(e, 120, 16.0, 48.0);
    // Each turning robot starts its pattern at a heading drawn with RngNextInt(360). Two robots of
    // the same kind therefore differ.
    e.work[0] = RngNextInt(360);
    e.work[1] = 0.0;
    EnterZakoMainState(e, true);
}

// Fires two rings from one spawn: a fast one, then a slower one 18 degrees round. Each volley adds
// 5 to the turn, so the rings spiral.
void RunAula(Enemy& e)
{
    if (e.state == 0) {
        SetUpTurning(e);
        return;
    }
    const bool two = LapTwo();
    if (e.stateTimer % (two ? 15 : 30) == 0) {
        PlaySound("LVUN");
        // Speed 0 here is overwritten before each fan. The "AULA" behaviour hands these bullets to
        // the stage's bullet hook.
        BulletSpawn s = Shot("AURAY", 0.0, 10.0, 2, 5.0, 7.5);
        s.spinSprite = 1;
        s.spinSpeed = 150;
        s.behaviour = "AULA";
        // The count times the step is 360 on both laps (10 × 36 and 15 × 24), so each fan closes
        // into a full ring.
        const int32_t count = two ? 15 : 10;
        const int32_t step = two ? 24 : 36;
        const double a = e.work[0] + e.work[1];
        s.speed = two ? 3.0 : 2.5;
        FireFan(e, s, a, count, step);
        s.speed = two ? 2.0 : 1.5;
        FireFan(e, s, a + 18, count, step);
        e.work[1] = e.work[1] + 5;
    }
    ++e.stateTimer;
    Sink(e);
}

void RunLaser(Enemy& e)
{
    if (e.state == 0) {
        SetUpTurning(e);
        return;
    }
    const bool two = LapTwo();
    if (e.stateTimer % (two ? 15 : 30) == 0) {
        PlaySound("BLASER");
        // The "STRAIGHT" key selects RunStraight in the stage's laser hook, which kills the laser
        // once its head leaves the box around the field.
        LaserSpawn l = GatheredLaser("BLASERG", 3, 6.0, 3.0, 24.0, "STRAIGHT", 10);
        l.x = e.x;
        l.y = e.y;
        l.speed = 8.0;
        // The turn is subtracted here but added in RunAula, so laser robots spin the other way.
        // There are 8 lasers 45 apart, or 12 lasers 30 apart, both 360 in all.
        l.angle = e.work[0] - e.work[1];
        SpawnLaserFan(l, two ? 12 : 8, two ? 30 : 45);
        e.work[1] = e.work[1] + 7;
    }
    ++e.stateTimer;
    Sink(e);
}

// ---- ONMYOU: work[0] the speed it leaves upwards with ---------------------------

void OnmyouVolley(const Enemy& e)
{
    PlaySound("SHOT");
    const double aim = AimAtPlayer(e.x, e.y);
    if (LapTwo()) {
        // A three-shot fan centred on the aim (aim - 5 + 2 × 5 = aim + 5), with a ring of small
        // shots around it. The ring is 30 × 12 on lap two and 20 × 18 on lap one, 360 either way.
        FireFan(e, GlowShot("OODAMAPI", 3.0, 8, 15.0, 22.5), aim - 5, 3, 5);
        FireFan(e, GlowShot("WAKUDANPU", 1.75, 7, 3.5, 5.25), aim - 6, 30, 12);
    } else {
        FireFan(e, GlowShot("TYUUDANPI", 2.0, 8, 5.0, 7.5), aim - 5, 3, 5);
        FireFan(e, GlowShot("WAKUDANPU", 1.75, 7, 3.5, 5.25), aim - 6, 20, 18);
    }
}

void RunOnmyou(Enemy& e)
{
    // SetUpZako runs on every entry frame, not only the first. The robot enters for 61 frames,
    // until the timer passes 60, then clears its climb speed.
    if (e.state == 0) {
        SetUpZako(e, 20, 8.0, 24.0);
        e.MoveAtAngle(4.0, 90.0, 60);
        ++e.stateTimer;
        if (e.stateTimer > 60) {
            e.work[0] = 0.0;
            EnterZakoMainState(e, true);
        }
        return;
    }
    // Volleys come every 45 frames, or every 30 on lap two.
    if (e.stateTimer % (LapTwo() ? 30 : 45) == 0)
        OnmyouVolley(e);
    ++e.stateTimer;
    // After 180 frames it climbs with a speed that grows by 0.025 a frame. It is dead once above
    // the top.
    if (e.stateTimer > 180) {
        e.y = ToInt32(e.y - e.work[0]);
        e.work[0] = e.work[0] + 0.025;
        if (e.y < 0)
            e.dead = 1;
    }
}

// ---- WALL: work[0] the speed it rises with -----------------------------------------

void RunWall(Enemy& e)
{
    if (e.state == 0) {
        SetUpZako(e, 55, 16.0, 48.0);
        e.work[0] = 0.0;
        e.work[1] = 0.0;
        EnterZakoMainState(e, true);
        return;
    }
    const bool two = LapTwo();
    // Each volley is 40 shots with step 1, starting 20 below the aim.
    if (e.stateTimer % (two ? 30 : 45) == 0) {
        PlaySound("SHOT");
        BulletSpawn s = Shot("KOUDANPI", two ? 3.0 : 2.0, 5.0, 8, 3.5, 5.25);
        s.additive = 1;
        s.animated = 1;
        FireFan(e, s, AimAtPlayer(e.x, e.y) - 20, 40, 1);
    }
    ++e.stateTimer;
    // The sideways direction comes from param[0]. The script starts param 0 at x 0 and param 1 at
    // x 448.
    CrossSideways(e, e.param[0] == 0, false, 0, 448);
    // The rising speed grows by 0.01 a frame, so the wall drifts upward ever faster.
    e.y = ToInt32(e.y - e.work[0]);
    e.work[0] = e.work[0] + 0.01;
}

// ---- BLOW: work[0] the sideways speed, work[1] the aim, work[2] the sweep ----------

constexpr int32_t kBlowLine = 300;
// Once a BLOW robot climbs above this line it starts to drift sideways. Above kBlowLine it fires.
constexpr int32_t kBlowTurnLine = 76;

// Each cycle's sweep starts at 0 and reads the timer from 0. On lap one only even frames fire: 16
// shots, sweep 0 to 225, headings aim - 90 to aim + 135. On lap two all 16 frames fire, sweep 0 to
// 150, headings aim - 45 to aim + 105.
void BlowVolley(Enemy& e)
{
    const bool two = LapTwo();
    if (!two && e.stateTimer % 2 != 0)
        return;
    PlaySound("SHOT");
    const double a = e.work[1] - (two ? 45 : 90) + e.work[2];
    Fire(e, Shot("KNIFEB", 3.0, 5.0, 5, 3.5, 5.25), a);
    e.work[2] = e.work[2] + (two ? 10 : 15);
}

void RunBlow(Enemy& e)
{
    if (e.state == 0) {
        SetUpZako(e, 30, 8.0, 48.0);
        EnterZakoMainState(e, true);
        return;
    }
    // Robots spawn at y 480. Until they climb past 300 they only follow the player's position and
    // do not fire.
    if (e.y >= kBlowLine) {
        e.work[1] = AimAtPlayer(e.x, e.y);
    } else {
        BlowVolley(e);
        ++e.stateTimer;
        // The cycle is 32 frames, or 16 on lap two. It then re-aims and restarts the sweep.
        if (e.stateTimer == (LapTwo() ? 16 : 32)) {
            e.stateTimer = 0;
            e.work[1] = AimAtPlayer(e.x, e.y);
            e.work[2] = 0.0;
        }
    }
    e.y = ToInt32(e.y - 1.75);
    if (e.y < kBlowTurnLine) {
        // Sense mirrors the drift for param 1. The drift speed grows by 0.025 each frame spent
        // above the turn line.
        e.x = ToInt32(e.x + Sense(e) * e.work[0]);
        e.work[0] = e.work[0] + 0.025;
    }
    if (e.y < 0)
        e.dead = 1;
}

// ---- RENSYA: work[0] the frames between shots ----------------------------------------

void RunRensya(Enemy& e)
{
    if (e.state == 0) {
        SetUpZako(e, 10, 8.0, 48.0);
        e.work[0] = LapTwo() ? 20.0 : 30.0;
        EnterZakoMainState(e, true);
        return;
    }
    // A shot fires once the timer passes the interval. The timer then restarts, and the interval
    // shrinks by 1 until it reaches 1. On lap one the gaps run 30, 29 and so on down to 2 frames,
    // because the timer resumes at 1 after the increment.
    if (e.stateTimer > e.work[0]) {
        PlaySound("SHOT");
        Fire(e, Shot("TSUBUDANPU", LapTwo() ? 3.5 : 3.0, 5.0, 7, 3.0, 4.5), AimAtPlayer(e.x, e.y));
        e.stateTimer = 0;
        if (e.work[0] > 1.0)
            e.work[0] = e.work[0] - 1.0;
    }
    ++e.stateTimer;
    Sink(e);
}

// ---- WINDER: work[0] how far the two streams have wound apart --------------------------

void RunWinder(Enemy& e)
{
    if (e.state == 0) {
        SetUpZako(e, 120, 16.0, 48.0);
        EnterZakoMainState(e, true);
        return;
    }
    const bool two = LapTwo();
    // Two shots mirror each other about 270 degrees. Their gap grows by 3, or 1.5 on lap two, at
    // each volley, so the streams wind apart.
    if (e.stateTimer % (two ? 2 : 5) == 0) {
        PlaySound("SHOT");
        BulletSpawn s = two ? GlowShot("OODAMAPI", 4.0, 8, 15.0, 22.5) : GlowShot("TYUUDANPI", 4.0, 8, 5.0, 7.5);
        // Overrides the 5 appear frames that GlowShot sets.
        s.appearFrames = 2.0;
        Fire(e, s, e.work[0] + 270);
        Fire(e, s, 270 - e.work[0]);
        e.work[0] = e.work[0] + (two ? 1.5 : 3.0);
    }
    ++e.stateTimer;
    Sink(e);
}

// ---- ONMYOUH: work[0] and work[1] the speeds it sweeps in and out with ------------------

void OnmyouhEntry(Enemy& e)
{
    SetUpZako(e, 12, 8.0, 24.0);
    ++e.stateTimer;
    // Both speeds slow as work[0] grows by 0.025 a frame. By the 61st frame work[0] is 1.5, so the
    // sideways step has fallen from 3 to 1.5 and the downward step from 4 to 1.
    e.x = ToInt32(e.x + Sense(e) * (3 - e.work[0]));
    e.y = ToInt32(e.y + (4 - 2 * e.work[0]));
    e.work[0] = e.work[0] + 0.025;
    if (e.stateTimer > 60) {
        // Clears work[0] for reuse as the exit's sideways speed.
        e.work[0] = 0.0;
        EnterZakoMainState(e, true);
    }
}

void OnmyouhVolley(const Enemy& e)
{
    PlaySound("SHOT");
    const bool two = LapTwo();
    const double aim = AimAtPlayer(e.x, e.y);
    // Five fans at speeds 1.0 to 3.0 in steps of 0.5 stack into lines of charms. Both layouts are
    // centred on the aim: -15 + 3 × 10 = 15, and -17.5 + 7 × 5 = 17.5.
    for (int32_t i = 0; i <= 4; ++i) {
        BulletSpawn s = Shot("FUDAW", 1.0 + 0.5 * i, 5.0, 9, 3.0, 4.5);
        s.additive = 1;
        if (two)
            FireFan(e, s, aim - 17.5, 8, 5);
        else
            FireFan(e, s, aim - 15, 4, 10);
    }
}

void RunOnmyouh(Enemy& e)
{
    if (e.state == 0) {
        OnmyouhEntry(e);
        return;
    }
    if (e.stateTimer == 1)
        OnmyouhVolley(e);
    ++e.stateTimer;
    // After 60 frames the charm curves out. Its sideways speed grows by 0.05 and its upward speed
    // by 0.0175 each frame, and it is dead once above the top.
    if (e.stateTimer > 60) {
        e.x = ToInt32(e.x + Sense(e) * e.work[0]);
        e.y = ToInt32(e.y - e.work[1]);
        e.work[0] = e.work[0] + 0.05;
        e.work[1] = e.work[1] + 0.0175;
        if (e.y < 0)
            e.dead = 1;
    }
}

// ---- Drops -------------------------------------------------------------------------------

// The field's bullets become items first.
void ClearThenDropConnect(const Enemy& e)
{
    // Clearing comes before the drop, so the connect item is not among the bullets turned into
    // items.
    StageScript::ClearBulletsToItems();
    DropConnectItem(e);
}

// Each entry pairs a pattern key, as passed to SpawnEnemy by the script, with its update and the
// drop made when it breaks.
constexpr ZakoPattern kPatterns[] = {
    {"RAPID", RunRapid, DropScoreScatter<10>},
    {"AULA", RunAula, ClearThenDropConnect},
    {"ONMYOU", RunOnmyou, DropScoreScatter<10>},
    {"LASER", RunLaser, ClearThenDropConnect},
    {"WALL", RunWall, ClearThenDropConnect},
    {"BLOW", RunBlow, DropConnectItem},
    {"RENSYA", RunRensya, DropScoreScatter<10>},
    {"WINDER", RunWinder, DropConnectItem},
    {"ONMYOUH", RunOnmyouh, DropScoreScatter<15>},
};

}  // namespace

void Stage12UpdateZako(Enemy& e)
{
    // Works out the table's size at compile time, so adding an entry needs no count changed.
    RunZakoPattern(e, kPatterns, std::size(kPatterns));
}
