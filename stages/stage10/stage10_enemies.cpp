// Stage 10's small enemies: large robots that fire rings of needles in
// bursts, robots that swing their fire from side to side, rows of robots
// climbing and descending the field's edges, and the large robot that
// releases a roaming orb. The large robots end with a volley of big orbs
// toward the player.
#include "stages/stage10/stage10.h"
#include "stages/common/stage_zako_drops.h"
#include "stages/common/stage_zako_steps.h"

#include "play/effect.h"
#include "play/item.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"

#include <cmath>
#include <iterator>

namespace {

constexpr int32_t kOrbLayer = 2;

double& S0(Enemy& e)
{
    return e.work[0];
}
double& Aim(Enemy& e)
{
    return e.work[1];
}

bool FirstOfPair(const Enemy& e)
{
    return e.param[0] == 0;
}

// The main state, with the scratch value 0 at 0.
void EnterMain(Enemy& e)
{
    EnterZakoMainState(e, true);
    S0(e) = 0.0;
}

// The large robots and the swinging ones come down at 4 pixels a frame for
// 60 frames. True while they do.
bool ComeDown(Enemy& e)
{
    if (e.state != 0)
        return false;
    if (RunZakoEntry(e, 4.0, 90.0, 60))
        S0(e) = 0.0;
    return true;
}

// The big orbs of a large robot's end, from aim + offset degrees.
void FireBigOrbs(const Enemy& e, double offset)
{
    gSoundManager.PlayEffect("BAN", 1.0);
    BulletSpawn orb = Stage10::Shot("OODAMAR", 0, 15.0, 22.5, 5.0);
    orb.additive = 1;
    orb.spinSprite = 1;
    orb.spinSpeed = 150;
    orb.speed = LapTwo() ? 6.0 : 4.0;
    orb.angle = AimAtPlayer(e.x, e.y) + (LapTwo() ? offset / 2 : offset);
    SpawnShotFan(e.x, e.y, orb, LapTwo() ? 20 : 10, LapTwo() ? 18 : 36);
}

void FireNeedleRing(Enemy& e, const char* imageKey, int32_t colour, double speed)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    BulletSpawn needle = Stage10::Shot(imageKey, colour, 3.0, 4.5, 10.0);
    needle.speed = speed;
    needle.angle = Aim(e);
    SpawnShotFan(e.x, e.y, needle, LapTwo() ? 30 : 15, LapTwo() ? 12 : 24);
}

// A slow ring from a drawn heading, then fast rings from the same heading.
void RunRapid(Enemy& e)
{
    SetUpZako(e, 120, 16.0, 48.0);
    if (ComeDown(e)) {
        if (e.state == kZakoMainState)
            Aim(e) = 0.0;
        return;
    }
    const bool two = LapTwo();
    const double s0 = S0(e);
    if (s0 == (two ? 30 : 60)) {
        Aim(e) = RngNextInt(360);
        FireNeedleRing(e, "DANGANY", 2, 2.0);
    }
    if (s0 > (two ? 60 : 120) && ToInt32(s0) % (two ? 2 : 4) == 0)
        FireNeedleRing(e, "DANGANR", 0, two ? 8.0 : 6.0);
    if (S0(e) > (two ? 90 : 180))
        S0(e) = 0.0;
    S0(e) = S0(e) + 1.0;
    ++e.stateTimer;
    if (e.stateTimer > 500) {
        FireBigOrbs(e, -18.0);
        e.dead = 1;
    }
}

// The swing: 60 degrees either way, a turn in 180 frames.
double Swing(const Enemy& e, int32_t t)
{
    const double degrees = FirstOfPair(e) ? 2.0 * t : -2.0 * t;
    const float a = static_cast<float>(degrees * kDegToRad);
    return 60 * static_cast<float>(std::sin(static_cast<double>(a)));
}

void RunWinder(Enemy& e)
{
    SetUpZako(e, 10, 8.0, 24.0);
    if (ComeDown(e))
        return;
    const int32_t t = e.stateTimer;
    if (t % (LapTwo() ? 15 : 30) == 0) {
        gSoundManager.PlayEffect("SHOT", 1.0);
        BulletSpawn shot = Stage10::Shot("DANGANO", 1, 3.0, 4.5, 5.0);
        if (LapTwo()) {
            shot.speed = 2.5;
            shot.angle = S0(e) + 45;
            SpawnShotFan(e.x, e.y, shot, 3, 45);
        } else {
            shot.speed = 2.0;
            shot.angle = S0(e) + 90;
            SpawnShot(e.x, e.y, shot);
        }
    }
    S0(e) = Swing(e, t);
    ++e.stateTimer;
    if (e.stateTimer == 300) {
        gSoundManager.PlayEffect("BAN", 1.0);
        BulletSpawn ball = Stage10::Shot("KOUDANR", 0, 3.5, 5.25, 5.0);
        ball.additive = 1;
        ball.animated = 1;
        ball.speed = LapTwo() ? 6.0 : 4.0;
        ball.angle = AimAtPlayer(e.x, e.y);
        SpawnShot(e.x, e.y, ball);
        e.dead = 1;
    }
}

