// The player's shots.
#pragma once

#include "play/record_list.h"

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int32_t kPlayerShotCap = 200;

struct PlayerShot {
    double x = 0.0;
    double y = 0.0;
    int32_t image = 0;
    double speed = 0.0;
    double angle = 0.0;         // radians; straight up is 3pi/2
    int32_t colour = 0;         // from the spawn call, read by nothing
    double spare[3] = {};       // from the spawn call, read by nothing
    double hitRadius = 0.0;
    uint8_t additive = 0;
    double work[5] = {};
    std::string kind;           // "NORMAL", "LIGHT", "HOMING" or "LIGHTH"
    uint8_t dead = 0;
    int32_t damage = 0;
    int32_t age = 0;

    std::string GetKind() const { return kind; }
    // One frame: steer, move, hit the boss and the small enemies, age.
    void Update();
};

class PlayerShotManager {
public:
    RecordList<PlayerShot> shots{kPlayerShotCap, &shotCount};
    int32_t shotCount = 0;

    // Appends a shot (angle in radians) with age 0; dropped at 200 shots.
    PlayerShot* Spawn(double x, double y, double speed, double angle, int32_t colour, double spare0,
                      double spare1, double spare2, uint8_t additive, double hitRadius, int32_t damage,
                      int32_t image, std::string_view kind);
    // count shots heading angle + i x step radians, each dropped on its own
    // at the cap.
    void SpawnFan(double x, double y, double speed, double angle, int32_t colour, double spare0,
                  double spare1, double spare2, uint8_t additive, double hitRadius, int32_t damage,
                  int32_t image, std::string_view kind, int32_t count, double step);
    // The per-frame pass: every shot's step; a dead shot is removed.
    void Update();
    void Clear();
    void Draw();
};

extern PlayerShotManager gPlayerShotManager;
