// The player's shots.
#pragma once

#include "play/record_list.h"

#include <cstdint>
#include <string>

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
};

class PlayerShotManager {
public:
    RecordList<PlayerShot> shots{kPlayerShotCap, &shotCount};
    int32_t shotCount = 0;

    void Clear();
};

extern PlayerShotManager gPlayerShotManager;
