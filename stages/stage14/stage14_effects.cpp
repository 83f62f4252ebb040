// Stage 14's field hazards that fire or count bullets: the infection ring
// of a midboss card, the fountains in the top corners, the walls that fire a
// sheet of bullets from one side, and the orb that patrols a rectangle and
// eats shots.
#include "play/boss.h"
#include "play/bullet.h"
#include "play/draw_number.h"
#include "play/effect_draw.h"
#include "play/effect_orbs.h"
#include "play/effect_play_state.h"
#include "play/graze.h"
#include "play/player_contact.h"
#include "stages/stage_effect_groups.h"
#include "play/stage_state.h"
#include "play/talk.h"
#include "services/numeric.h"
#include "services/rng.h"
#include "services/sound_manager.h"

#include <cmath>

namespace {

// ---- The infection ring ----------------------------------------------------
// scratch[0] radius, scratch[2] count, scratch[3] the count that hits.

void CountInfection(Effect& e)
{
    const double r2 = e.scratch[0] * e.scratch[0];
    const int32_t count = gBulletManager.bulletCount;
    for (int32_t i = 0; i < count; ++i) {
        Bullet& b = gBulletManager.bullets[i];
        if (PlayerDistanceSquared(b.x, b.y) >= r2)
            continue;
        if (e.scratch[3] > e.scratch[2])
            e.scratch[2] += 1.0;
        b.dead = 1;
    }
}

void DrawInfection(const Effect& e)
{
    const double px = gPlayer.x;
    const double py = gPlayer.y;
    GfxDrawCircle(Trunc(px), Trunc(py), Trunc(e.scratch[0]), GfxColor(255, 0, 0), 0);
    const uint32_t yellow = GfxColor(255, 255, 0);
    const int32_t font = FontByKey("VIRUSFONT");
    DrawNumber(Trunc(px - 10), Trunc(py - 45), yellow, font, 10, Trunc(e.scratch[2]), 0);
    FntDrawString(Trunc(px), Trunc(py - 45), "/", yellow, font, GfxColor(0, 0, 0));
    DrawNumber(Trunc(px + 30), Trunc(py - 45), yellow, font, 10, Trunc(e.scratch[3]), 0);
}

// Bullets are removed and counted also while paused: the play is put back
// when the menu closes, so nothing of a paused run reaches the play.
void RunInfection(Effect& e)
{
    if (e.frame == 0) {
        e.scratch[1] = 0.0;
        e.scratch[2] = 0.0;
        e.scratch[0] = 32.0;
        e.scratch[3] = 80.0;
    }
    CountInfection(e);
    if (gPlayer.dying == 1 || gPlayer.bombing == 1 || gPlayer.invincible == 1)
        e.scratch[2] = 0.0;
    DrawInfection(e);
    if (e.scratch[3] <= e.scratch[2] && PlayerTouchable())
        HitPlayer();
    ++e.frame;
    if (gBoss.spellActive == 0)
        e.dead = true;
}

// ---- The corner fountains ---------------------------------------------------

constexpr double kFountainY = 16.0;
constexpr double kCornersX[] = {32.0, 416.0};
constexpr int32_t kChargeFrames = 60;

void FireFromCorners()
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    for (int32_t i = 0; i < 6; ++i) {
        for (double c : kCornersX) {
            const double angle = std::atan2(kFountainY - gPlayer.y, c - gPlayer.x) * kRadToDeg + 180.0;
            gBulletManager.Spawn({.x = c, .y = kFountainY, .speed = 2.0, .angle = angle, .appearFrames = 5.0,
                                  .image = ImageByKey("DANGANR"), .colour = 0, .hitRadius = 3.0,
                                  .grazeRadius = 4.5});
        }
    }
}

void RunFountains(Effect& e)
{
    if (e.frame < kChargeFrames) {
        if (e.frame == 0)
            gSoundManager.PlayEffect("CONS", 1.0);
        BlendAdd(192);
        const double scale = 1.5 - e.frame * 0.025;
        for (double c : kCornersX)
            GfxDrawImageRotated(Trunc(c), Trunc(kFountainY), scale, 0.0, ImageByKey("CHARGE"), 1, 0);
        BlendOff();
    } else if (!PlayPaused() && e.frame % (OnLapTwo() ? 15 : 30) == 0) {
        FireFromCorners();
    }
    e.AdvanceFrame();
    if (Talking())
        e.dead = true;
}

// ---- The bullet walls ---------------------------------------------------------

enum WallSide { WallTop = 0, WallBottom = 1, WallLeft = 2, WallRight = 3 };
constexpr int32_t kWallWarnFrames = 120;
constexpr int32_t kWallLife = 241;

