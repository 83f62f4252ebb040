// ATARI: the player's hit point set away from the player. While a card of
// stage 15's boss has switched the player's own hit point off, each ATARI
// moves round the player by its pattern and takes the bullets' hits there.
// o is the angle offset given as the image, f the effect's frame.
#include "play/boss.h"
#include "play/bullet.h"
#include "play/effect_draw.h"
#include "play/graze.h"
#include "play/player.h"
#include "play/player_contact.h"
#include "play/single_trig.h"
#include "stages/stage_effect_groups.h"
#include "play/stage_state.h"

#include <cmath>

namespace {

constexpr double kSwing = 64.0;
constexpr double kWideSwing = 96.0;
constexpr double kFlatSwing = 32.0;
// The hit point's radius, whatever the player's team.
constexpr double kPointRadius = 0.3;

double Sin(double degrees)
{
    return std::sin(degrees * kEffectDeg);
}

double Cos(double degrees)
{
    return std::cos(degrees * kEffectDeg);
}

// Pattern 4 of the normal play (pattern 1 of the OVERDRIVE card): a figure
// of three swings across to four up and down.
void PlaceOnFigure(Effect& e, double f, double o, double px, double py)
{
    const double t = 0.5 * f + o;
    e.x = Sin(t * 3) * kSwing + px;
    e.y = Sin(t * 4) * kSwing + py;
}

void PlaceInPlay(Effect& e, double f, double o, double px, double py)
{
    switch (Trunc(e.param)) {
    case 0: e.x = px; e.y = py; break;
    case 1: e.x = FloatSin(f + o) * kSwing + px; e.y = py; break;
    case 2: e.x = px; e.y = FloatSin(f + o) * kSwing + py; break;
    case 3: {
        const double k = gStageState.lapTwo != 0 ? -1.5 : 1.0;
        e.x = Cos(k * f + o) * kSwing + px;
        e.y = Sin(k * f + o) * kSwing + py;
        break;
    }
    case 4: PlaceOnFigure(e, f, o, px, py); break;
    default: break;
    }
}

void PlaceInOverdrive(Effect& e, double f, double o, double px, double py)
{
    switch (Trunc(e.param)) {
    case 0: e.x = px; e.y = py; break;
    case 1: PlaceOnFigure(e, f, o, px, py); break;
    case 2:
        e.x = FloatCos(o + f) * kSwing + px;
        e.y = FloatSin(o + f) * kSwing + py;
        break;
    case 3: e.x = FloatSin(o + 2 * f) * kSwing + px; e.y = py; break;
    case 4: {
        const double a = -0.75 * (o + f);
        e.x = Cos(a) * kWideSwing + px;
        e.y = Sin(a) * kFlatSwing + py;
        break;
    }
    default: break;
    }
}

// The first bullet in list order that touches the point hits the player.
void TestBullets(const Effect& e)
{
    const int32_t count = gBulletManager.bulletCount;
    for (int32_t i = 0; i < count; ++i) {
        const Bullet& b = gBulletManager.bullets[i];
        const double dx = b.x - e.x;
        const double dy = b.y - e.y;
        const double reach = kPointRadius + b.hitRadius;
        if (dx * dx + dy * dy < reach * reach) {
            HitPlayer();
            return;
        }
    }
}

void DrawMark(const Effect& e)
{
    const double a = e.frame * kEffectDeg;
    DrawRotated(Trunc(e.x), Trunc(e.y), 1.0, -a, gPlayer.hitboxImage[0]);
    DrawRotated(Trunc(e.x), Trunc(e.y), 1.0, a, gPlayer.hitboxImage[1]);
}

// Runs also while paused (placing, testing, ending): the play is put back
// when the menu closes.
void RunDisplacedHitPoint(Effect& e)
{
    const double f = e.frame;
    const double o = e.image;
    if (gStageState.overdrive != 0)
        PlaceInOverdrive(e, f, o, gPlayer.x, gPlayer.y);
    else
        PlaceInPlay(e, f, o, gPlayer.x, gPlayer.y);
    if (PlayerTouchable())
        TestBullets(e);
    DrawMark(e);
    e.AdvanceFrame();
    if (gBoss.GetVar(0) != e.param)
        e.dead = true;
    if (gBoss.spellActive == 0) {
        e.dead = true;
        gPlayer.vulnerable = 1;
    }
}

}  // namespace

void RegisterStage15AtariEffects(EffectKindTable& table)
{
    table.Register("ATARI", RunDisplacedHitPoint);
}
