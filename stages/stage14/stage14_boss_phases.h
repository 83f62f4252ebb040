// The phases of stage 14's boss fight, shared by both laps: each reads the
// lap itself where the laps differ. Used by the boss hook only.
#pragma once

#include "play/boss_fight.h"
#include "play/stage_hooks.h"

#include <cstdint>

namespace Stage14Fight {

// ---- Shared by the phases -----------------------------------------------------

// t is a multiple of the lap's period.
bool EveryByLap(int32_t t, int32_t lapOne, int32_t lapTwo);

// An attack phase of the boss: its hit points and time; the opening phase
// passes no bonus on, the later ones keep the last card's.
void StartBossAttack(int32_t hp, int32_t time, bool keepsBonus);
// The short charge on the attack's first frame, with the casting pose.
void ChargeAndCast(Boss& boss);

// One invisible neck guide of a NECK behaviour from (x, y): it lays a
// trail of standing bullets of its colour.
struct NeckGuide {
    const char* behaviour;
    double x, y, heading;
    int32_t colour;
    double speed = 1.5;
    double speedLimit = 0.0;
    int32_t param = 0;
};
void SpawnNeckGuide(const NeckGuide& guide);
// A guide on the ellipse of half axes 30 and `ry` around the boss at
// vars[0] degrees, heading outward; param trunc(vars[3]).
void SpawnNeckGuideAround(const Boss& boss, const char* behaviour, double ry, int32_t colour);

// `fans` stop-and-go fans from the boss, fan i at speed i + 1 slowing by
// 0.05 + 0.05 i: count bullets step apart from `from` degrees.
void FireStopAndGoFans(const Boss& boss, int32_t fans, double speedLimit, double from, int32_t count,
                       int32_t step);

// The boss's cards: the gauge in spell practice, the declaration (the pair
// cards with both portraits), the intro of 180 frames to (x, y) with the
// boss shielded, the attack and the end.
struct HeadCard {
    int32_t lapOne, lapTwo;
    int32_t hp, time;
    uint64_t bonusOne, bonusTwo;
    bool pair;
    const char* partner;  // spawned in spell practice by a pair card
    double x, y;
    bool shieldedIntoAttack;
    void (*attack)(Boss&);
    void (*end)(int32_t card);
};
void RunHeadCard(Boss& boss, const HeadCard& card);
// At t 60 of a card: the heads (each param an angle in radians, `count`
// of them `stepDeg` apart) rise from above the boss, who loses her head.
void LaunchHeads(const Boss& boss, const char* kind, int32_t count, double stepDeg);
void EndCard(int32_t card);
// The boss's head comes back after a card.
void PutHeadBack();
// The pair's wandering: every 181st count the wander toggles; every 211th
// it toggles and the count starts again.
void ToggleWandering(Boss& boss);

// ---- The phases ---------------------------------------------------------------

// The boss alone: the opening necks (8), the search cone card (7), the
// neck stream (6), the orbiting heads card (5).
void BossOpening(Boss& boss);
void SearchConeCard(Boss& boss);
void BossNeckStream(Boss& boss);
void OrbitingHeadsCard(Boss& boss);

// The pair: the partner joins (4), the sweeping heads card (3), the neck
// rings (2), the aura head card (1) and the OVERDRIVE card.
void PartnerJoins(Boss& boss);
void SweepingHeadsCard(Boss& boss);
void BossNeckRings(Boss& boss);
void AuraHeadCard(Boss& boss);
void PairOverdriveCard(Boss& boss);

}  // namespace Stage14Fight
