// Spawning bullets and lasers with plain defaults, and reading what the
// play objects left behind (sounds, effects, items).
#pragma once

#include "play/stage_hooks.h"
#include "tests/play/play_fixture.h"

#include <string>
#include <vector>

// Every argument of BulletManager::Spawn, with plain values.
struct BulletArgs {
    double x = 200.0, y = 200.0, speed = 0.0, speedLimit = 0.0, angle = 0.0, maxTurn = 0.0;
    int32_t red = 255, green = 255, blue = 255;
    double appearFrames = 0.0, turnRate = 0.0, accel = 0.0;
    uint8_t uncancellable = 0;
    int32_t image = 0, colour = 3;
    uint8_t additive = 0;
    double hitRadius = 2.0, grazeRadius = 4.0;
    uint8_t spinSprite = 0;
    int32_t spinSpeed = 0;
    uint8_t scaled = 0;
    double scale = 1.0;
    std::string behaviour = "NORMAL";
    int32_t param = 0;
    uint8_t offPivot = 0, animated = 0;
    int32_t alpha = 255;
    uint8_t collidable = 1, killOffscreen = 1;
};

Bullet* SpawnBullet(const BulletArgs& a);
void SpawnBulletFan(const BulletArgs& a, int32_t count, int32_t step);
void SpawnBulletRing(const BulletArgs& a, int32_t count, int32_t step, double ringStart, double radius);
// A bullet past its appearance, so that it collides at once.
Bullet* SpawnReadyBullet(BulletArgs a);

// Every argument of BulletManager::SpawnLaser, with plain values.
struct LaserArgs {
    double x = 200.0, y = 100.0, speed = 0.0, speedLimit = 0.0, angle = 90.0, maxTurn = 0.0;
    int32_t red = 255, green = 255, blue = 255;
    double turnRate = 0.0, accel = 0.0;
    uint8_t uncancellable = 0;
    int32_t image = 0, colour = 5;
    uint8_t additive = 0;
    double halfWidth = 4.0, hitRadius = 2.0, grazeRadius = 4.0;
    std::string behaviour = "STRAIGHT";
    int32_t param = 0;
    uint8_t collidable = 1;
    int32_t nodeCount = 10;
    uint8_t gathered = 1;
    int32_t imageWidth = 16, imageHeight = 100;
};

Laser* SpawnLaser(const LaserArgs& a);

// Sound effects by name get their own handles, so that plays can be counted.
void RegisterTestSounds();
int32_t Plays(const char* key);

// The effects of a kind, in spawn order.
std::vector<const Effect*> EffectsOfKind(const std::string& kind);

// Kit calls of one operation whose handle argument (at index arg) is handle.
int32_t CallsOn(KitOp op, int32_t handle, int arg = 0);
