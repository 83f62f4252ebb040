// Stage 15's laser behaviours: the warning line that flares into a beam,
// faster on LAP 2.
#include "stages/stage15/stage15.h"

#include "services/sound_manager.h"
#include "stages/common/stage_laser_width.h"

namespace {

// When a warning line sounds, widens, can hit, narrows and ends (ages, the
// spans inclusive), and by how much it widens a frame (half width, hit
// radius, graze radius).
struct Flare {
    int32_t sound;
    int32_t widenFirst, widenLast, armedAt;
    int32_t narrowFirst, narrowLast, disarmedAt;
    int32_t end;
    double width, hit, graze;
};
constexpr Flare kLapOneFlare = {30, 31, 44, 37, 76, 89, 82, 90, 0.4, 0.2, 1.0};
constexpr Flare kLapTwoFlare = {15, 16, 22, 19, 39, 45, 42, 46, 0.8, 0.4, 2.0};

void Widen(Laser& l, double sign, const Flare& f)
{
    WidenLaser(l, sign * f.width, sign * f.hit, sign * f.graze);
}

void RunWarningLine(Laser& l)
{
    const Flare& f = LapTwo() ? kLapTwoFlare : kLapOneFlare;
    const int32_t a = l.age;
    if (a == 1)
        l.UpdateQuads();
    if (a == f.sound)
        gSoundManager.PlayEffect("SLASER", 1.0);
    if (f.widenFirst <= a && a <= f.widenLast) {
        Widen(l, 1.0, f);
        if (a >= f.armedAt)
            l.collidable = 1;
        l.UpdateQuads();
    }
    if (f.narrowFirst <= a && a <= f.narrowLast) {
        Widen(l, -1.0, f);
        if (a >= f.disarmedAt)
            l.collidable = 0;
        l.UpdateQuads();
    }
    if (a == f.end)
        l.dead = 1;
    ++l.age;
}

}  // namespace

void Stage15UpdateLaser(Laser& l)
{
    if (l.behaviour == "SET")
        RunWarningLine(l);
    else
        Stage15::RunFightLaser(l);
}
