// The sliding doors behind the front-end screens, their four gears and the
// smoke puffs they blow out while the title opens or closes them.
#include "play/effect_draw.h"
#include "play/screen_effect_kinds.h"
#include "services/front_end.h"
#include "services/rng.h"

#include <cmath>

namespace {

// What DOOR keeps in its state.
enum DoorState {
    kLeftDoor, kRightDoor, kOffset, kGears, kSmoke, kCounter, kLastRandom, kGearAngle
};

constexpr double kOpenOffset = 320;
constexpr double kOpenGearAngle = 1351.5;
constexpr double kDoorStep = 10;
constexpr int32_t kLastCount = 63;
constexpr int32_t kGearCell = 64;

struct Gear {
    int32_t base;    // centre x with the doors closed
    int32_t y;
    int32_t srcX, srcY;
    bool leftDoor;   // moves with the left door and turns the other way
};

constexpr Gear kGearsOnDoors[4] = {
    {107, 327, 0, 64, true},
    {237, 415, 0, 0, true},
    {584, 433, 64, 64, false},
    {567, 50, 64, 0, false},
};

int32_t Handle(double kept)
{
    return Trunc(kept);
}

bool StartsClosed(int32_t screen)
{
    return screen == FrontEndScreenTitle || screen == FrontEndScreenReplaySelect ||
           screen == FrontEndScreenSpellPractice;
}

void LoadDoor(ScreenEffect& e)
{
    e.state[kLeftDoor] = GfxLoadImage("GAMEDATA/img/back/title/doorL.png", 0);
    e.state[kRightDoor] = GfxLoadImage("GAMEDATA/img/back/title/doorR.png", 0);
    e.state[kGears] = GfxLoadImage("GAMEDATA/img/system/title/gears.png", 0);
    e.state[kSmoke] = GfxLoadImage("GAMEDATA/img/system/title/kemuri.png", 0);
    const bool closed = StartsClosed(gFrontEnd.screen);
    e.state[kOffset] = closed ? 0 : kOpenOffset;
    e.state[kGearAngle] = closed ? 0 : kOpenGearAngle;
    e.state[kCounter] = 0;
}

void DrawDoor(const ScreenEffect& e)
{
    const double d = e.state[kOffset];
    const double a = e.state[kGearAngle];
    GfxDrawImage(Trunc(0 - d), 0, Handle(e.state[kLeftDoor]), 1);
    GfxDrawImage(Trunc(d + 0.0), 0, Handle(e.state[kRightDoor]), 1);
    for (const Gear& g : kGearsOnDoors) {
        const int32_t cx = g.leftDoor ? Trunc(g.base - d) : Trunc(d + g.base);
        const double angle = (g.leftDoor ? -a : a) * kEffectDeg;
        GfxDrawImagePartRotated(cx, g.y, g.srcX, g.srcY, kGearCell, kGearCell, 1.0, angle,
                                Handle(e.state[kGears]), 1, 0);
    }
}

// Puffs rise along a wave around the seam of the doors.
void BlowSmoke(ScreenEffect& e, int32_t puffs)
{
    for (int32_t i = 0; i < puffs; ++i) {
        const int32_t r = RngNextInt(480);
        e.state[kLastRandom] = r;
        const int32_t x = Trunc(320 - std::sin(r * 0.75 * kEffectDeg) * 90);
        gScreenEffectList.Spawn(x, Trunc(r), "SMOKE", Handle(e.state[kSmoke]), 1, 0);
    }
}

// Count c 0..31 puffs on even counts, 32..63 slides the doors open.
void StepOpening(ScreenEffect& e, double c)
{
    double& a = e.state[kGearAngle];
    if (c < 32) {
        if (Trunc(c) % 2 == 0)
            BlowSmoke(e, 7);
    } else if (e.state[kOffset] < kOpenOffset) {
        e.state[kOffset] += kDoorStep;
    }
    a = a + (a * 0.075 + 1);
    if (c == kLastCount)
        a = kOpenGearAngle;
}

// Count c 0..31 slides the doors shut, 33 blows one big burst.
void StepClosing(ScreenEffect& e, double c)
{
    double& a = e.state[kGearAngle];
    if (c < 32 && e.state[kOffset] > 0)
        e.state[kOffset] -= kDoorStep;
    if (c == 33)
        BlowSmoke(e, 40);
    a = a - (a * 0.075 + 1);
    if (c == kLastCount)
        a = 0;
}

// The doors move only during the title's wait; at any other time the count
// goes back to 0.
void StepTransition(ScreenEffect& e)
{
    if (gFrontEnd.screen != FrontEndScreenTitle || gFrontEnd.titleTransitionTimer <= 0) {
        e.state[kCounter] = 0;
        return;
    }
    const double c = e.state[kCounter];
    if (gFrontEnd.returnPending)
        StepClosing(e, c);
    else
        StepOpening(e, c);
    e.state[kCounter] = c + 1;
}

void ReleaseDoor(const ScreenEffect& e)
{
    for (int32_t kept : {kLeftDoor, kRightDoor, kGears, kSmoke})
        GfxDeleteHandle(Handle(e.state[kept]), 0);
}

constexpr int32_t kSmokeLife = 30;

}  // namespace

// Lives as long as the front end: it ends in the pass that starts a play.
void RunDoor(ScreenEffect& e)
{
    if (e.frame == 0)
        LoadDoor(e);
    DrawDoor(e);
    StepTransition(e);
    ++e.frame;
    if (gGame.sceneState != SceneState::FrontEnd) {
        ReleaseDoor(e);
        e.finished = 1;
    }
}

// image: the door's smoke image (the door owns it). Drifts in a random
// direction at a random speed and scale, fading over 30 frames. Speed and
// scale come in whole steps (0.5, 1.5, ...): the divisions are integer ones.
void RunSmoke(ScreenEffect& e)
{
    if (e.frame == 0) {
        e.state[0] = RngNextInt(360) * kEffectDeg;
        e.state[1] = RngNextInt(35) / 10 + 0.5;
        e.state[2] = RngNextInt(10) / 10 + 0.5;
    }
    Bilinear();
    BlendAlpha(Trunc(255 - e.frame * 8.5));
    DrawRotated(e.x, e.y, e.state[2], 0, e.image);
    Nearest();
    BlendOff();
    e.x = Trunc(e.x + std::cos(e.state[0]) * e.state[1]);
    e.y = Trunc(e.y + std::sin(e.state[0]) * e.state[1]);
    ++e.frame;
    if (e.frame >= kSmokeLife)
        e.finished = 1;
}
