// Bombs and the partner guard. A bomb runs 181 frames: team 0 sends two
// rings of shots from points circling the field's centre every 4th frame,
// team 1 fires bouncing light shots from a box that follows the player and
// shrinks. Invincibility follows for 121 frames. The guard itself is an
// effect ("DORWEN"); here it is only called.
#include "platform/kit.h"
#include "play/bullet.h"
#include "play/effect.h"
#include "play/game_status.h"
#include "play/pause_menu.h"
#include "play/player.h"
#include "play/player_shot.h"
#include "play/talk.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"

namespace {

constexpr int32_t kBombLastFrame = 180;
constexpr int32_t kAfterBombTimer = 30;
constexpr int32_t kGuardLayer = 1;
constexpr double kGuardAbove = 60.0;

constexpr int32_t kRingPeriod = 4;
constexpr int32_t kRingShots = 15;
constexpr double kRingStep = 0.41887901723384857;  // 24 degrees
constexpr int32_t kRingDamage = 3;

constexpr double kBoxHalfWidth = 100.0;
constexpr double kBoxTop = 230.0;
constexpr double kBoxBottom = 30.0;
constexpr double kBoxShrink = 0.3;
constexpr int32_t kLightDamage = 11;

int32_t White()
{
    return static_cast<int32_t>(GfxColor(255, 255, 255));
}

// Bomb shots deal nothing while a dialogue runs.
int32_t BombDamage(int32_t damage)
{
    return gTalk.active != 0 ? 0 : damage;
}

// One ring of 15 shots from the point at `degrees` on the circle.
void FireRing(int32_t degrees, const char* imageKey)
{
    double x = 0.0;
    double y = 0.0;
    BombCirclePoint(degrees, x, y);
    gPlayerShotManager.SpawnFan(x, y, 20.0, 0.0, White(), 1.0, 0.0, 0.0, 0, 5.0, BombDamage(kRingDamage),
                                gImageRegistry.Get(imageKey), "NORMAL", kRingShots, kRingStep);
}

// Two rings from opposite points that turn 20 degrees per volley.
void RunTeam0Bomb(int32_t b)
{
    if (b % kRingPeriod != 0)
        return;
    FireRing(5 * b + 180, "KESUTORBSHOTR");
    FireRing(5 * b, "KESUTORBSHOTY");
}

// The box for this frame (computed before it shrinks), corners top-left,
// top-right, bottom-left, bottom-right.
void PlaceBox(Player& p)
{
    const double s = p.bombShrink;
    const double left = p.x - kBoxHalfWidth + s;
    const double top = p.y - kBoxTop + s;
    const double right = p.x + kBoxHalfWidth - s;
    const double bottom = p.y - kBoxBottom - s;
    const double corners[8] = {left, top, right, top, left, bottom, right, bottom};
    for (int32_t i = 0; i < 8; ++i)
        p.bombBox[i] = corners[i];
}

// One light shot from the box's centre on every even frame. The heading is
// drawn whether or not the shot list has room.
void FireLight(Player& p)
{
    gSoundManager.PlayEffect("PSANDTALK", 1.0);
    const double left = p.bombBox[0];
    const double top = p.bombBox[1];
    const double right = p.bombBox[2];
    const double bottom = p.bombBox[7];
    const double x = right - (right - left) * 0.5;
    const double y = bottom - (bottom - top) * 0.5;
    const int32_t heading = RngNextInt(360);
    const int32_t image = gImageRegistry.Get(PhaseImageKey(p.bombPhase));
    gPlayerShotManager.Spawn(x, y, 10.0, heading * kDegToRad, White(), 0.0, 0.0, 0.0, 1, 5.0,
                             BombDamage(kLightDamage), image, "LIGHTH");
    p.bombPhase = NextPhase(p.bombPhase);
}

void RunTeam1Bomb(Player& p, int32_t b)
{
    PlaceBox(p);
    p.bombShrink = p.bombShrink + kBoxShrink;
    if (b % 2 == 0)
        FireLight(p);
}

}  // namespace

void Player::StartBomb()
{
    if (team != 0 && focused != 0) {
        if (guardState != 0)
            return;
        gSoundManager.PlayEffect("BVUN", 1.0);
        gEffectManager.Spawn(ToInt32(x), ToInt32(y - kGuardAbove), "DORWEN", gImageRegistry.Get("DORWEN"),
                             kGuardLayer, gImageRegistry.Get("TOVINBOMB"), 0);
        --gGameStatus.bombs;
        guardState = 1;
        gBulletManager.CancelAll();
        invincible = 1;
        stateTimer = kAfterBombTimer;
        return;
    }
    gSoundManager.PlayEffect("BOMB", 1.0);
    --gGameStatus.bombs;
    bombing = 1;
    hit = 0;
}

void Player::UpdateBomb()
{
    const int32_t b = bombTimer;
    if (team == 0)
        RunTeam0Bomb(b);
    else
        RunTeam1Bomb(*this, b);
    if (!PlayPaused())
        ++bombTimer;
    if (bombTimer > kBombLastFrame) {
        bombTimer = 0;
        bombShrink = 0.0;
        bombing = 0;
        invincible = 1;
        stateTimer = kAfterBombTimer;
    }
}
