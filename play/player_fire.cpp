// The player's volleys while Shot is held: every 4th frame for team 0, every
// 8th (unfocused) or 6th (focused) for team 1, the first on the first frame
// of the hold.
#include "platform/kit.h"
#include "play/player.h"
#include "play/player_shot.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/sound_manager.h"

namespace {

// Headings in radians as single-precision values: straight up is 270
// degrees, and the fans open from 225 degrees.
constexpr double kHeading225 = 3.9269907474517822;
constexpr double kHeading270 = 4.71238899230957;
constexpr double kStep45 = 0.7853981573134661;
constexpr double kStep90 = 1.5707963146269321;

constexpr int32_t kShotTimerWrap = 20000000;
constexpr double kShotHitRadius = 5.0;
constexpr double kTovinHitRadius = 7.5;
constexpr int32_t kPhaseDamage[kPhaseCount] = {11, 12, 13, 14, 13};
constexpr const char* kPhaseImages[kPhaseCount] = {"POMTREG", "POMTREY", "POMTREA", "POMTRET", "POMTREA"};

int32_t White()
{
    return static_cast<int32_t>(GfxColor(255, 255, 255));
}

void StartVolley()
{
    gSoundManager.PlayEffect("PSANDTALK", 1.0);
}

// Three fans from each side and two from each inner point, and one shot
// straight up: 11 shots.
void FireTeam0Spread(double px, double py)
{
    PlayerShotManager& m = gPlayerShotManager;
    const int32_t image = gImageRegistry.Get("KESUTORBSHOTR");
    const int32_t colour = White();
    struct Fan {
        double dx, dy;
        int32_t count;
        double step;
    };
    const Fan fans[] = {{40.0, 0.0, 3, kStep45}, {-40.0, 0.0, 3, kStep45}, {20.0, -30.0, 2, kStep90},
                        {-20.0, -30.0, 2, kStep90}};
    for (const Fan& f : fans)
        m.SpawnFan(px + f.dx, py + f.dy, 20.0, kHeading225, colour, 1.0, 0.0, 0.0, 0, kShotHitRadius, 1, image,
                   "NORMAL", f.count, f.step);
    m.Spawn(px, py - 20.0, 20.0, kHeading270, colour, 1.0, 0.0, 0.0, 0, kShotHitRadius, 1, image, "NORMAL");
}

// Two homing shots on the outer points, two straight ones on the inner.
void FireTeam0Focused(double px, double py)
{
    PlayerShotManager& m = gPlayerShotManager;
    const int32_t colour = White();
    const int32_t homing = gImageRegistry.Get("KESUTORBSHOTO");
    const int32_t straight = gImageRegistry.Get("KESUTORBSHOTY");
    m.Spawn(px + 30.0, py - 15.0, 20.0, kHeading270, colour, 0.0, 0.0, 0.0, 0, kShotHitRadius, 1, homing, "HOMING");
    m.Spawn(px - 30.0, py - 15.0, 20.0, kHeading270, colour, 0.0, 0.0, 0.0, 0, kShotHitRadius, 1, homing, "HOMING");
    m.Spawn(px + 15.0, py - 30.0, 20.0, kHeading270, colour, 0.0, 0.0, 0.0, 0, kShotHitRadius, 1, straight, "NORMAL");
    m.Spawn(px - 15.0, py - 30.0, 20.0, kHeading270, colour, 0.0, 0.0, 0.0, 0, kShotHitRadius, 1, straight, "NORMAL");
}

// One light shot whose image and damage follow the shot phase.
void FireTeam1Light(Player& p)
{
    const int32_t phase = PhaseIndex(p.shotPhase);
    gPlayerShotManager.Spawn(p.x, p.y - 15.0, 5.0, kHeading270, White(), 0.0, 0.0, 0.0, 1, kShotHitRadius,
                             kPhaseDamage[phase], gImageRegistry.Get(kPhaseImages[phase]), "LIGHT");
    p.shotPhase = NextPhase(p.shotPhase);
}

void FireTeam1Focused(double px, double py)
{
    const int32_t image = gImageRegistry.Get("TOVINS");
    const int32_t colour = White();
    const double dx[] = {12.0, -12.0, 36.0, -36.0};
    const int32_t damage[] = {2, 3, 3, 2};
    for (int32_t i = 0; i < 4; ++i)
        gPlayerShotManager.Spawn(px + dx[i], py - 30.0, 10.0, kHeading270, colour, 0.0, 0.0, 0.0, 0, kTovinHitRadius,
                                 damage[i], image, "NORMAL");
}

}  // namespace

int32_t PhaseIndex(double phase)
{
    const int32_t index = ToInt32(phase);
    return index >= 0 && index < kPhaseCount ? index : 0;
}

double NextPhase(double phase)
{
    const double next = phase + 1.0;
    return next >= kPhaseCount ? 0.0 : next;
}

const char* PhaseImageKey(double phase)
{
    return kPhaseImages[PhaseIndex(phase)];
}

void Player::FireShots()
{
    const int32_t t = shotTimer;
    if (t == 0)
        shotPhase = 0.0;
    if (team == 0 && t % 4 == 0) {
        StartVolley();
        if (focused != 0)
            FireTeam0Focused(x, y);
        else
            FireTeam0Spread(x, y);
    } else if (team != 0 && focused == 0 && t % 8 == 0) {
        StartVolley();
        FireTeam1Light(*this);
    } else if (team != 0 && focused != 0 && t % 6 == 0) {
        StartVolley();
        FireTeam1Focused(x, y);
    }
    shotTimer = t + 1 > kShotTimerWrap ? 0 : t + 1;
}
