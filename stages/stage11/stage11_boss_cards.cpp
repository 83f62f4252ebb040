// Nolve's first two cards: coloured shots that bands of their colour,
// sweeping down and across the field, blow up (phase 7); and a giant saw
// rising from the bottom while the player is dragged down toward it and
// curling fans slow, stop and fly back (phase 5).
#include "stages/stage11/stage11_boss_phases.h"

#include "play/boss.h"
#include "play/effect.h"
#include "play/player_contact.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage11/stage11.h"
#include "stages/stage11/stage11_boss.h"

namespace Stage11Fight {

namespace {

constexpr int32_t kBandLayer = 1;

void ClearThreeVars(Boss& boss)
{
    boss.vars[0] = 0.0;
    boss.vars[1] = 0.0;
    boss.vars[2] = 0.0;
    boss.facing = 0;
}

// The second charge of a card, at a fixed frame: the short cue alone.
void ShortCharge(Boss& boss)
{
    PlaySound("CONS");
    boss.chargeShort = 1;
    boss.chargeStarted = 1;
}

// ---- Phase 7: the bands -------------------------------------------------------------

struct Colour {
    const char* image;
    int32_t index;
};
constexpr Colour kColours[] = {{"SYOUDANR", 0}, {"SYOUDANB", 5}, {"SYOUDANY", 2}, {"SYOUDANG", 3}};

// The colour of a band or shot: LAP 1 red or blue, LAP 2 any of the four.
int32_t DrawColour(Boss& boss)
{
    const int32_t c = RngNextInt(LapTwo() ? 3 : 1);
    boss.vars[0] = c;
    return c;
}

BulletSpawn ColouredShot(const Boss& boss, int32_t c)
{
    BulletSpawn shot = SpinningShot(boss, kColours[c].image, kColours[c].index, 5.0, 3.5, 5.25);
    shot.behaviour = "COLOR";
    shot.param = c;
    return shot;
}

void SpawnBands(Boss& boss)
{
    const int32_t across = DrawColour(boss);
    gEffectManager.Spawn(32.0, -48.0, "COLORFULT", 0, kBandLayer, across, 0);
    if (!LapTwo())
        return;
    const int32_t down = DrawColour(boss);
    gEffectManager.Spawn(-32.0, 16.0, "COLORFULY", 0, kBandLayer, down, 0);
}

void FireColouredShot(Boss& boss)
{
    PlaySound("SHOT");
    const int32_t c = DrawColour(boss);
    const int32_t a = RngNextInt(360);
    const int32_t s = RngNextInt(20);
    BulletSpawn shot = ColouredShot(boss, c);
    shot.angle = a;
    shot.speed = 1.0 + 0.1 * s;
    gBulletManager.Spawn(shot);
}

// LAP 2 fans of yellow and green are denser than red and blue ones.
void FireColouredFan(Boss& boss)
{
    PlaySound("SHOT");
    const int32_t c = DrawColour(boss);
    const int32_t a = RngNextInt(360);
    BulletSpawn shot = ColouredShot(boss, c);
    shot.angle = a;
    shot.speed = 2.0;
    if (!LapTwo())
        gBulletManager.SpawnFan(shot, 12, 30);
    else if (c < 2)
        gBulletManager.SpawnFan(shot, 20, 18);
    else
        gBulletManager.SpawnFan(shot, 24, 15);
}

void BandsStep(Boss& boss)
{
    const int32_t p = boss.phaseFrame;
    if (p == 240)
        ShortCharge(boss);
    if (p > 300 && p % 120 == 0)
        SpawnBands(boss);
    if (p > 120 && p % 2 == 0)
        FireColouredShot(boss);
    if (p > 120 && p % 60 == 0)
        FireColouredFan(boss);
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

// ---- Phase 5: the giant saw ----------------------------------------------------------

constexpr int32_t kPowerLayer = 2;
constexpr int32_t kGiantSawLayer = 7;

void RaiseGiantSaw(Boss& boss, int32_t p)
{
    if (p == 60) {
        PlaySound("CONS");
        for (int32_t i = 0; i < 7; ++i)
            gEffectManager.Spawn(32 + 64 * i, 464.0, "POWER", 0, kPowerLayer, 60.0, 0);
    }
    if (p == 120)
        gEffectManager.Spawn(224.0, 528.0, "NOKOGIRI", gImageRegistry.Get("NOKOGIRI"), kGiantSawLayer, 0.0, 0);
    if (p == 240)
        ShortCharge(boss);
}

// Five fans from a drawn heading, each slowing harder, curling the other
// way from the one before; the fans' spread turns back after each volley.
void FireCurlingFans(Boss& boss)
{
    PlaySound("SHOT");
    const bool two = LapTwo();
    boss.vars[0] = RngNextInt(360);
    const double turn = two ? 7.2 : 12.0;
    for (int32_t i = 0; i < 5; ++i) {
        const bool even = i % 2 == 0;
        BulletSpawn shot = BossShot(boss, "TSUBUDANW", 9, 5.0, 3.0, 4.5);
        shot.angle = boss.vars[1] + boss.vars[0];
        shot.speed = 2.0;
        shot.speedLimit = -2.0;
        shot.accel = -0.02 - 0.0075 * i;
        shot.turnRate = even ? 1.0 : -1.0;
        shot.maxTurn = even ? 120.0 : -120.0;
        gBulletManager.SpawnFan(shot, two ? 8 : 6, two ? 45 : 60);
        boss.vars[1] += boss.vars[2] == 0.0 ? turn : -turn;
    }
    boss.vars[2] = boss.vars[2] == 0.0 ? 1.0 : 0.0;
}

void GiantSawStep(Boss& boss)
{
    const int32_t p = boss.phaseFrame;
    RaiseGiantSaw(boss, p);
    if (p > 300 && PlayerTouchable())
        gPlayer.y += 1.0;
    if (p > 360 && p % (LapTwo() ? 18 : 25) == 0)
        FireCurlingFans(boss);
    RunWanderCycle(boss);
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

}  // namespace

void BandCard(Boss& boss)
{
    const CardPhase card{CardOfLap(kStage11BandCard), 900, 70, LapTwo() ? 10400000u : 8400000u};
    RunCardPhase(boss, {card, "NOLVEPIC", CardIntro(224.0, 240.0, 180), ClearThreeVars, BandsStep, 0, nullptr});
}

void GiantSawCard(Boss& boss)
{
    const CardPhase card{CardOfLap(kStage11SawCard), 1100, 70, LapTwo() ? 10600000u : 8600000u};
    RunCardPhase(boss,
                 {card, "NOLVEPIC", CardIntro(224.0, 112.0, 180), ClearThreeVars, GiantSawStep, 0, nullptr});
}

}  // namespace Stage11Fight
