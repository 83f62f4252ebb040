// The player's state at the start of a play.
#include "play/player.h"

Player gPlayer;

// Team, radii, speeds and images are left alone, so a restart keeps the chosen team; vulnerable is
// the one flag that starts at 1.
void Player::Reset()
{
    x = 217.0;
    y = 404.0;
    stateTimer = 0;
    bombTimer = 0;
    shotTimer = 0;
    moveState = 0;
    rightTurnFrames = 0;
    leftTurnFrames = 0;
    guardState = 0;
    movingX = 0;
    movingY = 0;
    optionAngle = 0.0;
    shotPhase = 0.0;
    bombShrink = 0.0;
    bombPhase = 0.0;
    focused = 0;
    invincible = 0;
    hit = 0;
    dying = 0;
    bombing = 0;
    forceFast = 0;
    forceFocus = 0;
    focusInverted = 0;
    vulnerable = 1;
}

// Copies the eight values into speed in the order of kPlayerSpeeds, unfocused first.
void Player::SetSpeeds(double up, double down, double left, double right, double focusedUp,
                       double focusedDown, double focusedLeft, double focusedRight)
{
    const double speeds[8] = {up, down, left, right, focusedUp, focusedDown, focusedLeft, focusedRight};
    for (int i = 0; i < 8; ++i)
        speed[i] = speeds[i];
}

void Player::SetTeam(int32_t newTeam)
{
    // Any nonzero team becomes 1, keeping the table index at 0 or 1: team 5 gets hit radius 0.75,
    // graze 75 and collect 120.
    team = newTeam != 0 ? 1 : 0;
    hitRadius = kTeamHitRadius[team];
    grazeRadius = kTeamGrazeRadius[team];
    collectRadius = kTeamCollectRadius[team];
}
