// Stage 14's obstacle course: blocks that sink down the field, push the
// player aside (crushing it against the field's edge) and stop shots and
// bullets; and the saws, one running along a sinking line and two circling
// a sinking centre.
#include "play/block_push.h"
#include "play/bullet.h"
#include "play/effect_draw.h"
#include "play/graze.h"
#include "play/player_shot.h"
#include "stages/stage_effect_groups.h"
#include "services/numeric.h"
#include "services/sound_manager.h"

#include <cmath>

namespace {

constexpr double kBlockHalf = kBlockHalfSide;
// Blocks, line saws and circle-saw centres sink half a pixel on each unpaused frame.
constexpr double kSink = 0.5;
// 400 is 20 squared, so a saw cuts the player within 20 pixels of its centre.
constexpr double kSawReachSquared = 400.0;

bool Inside(const Effect& e, double x, double y)
{
    // The bounds are strict, so a point exactly on an edge counts as outside.
    return e.x - kBlockHalf < x && x < e.x + kBlockHalf && e.y - kBlockHalf < y && y < e.y + kBlockHalf;
}

// The player is moved out on the side of the deepest overlap (the earlier
// side on a tie); pushed past the field's edge it is crushed.
void PushPlayer(const Effect& e)
{
    const int32_t side = BlockPushSide(e.x, e.y);
    // A negative side means no overlap. Side 0 places the player above the block, 1 below, 2 to
    // the left and any other value to the right. The crush limits are the player's coordinate
    // after the move.
    if (side < 0)
        return;
    bool crushed = false;
    switch (side) {
    case 0:
        gPlayer.y = e.y - kBlockHalf - kPlayerBoxHalfH;
        crushed = gPlayer.y < 41;
        break;
    case 1:
        gPlayer.y = e.y + kBlockHalf + kPlayerBoxHalfH;
        crushed = gPlayer.y > 439;
        break;
    case 2:
        gPlayer.x = e.x - kBlockHalf - kPlayerBoxHalfW;
        crushed = gPlayer.x < 47;
        break;
    default:
        gPlayer.x = e.x + kBlockHalf + kPlayerBoxHalfW;
        crushed = gPlayer.x > 401;
        break;
    }
    // Unlike CutPlayer, a crush hits without asking PlayerTouchable.
    if (crushed)
        HitPlayer();
}

void StopShots(const Effect& e)
{
    for (PlayerShot& shot : gPlayerShotManager.shots) {
        // Shots of kind LIGHTH pass through blocks, as they do past the heads.
        if (shot.kind == "LIGHTH" || !Inside(e, shot.x, shot.y))
            continue;
        gSoundManager.PlayEffect("PROTECT", 1.0);
        gEffectManager.Spawn(shot.x, shot.y, "SHOTEFFECT", ImageByKey("SHOTEFFECT"), 0, 0.0, 0);
        shot.dead = 1;
    }
}

void StopBullets(const Effect& e)
{
    const int32_t count = gBulletManager.bulletCount;
    for (int32_t i = 0; i < count; ++i) {
        Bullet& b = gBulletManager.bullets[i];
        if (!Inside(e, b.x, b.y))
            continue;
        gSoundManager.PlayEffect("PROTECT", 1.0);
        // The bullet's colour is handed on to the effect it leaves.
        gEffectManager.Spawn(b.x, b.y, "BULLETEFFECT", ImageByKey("BULLETEFFECT"), 0, b.colour, 0);
        b.dead = 1;
    }
}

// The block's motion about its anchor (scratch[0], scratch[1]) by param.
void MoveBlock(Effect& e)
{
    const double f = e.frame;
    // Each case is an offset from the anchor. Param 1 bobs 80 pixels vertically (float maths, 360
    // frames a cycle), 2 swings 160 pixels horizontally (720 frames), and 3 and 4 circle at radius
    // 120 in opposite senses (480 frames). Other values leave only the sink. For example, param 1
    // at frame 90 puts y at the anchor + 80.
    switch (Trunc(e.param)) {
    case 1: {
        const float a = static_cast<float>(f * kDegToRad);
        e.y = static_cast<float>(std::sin(static_cast<double>(a))) * 80 + e.scratch[1];
        break;
    }
    case 2: e.x = std::sin(0.5 * f * kDegToRad) * 160 + e.scratch[0]; break;
    case 3:
        e.x = std::cos(0.75 * f * kDegToRad) * 120 + e.scratch[0];
        e.y = std::sin(0.75 * f * kDegToRad) * 120 + e.scratch[1];
        break;
    case 4:
        e.x = std::cos(-0.75 * f * kDegToRad) * 120 + e.scratch[0];
        e.y = std::sin(-0.75 * f * kDegToRad) * 120 + e.scratch[1];
        break;
    default: break;
    }
}

void RunBlock(Effect& e)
{
    if (e.frame == 0) {
        e.scratch[0] = e.x;
        e.scratch[1] = e.y;
    }
    // The block is drawn with bilinear filtering, then nearest is restored for the draws that
    // follow.
    Bilinear();
    GfxDrawImageStretched(Trunc(e.x - kBlockHalf), Trunc(e.y - kBlockHalf), Trunc(e.x + kBlockHalf),
                          Trunc(e.y + kBlockHalf), e.image, 1);
    Nearest();
    // Drawing happens before this test, so a paused block stays visible while its frame, motion
    // and pushes freeze.
    if (PlayPaused())
        return;
    PushPlayer(e);
    StopShots(e);
    StopBullets(e);
    MoveBlock(e);
    e.y += kSink;
    e.scratch[1] += kSink;
    // Blocks with param 1 live until y 928; all others live until 496.
    if (e.y >= (Trunc(e.param) == 1 ? 928.0 : 496.0))
        e.dead = true;
    ++e.frame;
}

void DrawSaw(const Effect& e, double x, double y)
{
    // The saw image turns 20 degrees per frame.
    GfxDrawImageRotated(Trunc(x), Trunc(y), 1.0, 20.0 * e.frame * kDegToRad, e.image, 1, 0);
}

void CutPlayer(double x, double y)
{
    if (PlayerDistanceSquared(x, y) < kSawReachSquared && PlayerTouchable())
        HitPlayer();
}

// scratch[0]: 0 running right, 1 running left.
void RunLineSaw(Effect& e)
{
    if (e.frame == 0)
        e.scratch[0] = e.param;
    GfxDrawLine(32, Trunc(e.y), 416, Trunc(e.y), GfxColor(255, 255, 255), 1);
    DrawSaw(e, e.x, e.y);
    if (PlayPaused())
        return;
    CutPlayer(e.x, e.y);
    // The saw bounces between 64 and 384 at 2 pixels per frame, clamping at each end. For example,
    // 384 becomes 386, is clamped back to 384 and reverses. A scratch[0] other than 0 or 1 leaves
    // x fixed.
    if (e.scratch[0] == 0) {
        e.x += 2;
        if (e.x > 384) {
            e.scratch[0] = 1;
            e.x = 384;
        }
    } else if (e.scratch[0] == 1) {
        e.x -= 2;
        if (e.x < 64) {
            e.scratch[0] = 0;
            e.x = 64;
        }
    }
    e.y += kSink;
    ++e.frame;
    if (e.y >= 496)
        e.dead = true;
}

void RunCircleSaw(Effect& e, double turn)
{
    // e.x and e.y are the sinking centre and param the radius. The saw turns 1.5 degrees per
    // frame, a full turn in 240 frames, and its direction is set by the sign of turn.
    const double a = turn * e.frame * kDegToRad;
    const double sx = std::cos(a) * e.param + e.x;
    const double sy = std::sin(a) * e.param + e.y;
    GfxDrawCircle(Trunc(e.x), Trunc(e.y), Trunc(e.param), GfxColor(255, 255, 255), 0);
    DrawSaw(e, sx, sy);
    if (PlayPaused())
        return;
    CutPlayer(sx, sy);
    e.y += kSink;
    ++e.frame;
    if (e.y >= 928)
        e.dead = true;
}

void RunSawClockwise(Effect& e)
{
    RunCircleSaw(e, 1.5);
}

void RunSawAnticlockwise(Effect& e)
{
    RunCircleSaw(e, -1.5);
}

}  // namespace

void RegisterStage14ObstacleEffects(EffectKindTable& table)
{
    table.Register("BLOCK", RunBlock);
    table.Register("NOKOYOKO", RunLineSaw);
    table.Register("NOKOROTA", RunSawClockwise);
    table.Register("NOKOROTAH", RunSawAnticlockwise);
}
