// Stage 2: area 2, team 1. The hooks of its script, backgrounds, bullets
// and small enemies; it has no laser hook.
#pragma once

#include "stages/common/stage_common.h"

void Stage02Script(StageState& stage);
void Stage02DrawBackground(StageState& stage);
void Stage02DrawSpellBackground(Boss& boss);
void Stage02UpdateBullet(Bullet& bullet);
void Stage02UpdateZako(Enemy& enemy);

// A shot of stage 2: the image by key, its colour and hit radius; the graze
// radius is half as much again. Everything else keeps the plain values.
BulletSpawn Stage02Shot(const char* imageKey, int32_t colour, double hitRadius);
