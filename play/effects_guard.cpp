// The partner guard of team 1's focused bomb: the partner flies above the
// player, steered with the direction actions, and catches the bullets in a
// band in front of it until it breaks.
#include "play/bullet.h"
#include "play/effect_draw.h"
#include "play/effect_groups.h"
#include "play/player.h"
#include "services/sound_manager.h"

namespace {

constexpr double kGuardStep = 3.0;
constexpr int32_t kGuardCell = 86;
constexpr double kCatchesToBreak = 300;
constexpr int32_t kFramesBeforeRecall = 61;

// Scratch values.
constexpr int kCaught = 0;      // bullets caught
constexpr int kIdleStep = 1;    // idle animation step, +1 every 15 frames
constexpr int kLeftFrames = 4;  // frames moving left, right, standing
constexpr int kRightFrames = 5;
constexpr int kStandFrames = 6;

void Steer(Effect& e)
{
    if (Held(InputAction::Up) && e.y > 16)
        e.y -= kGuardStep;
    if (Held(InputAction::Down) && e.y < 464)
        e.y += kGuardStep;
    if (Held(InputAction::Left) && e.x > 32)
        e.x -= kGuardStep;
    if (Held(InputAction::Right) && e.x < 416)
        e.x += kGuardStep;
}

// Every cancellable bullet strictly inside the band 119 pixels to either
// side and 60 to 90 pixels above the partner.
void CatchBullets(Effect& e)
{
    for (Bullet& b : gBulletManager.bullets) {
        if (!(b.x > e.x - 119 && b.x < e.x + 119 && b.y > e.y - 90 && b.y < e.y - 60))
            continue;
        if (b.uncancellable != 0)
            continue;
        gSoundManager.PlayEffect("PROTECT", 1.0);
        gEffectManager.Spawn(Trunc(b.x), Trunc(b.y), "BULLETEFFECT", ImageByKey("BULLETEFFECT"), 0,
                             b.colour, 0);
        b.dead = 1;
        e.scratch[kCaught] += 1;
    }
}

// Column 0, 1, then 2 as the turn goes on.
int32_t TurnColumn(double frames)
{
    return frames < 5 ? 0 : frames < 10 ? 1 : 2;
}

struct Cell {
    int32_t column, row;
};

// The sprite cell; its counters move in every run, paused or not.
Cell ChooseCell(Effect& e)
{
    double* s = e.scratch;
    Cell cell;
    if (Held(InputAction::Left)) {
        cell = {TurnColumn(s[kLeftFrames]), 2};
        s[kLeftFrames] += 1;
        s[kRightFrames] = s[kStandFrames] = 0;
    } else if (!Held(InputAction::Right)) {
        cell = {Trunc(s[kIdleStep]) % 4, 0};
        if (cell.column == 3)
            cell.column = Trunc(s[kStandFrames]) % 3 == 2 ? 3 : 1;
        s[kLeftFrames] = s[kRightFrames] = 0;
        s[kStandFrames] += 1;
    } else {
        cell = {TurnColumn(s[kRightFrames]), 1};
        s[kRightFrames] += 1;
        s[kLeftFrames] = s[kStandFrames] = 0;
    }
    return cell;
}

void DrawGuard(Effect& e)
{
    Bilinear();
    BlendAlpha(192);
    const Cell cell = ChooseCell(e);
    DrawCell(Trunc(e.x - 43), Trunc(e.y - 43), cell.column * kGuardCell, cell.row * kGuardCell,
             kGuardCell, kGuardCell, e.image);
    Nearest();
    BlendAdd(255);
    const double caught = e.scratch[kCaught];
    if (caught < 100)
        GfxSetBright(255, 255, 255);
    else if (caught < 200)
        GfxSetBright(255, 255, 0);
    else
        GfxSetBright(255, 0, 0);
    GfxDrawImage(Trunc(e.x - 128), Trunc(e.y - 150), Trunc(e.param), 1);
    BrightFull();
    BlendOff();
}

// The recall is the player's order, and the player orders nothing while the
// pause menu is up (a recall shown there would be undone on resuming).
bool RecallAsked(const Effect& e)
{
    return !PlayPaused() && e.frame >= kFramesBeforeRecall && Held(InputAction::Bomb) &&
           Held(InputAction::Slow);
}

// param: the handle of the partner's bomb picture drawn over the guard.
void RunGuard(Effect& e)
{
    if (!PlayPaused()) {
        Steer(e);
        CatchBullets(e);
    }
    DrawGuard(e);
    if (e.frame >= 9)
        gPlayer.guardState = 2;
    if (e.scratch[kCaught] >= kCatchesToBreak || RecallAsked(e)) {
        gSoundManager.PlayEffect("BFBREAK", 1.0);
        gEffectManager.Spawn(e.x, e.y, "BOSSBREAK", ImageByKey("BOSSBREAK"), 8, 0, 0);
        e.dead = true;
        gPlayer.guardState = 0;
    }
    if (e.AdvanceFrame() && e.frame % 15 == 0)
        e.scratch[kIdleStep] += 1;
}

}  // namespace

void RegisterGuardEffects(EffectKindTable& table)
{
    table.Register("DORWEN", RunGuard);
}
