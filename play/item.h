// Items: score, bullet score, bomb, extend and connect pickups.
#pragma once

#include "play/record_list.h"

#include <cstdint>

inline constexpr int32_t kItemCap = 2000;

// The motion a dropped item starts with: it rises a little, then falls.
inline constexpr double kDropSpeed = -3.0;
inline constexpr double kDropAngle = 90.0;
inline constexpr double kDropAccel = 0.05;
inline constexpr double kDropPickupRadius = 10.0;

enum ItemKind : int32_t {
    ItemKindScore = 0,
    ItemKindShotScore = 1,
    ItemKindBomb = 2,
    ItemKindExtend = 3,
    ItemKindConnect = 4,
};

struct Item {
    double x = 0.0;
    double y = 0.0;
    int32_t image = 0;
    double speed = 0.0;
    double angle = 0.0;         // used directly as radians in the fall
    double spin = 0.0;          // degrees, advanced by the drawing pass
    double accel = 0.0;
    int32_t kind = 0;           // ItemKind
    double pickupRadius = 0.0;
    uint8_t homing = 0;
    uint8_t autoCollected = 0;
    uint8_t dead = 0;

    // One frame: move (fall, or fly to the player), attraction, off-screen
    // and pickup.
    void Update();

private:
    void Move();
    void Attract(double d2);
    void PickUp();
};

class ItemManager {
public:
    RecordList<Item> items{kItemCap, &itemCount};
    int32_t itemCount = 0;

    // An item at a whole-pixel position; the last argument is not used.
    // Dropped when 2000 items exist.
    void Spawn(int32_t x, int32_t y, double speed, double angle, double accel, double pickupRadius,
               int32_t kind, int32_t image, int32_t unused);
    // The per-frame pass.
    void Update();
    void Clear();
    // The items, and the markers of the items above the top edge.
    void Draw();
    void DrawMarkers();
};

extern ItemManager gItemManager;
