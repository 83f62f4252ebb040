// The fixture of the play screen's drawers: the effect-kind fixture (layers,
// random draws, texts) with the font registry and the ripple setting put
// back after each test, and the image each draw call drew.
#pragma once

#include "services/game.h"
#include "services/startup_config.h"
#include "tests/play/effect_kind_fixture.h"

#include <cstdint>
#include <vector>

class ScreenTest : public EffectKindTest {
protected:
    void SetUp() override
    {
        EffectKindTest::SetUp();
        gGame.fonts = FontRegistry();
        gRippleEnabled = 0;
    }
    void TearDown() override
    {
        gGame.fonts = FontRegistry();
        gRippleEnabled = 0;
        EffectKindTest::TearDown();
    }

    // The side panel's images get the handles first .. first + 4: frame,
    // line, life icon, bomb icon, point icon.
    static void SetPanelImages(int32_t first);
    // The calls that drew this image, in order.
    static std::vector<TraceRecord> DrawsOf(int32_t image);
};

// The image handle of an image-drawing call; -1 for any other call.
int32_t DrawnImage(const TraceRecord& r);
