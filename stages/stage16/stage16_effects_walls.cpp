// Stage 16's walls: the wall pieces that fly out from the boss eating shots
// and bullets, the block rows that push the player and turn bullets aside,
// and the blackout of the field.
#include "play/block_push.h"
#include "play/boss.h"
#include "play/bullet.h"
#include "play/effect_draw.h"
#include "play/effect_orbs.h"
#include "play/effect_play_state.h"
#include "play/graze.h"
#include "play/player_contact.h"
#include "play/player_shot.h"
#include "stages/stage_effect_groups.h"
#include "play/talk.h"
#include "services/numeric.h"
#include "services/sound_manager.h"

#include <algorithm>
#include <cmath>

namespace {

void Protect()
{
    gSoundManager.PlayEffect("PROTECT", 1.0);
}

// ---- The wall pieces ----------------------------------------------------------
// scratch[0] the size it has grown to, scratch[3] the cell of its sheet.

constexpr int32_t kWallGrowFrames = 23;
constexpr double kWallReachSquared = 900.0;
constexpr double kWallShotReachSquared = 2025.0;
constexpr double kWallBulletReach = 45.0;
constexpr double kWallSpeed = 0.8;

void EatBullets(const Effect& e)
{
    const int32_t count = gBulletManager.bulletCount;
    for (int32_t i = 0; i < count; ++i) {
        Bullet& b = gBulletManager.bullets[i];
        const double dx = b.x - e.x;
        const double dy = b.y - e.y;
        const double reach = b.hitRadius + kWallBulletReach;
        if (dx * dx + dy * dy < reach * reach) {
            Protect();
            b.dead = 1;
        }
    }
}

// The player and the shots are met only when not paused; bullets are eaten
// in every run, paused ones too: the play is put back when the menu closes.
void RunWallShot(Effect& e)
{
    const bool paused = PlayPaused();
    if (!paused && e.frame < kWallGrowFrames)
        e.scratch[0] += 2.0;
    DrawOrb(e);
    if (e.frame >= kWallGrowFrames) {
        if (!paused && PlayerDistanceSquared(e.x, e.y) < kWallReachSquared && PlayerTouchable() && !Talking())
            HitPlayer();
        if (!paused && !Talking())
            SwallowShots(e, kWallShotReachSquared, 0, 1);
        EatBullets(e);
    }
    if (paused)
        return;
    e.x += std::cos(e.param * kEffectDeg) * kWallSpeed;
    e.y += std::sin(e.param * kEffectDeg) * kWallSpeed;
    if (e.x > 480 || e.x < -32 || e.y > 528 || e.y < -48)
        e.dead = true;
    AdvanceOrbFrame(e);
    if (!SpellRuns())
        e.dead = true;
}

// ---- The block rows -------------------------------------------------------------
// param 0 rises, 1 falls.

constexpr double kPushReach = kBlockHalfSide + kPlayerBoxHalfH;  // 57
constexpr double kSideReach = kBlockHalfSide + kPlayerBoxHalfW;  // 47
constexpr double kBulletOut = 40.0;
constexpr double kFallSpeed = 2.0;

void PushPlayerOut(const Effect& e)
{
    const bool rising = Trunc(e.param) == 0;
    switch (BlockPushSide(e.x, e.y)) {
    case 0:
        gPlayer.y = std::max(e.y - kPushReach, 39.0);
        if (rising && gPlayer.y < 41)
            HitPlayer();
        break;
    case 1:
        gPlayer.y = std::min(e.y + kPushReach, 443.0);
        if (Trunc(e.param) == 1 && gPlayer.y > 439)
            HitPlayer();
        break;
    case 2: gPlayer.x = e.x - kSideReach; break;
    case 3: gPlayer.x = e.x + kSideReach; break;
    default: break;
    }
}

// A bullet inside the block leaves it on the side it is deepest from: put
// on top it runs sideways (by its param), put beside it it falls.
void TurnBulletsAside(const Effect& e)
{
    const int32_t count = gBulletManager.bulletCount;
    for (int32_t i = 0; i < count; ++i) {
        Bullet& b = gBulletManager.bullets[i];
        if (!(e.x - kBlockHalfSide < b.x && b.x < e.x + kBlockHalfSide && e.y - kBlockHalfSide < b.y &&
              b.y < e.y + kBlockHalfSide))
            continue;
        const double depth[4] = {e.y + kBlockHalfSide - b.y, b.y - (e.y - kBlockHalfSide),
                                 e.x + kBlockHalfSide - b.x, b.x - (e.x - kBlockHalfSide)};
        switch (DeepestSide(depth)) {
        case 0:
            b.y = e.y - kBulletOut;
            b.angle = b.param != 0 ? 0.0 : kHalfTurn;
            b.work[0] = 0.0;
            break;
        case 2:
            b.x = e.x - kBulletOut;
            b.speed = kFallSpeed;
            b.angle = kQuarterTurn;
            break;
        case 3:
            b.x = e.x + kBulletOut;
            b.speed = kFallSpeed;
            b.angle = kQuarterTurn;
            break;
        default: break;
        }
    }
}

void RunWallBlock(Effect& e)
{
    Bilinear();
    GfxDrawImageStretched(Trunc(e.x - kBlockHalfSide), Trunc(e.y - kBlockHalfSide), Trunc(e.x + kBlockHalfSide),
                          Trunc(e.y + kBlockHalfSide), e.image, 1);
    Nearest();
    if (!PlayPaused()) {
        PushPlayerOut(e);
        TurnBulletsAside(e);
        if (Trunc(e.param) == 0) {
            e.y -= 1.0;
            if (e.y <= -16)
                e.dead = true;
        } else if (Trunc(e.param) == 1) {
            e.y += 1.0;
            if (e.y >= 496)
                e.dead = true;
        }
        ++e.frame;
    }
    if (!SpellRuns())
        e.dead = true;
}

// ---- The blackout -------------------------------------------------------------
// param frames long.

void RunBlackout(Effect& e)
{
    GfxDrawBox(32, 16, 416, 464, GfxColor(0, 0, 0), 1);
    if (!PlayPaused())
        ++e.frame;
    if (e.frame == Trunc(e.param) || !SpellRuns())
        e.dead = true;
}

}  // namespace

void RegisterStage16WallEffects(EffectKindTable& table)
{
    table.Register("WALLSHOT", RunWallShot);
    table.Register("WBLOCK", RunWallBlock);
    table.Register("FACTORYB", RunBlackout);
}
