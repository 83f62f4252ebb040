// The phases of stage 13's fights, shared by both laps: each reads the lap
// itself where the laps differ. Used by the boss hook only.
#pragma once

#include "play/boss_fight.h"
#include "play/stage_hooks.h"

#include <cstdint>

namespace Stage13Fight {

// ---- Shared by the phases -----------------------------------------------------

inline constexpr double kVolleyFrames = 90.0;  // the rings' last volley frame
inline constexpr double kRingRadius = 64.0;
inline constexpr double kCloseStep = 6.4;
inline constexpr double kSpiralStep = 2.5;

void Shot();
// The swinging-speed shot of the rings and fans, at the boss.
BulletSpawn ReverseShot(const Boss& boss, const char* imageKey, int32_t colour);

// The looping shot of the opening streams and ellipses: red, from the boss
// at speed 3 along `angle`, looping `wraps` times.
BulletSpawn LoopShot(const Boss& boss, double angle, int32_t wraps);
// The end of a frame of the opening loops: the wander from t 420, the
// frame counted, and after 480 the next cycle from 60 with vars[0], how
// far the loops opened, back at 0.
void EndOpeningLoopFrame(Boss& boss, int32_t t);

// An attack phase: its gauge (none: kept), values, bonus, intro and the
// last volley's frame its intro sets in vars[2] (0: none).
struct AttackValues {
    const LifeGauge* gauge;
    AttackPhase phase;
    int64_t bonus;
    IntroStep intro;
    double lastVolley;
};
// One phase's frame: the start, the intro, the attack and the end test.
void RunAttackPhase(Boss& boss, const AttackValues& values, void (*attack)(Boss&), void (*end)());
void EndAttack();
// The ring phases' cycle: the short charge, the aim and a drawn angle at
// t 60, the volleys `fire` makes at t (the last volley's frame in vars[2]),
// the wander from last + wander and the next cycle after last + cycle
// (each by lap), with the spirals' sense turned round.
struct RingCycle {
    void (*fire)(Boss& boss, int32_t t, double last);
    double wanderL1, wanderL2, cycleL1, cycleL2;
};
void RunRingCycle(Boss& boss, const RingCycle& cycle);

// One arrow of a rain at height y: its heading (headingFrom plus a draw
// below headingSpan) drawn before its x, 0..127 from the left or the right
// edge.
struct ArrowRain {
    double y, speed;
    int32_t headingFrom, headingSpan;
    const char* behaviour;
    int32_t param;
};
void FireArrow(const ArrowRain& rain, bool fromLeft);

// The player's ship's mirror point through the field's centre.
double MirrorX(double x);
double MirrorY(double y);

// The midboss: converging rings, crossing fans, wrapping streams, rising
// rain (with an Extend and a Bomb at its end) and the exit.
void MidbossRings(Boss& boss);
void MidbossCrossingFans(Boss& boss);
void MidbossStreams(Boss& boss);
void MidbossRain(Boss& boss);
void MidbossExit(Boss& boss);

// The boss: phases 8 and 6 of rings, the mirror card (7), the inverted
// focus (5), the four fans (4), the swap (3), the ellipses and rain (2),
// the turned field (1) and the OVERDRIVE card.
void BossRings(Boss& boss);
void BossSlantedRings(Boss& boss);
void MirrorCard(Boss& boss);
void FocusCard(Boss& boss);
void BossFourFans(Boss& boss);
void SwapCard(Boss& boss);
void BossEllipses(Boss& boss);
void TurnCard(Boss& boss);
void OverdriveFocusCard(Boss& boss);

}  // namespace Stage13Fight
