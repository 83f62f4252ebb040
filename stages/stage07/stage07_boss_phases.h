// The phases of stage 7's fights, shared by both laps: each takes the values
// in which the laps differ. Used by the boss hook only.
#pragma once

#include "play/boss_fight.h"
#include "play/stage_hooks.h"

#include <cstdint>

// Stage 7's own names, apart from the other stages' fights.
namespace Stage07 {

// ---- The midboss -------------------------------------------------------------

// The notes between two moving lines (phase 2).
struct LinesAttackValues {
    bool lapTwo;         // the lines' course and the shot sort
    double transFrames;  // the lines picture's lifetime
    int32_t period;      // frames between volleys
    int32_t cycleEnd;    // where the lines start again
};

// The notes round a box (phase 1, the card).
struct BoxCardValues {
    CardPhase card;
    bool lapTwo;       // the box pulses by var 5 and never opens
    int32_t fireEnd;   // the volleys stop here
    int32_t cycleEnd;  // the box collapses here
};

void LinesAttack(Boss& boss, const LinesAttackValues& values);
void BoxCard(Boss& boss, const BoxCardValues& values);

// ---- The pair ------------------------------------------------------------------

// Dorwen's turning knives (phase 6).
struct KnifeAttackValues {
    int32_t introMoveFrames;
    int32_t pairPeriod;     // frames between the pairs of the third block
    double pairStep;        // var 4 grows by this after each pair
    bool fourthBlock;       // a last block round the boss
    int32_t cycleEnd;
};

// Tovin's auras with the partner following (phase 5).
struct AuraCardValues {
    CardPhase card;
    double introY;          // the intro's and the first moves' height
    double entryY;
    int32_t period;
    double accel;
};

// Tovin circling with knives and walls (phase 4).
struct WallAttackValues {
    bool gauge;             // LAP 2 sets the pair gauge again
    int32_t knifeCount;
    int32_t knifeFrom;      // degrees from the aim
    double knifeSpeed;
    int32_t knifePeriod;
    int32_t knifeStart;
    double wallSpeed;
};

// The partner mirrored through the centre (phase 3).
struct MirrorCardValues {
    CardPhase card;
    int32_t rowCount;
    int32_t rowStep;
};

// Aimed fans, faster while the partner is down (phase 2).
struct FanAttackValues {
    int32_t count;
    int32_t step;
    double from;            // degrees from the aim
    int32_t brokenPeriod;
};

// Both circling the centre with lasers (phase 1).
struct LaserCardValues {
    CardPhase card;
    bool lapTwo;            // the other sense, six-laser fans, the auras
};

void KnifeAttack(Boss& boss, const KnifeAttackValues& values);
void AuraCard(Boss& boss, const AuraCardValues& values);
void WallAttack(Boss& boss, const WallAttackValues& values);
void MirrorCard(Boss& boss, const MirrorCardValues& values);
void FanAttack(Boss& boss, const FanAttackValues& values);
void LaserCard(Boss& boss, const LaserCardValues& values);
void OverdriveCard(Boss& boss);

// ---- Shared by the phases -----------------------------------------------------

// The plain phases' gauge, and the plain phases after the first keep the
// bonus the boss has.
inline constexpr int32_t kPlainGaugeMode = 1;

// The phases' steps.
inline constexpr int32_t kAttackStep = 3;

// The boss's sprites by who it stands for.
int32_t TovinSprite();
int32_t DorwenSprite();

// Where the boss waits out of reach while the partner is whole, and where
// the partners of phase 3 and of the OVERDRIVE card come from.
inline constexpr double kAboveFieldX = 224.0;
inline constexpr double kAboveFieldY = -184.0;
// Rows fall in the second half of each 200-frame block.
inline constexpr int32_t kRowsBlock = 200;
inline constexpr int32_t kRowsHalf = 100;

// While the partner is whole the boss climbs out of reach in 60 frames,
// shielded, and waits there; true from phase frame 201, when the rows
// begin.
bool WaitAboveField(Boss& boss, int32_t f);

// The broken partner's cycle (phase 3 and the OVERDRIVE card): var 0 at 1
// while the partner is down, var 1 and var 2 its place. The boss waits 60
// frames, comes down to the partner's place, charges, then signals the
// partner to drift up (var 3) and at 241 to revive (all cleared). f is the
// phase frame.
void RunBrokenPartnerCycle(Boss& boss, int32_t f);

// The pair's laser fans (phase 1 and the partner of phase 1): two fans
// from `heading`, the second turned by `secondTurn`, turning opposite ways
// by `sense` (0 or 1).
struct LaserFans {
    int32_t count;
    int32_t step;
    int32_t secondTurn;
    double speedLimit;
};
void FireLaserFans(double x, double y, double heading, double sense, const LaserFans& fans);

// Six auras from a heading drawn first, `step` apart, each drawing its
// param before it; the heading drawn.
int32_t FireAuraSix(double x, double y, int32_t step);

// Round the field's centre at radius var 0, which grows by 1 a frame up to
// `radius`, at degreesPerFrame x f degrees; facing 2 in the upper half
// (y below 241) or, with facesByLowerHalf, in the lower (y above 240).
void CircleCentre(Boss& boss, int32_t f, double degreesPerFrame, double radius, bool facesByLowerHalf);

// A spell phase's intro: it compares before counting, so the attack starts
// at phase frame 1.
IntroStep SpellIntro(double x, double y, int32_t frames);
// A plain phase's intro: it counts before comparing.
IntroStep PlainIntro(double x, double y, int32_t moveFrames, int32_t length);

}  // namespace Stage07
