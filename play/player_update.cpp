// One frame of the player: movement with focus, the hit window in which a
// bomb still saves it, and death with the respawn rise or the game over.
#include "play/bullet.h"
#include "play/effect.h"
#include "play/game_status.h"
#include "play/pause_menu.h"
#include "play/player.h"
#include "services/input_state.h"
#include "services/registries.h"

namespace {

enum SpeedIndex : int32_t { kUp = 0, kDown = 1, kLeft = 2, kRight = 3, kFocusedSpeeds = 4 };

constexpr int32_t kMoveStill = 0;
constexpr int32_t kMoveLeft = 3;
constexpr int32_t kMoveRight = 4;
// Diagonal steps are divided by the square root of 2 as the game's
// arithmetic gives it.
constexpr double kSqrt2 = 1.4142135381698608;
constexpr double kTop = 39.0;
constexpr double kBottom = 443.0;
constexpr double kLeftEdge = 44.0;
constexpr double kRightEdge = 403.0;
constexpr int32_t kInvincibleEnd = 150;

constexpr int32_t kHitWindowEnd = 8;
constexpr int32_t kPointValueFloor = 10000;
constexpr int32_t kAbsorbedHitCost = 750;
constexpr int32_t kDeathCost = 1500;

constexpr double kDeathX = 224.0;
constexpr double kDeathY = 514.0;
constexpr int32_t kBreakLayer = 8;
constexpr int32_t kRefillBombs = 3;
constexpr int32_t kGameOverFrames = 60;
constexpr int32_t kRiseFrames = 90;
constexpr double kRiseStep = 1.083;

bool Held(InputAction action)
{
    return gInputState.GetHeldFrames(action) > 0;
}

void LosePointValue(int32_t cost)
{
    int32_t& value = gGameStatus.pointValue;
    value -= cost;
    if (value < kPointValueFloor)
        value = kPointValueFloor;
}

// Slow, then the stage's overrides, then the boss's inversion.
uint8_t FocusThisFrame(const Player& p)
{
    uint8_t focused = Held(InputAction::Slow) ? 1 : 0;
    if (p.forceFast != 0)
        focused = 0;
    else if (p.forceFocus != 0)
        focused = 1;
    if (p.focusInverted != 0)
        focused = focused != 0 ? 0 : 1;
    return focused;
}

// Each axis keeps its old value when its new one leaves the box, so the
// player stops at an edge instead of sliding along it.
void Move(Player& p)
{
    const bool up = Held(InputAction::Up);
    const bool down = Held(InputAction::Down);
    const bool left = Held(InputAction::Left);
    const bool right = Held(InputAction::Right);
    p.moveState = left ? kMoveLeft : right ? kMoveRight : kMoveStill;
    p.movingX = left || right ? 1 : 0;
    p.movingY = up || down ? 1 : 0;
    const double d = p.movingX != 0 && p.movingY != 0 ? kSqrt2 : 1.0;
    p.focused = FocusThisFrame(p);
    const double* speed = p.focused != 0 ? p.speed + kFocusedSpeeds : p.speed;
    double x = p.x;
    double y = p.y;
    if (up)
        y = y + speed[kUp] / d;
    if (down)
        y = y + speed[kDown] / d;
    if (left)
        x = x + speed[kLeft] / d;
    if (right)
        x = x + speed[kRight] / d;
    if (kTop <= y && y <= kBottom)
        p.y = y;
    if (kLeftEdge <= x && x <= kRightEdge)
        p.x = x;
}

void CountInvincibility(Player& p)
{
    if (p.invincible == 0)
        return;
    ++p.stateTimer;
    if (p.stateTimer > kInvincibleEnd) {
        p.invincible = 0;
        p.stateTimer = 0;
        p.blinkCounter = 0;
    }
}

// A bomb or a fresh guard absorbs the hit; otherwise the ninth frame kills.
void RunHitWindow(Player& p)
{
    if (p.bombing != 0 || p.guardState == 1) {
        p.hit = 0;
        p.stateTimer = 0;
        p.blinkCounter = 0;
        LosePointValue(kAbsorbedHitCost);
        if (p.guardState == 1) {
            p.guardState = 2;
            p.invincible = 1;
        }
    }
    ++p.stateTimer;
    if (p.stateTimer > kHitWindowEnd && p.bombing == 0) {
        p.stateTimer = 0;
        p.hit = 0;
        p.dying = 1;
        p.focused = 0;
        LosePointValue(kDeathCost);
    }
}

void Break(Player& p)
{
    const int32_t image = gImageRegistry.Get(p.team == 0 ? "ZAKOBREAKR" : "ZAKOBREAKB");
    gEffectManager.Spawn(p.x, p.y, "PBREAK", image, kBreakLayer, 0.0, 0);
    p.x = kDeathX;
    p.y = kDeathY;
    --gGameStatus.lives;
    if (gGameStatus.lives > 0)
        gGameStatus.bombs = kRefillBombs;
}

void WaitForGameOver(Player& p)
{
    ++p.stateTimer;
    if (p.stateTimer <= kGameOverFrames)
        return;
    if (gGameStatus.replaying == 0)
        gInputState.WriteReplayEnd();
    gPauseMenu.gameOver = 1;
}

// 91 frames up from below the field, clearing the bullets on all but the
// last; the player cannot steer meanwhile.
void Rise(Player& p)
{
    if (p.stateTimer < kRiseFrames)
        gBulletManager.CancelAll();
    p.y = p.y - kRiseStep;
    if (p.forceFast != 0)
        p.focused = 0;
    else if (p.forceFocus != 0)
        p.focused = 1;
    ++p.stateTimer;
    if (p.stateTimer > kRiseFrames) {
        p.dying = 0;
        p.invincible = 1;
        p.stateTimer = 0;
    }
}

void RunDeath(Player& p)
{
    if (p.stateTimer == 0)
        Break(p);
    if (gGameStatus.lives < 1)
        WaitForGameOver(p);
    else
        Rise(p);
}

}  // namespace

void Player::Update()
{
    if (hit != 0) {
        RunHitWindow(*this);
    } else if (dying == 0 || invincible != 0) {
        Move(*this);
        CountInvincibility(*this);
    } else {
        RunDeath(*this);
    }
}
