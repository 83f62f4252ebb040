// The phases of stage 2's fights, shared by both laps: each takes the
// values in which the laps differ. Used by the boss hook only.
#pragma once

#include "play/boss_fight.h"
#include "play/bullet.h"
#include "play/stage_hooks.h"

#include <cstdint>

namespace Stage02Fight {

// The midboss's sweeping volleys from two points left and right of it
// (phase 2).
struct SweepVolleyShot {
    const char* image;
    double speed;
    double angleTimesV;  // the heading is angleTimesV x v + angleAdd
    double angleAdd;
    double base;         // the base angle b of the volley point
    bool glows;          // additive and animated
};
struct MidbossSweepValues {
    const SweepVolleyShot* left;
    const SweepVolleyShot* right;
    int32_t shotsPerVolley;
    bool evenFramesOnly;
    double sweepStep;
};

// The heading of a burst bullet at its side: (v + offset) +- r(span) on
// the left, mirrored about 90 degrees on the right.
struct BurstGroup {
    int32_t count;
    const char* leftImage;
    const char* rightImage;
    double offset;
    int32_t sign;
    int32_t span;
    int32_t speedSpan;  // the speed is r(speedSpan) / 10 + 0.5
    double speedLimit;
};
struct Burst {
    const BurstGroup* groups;
    int32_t groupCount;
    bool bothSides;  // each bullet left, then right; otherwise the side of the cycle only
};

// The boss's attack phases: sweeps from two points, then a burst.
struct SweepAttackValues {
    int32_t hp;
    bool keepsBonus;
    bool alternating;
    double koudanSpeed;
    Burst burst;
    int32_t cycleEnd;
    bool holdsForDialogue;
};

// A spiral bullet's image by the boss's hit points: the first step the hit
// points are above.
struct SpiralSize {
    int32_t above;
    const char* image;
};

// The whirlpool cards (LAP 1 phase 1, LAP 2 phase 2).
struct WhirlpoolValues {
    CardPhase card;
    bool lastPhase;
    int32_t spiralPeriod;
    const SpiralSize* sizes;
    double turn;
    double pull;
    int32_t anchorPeriod;
    int32_t twoAnchorsBelow;  // hit points under which two anchors are thrown
};

// The water-storage cards (LAP 1 phase 3, LAP 2 phase 4).
struct WaterValues {
    CardPhase card;
    double waterAngle;
    int32_t waterSpread;
    double rise;
    bool rings;         // rings of ten every 120 frames
    bool brakingFans;   // braking fans and slow fans, with their delay in vars[5]
};

void MidbossSweeps(Boss& boss, const MidbossSweepValues& values);
void MidbossLeaves(Boss& boss);
void BossSweepAttack(Boss& boss, const SweepAttackValues& values);
void BossWaterCard(Boss& boss, const WaterValues& values);
void BossWhirlpoolCard(Boss& boss, const WhirlpoolValues& values);
void BossAnchorCard(Boss& boss);
void BossOverdriveCard(Boss& boss);

// A shot of the fights with the colour and radii its image key gives.
BulletSpawn FightShot(const char* image);

// The intro of the cards: to (x, y) in 180 frames; the attack starts at 1.
IntroStep CardIntro(double x, double y);

// The spell-card charge: "CONB", the long charge, facing front.
void CardCharge(Boss& boss);

// The player can be pulled: an even frame, and the player neither bombing,
// dying nor invincible.
bool CanPullPlayer(int32_t f);
// The whirlpool: the player turned by `turn` radians about the field centre
// and drawn `pull` pixels closer, kept inside the movement bounds.
void PullPlayer(Boss& boss, double turn, double pull);
// One spiral bullet of `behaviour`, its size by the boss's hit points.
void SpiralBullet(const Boss& boss, const SpiralSize* sizes, const char* behaviour);
// An anchor thrown from the boss at `heading`, appearing in `appear` frames.
void ThrowAnchor(const Boss& boss, double heading, double appear);
// One anchor, or below `twoBelow` hit points a second at the opposite heading.
void ThrowAnchors(const Boss& boss, int32_t twoBelow, double appear);

}  // namespace Stage02Fight
