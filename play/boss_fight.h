// The steps every boss hook shares: the start of a fight, the dialogue hold,
// the start of an attack phase, the declaration of a spell card (and of an
// OVERDRIVE card), the intro step, the charge cue, the end test of a phase,
// the ends of a card and of a plain phase, and the ring of score items.
#pragma once

#include <cstdint>

struct Boss;

inline constexpr double kBossBodyRadius = 18.5;
inline constexpr double kBossShotRadius = 25.0;

// The values Boss::SetLifeGauge stores.
struct LifeGauge {
    double x1, x2, y, length1, length2;
    int32_t colour1, colour2;
};

// An attack phase and the card after it as one gauge.
inline constexpr LifeGauge kPairGauge{106.0, 40.0, 20.0, 250.0, 67.0, 0, 1};
// One red bar over the whole width.
inline constexpr LifeGauge kSingleGauge{40.0, 40.0, 20.0, 0.0, 317.0, 0, 1};

// The values an attack phase begins with.
struct AttackPhase {
    int32_t hp;
    int32_t time;
    int32_t gaugeMode;
    double bodyRadius = kBossBodyRadius;
    double shotRadius = kBossShotRadius;
};

// A spell card: its name, its index k (save cells 2k and 2k + 1) and the
// values it begins with.
struct CardPhase {
    int32_t index;  // k in the table of spell cards, which names the card
    int32_t hp;
    int32_t time;
    uint64_t bonus;
    double bodyRadius = kBossBodyRadius;
    double shotRadius = kBossShotRadius;
};

// The intro step: an optional move, the boss shielded on every frame, and
// its length. When the frame counts before the test the intro lasts
// `length` frames and the attack starts at 0; otherwise it lasts one frame
// more and the attack starts at 1.
struct IntroStep {
    bool moves;
    double x, y;
    int32_t moveFrames;
    bool shields;
    int32_t length;
    bool countsFirst;
};

// From the stage script: the field's bullets become items, then the boss
// starts and is present.
void StartBossFight(int32_t phases, int32_t spells, int32_t sprite, const char* kind, const char* displayName);

// While the dialogue before a fight runs, the first phase only keeps the
// boss invulnerable: true while it holds.
bool HoldForDialogue();

void SetBossGauge(const LifeGauge& gauge);

// The first frame of an attack phase: the gauge (none: it stays as it is),
// then the phase begins with the given bonus.
void StartAttack(const LifeGauge* gauge, const AttackPhase& phase, uint64_t bonus);

// The first frame of a spell card: the whole-width gauge when the card asks
// for it or in spell practice, the phase, then the declaration.
void DeclareSpellCard(const CardPhase& card, int32_t portrait, bool gaugeAlways);

// Right after BeginPhase of a spell card: its name, sound and effects, the
// start tick, and its history from cells 2k and 2k + 1; the attempt is
// counted outside playback.
void DeclareSpell(const char* name, int32_t cardIndex, int32_t portrait);

// The index k of the card DeclareSpell declared last, -1 before any; for
// tools that watch a play (the game itself does not read it).
int32_t LastDeclaredSpellCard();
// How many spell cards DeclareSpell has declared since the process began.
int32_t SpellDeclarationCount();

// The index k of a stage's OVERDRIVE card.
int32_t OverdriveCardIndex(int32_t stage);

// The first frame of the OVERDRIVE card (phase 99) of the stage: the
// whole-width gauge, 99 seconds, the largest bonus, and the cut-in picture
// loaded from picturePath into extraImages[0] (released at the next start).
void DeclareOverdrive(int32_t stage, int32_t hp, const char* picturePath);
// The same with a portrait already loaded (from the registry) as the
// cut-in: no picture is loaded and extraImages stays as it is.
void DeclareOverdriveWithPortrait(int32_t stage, int32_t hp, int32_t portrait);

