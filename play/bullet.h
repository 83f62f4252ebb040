// Enemy bullets, and the manager that holds them and the lasers.
#pragma once

#include "play/behaviour_name.h"
#include "play/bullet_sheets.h"
#include "play/laser.h"
#include "play/record_list.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

inline constexpr int32_t kBulletCap = 5000;

// The behaviour every stage's bullet hook handles with the plain motion.
inline constexpr std::string_view kNormalBehaviour = "NORMAL";

// i x step degrees of a fan or ring, wrapping as the processor's multiply does.
inline int32_t SpreadOffset(int32_t i, int32_t step)
{
    return static_cast<int32_t>(static_cast<uint32_t>(i) * static_cast<uint32_t>(step));
}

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
    BehaviourName behaviour;    // read by the stage's bullet hook ("NORMAL": plain motion)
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
    // The cosine and sine of the heading, kept while the angle stays as it
    // was when they were taken (compared bit for bit).
    double headingOf = std::numeric_limits<double>::quiet_NaN();
    double headingCos = 0.0;
    double headingSin = 0.0;

    // The stage's bullet hook (see stage_hooks.h).
    void UpdateForStage();
    // The plain motion of "NORMAL": turn, speed up, move.
    void MoveNormal();
    // Its three rules, for the stage behaviours that use only some: the turn
    // and the speed change are taken while their total has not passed its
    // limit; Advance moves along the heading at the speed.
    void Turn();
    void Accelerate();
    void Advance();
    // The graze, hit and off-screen test after the bullet's hook.
    void CheckHit();
    void CheckHit(const BulletSheets& sheets);
    // Drawing: the appearance, and the bullet itself (sprite only; the list
    // drawer sets the brightness and advances the counters).
    void DrawAppearing(const BulletSheets& sheets);
    void Draw(const BulletSheets& sheets);
};

// Every argument of a bullet spawn, in the spawn's order (angles in
// degrees), with the plain values: white, opaque, collidable, killed off
// screen, "NORMAL". A pattern sets the few values that differ.
struct BulletSpawn {
    double x = 0.0, y = 0.0, speed = 0.0, speedLimit = 0.0, angle = 0.0, maxTurn = 0.0;
    int32_t red = 255, green = 255, blue = 255;
    double appearFrames = 0.0, turnRate = 0.0, accel = 0.0;
    uint8_t uncancellable = 0;
    int32_t image = 0, colour = 0;
    uint8_t additive = 0;
    double hitRadius = 0.0, grazeRadius = 0.0;
    uint8_t spinSprite = 0;
    int32_t spinSpeed = 0;
    uint8_t scaled = 0;
    double scale = 0.0;
    std::string_view behaviour = kNormalBehaviour;
    int32_t param = 0;
    uint8_t offPivot = 0, animated = 0;
    int32_t alpha = 255;
    uint8_t collidable = 1, killOffscreen = 1;
};

// Every argument of a laser spawn, likewise (not collidable until set).
struct LaserSpawn {
    double x = 0.0, y = 0.0, speed = 0.0, speedLimit = 0.0, angle = 0.0, maxTurn = 0.0;
    int32_t red = 255, green = 255, blue = 255;
    double turnRate = 0.0, accel = 0.0;
    uint8_t uncancellable = 0;
    int32_t image = 0, colour = 0;
    uint8_t additive = 0;
    double halfWidth = 0.0, hitRadius = 0.0, grazeRadius = 0.0;
    std::string_view behaviour;
    int32_t param = 0;
    uint8_t collidable = 0;
    int32_t nodeCount = 0;
    uint8_t gathered = 0;
    int32_t imageWidth = 0, imageHeight = 0;
};

class BulletManager {
public:
    RecordList<Bullet> bullets{kBulletCap, &bulletCount};
    RecordList<Laser> lasers{kLaserCap, &laserCount};
    int32_t bulletCount = 0;
    int32_t laserCount = 0;
    int32_t nextId = 0;

