// A window on the real backend over freshly generated stand-in data, with
// the data's fonts, images and the play objects at their start; pictures
// are counted pixel by pixel and kept as PNGs under the build tree's
// screenshots folder for a look by eye.
#pragma once

#include "tests/gl/gl_fixture.h"

#include <string>
#include <vector>

struct Box {
    int x1, y1, x2, y2;  // x2, y2 exclusive
};

class StandinScreenTest : public GlTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Reads the screen and keeps it as screenshots/<name>.png.
    void Shoot(const std::string& name);

    // Pixels in the box that pass the test.
    template <class Test>
    int Count(const Box& b, Test test) const
    {
        int n = 0;
        for (int y = b.y1; y < b.y2; ++y)
            for (int x = b.x1; x < b.x2; ++x)
                n += test(At(x, y)) ? 1 : 0;
        return n;
    }
    // Pixels in the box that are not black.
    int Lit(const Box& b) const;
    // The bounding box of the lit pixels in the box.
    Box LitBounds(const Box& b) const;

private:
    std::vector<std::string> fonts_;
};
