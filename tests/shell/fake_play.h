// The play engine's hooks as the shell's and front end's tests see them.
//
// Each hook leaves a marker "@<name>" in the kit trace, so one trace shows
// the order of the loop's own kit calls and of the hooks, and can run an
// action a test gives it (for example ask for a restart).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A screen effect as it was spawned.
struct SpawnedScreenEffect {
    std::string name;
    int32_t image = 0;
    int32_t layer = 0;
    int32_t param = 0;
    bool operator==(const SpawnedScreenEffect&) const = default;
};

struct FakePlay {
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onDraw;
    // Every screen effect spawned, in order (none of them runs).
    std::vector<SpawnedScreenEffect> screenEffects;
};

extern FakePlay gFakePlay;

// Puts every game object the loop touches back to its state at process start,
// with the front end's steps handed down as the game's entry does.
void ResetGameObjects();

// The kit trace as short names, in order: "Clear", "Present", markers of the
// hooks ("@PlayScene::Update"), debug lines, "Text:<text>" for text draws,
// "Image" for image draws, and the kit's own name for anything else.
std::vector<std::string> TraceLog();
