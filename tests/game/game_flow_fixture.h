// The whole game in one process on the headless backend: generated stand-in
// data in a fresh directory, and the game's own main-loop passes from the
// very first (Load) on, driven by the keyboard (GamePasses), with the real
// front end, play engine and stages.
#pragma once

#include "tests/support/game_passes.h"
#include "tests/support/kit_fixture.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

class GameFlowTest : public KitTest {
protected:
    // Passes that let a menu's decide lock run out.
    static constexpr int32_t kMenuLockPasses = 15;

    void SetUp() override;
    void TearDown() override;

    // The keys (names as in the input scripts) held from the next pass on,
    // and through the plays of PlayUntilLeft.
    void HoldKeys(std::initializer_list<const char*> names);
    // The title, from the game's first pass.
    void ReachTitle();
    // GAME START, the team, the area (Down presses from area 0) and LAP 1:
    // passes until the play has begun.
    void StartFromTitle(int32_t team, int32_t area);
    // From the area select, through the team select, back to the title
    // (once its wait is over).
    void BackToTitleFromAreaSelect();
    // Passes of the current play until it leaves the Play scene, the stop
    // condition holds or max passes have run; the play digest after every
    // pass that ran a play frame is appended to digests. The held keys are
    // held, except while a dialogue is up outside a playback: then Shot is
    // pressed every other pass to move it on.
    void PlayUntilLeft(int64_t max, std::vector<uint64_t>* digests = nullptr,
                       const std::function<bool()>& stop = nullptr);
    // Hits are dropped in every stage from now on.
    static void MakePlayerInvulnerable();

    // A Flags.svd cell (-1 when unreadable).
    static int32_t FlagCell(int32_t cell);

private:
    std::vector<const char*> held_;
};
