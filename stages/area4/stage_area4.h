// What the two stages of area 4 share: the timeline and its five waves, the
// small enemies of the waves and the bullets they fire. Both teams meet the same
// waves at the same clocks; each stage passes what its own copy changes.
#pragma once

#include "stages/common/stage_common.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Area4 {

// ---- Waves (each holds the clock and returns true in its last frame) ----

// Clock 110: 21 SETSHOT fairies every 15 frames, red and blue in turn, on
// two position lists. keepIndices leaves the two list indices (param[1],
// param[2]) where they stopped, so that the next wave goes on from them.
bool WaveA(StageState& stage, bool keepIndices);
// Clock 420: SETSHOT fairies, fur-ball pairs and four LITTLE fairies.
bool WaveB(StageState& stage);
// Clock 680: seven RING fairies, red first; skips 90 clocks at its end.
bool WaveC(StageState& stage);
// Clock 950: fur-ball pairs and blue SETSHOT fairies from the right.
bool WaveD(StageState& stage);
// Clock 1150: RING fairies (blue first), LITTLE pairs, fur balls and
// SETSHOT fairies on five start points.
bool WaveE(StageState& stage);

// The clock wave C skips at its end.
inline constexpr int32_t kWaveCSkip = 90;

// One sunflower fairy (HOKAN) at (x, y); param1 0 enters to the right.
void SpawnHokan(int32_t x, int32_t y, int32_t param1);

// ---- The timeline -----------------------------------------------------------

// One sunflower fairy's place and param1.
struct Sunflower {
    int32_t x, y, param1;
};

// What each stage sets in the timeline both share.
struct Timeline {
    const char* bossTheme;               // the boss's music file
    bool waveAKeepsIndices;              // see WaveA
    void (*startMidboss)();              // clock 600
    void (*waitForMidboss)(StageState&); // clock 603 on, until she is beaten
    Sunflower lastSunflowers[2];         // clock 1340
    void (*startBoss)();                 // clock 3000
};

// The step due at the stage's clock, then the clock moves on.
void RunTimeline(StageState& stage, const Timeline& timeline);

// ---- Small enemies --------------------------------------------------------

// The patterns of the waves; their kill drops below. kedamaLife: the frames
// a fur ball lives.
void RunSetShot(Enemy& enemy);
void RunRing(Enemy& enemy);
void RunHokan(Enemy& enemy);
void RunKedama(Enemy& enemy, int32_t kedamaLife);
void RunLittle(Enemy& enemy);

// 16 Score items, then the bullet fountain aimed at the player.
void DropSetShot(const Enemy& enemy);
// 15 Score items; on LAP 2 a last pair of shots at the player.
void DropKedama(const Enemy& enemy);

// ---- Bullets ----------------------------------------------------------------

void MoveFlowerParent(Bullet& bullet);   // FLOWERP
void MoveFlowerChild(Bullet& bullet);    // FLOWERC
void MoveHaltingShot(Bullet& bullet);    // HOKANL
void MoveWideShot(Bullet& bullet);       // WIDE

}  // namespace Area4
