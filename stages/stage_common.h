// Steps every stage shares.
#pragma once

#include "play/stage_hooks.h"

// The hook of a stage that needs no function of some kind: does nothing.
void EmptyStageHook(Bullet&);
void EmptyStageHook(Laser&);
void EmptyStageHook(StageState&);
void EmptyStageHook(Boss&);
void EmptyStageHook(Enemy&);

// Every stage's bullet hook handles "NORMAL" alike: the plain motion. True
// when the bullet was a "NORMAL" one (and has moved).
bool MoveNormalBullet(Bullet& bullet);

// The last step of every stage script: the clock moves on unless held.
void AdvanceStageClock(StageState& stage);
