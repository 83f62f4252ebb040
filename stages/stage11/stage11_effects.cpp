// The stage objects of stage 11's boss, each bound to one of its phases:
// the tracks its saws run on, the coloured bands that blow up shots of
// their colour, the giant saw rising from the bottom and the press that
// crushes the place where the player stood.
//
// A paused run draws, and the giant saw still reaches the player below it
// (the play is put back when the pause menu closes); the tracks' bob and
// everything the press does wait for the next unpaused run, so that its
// glow does not climb while the game stands.
#include "play/boss.h"
#include "play/effect_draw.h"
#include "play/graze.h"
#include "play/player_contact.h"
#include "stages/stage_effect_groups.h"
#include "play/stage_state.h"
#include "services/sound_manager.h"

#include <cmath>

namespace {

uint32_t White()
{
    return GfxColor(255, 255, 255);
}

double Single(double v)
{
    return static_cast<float>(v);
}

// Dies in the first run in which the boss has left the phase.
bool OutOfPhase(Effect& e, int32_t phase)
{
    if (gBoss.phasesLeft == phase)
        return false;
    e.dead = true;
    return true;
}

// The bob of the tracks by the frame: `amplitude` over 720 frames.
double Bob(const Effect& e, double amplitude)
{
    return std::sin(0.5 * e.frame * kEffectDeg) * amplitude;
}

// ---- The saw tracks ------------------------------------------------------------

void RunTrackBox(Effect& e)
{
    if (OutOfPhase(e, 8))
        return;
    GfxDrawBox(Trunc(e.x), Trunc(e.y + e.scratch[0]), Trunc(e.x + 352), Trunc(e.y + 100 + e.scratch[0]), White(), 0);
    if (!PlayPaused())
        e.scratch[0] = Bob(e, 100);
    e.AdvanceFrame();
}

void RunTrackCircle(Effect& e)
{
    if (OutOfPhase(e, 6))
        return;
    const double y = e.param == 0 ? e.y + e.scratch[0] : e.y - e.scratch[0];
    GfxDrawCircle(Trunc(e.x), Trunc(y), 100, White(), 0);
    if (!PlayPaused())
        e.scratch[0] = Bob(e, 100);
    e.AdvanceFrame();
}

void RunTrackSquare(Effect& e)
{
    if (OutOfPhase(e, 4))
        return;
    GfxDrawBox(Trunc(e.x), Trunc(e.y), Trunc(e.x + e.param), Trunc(e.y + e.param), White(), 0);
    e.AdvanceFrame();
}

void RunTrackBreathing(Effect& e)
{
    if (OutOfPhase(e, 4))
        return;
    GfxDrawCircle(Trunc(e.x), Trunc(e.y), Trunc(e.scratch[0]), White(), 0);
    if (!PlayPaused())
        e.scratch[0] = e.param == 0 ? Bob(e, 112) + 112 : 112 - Bob(e, 112);
    e.AdvanceFrame();
}

void RunTrackLine(Effect& e)
{
    if (OutOfPhase(e, 2))
        return;
    if (e.param == 0)
        GfxDrawLine(0, Trunc(e.y), 416, Trunc(e.y), White(), 1);
    else
        GfxDrawLine(Trunc(e.x), 16, Trunc(e.x), 464, White(), 1);
    e.AdvanceFrame();
}

// ---- The coloured bands ----------------------------------------------------------

// Red, blue, yellow and green; any other colour is not drawn.
void DrawBand(const Effect& e, double width, double height)
{
    static constexpr int32_t kColours[4][3] = {{255, 0, 0}, {0, 0, 255}, {255, 255, 0}, {0, 255, 0}};
    const int32_t c = Trunc(e.param);
    if (c < 0 || c > 3 || e.param != c)
        return;
    GfxDrawBox(Trunc(e.x), Trunc(e.y), Trunc(e.x + width), Trunc(e.y + height),
               GfxColor(kColours[c][0], kColours[c][1], kColours[c][2]), 1);
}

// A band of the given size moving 2 pixels a frame down (across when
// `across`), gone once past the field's far edge.
void RunBand(Effect& e, double width, double height, bool across)
{
    if (OutOfPhase(e, 7))
        return;
    DrawBand(e, width, height);
    if (PlayPaused())
        return;
    double& place = across ? e.x : e.y;
    place += 2;
    if (place > (across ? 416 : 464))
        e.dead = true;
    e.AdvanceFrame();
}

void RunFallingBand(Effect& e)
{
    RunBand(e, 384, 64, false);
}

void RunSlidingBand(Effect& e)
{
    RunBand(e, 64, 448, true);
}

// ---- The giant saw -----------------------------------------------------------------

constexpr double kSawReach = 45.0;

void RunGiantSaw(Effect& e)
{
    DrawRotated(Trunc(e.x), Trunc(e.y), 1.0, 0.0, e.image);
    if (e.y - kSawReach < gPlayer.y && PlayerTouchable())
        HitPlayer();
    if (!PlayPaused()) {
        if (e.frame < 120)
            e.scratch[0] -= gStageState.lapTwo != 0 ? 0.9 : 0.6;
        const double swing = Single(std::sin(6 * e.frame * kEffectDeg));
        e.x = swing * 64 + 224;
        e.y = Single(std::fabs(Single(swing * 32))) + e.scratch[0] + 528;
        if (e.frame % 30 == 0)
            gSoundManager.PlayEffect("SAW", 1.0);
        e.AdvanceFrame();
    }
    if (gBoss.phasesLeft != 5)
        e.dead = true;
}

// ---- The press ---------------------------------------------------------------------

constexpr double kPressHalfWidth = 90.0;
constexpr double kPressHalfHeight = 128.0;
constexpr double kGlowStep = 17.0;

bool UnderPress(const Effect& e)
{
    return e.x - kPressHalfWidth < gPlayer.x && gPlayer.x < e.x + kPressHalfWidth &&
           e.y - kPressHalfHeight < gPlayer.y && gPlayer.y < e.y + kPressHalfHeight;
}

// The glow flashes once, comes back from frame 151 and fades after the
// crush; the press crushes from frame 166 to 254.
void PressStep(Effect& e)
{
    const int32_t f = e.frame;
    if (f < 15 || (f >= 151 && f < 165))
        e.scratch[0] += kGlowStep;
    else if ((f >= 15 && f < 30) || (f >= 256 && f < 280))
        e.scratch[0] -= kGlowStep;
    else if (f >= 166 && f < 255 && UnderPress(e) && PlayerTouchable())
        HitPlayer();
    if (f == 150)
        gSoundManager.PlayEffect("BVUN", 1.0);
    if (f == 280)
        e.dead = true;
}

void RunPress(Effect& e)
{
    BlendAdd(Trunc(e.scratch[0]));
    if (!PlayPaused())
        PressStep(e);
    GfxDrawBox(Trunc(e.x - kPressHalfWidth), Trunc(e.y - kPressHalfHeight), Trunc(e.x + kPressHalfWidth),
               Trunc(e.y + kPressHalfHeight), GfxColor(255, 0, 0), 1);
    BlendOff();
    e.AdvanceFrame();
    if (gBoss.phasesLeft != 3)
        e.dead = true;
}

}  // namespace

void RegisterStage11Effects(EffectKindTable& table)
{
    table.Register("SAWFRAME1", RunTrackBox);
    table.Register("SAWFRAME2", RunTrackCircle);
    table.Register("SAWFRAME3", RunTrackSquare);
    table.Register("SAWFRAME4", RunTrackBreathing);
    table.Register("SAWFRAME5", RunTrackLine);
    table.Register("COLORFULT", RunFallingBand);
    table.Register("COLORFULY", RunSlidingBand);
    table.Register("NOKOGIRI", RunGiantSaw);
    table.Register("HOTPRESS", RunPress);
}
