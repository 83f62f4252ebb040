// The seven dispatchers and the body-contact test.
#include "play/stage_hooks.h"

#include "play/player_contact.h"
#include "services/sound_manager.h"

// Zero-initialised, so every row's seven pointers start null until the rows are filled at
// start-up.
StageHooks gStageHooks[kStageCount] = {};
ScriptHook gPracticeScript = nullptr;

namespace {

// The box size handed to InPlayerBox, which turns away far bodies before the distance test.
constexpr double kContactBox = 32.0;

}  // namespace

const StageHooks* FindStageHooks(int32_t stage)
{
    // ValidStage decides the range; stage s maps to row s - 1, so stage 1 gives gStageHooks[0].
    if (!ValidStage(stage))
        return nullptr;
    return &gStageHooks[stage - 1];
}

void TestBodyContact(int32_t x, int32_t y, double r)
{
    if (!PlayerTouchable())
        return;
    const double ox = x;
    const double oy = y;
    if (!InPlayerBox(ox, oy, kContactBox))
        return;
    // Two circles touch when the centre distance is below the sum of radii; squares are compared
    // to avoid a root. Example: r 10 and hitRadius 3 give reach 13, so a squared distance under
    // 169 hits.
    const double reach = r + gPlayer.hitRadius;
    if (PlayerDistanceSquared(ox, oy) < reach * reach) {
        gSoundManager.PlayEffect("MISS", 1.0);
        gPlayer.hit = 1;
    }
}

void Bullet::UpdateForStage()
{
    if (const StageHooks* hooks = FindStageHooks(gStageState.stage))
        hooks->updateBullet(*this);
}

void Laser::UpdateForStage()
{
    if (const StageHooks* hooks = FindStageHooks(gStageState.stage))
        hooks->updateLaser(*this);
}

void Enemy::UpdateForStage()
{
    if (const StageHooks* hooks = FindStageHooks(gStageState.stage))
        hooks->updateZako(*this);
    // Contact is tested after the hook, so a move or a change of intangible made by the hook this
    // frame counts.
    if (intangible == 0)
        TestBodyContact(x, y, playerRadius);
}

void Boss::UpdateForStage()
{
    if (const StageHooks* hooks = FindStageHooks(gStageState.stage))
        hooks->updateBoss(*this);
    if (hidden == 0 && intangible == 0)
        TestBodyContact(x, y, bodyRadius);
}

void StageState::RunScript()
{
    // Practice replaces the stage's script whatever the stage number, even one outside the table.
    if (gGameStatus.practice != 0) {
        gPracticeScript(*this);
        return;
    }
    if (const StageHooks* hooks = FindStageHooks(stage))
        hooks->script(*this);
}

void StageState::DrawBackground()
{
    if (const StageHooks* hooks = FindStageHooks(stage))
        hooks->drawBackground(*this);
}

void Boss::DrawSpellBackground()
{
    if (const StageHooks* hooks = FindStageHooks(gStageState.stage))
        hooks->drawSpellBackground(*this);
}
