// Enemy bullets, and the manager that holds them and the lasers.
#pragma once

#include "play/laser.h"
#include "play/record_list.h"

#include <cstdint>
#include <string>

inline constexpr int32_t kBulletCap = 5000;

struct Bullet {
    double x = 0.0;
    double y = 0.0;
    int32_t image = 0;
    int32_t colour = 0;         // colour index handed to the cancel and graze sparks
    double speed = 0.0;
    double speedLimit = 0.0;
    double angle = 0.0;         // radians; 0 right, pi/2 down
    double maxTurn = 0.0;       // radians
    double turned = 0.0;
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;
    double appearFrames = 0.0;
    double appearTimer = 0.0;
    double turnRate = 0.0;      // radians per frame
    double accel = 0.0;
    double hitRadius = 0.0;
    double grazeRadius = 0.0;
    std::string behaviour;      // read by the stage's bullet hook ("NORMAL": plain motion)
    uint8_t uncancellable = 0;
    uint8_t killOffscreen = 0;
    uint8_t additive = 0;
    int32_t grazed = 0;
    uint8_t appearing = 0;
    uint8_t spinSprite = 0;
    double spin = 0.0;          // degrees
    double spinSpeed = 0.0;     // degrees per frame
    int32_t age = 0;
    int32_t param = 0;
    double work[8] = {};        // scratch values of the stage behaviours
    uint8_t dead = 0;
    uint8_t collidable = 0;
    int32_t id = 0;
    uint8_t offPivot = 0;
    uint8_t animated = 0;
    int32_t animFrame = 0;
    int32_t animTick = 0;
    int32_t alpha = 0;
    uint8_t scaled = 0;
    double scale = 0.0;

    // The stage's bullet hook (see stage_hooks.h).
    void UpdateForStage();
};

class BulletManager {
public:
    RecordList<Bullet> bullets{kBulletCap, &bulletCount};
    RecordList<Laser> lasers{kLaserCap, &laserCount};
    int32_t bulletCount = 0;
    int32_t laserCount = 0;
    int32_t nextId = 0;

    // The first bullet with this id, or nullptr.
    Bullet* FindById(int32_t id);
    // The per-frame passes: every bullet's (laser's) stage hook in list order.
    void UpdateBullets();
    void UpdateLasers();
    // Removes every bullet and every laser (releasing the lasers' strips);
    // the counts and the id counter go back to 0.
    void ClearAll();
};

extern BulletManager gBulletManager;