BulletSpawn StarLook(const char* imageKey, int32_t colour)
{
    BulletSpawn star = Stage10::Shot(imageKey, colour, 3.5, 5.25, 10.0);
    star.spinSprite = 1;
    star.spinSpeed = 150;
    star.speed = 1.0;
    return star;
}

void FireClimberFan(const Enemy& e)
{
    BulletSpawn star = StarLook("SYOUDANB", 5);
    const double aim = AimAtPlayer(e.x, e.y);
    if (LapTwo()) {
        star.speed = 1.5;
        star.angle = aim - 15;
        SpawnShotFan(e.x, e.y, star, 12, 30);
    } else {
        star.angle = aim - 30;
        SpawnShotFan(e.x, e.y, star, 6, 60);
    }
}

void FireDescenderShot(const Enemy& e)
{
    BulletSpawn star = StarLook("SYOUDANR", 0);
    const double aim = AimAtPlayer(e.x, e.y);
    if (LapTwo()) {
        star.angle = aim - 4;
        SpawnShotFan(e.x, e.y, star, 10, 1);
    } else {
        star.angle = aim;
        SpawnShot(e.x, e.y, star);
    }
}

// A robot of the rows: along its edge for 224 frames (dy a frame), then
// sideways; gone after its 433rd frame.
void RunRow(Enemy& e, int32_t dy, void (*fire)(const Enemy&))
{
    SetUpZako(e, 5, 8.0, 24.0);
    if (e.state == 0) {
        EnterMain(e);
        return;
    }
    const int32_t t = e.stateTimer;
    if (t % 120 == 119) {
        gSoundManager.PlayEffect("SHOT", 1.0);
        fire(e);
    }
    if (t < 224) {
        e.y += dy;
    } else {
        e.x += FirstOfPair(e) ? 2 : -2;
        e.facing = FirstOfPair(e) ? 1 : 2;
    }
    if (t > 432)
        e.dead = 1;
    ++e.stateTimer;
}

void RunClimber(Enemy& e)
{
    RunRow(e, -2, FireClimberFan);
}

void RunDescender(Enemy& e)
{
    RunRow(e, 2, FireDescenderShot);
}

// Cannot be shot down until it has let its orb go.
void RunOrbCarrier(Enemy& e)
{
    SetUpZako(e, 50, 16.0, 48.0);
    if (e.state == 0) {
        e.hp = 50;
        ComeDown(e);
        return;
    }
    if (S0(e) == 0.0)
        e.hp = 50;
    if (e.stateTimer == 30) {
        gSoundManager.PlayEffect("BVUN", 1.0);
        gEffectManager.Spawn(e.x, e.y, "ITEMSHOT", gImageRegistry.Get("ENERGY"), kOrbLayer, 0.0, 0);
        S0(e) = S0(e) + 1.0;
    }
    ++e.stateTimer;
    if (e.stateTimer > 500) {
        FireBigOrbs(e, 0.0);
        e.dead = 1;
    }
}

// ---- Drops -------------------------------------------------------------------

void DropClimberScore(const Enemy& e)
{
    for (int32_t dx = -32; dx <= 16; dx += 16) {
        for (int32_t dy = 0; dy <= 32; dy += 16)
            DropItem(e.x + dx, e.y + dy - 24, ItemKindScore, "SCOREITEM");
    }
}

void DropDescenderScore(const Enemy& e)
{
    for (int32_t dx = 0; dx <= 32; dx += 16) {
        for (int32_t dy = -32; dy <= 16; dy += 16)
            DropItem(e.x + dx - 24, e.y + dy, ItemKindScore, "SCOREITEM");
    }
}

constexpr ZakoPattern kPatterns[] = {
    {"RAPID", RunRapid, DropConnectItemPair},
    {"HWINDER", RunWinder, DropScoreScatter<2>},
    {"WALLA", RunClimber, DropClimberScore},
    {"WALLB", RunDescender, DropDescenderScore},
    {"ITEMSHOT", RunOrbCarrier, DropConnectItemPair},
};

}  // namespace

void Stage10UpdateZako(Enemy& e)
{
    RunZakoPattern(e, kPatterns, std::size(kPatterns));
}
