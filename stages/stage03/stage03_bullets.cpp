// Stage 3's bullet behaviours: the shots that speed up only below a line,
// and the swelling blasts that leave a spiral of grains behind.
#include "stages/stage03/stage03.h"
#include "stages/common/stage_behaviours.h"

#include "services/rng.h"
#include "services/sound_manager.h"

namespace {

constexpr double kFallLine = 151.0;
constexpr int32_t kGrowUntil = 15;
constexpr int32_t kShrinkFrom = 25;
constexpr int32_t kShrinkUntil = 115;
constexpr double kGrowStep = 0.2;
constexpr double kShrinkStep = 3.5 / 90.0;
constexpr double kSpiralStep = 27.5;

// Below the line the speed changes towards its limit; above it the shot
// keeps its speed. It never turns.
void MoveFall(Bullet& b)
{
    if (b.y > kFallLine)
        b.Accelerate();
    b.Advance();
}

void ResizeBlast(Bullet& b)
{
    if (b.age < kGrowUntil)
        b.scale = b.scale + kGrowStep;
    else if (kShrinkFrom <= b.age && b.age < kShrinkUntil)
        b.scale = b.scale - kShrinkStep;
}

bool BlastEmits(int32_t age)
{
    if (gStageState.overdrive != 0)
        return true;
    return age % (gStageState.lapTwo != 0 ? 5 : 10) == 0;
}

// One grain of the spiral: its brightness is drawn blue, green, red.
void EmitGrain(Bullet& b)
{
    gSoundManager.PlayEffect("BELL", 1.0);
    const bool overdrive = gStageState.overdrive != 0;
    BulletSpawn grain = Stage03Shot("KOMEDANR", 0);
    grain.speed = gStageState.lapTwo != 0 ? 0.5 : 1.0;
    grain.angle = b.work[1];
    grain.turnRate = 0.25;
    if (overdrive) {
        grain.blue = RngNextInt(255);
        grain.green = 255;
        grain.red = 255;
        grain.hitRadius = 1.5;
        grain.grazeRadius = 2.25;
    } else {
        grain.blue = 224 + RngNextInt(31);
        grain.green = 224 + RngNextInt(31);
        grain.red = 224 + RngNextInt(31);
    }
    SpawnShot(b.x, b.y, grain);
    b.work[1] = b.work[1] + kSpiralStep;
}

void MoveBlast(Bullet& b)
{
    b.Accelerate();
    b.Advance();
    ResizeBlast(b);
    if (BlastEmits(b.age))
        EmitGrain(b);
    ++b.age;
}

}  // namespace

BulletSpawn Stage03Shot(const char* imageKey, int32_t colour)
{
    return PlainShot(imageKey, colour, 3.0, 4.5, 5.0);
}

void Stage03UpdateBullet(Bullet& b)
{
    if (MoveNormalBullet(b))
        return;
    if (b.behaviour == "FALL")
        MoveFall(b);
    else if (b.behaviour == "BRAST")
        MoveBlast(b);
}
