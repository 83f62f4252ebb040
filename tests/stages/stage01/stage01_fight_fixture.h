// Stage 1's fights on the headless backend, started directly (no stage
// script): the stage-1 row holds the boss hook and the fights' bullet and
// laser kinds, the player cannot be hit, and the Spells files start empty.
#pragma once

#include "play/fighter_names.h"
#include "services/save_file.h"
#include "stages/stage01/stage01_boss.h"
#include "tests/play/object_helpers.h"

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A card-less phase in PhaseSeen.
inline constexpr int32_t kPlainPhase = -1;

// A phase of a fight as it was run.
struct PhaseSeen {
    int32_t phase;
    int32_t card;    // k, from the attempt cell the declaration raised, else kPlainPhase
    int32_t frames;  // from the phase's first frame to its last
    bool operator==(const PhaseSeen&) const = default;
};
std::ostream& operator<<(std::ostream& out, const PhaseSeen& p);

// A fight started directly, and the phases it must go through.
struct FightCase {
    const char* name;
    bool lapTwo;
    const char* kind;
    int32_t phases;
    int32_t spells;
    std::vector<PhaseSeen> expected;
};

class Stage01FightTest : public PlayTest {
protected:
    void SetUp() override;
    // Every play object and the save files as at the test's start, for the
    // next case of a table.
    virtual void ResetFight();

    // A fight as the stage script (or spell practice) starts it.
    // In spell practice the practice script runs in place of the stage's:
    // it is put where it waits for the fight the test starts.
    static void WaitInPracticeScript();
    static void StartFight(bool lapTwo, const char* kind, int32_t phases, int32_t spells,
                           const char* spriteKey = "FAYLINDOT", const char* displayName = FighterName(Fighter::Faylin));
    // A stage script standing in for the stage's: it ends any dialogue the
    // fight opens at once.
    static void EndDialogueAtOnce(StageState& s);
    // One play frame (update and drawing) with the player out of reach.
    static void Step();
    static void Steps(int32_t n);
    // Frames until the boss's phase count changes or the fight ends; the
    // number of frames run (at most limit).
    static int32_t RunUntilPhaseEnds(int32_t limit);

    // Spell practice's OVERDRIVE mode started at phase 99 of the LAP 2 boss
    // with its cut-in picture in place (written to picturePath), one frame
    // run; checks the declaration: hit points, 99 seconds, the largest
    // bonus, the whole-width gauge and the picture in the cut-in.
    void StartOverdrive(int32_t sprite, const char* name, const std::string& picturePath, int32_t hp);
    // The OVERDRIVE card's boss shot down: the fight is over, the focus is
    // the player's own again, nothing drops, and the card is captured in
    // the practice file.
    static void ExpectOverdriveEndsTheFight(int32_t card);

    // A last card held before its declaration: after holdFrames frames the
    // phase has not begun, the clock stands at 70 and the whole-width gauge
    // shows 750 hit points; the next frame declares the card with 1000
    // (counted in the Spells file), and the boss stays shielded until the
    // attack step begins 119 frames later, its clock running meanwhile.
    static void ExpectHeldCard(int32_t holdFrames, int32_t card);
    // A phase run to its time-out: it ends in the frame given (from its
    // first frame), a card fails ("FAILED", its attempt counted and no
    // capture), and the fight is over or goes on.
    struct PhaseTimeOut {
        const char* name;
        bool lapTwo;
        const char* kind;
        int32_t phase;
        int32_t frames;  // from the phase's first frame to its last
        int32_t card;    // kPlainPhase for a plain phase
        bool endsTheFight;
    };
    static void ExpectTimeOut(const PhaseTimeOut& c);
    // The started fight's first phase while a dialogue runs: 30 frames
    // without beginning, shielded; the frame after the dialogue it begins,
    // still shielded.
    static void ExpectHeldThroughTheDialogue(const std::string& name);
    // What a phase shot down drops, and for a card its capture.
    struct PhaseDrop {
        const char* name;
        const char* kind;
        int32_t phase;
        int32_t score, extend, connect, bomb;  // items by kind
        int32_t card;                          // kPlainPhase for a plain phase
    };
    // The started phase run to attack frame f, the items taken off and the
    // hit points with them: one frame later the items dropped are c's, and
    // a card is captured in the Spells file.
    static void ExpectShotDownDrop(const PhaseDrop& c, int32_t f);
    // The running attack with no time left: with the second's fraction at
    // 31 the phase goes on (phases stay `phases`), at 2 it ends in that
    // frame (the timer ticks before the hook runs).
    static void ExpectTimeOutOnlyOnTheLastFrameOfTheSecond(int32_t phases);
    // Runs until the boss's phase is at this step and frame (at most 5000
    // frames).
    static void RunToPhaseFrame(int32_t step, int32_t frame);
    // The bullets of one behaviour on the field.
    static int32_t BulletsWithBehaviour(std::string_view behaviour);
    // The lasers of one behaviour on the field.
    static int32_t LasersWithBehaviour(std::string_view behaviour);
    // Steps until the attack step (3) reaches frame f, at most limit frames;
    // fails when it was not reached.
    static void RunToAttackFrame(int32_t f, int32_t limit = 3000);
    // The bullets spawned by the next frame, in spawn order.
    static std::vector<Bullet> NextVolley();

    // The items of a kind on the field.
    static int32_t ItemsOfKind(int32_t kind);
    // The attempt cells 2k of the Spells file in use, for the stage's cards.
    static std::vector<int32_t> AttemptCells(const char* file);
    // The same for the given cards.
    static std::vector<int32_t> AttemptCells(const char* file, std::span<const int32_t> cards);

    // Runs the fight to its end, taking the boss's hit points as soon as an
    // attack has begun (and all through an exit, which must not end by
    // them). The card of a phase is the one of `cards` whose attempt cell
    // rose while it ran.
    static std::vector<PhaseSeen> FightThrough(const char* file, std::span<const int32_t> cards);
    // The same, stopping once the phase count has come down to stopAt.
    static std::vector<PhaseSeen> FightThrough(const char* file, std::span<const int32_t> cards, int32_t stopAt);

    // Each fight from the start of the test, run through: its phases in
    // order, each card declared and counted once in the Spells file; in
    // playback the same phases with no attempt counted.
    void ExpectFights(std::span<const FightCase> fights, std::span<const int32_t> cards, bool playback,
                      const char* spriteKey, const char* displayName);
};

// The stage's cards by k, in the order AttemptCells reads them.
inline constexpr int32_t kStage01Cards[] = {kStage01LightsCard,       kStage01SwarmCard,
                                            kStage01WiresCard,        kStage01LightsCardLapTwo,
                                            kStage01SwarmCardLapTwo,  kStage01OverdriveCard};