// One frame of the intro step; true in the frame it ends, when the boss
// stops, the attack step begins and the shield is lifted. The phase then
// sets its own start values.
bool RunIntro(const IntroStep& intro);

// At the top of an attack step: the short ("CONS") or long ("CONB") charge,
// once until the latch is cleared. True in the frame it starts.
bool StartCharge(bool longCharge);

// The phase is over: no hit points left, or the last frame of the last second.
bool BossPhaseOver();

// A spell card ends through EndPhase with its capture cell, and the ring of
// score items drops around the boss.
void EndSpell(int32_t lastPhase, int32_t cardIndex, int32_t bigBreak);

// The end of a survival card, reached only when its time runs out: the
// big break, the capture unless the bonus was lost, the clear time, the
// phase and spell counts down, the ring of score items round (ringX,
// ringY), the bullets to items, the result and the burst at the ring's
// centre, and the fight over with its connect bonus paid. cardIndex is k.
void EndSurvivalCard(int32_t cardIndex, int32_t ringX, int32_t ringY);

// The end of the OVERDRIVE card (reached only in spell practice, so its
// end ends the fight): the inverted focus is put right, and nothing drops.
void EndOverdrive(int32_t stage);

// One item of a boss's drop at a whole-pixel place: it rises, then falls.
void DropBossItem(int32_t x, int32_t y, int32_t kind, int32_t image);
// 16 score items on a circle of radius 50 around (x, y), at 22.5, 45, ...,
// 360 degrees in that order.
void DropScoreRing(int32_t x, int32_t y);

// A plain phase ends without a spell result but pays the connect bonus;
// its item drop, if any, comes after the phase count goes down.
void EndPlainPhase(void (*drop)() = nullptr);

// A spell declaration whose cut-in effect is of the given kind; the second
// portrait's handle goes into the effect's param (the pair cut-in
// "CUTINDB" shows both; "CUTIN" ignores it).
void DeclareSpellWithCutIn(const char* name, int32_t cardIndex, const char* cutIn, int32_t portrait,
                           int32_t secondPortrait);

// The first frame of a card that two fighters declare together: the phase,
// then the declaration with both portraits in the cut-in. The gauge stays
// as the intro set it.
void DeclarePairCard(const CardPhase& card, int32_t portrait, int32_t secondPortrait);

// The OVERDRIVE card of two fighters: as DeclareOverdrive, with the second
// picture loaded into extraImages[0] first, the first into extraImages[1],
// and both in the pair cut-in.
void DeclarePairOverdrive(int32_t stage, int32_t hp, const char* picturePath, const char* secondPicturePath);
struct Boss;
// From frame `from` of a cycle the boss wanders toward the player (1.5 a
// frame, `frames` a move); true once it has come to rest, when the cycle
// starts again.
bool WanderThenRestart(Boss& boss, int32_t f, int32_t from, int32_t frames);

// The midboss's exit, a phase with no end test: hidden and shielded, the
// boss waits until the frame count has passed `waitFrames`, then leaves for
// (x, y); after `length` frames it is gone and the fight is over.
struct ExitStep {
    AttackPhase phase;
    int32_t waitFrames;
    double x, y;
    int32_t moveFrames;
    int32_t length;
};
void RunMidbossExit(const ExitStep& exit, uint64_t bonus);

// A beaten midboss's drop: 20 score items around (209..269, 165..225), each
// item's y offset drawn before its x, then a bomb item at (224, 180).
void DropMidbossItems();

// One frame of a stage's OVERDRIVE card (phase 99): declared on its first
// frame, then the intro, whose end `introEnd` completes, or the attack
// step, and the end test.
struct OverdriveCard {
    int32_t stage;
    int32_t hp;
    const char* picturePath;
    IntroStep intro;
    void (*introEnd)(Boss&);
    void (*attack)(Boss&);
};
void RunOverdriveCard(Boss& boss, const OverdriveCard& card);
