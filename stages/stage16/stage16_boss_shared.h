// What the phases of stage 16's boss share: the phase frame of an attack and
// of a card with their values, the spawn defaults, the aim, the wander cycle
// and the stand-in of a phase that is not in yet.
#pragma once

#include "play/boss_fight.h"
#include "play/stage_hooks.h"
#include "stages/common/stage_common.h"
#include "stages/common/stage_single_trig.h"
#include "stages/common/stage_sound.h"

#include <cstdint>

namespace Stage16Fight {

// The radii of phases 15 to 4; phases 3 to 1 and the OVERDRIVE card use the
// engine's usual ones.
inline constexpr double kWideBodyRadius = 40.0;
inline constexpr double kWideShotRadius = 50.0;
inline constexpr int32_t kAttackSeconds = 50;
inline constexpr int32_t kCardSeconds = 70;

// A stage-16 effect: the integer parameter is always 0.
void SpawnFightEffect(double x, double y, const char* kind, int32_t image, int32_t layer, double param);

// A shot at the boss with the fight's defaults: full brightness, opaque,
// cancellable, collidable, gone off screen, "NORMAL"; the image by key.
BulletSpawn BossShot(const Boss& boss, const char* imageKey, int32_t colour, double hitRadius,
                     double grazeRadius, double appearFrames);
// From the boss's whole-pixel position to the player, in degrees.
double Aim(const Boss& boss);

// The intros to the top of the field: an attack's of 90 frames (the attack
// starting at 0) and a card's of 181 (the attack starting at 1).
inline constexpr IntroStep kToTop90{true, 224.0, 136.0, 90, true, 90, true};
inline constexpr IntroStep kToTop180{true, 224.0, 136.0, 180, true, 180, false};

// An intro's end that draws the attack's start angle into vars[0].
void DrawStartAngle(Boss& boss);

// An attack phase: hit points, the gauge (the default pair gauge unless
// given), whether it is the fight's first phase (bonus 0, dialogue hold),
// its intro, whether the shield stays up after the intro, and what the
// intro's end and each attack frame do.
struct AttackPlan {
    int32_t hp;
    const LifeGauge* gauge;
    bool first;
    IntroStep intro;
    bool keepsShield;
    void (*introEnd)(Boss&);
    void (*attack)(Boss&);
};
void RunAttack(Boss& boss, const AttackPlan& plan);

// A spell card: k on LAP 1 (LAP 2 adds kStage16LapTwoCards), hit points,
// seconds, the radii, bonus by lap, the gauge always or only in spell
// practice, its intro (with a move only in spell practice when asked), the
// intro's end and attack frame, lastPhase of its end and the item dropped
// after it (kind and image key; none when imageKey is nullptr).
struct CardPlan {
    int32_t lapOneIndex;
    int32_t hp;
    int32_t time;
    double bodyRadius, shotRadius;
    int64_t bonusL1, bonusL2;
    bool gaugeAlways;
    IntroStep intro;
    bool movesOnlyInPractice;
    void (*introEnd)(Boss&);
    void (*attack)(Boss&);
    int32_t lastPhase;
    int32_t dropKind;
    const char* dropImageKey;
};
void RunCard(Boss& boss, const CardPlan& plan);
// The card's k on the current lap.
int32_t CardIndex(const CardPlan& plan);
CardPhase CardValues(const CardPlan& plan);

// The item after a card (Extend or Bomb), at the field's centre.
void DropCentreItem(int32_t kind, const char* imageKey);

// The wander cycle: counter in vars[4], flag in vars[5]; once per attack
// frame, after the pattern. The flag turns over when the counter's whole
// part taken modulo periodA leaves atA, and again (the counter back to 1)
// when modulo periodB it leaves atB; while it is up the boss wanders.
// W (A, B, speed, frames) is {A + 1, A, B + 1, B, speed, frames}.
struct WanderCycle {
    int32_t periodA, atA, periodB, atB;
    double speed;
    int32_t frames;
};
void RunWanderCycle(Boss& boss, const WanderCycle& cycle);


}  // namespace Stage16Fight
