// Spawning bullets and lasers with plain defaults, and reading what the
// play objects left behind (sounds, effects, items).
#pragma once

#include "play/stage_hooks.h"
#include "tests/play/play_fixture.h"

#include <functional>
#include <string>
#include <vector>

// A bullet spawn with the tests' plain values.
struct BulletArgs : BulletSpawn {
    BulletArgs()
    {
        x = 200.0;
        y = 200.0;
        colour = 3;
        hitRadius = 2.0;
        grazeRadius = 4.0;
        scale = 1.0;
    }
};

Bullet* SpawnBullet(const BulletArgs& a);
void SpawnBulletFan(const BulletArgs& a, int32_t count, int32_t step);
void SpawnBulletRing(const BulletArgs& a, int32_t count, int32_t step, double ringStart, double radius);
// A bullet past its appearance, so that it collides at once.
Bullet* SpawnReadyBullet(BulletArgs a);

// A laser spawn with the tests' plain values.
struct LaserArgs : LaserSpawn {
    LaserArgs()
    {
        x = 200.0;
        y = 100.0;
        angle = 90.0;
        colour = 5;
        halfWidth = 4.0;
        hitRadius = 2.0;
        grazeRadius = 4.0;
        behaviour = "STRAIGHT";
        collidable = 1;
        nodeCount = 10;
        gathered = 1;
        imageWidth = 16;
        imageHeight = 100;
    }
};

Laser* SpawnLaser(const LaserArgs& a);

// Sound effects by name get their own handles, so that plays can be counted.
void RegisterTestSounds();
int32_t Plays(const char* key);

// The effects of a kind, in spawn order.
std::vector<const Effect*> EffectsOfKind(const std::string& kind);

// How many random numbers body draws (-1: more than 100000).
int32_t RandomDrawsMadeBy(const std::function<void()>& body);

// Kit calls of one operation whose handle argument (at index arg) is handle.
int32_t CallsOn(KitOp op, int32_t handle, int arg = 0);
