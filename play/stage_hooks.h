// The play engine as the stages see it, and the seven hooks through which
// each stage plugs into it.
//
// Everything that differs from stage to stage lives in seven functions per
// stage, one of each kind below; the engine reaches them through the
// dispatchers (Bullet::UpdateForStage, Laser::UpdateForStage,
// StageState::RunScript, StageState::DrawBackground,
// Boss::DrawSpellBackground, Enemy::UpdateForStage, Boss::UpdateForStage),
// which choose the row by StageState::stage. The engine names no stage: the
// spine fills gStageHooks with the stages' rows at start-up (and puts in the
// front end's practice script); a stage number outside 1..16 runs no hook.
#pragma once

#include "play/boss.h"
#include "play/bullet.h"
#include "play/effect.h"
#include "play/enemy.h"
#include "play/game_status.h"
#include "play/item.h"
#include "play/laser.h"
#include "play/pause_menu.h"
#include "play/player.h"
#include "play/player_shot.h"
#include "play/stage_state.h"
#include "play/talk.h"
#include "services/stage_number.h"

#include <cstdint>

using BulletHook = void (*)(Bullet&);
using LaserHook = void (*)(Laser&);
using ScriptHook = void (*)(StageState&);
using BackgroundHook = void (*)(StageState&);
using SpellBackgroundHook = void (*)(Boss&);
using EnemyHook = void (*)(Enemy&);
using BossHook = void (*)(Boss&);

// One stage's row of the table.
struct StageHooks {
    BulletHook updateBullet;
    LaserHook updateLaser;
    ScriptHook script;
    BackgroundHook drawBackground;
    SpellBackgroundHook drawSpellBackground;
    EnemyHook updateZako;
    BossHook updateBoss;
};

// Row s - 1 holds the hooks of stage s. Empty until the spine fills it.
extern StageHooks gStageHooks[kStageCount];
// Runs in place of the stage's script in spell practice.
extern ScriptHook gPracticeScript;

// The row of a stage number, or nullptr outside 1..16.
const StageHooks* FindStageHooks(int32_t stage);

// The body-contact test of a small enemy or the boss at (x, y) with body
// radius r: a hit plays "MISS" and sets Player::hit. Skipped while the
// player is dying, bombing, invincible or already hit.
void TestBodyContact(int32_t x, int32_t y, double r);