void WarnAlongSide(int32_t side)
{
    gSoundManager.PlayEffect("CONS", 1.0);
    for (int32_t i = 0; i < 13; ++i) {
        const double x = side == WallLeft ? 32.0 : side == WallRight ? 416.0 : 32.0 + 32.0 * i;
        const double y = side == WallTop ? 16.0 : side == WallBottom ? 464.0 : 48.0 + 32.0 * i;
        gEffectManager.Spawn(x, y, "POWER", 0, 2, 60.0, 0);
    }
}

// One bullet of the sheet: its speed is drawn before its place.
void FireWallBullet(int32_t side)
{
    BulletSpawn b{.appearFrames = 0.0, .image = ImageByKey("DANGANY"), .colour = 2, .hitRadius = 3.0,
                  .grazeRadius = 4.5};
    b.speed = RngNextInt(20) / 10.0 + 8;
    switch (side) {
    case WallTop: b.x = RngNextInt(384) + 32; b.y = 16.0; b.angle = 90.0; break;
    case WallBottom: b.x = RngNextInt(384) + 32; b.y = 464.0; b.angle = 270.0; break;
    case WallLeft: b.x = 32.0; b.y = RngNextInt(448) + 16; b.angle = 0.0; break;
    default: b.x = 416.0; b.y = RngNextInt(448) + 16; b.angle = 180.0; break;
    }
    gBulletManager.Spawn(b);
}

void RunBulletWall(Effect& e)
{
    const int32_t side = Trunc(e.param);
    if (e.frame == 0)
        WarnAlongSide(side);
    if (e.frame > kWallWarnFrames && !PlayPaused()) {
        gSoundManager.PlayEffect("SHOT", 1.0);
        for (int32_t i = 0; i < 5; ++i)
            FireWallBullet(side);
    }
    e.AdvanceFrame(kWallLife);
}

// ---- The patrolling orb -------------------------------------------------------
// scratch[0] size, scratch[2] leg of the patrol, scratch[3] cell,
// scratch[4] item counter.

constexpr int32_t kPatrolFrom = 61;

void GrowOrShrink(Effect& e)
{
    if (e.frame < 30) {
        e.scratch[0] += 2;
        e.scratch[2] = 0.0;
    }
    ShrinkOrbWhileTalking(e);
}

// Round the rectangle x 96..352, y 80..400: left, down, right, up.
void Patrol(Effect& e)
{
    switch (Trunc(e.scratch[2])) {
    case 0:
        e.x -= 1;
        if (e.x <= 96) { e.x = 96; e.scratch[2] += 1; }
        break;
    case 1:
        e.y += 1;
        if (e.y >= 400) { e.y = 400; e.scratch[2] += 1; }
        break;
    case 2:
        e.x += 1;
        if (e.x >= 352) { e.x = 352; e.scratch[2] += 1; }
        break;
    case 3:
        e.y -= 1;
        if (e.y <= 80) { e.y = 80; e.scratch[2] = 0; }
        break;
    default: break;
    }
}

// Six bullets 60 degrees apart, the first 30 degrees off the player.
void FireSixWay(const Effect& e)
{
    gSoundManager.PlayEffect("BELL", 1.0);
    const double aim = std::atan2(gPlayer.y - e.y, gPlayer.x - e.x) * kRadToDeg;
    gBulletManager.SpawnFan({.x = e.x, .y = e.y, .speed = 1.0, .angle = aim - 30, .appearFrames = 5.0,
                             .image = ImageByKey("SYOUDANLB"), .colour = 4, .additive = 1, .hitRadius = 3.5,
                             .grazeRadius = 5.25, .spinSprite = 1, .spinSpeed = 150},
                            6, 60);
}

// Patrols and, on lap two outside dialogue, fires every 90 frames.
void PatrolAndFire(Effect& e)
{
    Patrol(e);
    if (OnLapTwo() && !Talking() && e.frame % 90 == 0)
        FireSixWay(e);
}

constexpr OrbKind kPatrolOrb = {GrowOrShrink, 4, 8, kPatrolFrom, PatrolAndFire};

void RunPatrolOrb(Effect& e)
{
    RunOrb(e, kPatrolOrb);
}

}  // namespace

void RegisterStage14Effects(EffectKindTable& table)
{
    table.Register("VIRUS", RunInfection);
    table.Register("HIT", RunFountains);
    table.Register("BWALL", RunBulletWall);
    table.Register("ITEMSHOT2", RunPatrolOrb);
    RegisterStage14ObstacleEffects(table);
}
