// The play fixture with what tests of single effect kinds need: running one
// layer, finding effects by kind, holding actions, counting random draws
// and reading the texts that were drawn.
#pragma once

#include "play/effect.h"
#include "play/player.h"
#include "services/input_state.h"
#include "services/rng.h"
#include "tests/play/object_helpers.h"
#include "tests/play/play_fixture.h"

#include <functional>
#include <string>
#include <vector>

class EffectKindTest : public PlayTest {
protected:
    void SetUp() override
    {
        PlayTest::SetUp();
        for (int32_t a = 0; a < kInputActionCount; ++a)
            gInputState.SetActionButton(a, a);
    }

    static void Spawn(const char* kind, int32_t layer, double param = 0.0, int32_t image = 0,
                      double x = 0.0, double y = 0.0)
    {
        gEffectManager.Spawn(x, y, kind, image, layer, param, 0);
    }

    static void Run(int32_t layer, int32_t times = 1)
    {
        for (int32_t i = 0; i < times; ++i)
            gEffectManager.RunLayer(layer);
    }

    static Effect* Find(const std::string& kind)
    {
        for (Effect& e : gEffectManager.effects)
            if (e.kind == kind)
                return &e;
        return nullptr;
    }

    static int32_t Count(const std::string& kind)
    {
        int32_t n = 0;
        for (const Effect& e : gEffectManager.effects)
            n += e.kind == kind ? 1 : 0;
        return n;
    }

    // Runs the layer until no effect of the kind is left; the number of runs
    // (limit + 1 when it is still there after limit runs).
    static int32_t RunsUntilGone(const std::string& kind, int32_t layer, int32_t limit = 5000)
    {
        for (int32_t runs = 1; runs <= limit; ++runs) {
            gEffectManager.RunLayer(layer);
            if (!Find(kind))
                return runs;
        }
        return limit + 1;
    }

    // One kind's fixed lifetime: spawned, run three times while stopFlag (a
    // pause flag of the menu) is set, which must leave its frame counter at 0,
    // then run until it is gone, which must take `runs` runs.
    struct LifetimeCase {
        const char* kind;
        int32_t layer;
        double param;
        int32_t runs;
    };
    static void ExpectLifetimeAfterStoppedRuns(const LifetimeCase& c, uint8_t& stopFlag)
    {
        gEffectManager.Clear();
        Spawn(c.kind, c.layer, c.param);
        stopFlag = 1;
        Run(c.layer, 3);
        stopFlag = 0;
        ASSERT_NE(Find(c.kind), nullptr) << c.kind;
        EXPECT_EQ(Find(c.kind)->frame, 0) << c.kind;
        EXPECT_EQ(RunsUntilGone(c.kind, c.layer), c.runs) << c.kind;
        EXPECT_EQ(gEffectManager.layerCount[c.layer], 0) << c.kind;
    }

    // The player neither hit, dying, bombing nor invincible.
    static void Unhurt()
    {
        gPlayer.hit = 0;
        gPlayer.dying = 0;
        gPlayer.bombing = 0;
        gPlayer.invincible = 0;
    }

    static void Hold(InputAction action, int32_t frames = 1)
    {
        gInputState.padHold[static_cast<int32_t>(action)] = frames;
    }

    // How many random numbers body draws.
    static int32_t DrawsMadeBy(const std::function<void()>& body) { return RandomDrawsMadeBy(body); }

    // The texts of the text calls of one operation, in order.
    std::vector<std::string> Texts(KitOp op) const
    {
        std::vector<std::string> texts;
        for (const TraceRecord& r : Calls(op))
            texts.push_back(r.text);
        return texts;
    }

    // The text call of this operation with this text, or nullptr.
    static const TraceRecord* TextCall(KitOp op, const std::string& text)
    {
        for (const TraceRecord& r : KitTrace())
            if (r.op == op && r.text == text)
                return &r;
        return nullptr;
    }
};
