// The movers of the boss: its moves end on lost hit points only outside
// dialogue, and the "NARVDOT" sprite keeps its facing when a move starts.
#include "play/boss.h"
#include "play/movers.h"
#include "play/player.h"
#include "play/talk.h"
#include "services/registries.h"

namespace {

MoveRules RulesOf(const Boss& boss)
{
    MoveRules rules;
    rules.killed = boss.hp < 1 && gTalk.active == 0;
    rules.keepFacing = boss.spriteHandle == gImageRegistry.Get("NARVDOT");
    return rules;
}

}  // namespace

void Boss::MoveTo(double targetX, double targetY, int32_t frames)
{
    MoveBodyTo(*this, targetX, targetY, frames, RulesOf(*this));
}

void Boss::MoveAtAngle(double speed, double angle, int32_t frames)
{
    MoveBodyAtAngle(*this, speed, angle, frames, RulesOf(*this));
}

void Boss::Wander(double speed, int32_t frames)
{
    WanderBody(*this, speed, frames, WanderRow(x), RulesOf(*this));
}

void Boss::WanderNearPlayer(double speed, int32_t frames)
{
    WanderBody(*this, speed, frames, WanderRowNearPlayer(x, gPlayer.x), RulesOf(*this));
}
