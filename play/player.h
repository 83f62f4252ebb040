// The player: the pair of pilots the user steers.
#pragma once

#include <cstdint>

// The two teams and their radii.
inline constexpr int32_t kTeamCount = 2;
inline constexpr double kTeamHitRadius[kTeamCount] = {0.3, 0.75};
inline constexpr double kTeamGrazeRadius[kTeamCount] = {50.0, 75.0};
inline constexpr double kTeamCollectRadius[kTeamCount] = {80.0, 120.0};
// Up, down, left, right; focused up, down, left, right (pixels per frame).
inline constexpr double kPlayerSpeeds[8] = {-5.0, 5.0, -5.0, 5.0, -2.0, 2.0, -2.0, 2.0};

struct Player {
    double x = 0.0;
    double y = 0.0;
    int32_t pilotImage = 0;
    int32_t partnerImage = 0;
    int32_t hitboxImage[2] = {0, 0};  // the hit-mark cells shown while focused
    int32_t optionImage[2] = {0, 0};  // team 0's option cells
    int32_t comboImage[2] = {0, 0};   // team 0's bomb cells
    int32_t moveState = 0;            // 0 still, 3 moving left, 4 moving right
    int32_t rightTurnFrames = 0;
    int32_t leftTurnFrames = 0;
    uint8_t team = 0;
    double hitRadius = 0.0;
    double grazeRadius = 0.0;
    double collectRadius = 0.0;
    int32_t stateTimer = 0;
    int32_t bombTimer = 0;
    int32_t blinkCounter = 0;
    int32_t animTick = 0;
    int32_t animFrame = 0;
    double optionAngle = 0.0;
    int32_t hitboxAngle = 0;
    int32_t shotTimer = 0;
    double shotPhase = 0.0;
    double bombShrink = 0.0;
    double bombPhase = 0.0;
    uint8_t focused = 0;
    uint8_t invincible = 0;
    uint8_t hit = 0;
    uint8_t dying = 0;
    uint8_t bombing = 0;
    uint8_t forceFast = 0;
    uint8_t forceFocus = 0;
    uint8_t focusInverted = 0;
    uint8_t vulnerable = 0;
    double bombBox[8] = {};           // team 1's bomb box: corners top-left, top-right, bottom-left, bottom-right
    int32_t guardState = 0;           // 0 none, 1 just started, 2 running
    uint8_t movingX = 0;
    uint8_t movingY = 0;
    double speed[8] = {};             // as kPlayerSpeeds

    // The start of every play: position and state; team, radii, speeds,
    // images and the drawing counters are left alone.
    void Reset();
    void SetSpeeds(double up, double down, double left, double right, double focusedUp,
                   double focusedDown, double focusedLeft, double focusedRight);
    // The team (0, anything else 1) with its three radii.
    void SetTeam(int32_t newTeam);

    // One frame: movement, or the hit window, or death and respawn.
    void Update();
    // One frame of a held Shot: the team's volley on its beat.
    void FireShots();
    // A first press of Bomb that the play frame lets through: team 1 focused
    // calls the partner guard (only while none is out), anyone else bombs.
    void StartBomb();
    // One frame of the running bomb.
    void UpdateBomb();

    // The drawers of the play screen; they step the drawing counters.
    void Draw();
    void DrawOptions();
    void DrawBomb();
    void DrawHitbox();
};

extern Player gPlayer;

// Team 1's shot phase and bomb phase cycle 0..4 with the images
// "POMTREG", "POMTREY", "POMTREA", "POMTRET", "POMTREA".
inline constexpr int32_t kPhaseCount = 5;
int32_t PhaseIndex(double phase);
double NextPhase(double phase);
const char* PhaseImageKey(double phase);

// Team 0's bomb circles (224, 240) at radius 144: its shot rings leave from
// two opposite points of it, where its two cells are drawn.
inline constexpr double kBombCircleX = 224.0;
inline constexpr double kBombCircleY = 240.0;
inline constexpr double kBombCircleRadius = 144.0;
// The point at `degrees` on that circle, the angle's cosine and sine
// rounded to single precision.
void BombCirclePoint(int32_t degrees, double& x, double& y);
