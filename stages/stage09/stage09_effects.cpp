// The stage-9 boss's effects: the fire rings that burn round her, the red
// lines that scan the field, and the winged clockwork that unfolds behind
// her, hovers and sheds afterimages.
#include "play/boss.h"
#include "play/effect_draw.h"
#include "stages/stage_effect_groups.h"

#include <cmath>

namespace {

constexpr int32_t kRingLastFrame = 61;
constexpr double kRingScale = 0.0095;
constexpr double kLineStep = 1.25;
constexpr int32_t kLineLeft = 32;
constexpr int32_t kLineRight = 416;
constexpr int32_t kLineTop = 16;
constexpr int32_t kLineBottom = 464;

bool SpellRunning()
{
    return gBoss.spellActive != 0;
}

// param 0 sizes the ring by boss variable 0, any other by variable 7. It
// is drawn twice over itself, and lives 62 runs.
void RunFireRing(Effect& e)
{
    const double v = e.param == 0.0 ? gBoss.GetVar(0) : gBoss.vars[7];
    BlendAdd(255);
    for (int32_t i = 0; i < 2; ++i)
        DrawRotated(gBoss.x, gBoss.y, v * kRingScale, 0.0, e.image);
    BlendOff();
    if (e.frame >= kRingLastFrame)
        e.dead = true;
    e.AdvanceFrame();
}

uint32_t Red()
{
    return GfxColor(255, 0, 0);
}

// scratch[0] how far the line has come; it goes once the spell ends or it
// has crossed the field.
void RunLineDown(Effect& e)
{
    const int32_t y = Trunc(e.scratch[0] + kLineTop);
    GfxDrawLine(kLineLeft, y, kLineRight, y, Red(), 1);
    if (!PlayPaused())
        e.scratch[0] += kLineStep;
    if (!SpellRunning() || e.scratch[0] + kLineTop > kLineBottom)
        e.dead = true;
}

void RunLineLeft(Effect& e)
{
    const int32_t x = Trunc(kLineRight - e.scratch[0]);
    GfxDrawLine(x, kLineTop, x, kLineBottom, Red(), 1);
    if (!PlayPaused())
        e.scratch[0] += kLineStep;
    if (!SpellRunning() || kLineRight - e.scratch[0] < kLineLeft)
        e.dead = true;
}

// The winged object. scratch[0] the body's scale, [1] the panel's alpha,
// [2] the panel's opening, [3] the wings' alpha, [4] their length, [5] the
// hover.
constexpr double kWingLength = 158.0;

void BlendWhileUnfolding(const Effect& e, double alpha)
{
    if (e.scratch[4] < kWingLength)
        BlendAdd(Trunc(alpha));
    else
        BlendAlpha(255);
}

void DrawPanel(const Effect& e)
{
    const double x = e.x;
    const double y = e.y + 60.0 + e.scratch[5];
    BlendWhileUnfolding(e, e.scratch[1]);
    GfxDrawImageStretched(Trunc(x - 88), Trunc(y + 157 - e.scratch[2]), Trunc(x + 88), Trunc(y - 157 + e.scratch[2]),
                          ImageByKey("FERATOBJ2"), 1);
}

void DrawWings(const Effect& e)
{
    const double x = e.x;
    const double y = e.y;
    const double len = e.scratch[4];
    BlendWhileUnfolding(e, e.scratch[3]);
    if (len < kWingLength) {
        GfxDrawImageStretched(Trunc(x - 30 - len), Trunc(y - 45), Trunc(x - 30), Trunc(y + 45),
                              ImageByKey("FERATOBJ3"), 1);
        GfxDrawImageStretched(Trunc(x + 30), Trunc(y - 45), Trunc(x + 30 + len), Trunc(y + 45),
                              ImageByKey("FERATOBJ4"), 1);
    } else {
        const int32_t top = Trunc(y + e.scratch[5]);
        GfxDrawImageRotatedAbout(Trunc(x - 30), top, 158, 45, 1.0, 0.0, ImageByKey("FERATOBJ3"), 1);
        GfxDrawImageRotatedAbout(Trunc(x + 30), top, 0, 45, 1.0, 0.0, ImageByKey("FERATOBJ4"), 1);
    }
    BlendOff();
}

void ShedAfterimages(const Effect& e)
{
    const double y = e.y + e.scratch[5];
    gEffectManager.Spawn(e.x, y, "FERATOBJS", ImageByKey("FERATOBJ1"), 12, 0.0, 0);
    gEffectManager.Spawn(e.x, y + 60.0, "FERATOBJS", ImageByKey("FERATOBJ2"), 12, 0.0, 0);
    gEffectManager.Spawn(e.x - 109.0, y, "FERATOBJS", ImageByKey("FERATOBJ3"), 12, 0.0, 0);
    gEffectManager.Spawn(e.x + 109.0, y, "FERATOBJS", ImageByKey("FERATOBJ4"), 12, 0.0, 0);
}

// One stage at a time, 20 frames each: the body grows, the panel fades in
// as it opens, the wings extend; then it hovers and sheds afterimages every
// 5 frames (the frame counter runs only then).
void Unfold(Effect& e)
{
    if (e.scratch[0] < 1.0) {
        e.scratch[0] += 0.05;
    } else if (e.scratch[1] < 255.0) {
        e.scratch[1] += 12.75;
        e.scratch[2] += 15.7;
    } else if (e.scratch[4] < kWingLength) {
        e.scratch[3] = 255.0;
        e.scratch[4] += 7.9;
    } else {
        e.scratch[5] = std::sin(static_cast<float>(2 * e.frame * kEffectDeg)) * 20.0;
        if (e.frame % 5 == 0)
            ShedAfterimages(e);
        ++e.frame;
    }
}

// param: the boss's phases left when it was spawned.
void RunWingedObject(Effect& e)
{
    e.x = gBoss.x;
    e.y = gBoss.y;
    DrawRotated(Trunc(e.x), Trunc(e.y + e.scratch[5]), e.scratch[0], 0.0, ImageByKey("FERATOBJ1"));
    DrawPanel(e);
    DrawWings(e);
    if (!PlayPaused())
        Unfold(e);
    if (gBoss.phasesLeft != e.param || !SpellRunning())
        e.dead = true;
}

// scratch[0] the fade, scratch[1] the growth; 15 frames.
void RunAfterimage(Effect& e)
{
    BlendAdd(Trunc(160 - e.scratch[0]));
    DrawRotated(Trunc(e.x), Trunc(e.y), e.scratch[1] + 1.0, 0.0, e.image);
    BlendOff();
    if (!PlayPaused()) {
        ++e.frame;
        e.scratch[0] += 10.7;
        e.scratch[1] += 0.015;
    }
    if (!SpellRunning() || e.frame == 15)
        e.dead = true;
}

}  // namespace

void RegisterStage09Effects(EffectKindTable& table)
{
    table.Register("FIRERING", RunFireRing);
    table.Register("FIRELINE", RunLineDown);
    table.Register("FIRELINE2", RunLineLeft);
    table.Register("FERATOBJ", RunWingedObject);
    table.Register("FERATOBJS", RunAfterimage);
}
