// The phases of stage 8's fights, shared by both laps: each takes the values
// in which the laps differ. Used by the boss hook only.
#pragma once

#include "play/boss_fight.h"
#include "play/stage_hooks.h"

#include <cstdint>

namespace Stage08Boss {

// ---- Torb, the midboss -------------------------------------------------------

// One window of her zigzag figure: from f `from` to `to` she moves by
// (dx, dy) a frame, facing `facing`; a mirrored figure turns dx and the
// side facings round.
struct FigureStep {
    int32_t from, to, dy, dx, facing;
};

// A star burst of the dash phase at frame f: yellow turns one way, orange
// the other; `drawsBase` draws a new base angle first, `step` turns it
// after.
struct StarBurstAt {
    int32_t f;
    bool yellow;
    bool drawsBase;
    double step;
};

// Phase 2: the figure with its scale fans, then the star bursts.
struct DashPhaseValues {
    const FigureStep* figure;
    int32_t figureSteps;
    double aimOffset;       // added to the aim the fans start from
    int32_t fanPeriod;
    int32_t fanLast;        // the last frame of the fans
    double fanLimit;
    double fanMaxTurn;
    const StarBurstAt* bursts;
    int32_t burstCount;
    int32_t cycle;
};

// Phase 1, her card: creeping rings of blood, the strike across the field
// and the charge back.
struct BloodCardValues {
    CardPhase card;
    int32_t ringPeriod;
    double innerSpeed;
    double outerSpeed;
    double ringGrowth;
    int32_t strikePeriod;
};

void DashPhase(Boss& boss, const DashPhaseValues& values);
void BloodCard(Boss& boss, const BloodCardValues& values);

// ---- Kesu, the boss ------------------------------------------------------------

// Phase 6: a full ring of kunai at the player every 30 frames and a wheel
// that turns by turnStep every turnPeriod.
struct KunaiRingValues {
    int32_t ringCount, ringStep;
    double ringSpeed;
    int32_t wheelPeriod, wheelCount, wheelStep;
    double wheelSpeed;
    int32_t turnPeriod;
    double turnStep;
};

// Phase 4: a turning ring every 30 frames and rings at the player shifted
// every shiftPeriod.
struct KunaiShiftValues {
    int32_t time;
    int32_t entryFrames;
    bool charges;
    int32_t ringCount, ringStep;
    double ringSpeed;
    int32_t aimedPeriod, aimedCount, aimedStep;
    double aimedSpeed;
    double shift;
    int32_t shiftPeriod;
};

// Phase 2: two fans that open and close like scissors.
struct ScissorValues {
    int32_t period, count, step;
    double turnUnit, spread;
    int32_t flipPeriod;
};

// The sweeps of phase 5 and of the OVERDRIVE card: big balls at f 120 and
// 360, then `sweeps` passes across the field on the given rows, each
// throwing three kinds of charm in turn.
struct BallFan {
    int32_t count, step;
    double speed, angleOffset;
};
struct CharmLook {
    const char* image;
    int32_t colour;
};
struct SweepValues {
    const char* ballImage;
    int32_t ballColour;
    const BallFan* balls;
    int32_t ballFans;
    int32_t sweeps;
    int32_t sweepFrames;
    double sweepSpeed;
    const int32_t* rows;
    const int32_t* periods;
    CharmLook charms[4];    // at the player's column (twice), at the player, at the centre, fixed
    int32_t homeY;          // where she stands for the second ball volley
};

struct SweepCardValues {
    CardPhase card;
    SweepValues sweeps;
};

// Phase 3: charm-laying carriers that all set off at once.
struct CharmCardValues {
    CardPhase card;
    const char* image;
    int32_t colour;
    double accel;
    int32_t param;
    double turnStep;
};

// Phase 1, the survival card: the stones and their count.
struct StoneCardValues {
    int32_t index;
    uint64_t bonus;
    int32_t fanCount, fanStep;
    double fanStart;
};

void KunaiRingPhase(Boss& boss, const KunaiRingValues& values);
void KunaiShiftPhase(Boss& boss, const KunaiShiftValues& values);
void ScissorPhase(Boss& boss, const ScissorValues& values);
void SweepCard(Boss& boss, const SweepCardValues& values);
void CharmCard(Boss& boss, const CharmCardValues& values);
void StoneCard(Boss& boss, const StoneCardValues& values);
void KesuOverdriveCard(Boss& boss);

// The sweeps' attack frames, shared by phase 5 and the OVERDRIVE card.
void RunSweeps(Boss& boss, const SweepValues& values);

}  // namespace Stage08Boss
