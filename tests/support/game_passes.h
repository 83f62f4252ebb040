// The game's own main-loop passes run from a test, with the headless
// backend's keyboard as the input.
#pragma once

#include "platform/null/input_script.h"
#include "platform/null/null_backend.h"
#include "services/game.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace GamePasses {

// One pass; the test fails when the loop would end.
inline void Pass()
{
    ASSERT_TRUE(gGame.RunPass());
}

inline void Wait(int32_t passes)
{
    for (int32_t i = 0; i < passes && !testing::Test::HasFatalFailure(); ++i)
        Pass();
}

// Passes until the condition holds, at most max; false when it never did.
inline bool PassUntil(const std::function<bool()>& done, int64_t max)
{
    for (int64_t i = 0; i < max && !done(); ++i) {
        Pass();
        if (testing::Test::HasFatalFailure())
            return false;
    }
    return done();
}

// Exactly these keys (names as in the input scripts) held from the next pass.
inline void SetKeys(const std::vector<const char*>& names)
{
    uint8_t keys[256] = {};
    for (const char* name : names)
        keys[InputKeyCode(name)] = 1;
    TheNullBackend().SetInput(keys, 0);
}

// A key held for one pass, then released for one.
inline void Tap(const char* name)
{
    SetKeys({name});
    Pass();
    SetKeys({});
    Pass();
}

}  // namespace GamePasses
