// The boss's aura columns and particles, the connect-bonus ring, the charge
// sprite gathering before an attack and the flash of a teleporting boss.
#include "play/boss.h"
#include "play/effect_draw.h"
#include "play/effect_groups.h"
#include "play/game_status.h"
#include "services/rng.h"

namespace {

struct Rgb {
    int32_t r, g, b;
};

// The aura colours by colour index (param).
constexpr Rgb kAuraColours[] = {
    {255, 255, 0},   {0, 0, 255},     {255, 128, 0},   {255, 255, 255}, {128, 128, 255},
    {255, 255, 128}, {255, 192, 0},   {255, 255, 192}, {128, 255, 128}, {255, 0, 255},
    {192, 192, 255}, {255, 0, 0},     {255, 255, 64},  {128, 128, 128}, {255, 255, 0},
    {255, 0, 192},   {255, 0, 255},   {255, 64, 64},   {0, 255, 160},   {160, 96, 128},
};
constexpr int32_t kAuraColourCount = sizeof kAuraColours / sizeof kAuraColours[0];

// The colour of the effect's index, or nullptr for an index outside the
// table (such an aura never changes and draws nothing).
const Rgb* AuraColour(const Effect& e)
{
    const int32_t index = Trunc(e.param);
    return index >= 0 && index < kAuraColourCount ? &kAuraColours[index] : nullptr;
}

// image: a random x offset 0..20 from the boss, not an image.
void RunAuraColumn(Effect& e)
{
    const Rgb* colour = AuraColour(e);
    if (!colour)
        return;
    GfxSetBright(colour->r, colour->g, colour->b);
    BlendAdd(Trunc(160 - e.scratch[1] * 11));
    const int32_t ax = gBoss.x + e.image;
    GfxDrawImageStretched(ax - 23, Trunc(gBoss.y - e.frame * 3.75), ax + 3, gBoss.y,
                          ImageByKey("AURA1"), 1);
    BrightRest();
    BlendOff();
    if (e.AdvanceFrame() && e.frame >= 15)
        e.scratch[1] += 1;
    if (e.frame >= 30)
        e.dead = true;
}

// Angle, scale 2.0..3.0 and y offset drawn in every run at frame 1.
void RunAuraParticle(Effect& e)
{
    if (e.frame == 1) {
        e.scratch[0] = RngNextInt(360) * kEffectDeg;
        e.scratch[1] = (RngNextInt(10) + 20) * 0.1;
        e.scratch[2] = RngNextInt(20);
    }
    const Rgb* colour = AuraColour(e);
    if (!colour)
        return;
    GfxSetBright(colour->r, colour->g, colour->b);
    BlendAdd(Trunc(e.frame * 5.1));
    DrawRotated(gBoss.x + e.image - 10, Trunc(gBoss.y - 10 + e.scratch[2]),
                e.scratch[1] - e.scratch[1] / 50 * e.frame, e.scratch[0], ImageByKey("AURA2"));
    BlendOff();
    BrightRest();
    if (e.AdvanceFrame() && e.frame >= 50)
        e.dead = true;
}

// scratch[0] angle in degrees, scratch[1] scale, scratch[2] 1.0 once the
// connect bonus has ended: grows to 0.75, then shrinks away.
void RunConnectCircle(Effect& e)
{
    const double angle = e.scratch[0] * kEffectDeg;
    GfxSetBlendMode(KitBlendMultiplyAlpha, 255);
    Bilinear();
    DrawRotated(Trunc(e.x), Trunc(e.y), e.scratch[1], angle, ImageByKey("CONNECTSHADOW"));
    BlendAdd(128);
    DrawRotated(Trunc(e.x), Trunc(e.y), e.scratch[1], angle, e.image);
    Nearest();
    BlendOff();
    if (gGameStatus.connectActive == 0)
        e.scratch[2] = 1.0;
    if (PlayPaused())
        return;
    e.scratch[0] += 0.5;
    if (e.scratch[2] == 1.0) {
        e.scratch[1] -= 0.0125;
        if (e.scratch[1] <= 0)
            e.dead = true;
    } else if (e.scratch[1] < 0.75) {
        e.scratch[1] += 0.0125;
    }
    e.AdvanceFrame();
}

// param: the duration; the image argument is not used.
void RunCharge(Effect& e)
{
    BlendAdd(192);
    DrawRotated(Trunc(e.x), Trunc(e.y), 1.5 - 1.5 / e.param * e.frame, 0, ImageByKey("CHARGE"));
    e.AdvanceFrame();
    if (e.frame >= e.param)
        e.dead = true;
    BlendOff();
}

// param: the duration; two copies turning apart while they shrink and fade.
void RunWarpBoss(Effect& e)
{
    BlendAlpha(Trunc(255 - 255 / e.param * e.frame));
    const int32_t x = Trunc(e.x);
    const int32_t y = Trunc(e.y);
    const double scale = 0.5 - 0.5 / e.param * e.frame;
    GfxDrawImageRotated(x, y, scale, 2 * e.frame * kEffectDeg, e.image, 0, 0);
    GfxDrawImageRotated(x, y, scale, -2 * e.frame * kEffectDeg, e.image, 0, 0);
    BlendOff();
    e.AdvanceFrame();
    if (e.frame > e.param)
        e.dead = true;
}

}  // namespace

void RegisterAuraEffects(EffectKindTable& table)
{
    table.Register("BOSSAURA", RunAuraColumn);
    table.Register("BOSSAURA2", RunAuraParticle);
    table.Register("CONNECTCIRCLE", RunConnectCircle);
    table.Register("POWER", RunCharge);
    table.Register("WARPBOSS", RunWarpBoss);
}
