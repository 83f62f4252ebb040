// The boss's partner patterns of stage 7.
#include "stages/stage07_partners.h"

#include "play/talk.h"
#include "shell/registries.h"

namespace {

constexpr int32_t kMainState = 3;
constexpr int32_t kFigureMoveFrames = 90;

}  // namespace

// Never hit (shot radius 0), and touching the player only where the player's
// own hit circle covers its centre.
void Stage07RunTovinFigure(Enemy& e)
{
    if (e.state == 0) {
        e.playerRadius = 0.0;
        e.shotRadius = 0.0;
        e.hp = 5000;
        e.maxHp = 5000;
        e.state = kMainState;
        e.facing = 0;
        return;
    }
    if (e.state != kMainState)
        return;
    if (gTalk.lineIndex > 1) {
        if (e.stateTimer < kFigureMoveFrames)
            e.MoveTo(320.0, 166.0, kFigureMoveFrames);
        if (e.stateTimer == kFigureMoveFrames) {
            e.moving = 0;
            e.facing = 0;
        }
        ++e.stateTimer;
    }
    if (gTalk.active != 0)
        return;
    e.x = 128;
    e.image = gImageRegistry.Get("ETOVINDOT");
    e.MoveTo(224.0, -184.0, kFigureMoveFrames);
    e.work[0] += 1.0;
    if (e.work[0] == kFigureMoveFrames)
        e.dead = 1;
}
