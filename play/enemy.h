// Small enemies: the waves the stage scripts send.
#pragma once

#include "play/record_list.h"

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int32_t kEnemyCap = 100;

// Which break effect a killed enemy leaves.
enum EnemyBreak : int32_t {
    EnemyBreakRed = 0,
    EnemyBreakBlue = 1,
    EnemyBreakGreen = 2,
    EnemyBreakYellow = 3,
    EnemyBreakExplosion = 4,
};

struct Enemy {
    int32_t x = 0;              // whole pixels
    int32_t y = 0;
    int32_t image = 0;
    int32_t freeInt = 0;        // free for stage behaviours
    int32_t hp = 0;             // below 1: killed
    int32_t maxHp = 0;
    int32_t state = 0;
    int32_t stateTimer = 0;
    int32_t facing = 0;         // 0 still, 1 right, 2 left; 3 and 4 attack poses
    std::string pattern;        // read by the stage's small-enemy hook
    double work[8] = {};        // scratch values of the stage behaviours
    double moveTarget[2] = {};
    double moveStart[2] = {};
    double moveProgress = 0.0;
    double moveSpeed = 0.0;
    double moveAngle = 0.0;     // degrees
    double freeWork[2] = {};    // free for stage behaviours
    int32_t circleFrames = 0;
    double playerRadius = 0.0;  // body radius against the player's hit radius
    double shotRadius = 0.0;    // 0: shots pass through
    uint8_t shielded = 0;       // free for stage behaviours
    uint8_t dead = 0;
    uint8_t initialised = 0;
    uint8_t moving = 0;
    uint8_t freeBytes[2] = {};  // free for stage behaviours
    int32_t param[3] = {};
    int32_t drawStyle = 0;
    uint8_t rotatedPose = 0;
    uint8_t intangible = 0;     // neither hit by shots nor touching the player
    double scale = 1.0;
    int32_t brightness[3] = {255, 255, 255};
    int32_t animTick = 0;
    int32_t animFrame = 0;
    int32_t rightTurnFrames = 0;
    int32_t leftTurnFrames = 0;
    int32_t poseFrames = 0;
    int32_t breakKind = 0;      // EnemyBreak
    int32_t bobFrames = 0;

    // hp and maxHp, the two radii, and the behaviour's setup marked done.
    void SetHitPoints(int32_t newHp, double newPlayerRadius, double newShotRadius);
    // The stage's small-enemy hook, then the body contact with the player.
    void UpdateForStage();
    // The sprite by drawStyle; steps the animation counters.
    void Draw();

    // The movers (play/movers.h), called every frame while the move is
    // wanted. MoveTo ends once hp falls below 1, also in dialogue; the
    // others end on it only outside dialogue.
    void MoveTo(double targetX, double targetY, int32_t frames);
    void MoveAtAngle(double speed, double angle, int32_t frames);
    // Around (centreX, centreY) from startAngle, step degrees per frame,
    // frames + 1 steps in all.
    void MoveOnCircle(double startAngle, double centreX, double centreY, double radius, double step,
                      int32_t frames);
    // MoveAtAngle on a heading drawn by where the enemy is.
    void Wander(double speed, int32_t frames);
};

class EnemyManager {
public:
    RecordList<Enemy> enemies{kEnemyCap, &enemyCount};
    int32_t enemyCount = 0;

    // Appends an enemy with everything else at its start (hp 0 until the
    // behaviour sets it); nullptr, and nothing added, at 100 enemies.
    Enemy* Spawn(int32_t x, int32_t y, std::string_view pattern, int32_t image, int32_t drawStyle,
                 int32_t breakKind, int32_t param1, int32_t param2, int32_t param3);
    // The per-frame pass: each enemy's hook and contact test; a dead enemy
    // is removed, leaving its break effect when its hit points fell below 1.
    void Update();
    void Clear();
};

extern EnemyManager gEnemyManager;

// Leaves the break effect of a killed enemy at its position.
void LeaveBreakEffect(const Enemy& enemy);