    // A bullet; the three angles are in degrees. Dropped (nullptr, and the
    // id counter unchanged) when 5000 bullets exist.
    Bullet* Spawn(double x, double y, double speed, double speedLimit, double angle, double maxTurn,
                  int32_t red, int32_t green, int32_t blue, double appearFrames, double turnRate,
                  double accel, uint8_t uncancellable, int32_t image, int32_t colour, uint8_t additive,
                  double hitRadius, double grazeRadius, uint8_t spinSprite, int32_t spinSpeed,
                  uint8_t scaled, double scale, std::string_view behaviour, int32_t param,
                  uint8_t offPivot, uint8_t animated, int32_t alpha, uint8_t collidable,
                  uint8_t killOffscreen);
    // count bullets heading angle + i x step degrees (not centred on angle).
    void SpawnFan(double x, double y, double speed, double speedLimit, double angle, double maxTurn,
                  int32_t red, int32_t green, int32_t blue, double appearFrames, double turnRate,
                  double accel, uint8_t uncancellable, int32_t image, int32_t colour, uint8_t additive,
                  double hitRadius, double grazeRadius, uint8_t spinSprite, int32_t spinSpeed,
                  uint8_t scaled, double scale, std::string_view behaviour, int32_t param,
                  uint8_t offPivot, uint8_t animated, int32_t alpha, uint8_t collidable,
                  uint8_t killOffscreen, int32_t count, int32_t step);
    // As the fan, bullet i placed on a circle of the radius around (x, y) at
    // ringStart + i x step degrees.
    void SpawnRing(double x, double y, double speed, double speedLimit, double angle, double maxTurn,
                   int32_t red, int32_t green, int32_t blue, double appearFrames, double turnRate,
                   double accel, uint8_t uncancellable, int32_t image, int32_t colour, uint8_t additive,
                   double hitRadius, double grazeRadius, uint8_t spinSprite, int32_t spinSpeed,
                   uint8_t scaled, double scale, std::string_view behaviour, int32_t param,
                   uint8_t offPivot, uint8_t animated, int32_t alpha, uint8_t collidable,
                   uint8_t killOffscreen, int32_t count, int32_t step, double ringStart,
                   double radius);

    // A laser of nodeCount strips cut from image (angles in degrees).
    // Dropped (nullptr) when 5000 lasers exist.
    Laser* SpawnLaser(double x, double y, double speed, double speedLimit, double angle,
                      double maxTurn, int32_t red, int32_t green, int32_t blue, double turnRate,
                      double accel, uint8_t uncancellable, int32_t image, int32_t colour,
                      uint8_t additive, double halfWidth, double hitRadius, double grazeRadius,
                      std::string_view behaviour, int32_t param, uint8_t collidable,
                      int32_t nodeCount, uint8_t gathered, int32_t imageWidth, int32_t imageHeight);
    // count lasers heading angle + i x step degrees.
    void SpawnLaserFan(double x, double y, double speed, double speedLimit, double angle,
                       double maxTurn, int32_t red, int32_t green, int32_t blue, double turnRate,
                       double accel, uint8_t uncancellable, int32_t image, int32_t colour,
                       uint8_t additive, double halfWidth, double hitRadius, double grazeRadius,
                       std::string_view behaviour, int32_t param, uint8_t collidable,
                       int32_t nodeCount, uint8_t gathered, int32_t imageWidth,
                       int32_t imageHeight, int32_t count, int32_t step);

    // The same spawns from a set of values.
    Bullet* Spawn(const BulletSpawn& values);
    void SpawnFan(const BulletSpawn& values, int32_t count, int32_t step);
    void SpawnRing(const BulletSpawn& values, int32_t count, int32_t step, double ringStart, double radius);
    Laser* SpawnLaser(const LaserSpawn& values);

    // The first bullet with this id, or nullptr.
    Bullet* FindById(int32_t id);
    // The per-frame passes: every bullet's (laser's) stage hook in list
    // order, then its hit test; a team-0 bomb cancels first.
    void UpdateBullets();
    void UpdateLasers();
    // Removes every cancellable bullet and laser, leaving sparks and score
    // items; the id counter stays.
    void CancelAll();
    // Removes every bullet and every laser (releasing the lasers' strips);
    // the counts and the id counter go back to 0.
    void ClearAll();
    // The drawing of the lasers and of the bullets.
    void DrawLasers();
    void DrawBullets();
};

extern BulletManager gBulletManager;
