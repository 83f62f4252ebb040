// Stage 16's winged machine: the boss's four wings slide out, and once the
// upper ones are nearly out they shed fading afterimages.
#include "play/boss.h"
#include "play/effect_draw.h"
#include "stages/stage_effect_groups.h"

namespace {

constexpr int32_t kWingLayer = 3;
constexpr double kUpperFull = 262.0;
constexpr double kLowerFull = 190.0;
constexpr double kShedFrom = 230.0;
constexpr double kGrowth = 8.0;

// scratch[0] the upper wings' width, scratch[1] the lower wings'. The right
// wings grow out of their left edge, the left ones out of their right edge.
void DrawWings(const Effect& e)
{
    const double upper = e.scratch[0];
    const double lower = e.scratch[1];
    BlendAdd(255);
    DrawCell(Trunc(e.x + 20), Trunc(e.y - 100), 0, 0, Trunc(upper), 148, ImageByKey("OMEGA01"));
    DrawCell(Trunc(e.x + 30), Trunc(e.y - 20), 0, 0, Trunc(lower), 160, ImageByKey("OMEGA03"));
    DrawCell(Trunc(e.x - 20 - upper), Trunc(e.y - 100), Trunc(kUpperFull - upper), 0, Trunc(upper), 148,
             ImageByKey("OMEGA02"));
    DrawCell(Trunc(e.x - 30 - lower), Trunc(e.y - 20), Trunc(kLowerFull - lower), 0, Trunc(lower), 160,
             ImageByKey("OMEGA04"));
    BlendOff();
}

void ShedAfterimages(const Effect& e)
{
    struct Wing {
        double dx, dy;
        const char* key;
    };
    constexpr Wing kWings[] = {
        {-151.0, -26.0, "OMEGA02"}, {151.0, -26.0, "OMEGA01"}, {-125.0, 60.0, "OMEGA04"}, {125.0, 60.0, "OMEGA03"}};
    for (const Wing& w : kWings)
        gEffectManager.Spawn(e.x + w.dx, e.y + w.dy, "OMEGAOBJS", ImageByKey(w.key), kWingLayer, 0.0, 0);
}

// param: the boss's phase at the spawn; the wings go with the phase.
void RunWings(Effect& e)
{
    e.x = gBoss.x;
    e.y = gBoss.y;
    DrawWings(e);
    if (!PlayPaused()) {
        if (e.scratch[0] >= kShedFrom && e.frame % 5 == 0)
            ShedAfterimages(e);
        ++e.frame;
        if (e.scratch[0] < kUpperFull)
            e.scratch[0] += kGrowth;
        if (e.scratch[0] < kLowerFull)
            e.scratch[1] += kGrowth;
    }
    if (gBoss.phasesLeft != Trunc(e.param) || gBoss.spellActive == 0)
        e.dead = true;
}

// scratch[0] how far it has faded, scratch[1] how far it has grown.
void RunAfterimage(Effect& e)
{
    BlendAdd(Trunc(255 - e.scratch[0]));
    DrawRotated(Trunc(e.x), Trunc(e.y), e.scratch[1] + 1, 0.0, e.image);
    BlendOff();
    if (!PlayPaused()) {
        ++e.frame;
        e.scratch[0] += 17.0;
        e.scratch[1] += 0.05;
    }
    if (gBoss.spellActive == 0 || e.frame == 15)
        e.dead = true;
}

}  // namespace

void RegisterStage16WingEffects(EffectKindTable& table)
{
    table.Register("OMEGAEFFECT", RunWings);
    table.Register("OMEGAOBJS", RunAfterimage);
}
