// Ternia's card (phase 2): bells of three colours drop from the top edge
// of the field at random places, headings and speeds.
#include "stages/stage03/stage03_boss_phases.h"

#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/common/stage_common.h"

namespace {

// Ternia's bells card: the first frame declares the card, phaseStep 0 runs the intro, and
// phaseStep 3 runs the volleys until BossPhaseOver ends the spell. In each firing frame BELL plays
// and one bell of each of the three kinds in kBells drops with random tint, heading, speed and x.
// Firing frames come from the lap's windows, and phaseFrame wraps to 0 after cycleEnd.
constexpr double kBellY = 14.0;

struct Bell {
    const char* image;
    int32_t colour;
};
constexpr Bell kBells[] = {{"KOMEDANR", 0}, {"KOMEDANY", 2}, {"KOMEDANO", 1}};

// Each bell draws blue, green, red, heading, speed, then x.
void DropBell(const Bell& bell, double speedLimit)
{
    BulletSpawn shot{.speedLimit = speedLimit, .appearFrames = 5.0, .accel = 0.075,
                     .image = gImageRegistry.Get(bell.image), .colour = bell.colour,
                     .hitRadius = kPlainHitRadius, .grazeRadius = kPlainGrazeRadius, .behaviour = "FALL"};
    shot.blue = 224 + RngNextInt(31);
    shot.green = 224 + RngNextInt(31);
    shot.red = 224 + RngNextInt(31);
    shot.angle = RngNextInt(180);
    shot.speed = RngNextInt(75) / 100.0 + 0.5;
    const double x = 32 + RngNextInt(384);
    SpawnShot(x, kBellY, shot);
}

// Frame f fires when first < f <= last and f is a multiple of period. LAP 1's {180, 209, 1} fires
// on 181 to 209; {0, 0, 1} never fires, and windowCount 1 skips it anyway. LAP 2's {330, 600, 3}
// fires on 333, 336, up to 600.
bool InWindow(const BellsCardValues& v, int32_t f)
{
    for (int32_t i = 0; i < v.windowCount; ++i) {
        const BellWindow& w = v.windows[i];
        if (f > w.first && f <= w.last && f % w.period == 0)
            return true;
    }
    return false;
}

void BellVolleys(Boss& boss, const BellsCardValues& v)
{
    if (StartCharge(true))
        boss.facing = 4;
    if (InWindow(v, boss.phaseFrame)) {
        gSoundManager.PlayEffect("BELL", 1.0);
        for (const Bell& bell : kBells)
            DropBell(bell, v.speedLimit);
    }
    // After cycleEnd (330 on LAP 1, 630 on LAP 2) the cycle restarts at frame 0 and chargeStarted
    // is cleared for StartCharge.
    if (++boss.phaseFrame > v.cycleEnd) {
        boss.phaseFrame = 0;
        boss.chargeStarted = 0;
    }
    boss.CheckBonusLoss();
}

}  // namespace

void TerniaBellsCard(Boss& boss, const BellsCardValues& values)
{
    if (boss.phaseStarted == 0)
        DeclareSpellCard(values.card, gImageRegistry.Get("TERNIAPIC"), false);
    if (boss.phaseStep == 0)
        RunIntro(kSistersCardIntro);
    else if (boss.phaseStep == 3)
        BellVolleys(boss, values);
    if (BossPhaseOver())
        EndSpell(0, values.card.index, 0);
}
