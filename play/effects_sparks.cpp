// Sparks and particles: the light particles of the side panel and of a
// captured card, the sparks of shot hits, grazes and removed bullets, and
// the floating score of a collected item.
#include "play/draw_number.h"
#include "play/effect_draw.h"
#include "play/effect_groups.h"
#include "play/player.h"
#include "services/rng.h"

#include <cmath>

namespace {

// The light particles: a random life of 15..30 frames chosen in the second
// run; they drift down, shrink and spin while they fade.
struct LightLook {
    int32_t green, blue;
    double scale;
};

void DrawLight(const Effect& e, const LightLook& look, bool alphaHigh)
{
    const double life = e.scratch[0];
    Bilinear();
    if (alphaHigh)
        BlendAlpha(128);
    else
        BlendAdd(Trunc(255 - 255 / life * e.frame));
    GfxSetBright(255, look.green, look.blue);
    DrawRotated(Trunc(e.x), Trunc(e.frame * 0.75 + e.y), look.scale - e.frame * (look.scale / life),
                e.frame * 150, e.image);
    BrightFull();
    Nearest();
    BlendOff();
}

void ChooseLightLife(Effect& e)
{
    if (!PlayPaused() && e.frame == 1)
        e.scratch[0] = RngNextInt(15) + 15;
}

void RunClightF(Effect& e)
{
    ChooseLightLife(e);
    DrawLight(e, {255, 175, 0.1875}, false);
    if (e.AdvanceFrame() && e.frame == e.scratch[0])
        e.dead = true;
}

void RunClightB(Effect& e)
{
    ChooseLightLife(e);
    DrawLight(e, {175, 175, 0.125}, gPlayer.y < 100);
    e.AdvanceFrame();
    if (e.frame == e.scratch[0])
        e.dead = true;
}

// A 16-pixel-wide flash growing upward 3 pixels a frame.
void RunShotEffect(Effect& e)
{
    Bilinear();
    BlendAdd(255);
    GfxDrawImageStretched(Trunc(e.x - 8), Trunc(e.y + 8 - 3 * e.frame), Trunc(e.x + 8),
                          Trunc(e.y + 8), e.image, 1);
    Nearest();
    BlendOff();
    e.AdvanceFrame(11);
}

// Flies off in whole-pixel steps; its direction and speed are drawn again in
// every run at frame 1, paused runs included.
void RunShotLight(Effect& e)
{
    if (e.frame == 1) {
        e.scratch[0] = RngNextInt(360) * kEffectDeg;
        e.scratch[1] = RngNextInt(40) / 10;
    }
    BlendAdd(255);
    if (!PlayPaused()) {
        e.x += Trunc(std::cos(e.scratch[0]) * e.scratch[1]);
        e.y += Trunc(std::sin(e.scratch[0]) * e.scratch[1]);
    }
    GfxDrawImage(Trunc(e.x), Trunc(e.y), e.image, 1);
    BlendOff();
    e.AdvanceFrame(15);
}

// param: the grazed bullet's colour index, the row of the sheet.
void RunGrazeFire(Effect& e)
{
    if (e.frame == 1) {
        e.scratch[0] = RngNextInt(3);
        e.scratch[1] = RngNextInt(360) * kEffectDeg;
    }
    BlendAdd(160);
    DrawCell(Trunc(e.x - 6), Trunc(e.y - 6), Trunc(e.scratch[0] * 12), Trunc(e.param * 12), 12, 12,
             e.image);
    BlendOff();
    if (PlayPaused())
        return;
    e.x += std::cos(e.scratch[1]) * 6;
    e.y += std::sin(e.scratch[1]) * 6;
    e.AdvanceFrame(10);
}

// param: the removed bullet's colour index, the row of the sheet; the cells
// of a row play every third frame.
void RunBulletEffect(Effect& e)
{
    if (e.frame == 0)
        e.scratch[0] = RngNextInt(360) * kEffectDeg;
    BlendAdd(192);
    GfxDrawImagePartRotated(Trunc(e.x), Trunc(e.y), e.sub * 32, Trunc(e.param * 32), 32, 32, 1.0,
                            e.scratch[0], e.image, 1, 0);
    BlendOff();
    if (!e.AdvanceFrame(24))
        return;
    if (e.frame % 3 == 0)
        ++e.sub;
    if (e.sub == 8)
        e.sub = 0;
}

// param: the score earned, rising a pixel a frame.
void RunItemScore(Effect& e, uint32_t colour)
{
    BlendAlpha(160);
    DrawNumber(Trunc(e.x), Trunc(e.y), colour, FontByKey("FUKIDASHIFONT"), 10, Trunc(e.param), -3);
    BlendOff();
    if (!PlayPaused())
        e.y -= 1;
    e.AdvanceFrame(30);
}

void RunItemScoreWhite(Effect& e)
{
    RunItemScore(e, GfxColor(255, 255, 255));
}

void RunItemScoreTop(Effect& e)
{
    RunItemScore(e, GfxColor(255, 255, 0));
}

}  // namespace

void RegisterSparkEffects(EffectKindTable& table)
{
    table.Register("CLIGHTF", RunClightF);
    table.Register("CLIGHTB", RunClightB);
    table.Register("SHOTEFFECT", RunShotEffect);
    table.Register("SHOTLIGHT", RunShotLight);
    table.Register("GRAZEFIRE", RunGrazeFire);
    table.Register("BULLETEFFECT", RunBulletEffect);
    table.Register("ITEMSCORE", RunItemScoreWhite);
    table.Register("ITEMSCOREH", RunItemScoreTop);
}
