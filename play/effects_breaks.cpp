// Breaks and explosions: small enemies, large enemies, boss objects, the
// player's death, expanding flashes and the chain of boss break rings.
#include "play/effect_draw.h"
#include "play/effect_groups.h"
#include "services/rng.h"

#include <cmath>

namespace {

// Kinds that die when their counter shows this value, also in a paused run.
void AdvanceAndEndAt(Effect& e, int32_t lastFrame)
{
    e.AdvanceFrame();
    if (e.frame == lastFrame)
        e.dead = true;
}

// A third and two thirds of a turn, as single-precision values.
constexpr double kThirdTurn = 2.094395160675049;
constexpr double kTwoThirdsTurn = 4.188790321350098;

// Three copies of the break sprite flying apart at 120 degrees.
void RunZakoBreak(Effect& e)
{
    if (e.frame == 0)
        e.scratch[0] = RngNextInt(360) * kEffectDeg;
    Bilinear();
    BlendAdd(Trunc(160 - e.frame * 7.272727272727273));
    const double scale = e.frame * 0.13636363636363635;
    const double angles[3] = {e.scratch[0], e.scratch[0] + kThirdTurn, e.scratch[0] + kTwoThirdsTurn};
    for (double a : angles)
        DrawRotated(Trunc(std::cos(a) * 25 + e.x), Trunc(std::sin(a) * 25 + e.y), scale, 0, e.image);
    Nearest();
    BlendOff();
    AdvanceAndEndAt(e, 23);
}

// One random cell of the 2 x 2 sheet of 64-pixel cells, in scratch[0..1].
void ChooseExplosionCell(Effect& e)
{
    if (e.frame != 0)
        return;
    e.scratch[0] = RngNextInt(1);
    e.scratch[1] = RngNextInt(1);
}

// Drawn three times over itself for three times the light.
void RunSmallExplosion(Effect& e)
{
    ChooseExplosionCell(e);
    BlendAdd(Trunc(255 - e.frame * 11.590909090909092));
    for (int32_t i = 0; i < 3; ++i)
        DrawCell(Trunc(e.x - 32), Trunc(e.y - 32), Trunc(e.scratch[0] * 64), Trunc(e.scratch[1] * 64),
                 64, 64, e.image);
    BlendOff();
    AdvanceAndEndAt(e, 23);
}

void RunBigExplosion(Effect& e)
{
    ChooseExplosionCell(e);
    BlendAdd(Trunc(255 - e.frame * 4.25));
    for (int32_t i = 0; i < 3; ++i)
        GfxDrawImagePartRotated(Trunc(e.x), Trunc(e.y), Trunc(e.scratch[0] * 64),
                                Trunc(e.scratch[1] * 64), 64, 64, 3.0, 0, e.image, 1, 0);
    BlendOff();
    e.AdvanceFrame(60);
}

// The random number of the first run is drawn and never used.
void RunPowerBan(Effect& e)
{
    if (e.frame == 0)
        e.scratch[0] = RngNextInt(360);
    Bilinear();
    BlendAdd(Trunc(255 - e.frame * 12.75));
    for (int32_t i = 0; i < 3; ++i)
        DrawRotated(Trunc(e.x), Trunc(e.y), e.frame * 0.5, 0, e.image);
    Nearest();
    BlendOff();
    e.AdvanceFrame(20);
}

void RunPlayerBreak(Effect& e)
{
    Bilinear();
    BlendAdd(Trunc(255 - e.frame * 11.590909090909092));
    DrawRotated(Trunc(e.x), Trunc(e.y), e.frame * 0.13636363636363635, 0, e.image);
    Nearest();
    BlendOff();
    e.AdvanceFrame(23);
}

// Grows for 30 frames and fades over the last 14.
void RunBossBreak(Effect& e)
{
    Bilinear();
    BlendAdd(Trunc(255 - e.scratch[0] * 17));
    DrawRotated(Trunc(e.x), Trunc(e.y), e.frame * 0.1, 0, e.image);
    Nearest();
    BlendOff();
    if (e.AdvanceFrame() && e.frame >= 16)
        e.scratch[0] += 1;
    if (e.frame == 30)
        e.dead = true;
}

// param: the generation 0..3. At frame 20 a ring below generation 3 moves
// to the next generation itself (so its spin turns round) and starts a new
// ring of that generation.
void RunBossBreakChain(Effect& e)
{
    Bilinear();
    BlendAdd(Trunc(255 - e.scratch[0] * 12.75));
    const double spin = Trunc(e.param) % 2 == 0 ? 0.5 : -0.5;
    DrawRotated(Trunc(e.x), Trunc(e.y), e.frame * 0.08333333333333333, spin * e.frame, e.image);
    Nearest();
    BlendOff();
    if (e.AdvanceFrame()) {
        if (e.param < 3 && e.frame == 20) {
            e.param += 1;
            gEffectManager.Spawn(e.x, e.y, "BOSSBREAKB", ImageByKey("BOSSBREAK"), 8, e.param, 0);
        }
        if (e.frame >= 41)
            e.scratch[0] += 1;
    }
    if (e.frame == 60)
        e.dead = true;
}

}  // namespace

void RegisterBreakEffects(EffectKindTable& table)
{
    table.Register("ZAKOBREAK", RunZakoBreak);
    table.Register("SEXPLODE", RunSmallExplosion);
    table.Register("BEXPLODE", RunBigExplosion);
    table.Register("POWERBAN", RunPowerBan);
    table.Register("PBREAK", RunPlayerBreak);
    table.Register("BOSSBREAK", RunBossBreak);
    table.Register("BOSSBREAKB", RunBossBreakChain);
}
