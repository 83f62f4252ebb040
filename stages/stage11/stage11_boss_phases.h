// The phases of stage 11's fights, shared by both laps: each reads the lap
// where the laps differ. Used by the boss hook only.
#pragma once

#include "play/boss_fight.h"
#include "play/stage_hooks.h"
#include "stages/common/stage_sound.h"

#include <cstdint>

// Stage 11's own names, apart from the other stages' fights.
namespace Stage11Fight {

inline constexpr int32_t kAttackStep = 3;
inline constexpr int32_t kPlainGaugeMode = 1;

// The card of the lap: k on LAP 1, k + 6 on LAP 2.
int32_t CardOfLap(int32_t lapOneCard);

// ---- Solka -------------------------------------------------------------------

void RingsAttack(Boss& boss);   // phase 3
void StrayCard(Boss& boss);     // phase 2
void HopperCard(Boss& boss);    // phase 1

// ---- Nolve -------------------------------------------------------------------

void TrackAttack(Boss& boss);    // phase 8
void BandCard(Boss& boss);       // phase 7
void CircleAttack(Boss& boss);   // phase 6
void GiantSawCard(Boss& boss);   // phase 5
void SquareAttack(Boss& boss);   // phase 4
void PressCard(Boss& boss);      // phase 3
void LineAttack(Boss& boss);     // phase 2
void SwellCard(Boss& boss);      // phase 1
void OverdriveCard(Boss& boss);  // phase 99

// ---- Shared by the phases -----------------------------------------------------

// A shot of the fights at the boss: the image by key and its colour, the
// appearance frames and the two radii.
BulletSpawn BossShot(const Boss& boss, const char* imageKey, int32_t colour, double appearFrames, double hitRadius,
                     double grazeRadius);
// The same with the spinning sprite of most of the fights' shots.
BulletSpawn SpinningShot(const Boss& boss, const char* imageKey, int32_t colour, double appearFrames,
                         double hitRadius, double grazeRadius);
// A saw blade: uncancellable, spinning slowly, kept off screen.
BulletSpawn Saw(double x, double y);

// The heading from the boss to the player, in degrees.
double Aim(const Boss& boss);

// On the first attack frame (until the latch is cleared): the sound, the
// long or the short charge and the pose. True in that frame.
bool ChargeOnce(Boss& boss, const char* sound, bool longCharge, int32_t facing);

// The attacks' wander cycle on vars 3 and 4: from attack frame 241 the boss
// wanders toward the player for 60 frames, then for 60 of every 299.
void RunWanderCycle(Boss& boss);

// A card's intro: a glide to (x, y), compared before counting, so that the
// attack starts at phase frame 1.
IntroStep CardIntro(double x, double y, int32_t frames);
// An attack's intro: counted before comparing; a glide when moveFrames > 0.
IntroStep AttackIntro(double x, double y, int32_t moveFrames, int32_t length);

// One frame of an attack phase: its start on the first frame, the intro,
// whose end `start` completes, or the attack step, then the end test.
struct AttackSteps {
    AttackPhase phase;
    IntroStep intro;
    void (*start)(Boss&);
    void (*attack)(Boss&);
};
void RunAttackPhase(Boss& boss, const AttackSteps& steps, uint64_t bonus);

// One frame of a card: its declaration on the first frame, the intro or the
// attack step, then the end test and the card's end (the score ring, then
// `drop` when given).
struct CardSteps {
    CardPhase card;
    const char* portraitKey;
    IntroStep intro;
    void (*start)(Boss&);
    void (*attack)(Boss&);
    int32_t lastPhase;
    void (*drop)();
};
void RunCardPhase(Boss& boss, const CardSteps& steps);

}  // namespace Stage11Fight
