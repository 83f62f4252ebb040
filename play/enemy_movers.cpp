// The movers of a small enemy. Its moves end once its hit points are gone:
// MoveTo at any time, the others outside dialogue.
#include "play/enemy.h"
#include "play/movers.h"
#include "play/pause_menu.h"
#include "play/talk.h"
#include "services/numeric.h"

#include <cmath>

namespace {

MoveRules RulesOf(const Enemy& enemy, bool evenInDialogue)
{
    MoveRules rules;
    rules.killed = enemy.hp < 1 && (evenInDialogue || gTalk.active == 0);
    return rules;
}

}  // namespace

void Enemy::MoveTo(double targetX, double targetY, int32_t frames)
{
    MoveBodyTo(*this, targetX, targetY, frames, RulesOf(*this, true));
}

void Enemy::MoveAtAngle(double speed, double angle, int32_t frames)
{
    MoveBodyAtAngle(*this, speed, angle, frames, RulesOf(*this, false));
}

void Enemy::Wander(double speed, int32_t frames)
{
    WanderBody(*this, speed, frames, WanderRow(x), RulesOf(*this, false));
}

// Frames + 1 steps round the centre from the start angle, `step` degrees
// apart; facing is left alone.
void Enemy::MoveOnCircle(double startAngle, double centreX, double centreY, double radius, double step,
                         int32_t frames)
{
    if (PlayPaused())
        return;
    if (moving == 0) {
        circleFrames = 0;
        moveProgress = 0.0;
        moving = 1;
    }
    const double t = (startAngle + moveProgress) * kDegToRad;
    x = ToInt32(centreX + radius * std::cos(t));
    y = ToInt32(centreY + radius * std::sin(t));
    ++circleFrames;
    moveProgress = moveProgress + step;
    if (circleFrames > frames)
        moving = 0;
}
