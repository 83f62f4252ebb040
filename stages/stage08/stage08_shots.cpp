// The scale fans and star bursts of stage 8's midboss and of the boss's
// partner, who fights in her manner.
#include "stages/stage08/stage08.h"
#include "stages/common/stage_behaviours.h"

#include "services/sound_manager.h"

// Builds a plain shot at (x, y), passing appear after hit and graze as PlainShot expects; callers
// then set speed and angle.
BulletSpawn Stage08Shot(double x, double y, const char* image, int32_t colour, double appear, double hit,
                        double graze)
{
    BulletSpawn s = PlainShot(image, colour, hit, graze, appear);
    s.x = x;
    s.y = y;
    return s;
}

namespace Stage08 {

// Spawns six shots 45 degrees apart, starting at aim plus sense times offset; sense flips the
// start angle, the turn rate and the maximum turn together, so a sense of -1 mirrors the whole
// fan.
void FireScaleFan(double x, double y, double aim, double offset, double sense, const ScaleLook& look)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    BulletSpawn s = Stage08Shot(x, y, look.image, look.colour, 5.0, 3.0, 4.5);
    s.speedLimit = look.limit;
    s.accel = 0.025;
    s.turnRate = 3.0 * sense;
    s.maxTurn = look.maxTurn * sense;
    s.angle = aim + sense * offset;
    gBulletManager.SpawnFan(s, 6, 45);
}

void FireStarBurst(double x, double y, double base, double sense, const char* image, int32_t colour)
{
    gSoundManager.PlayEffect("BELL", 1.0);
    BulletSpawn s = Stage08Shot(x, y, image, colour, 10.0, 3.5, 5.25);
    s.speed = 6.0;
    s.accel = -0.5;
    s.spinSprite = 1;
    s.spinSpeed = 150;
    // Six rings of four shots 90 degrees apart, ring k turned by 15·k degrees in sense's
    // direction; each starts at 6 with accel -0.5, and its speed limit grows with k, from 0.75 at
    // k=0 to 3.25 at k=5.
    for (int32_t k = 0; k <= 5; ++k) {
        s.speedLimit = 0.75 + 0.5 * k;
        s.angle = base + sense * 15 * k;
        gBulletManager.SpawnFan(s, 4, 90);
    }
}

}  // namespace Stage08
