// A play in progress for the player's tests: team 0 at its speeds, three
// lives and bombs, every action on a pad button of its own, and the stage
// clock past the first frames (no stage runs, so it stands still).
#pragma once

#include "services/input_state.h"
#include "tests/play/object_helpers.h"

#include <initializer_list>
#include <string>

class PlayerTest : public PlayTest {
protected:
    void SetUp() override;
    // The setup above on objects just reset (for tests that run cases).
    static void PreparePlay();

    // Sets up the player of a team at (x, y).
    static void UseTeam(int32_t team, double x = 200.0, double y = 400.0);
    // The pad for the next frame: the listed actions held (their counts go
    // up by one), every other action released.
    static void Hold(std::initializer_list<InputAction> actions);
    static void Release() { Hold({}); }
    // Empties the field (shots, enemies, bullets, items, effects, the boss)
    // and zeroes the score and the connect bonus; the setup stays.
    static void ClearField();
    // n play frames (update and drawing) with the given actions held.
    static void RunFrames(int32_t n, std::initializer_list<InputAction> actions = {});
};

// Every argument of PlayerShotManager::Spawn, with plain values.
struct ShotArgs {
    double x = 200.0, y = 200.0, speed = 0.0, angle = 0.0;
    int32_t colour = 0;
    double spare[3] = {0.0, 0.0, 0.0};
    uint8_t additive = 0;
    double hitRadius = 5.0;
    int32_t damage = 1;
    int32_t image = 0;
    std::string kind = "NORMAL";
};

PlayerShot* SpawnShot(const ShotArgs& a);
