// The real backend drawing from freshly generated stand-in data: the data
// directory is built, its fonts installed and every resource loaded, and the
// screen can be kept as a PNG under the build tree's screenshots folder.
#pragma once

#include "tests/gl/gl_fixture.h"

#include <string>
#include <vector>

struct Box {
    int x1, y1, x2, y2;  // x2, y2 exclusive
};

class StandInScreenTest : public GlTest {
protected:
    void SetUp() override;
    // The fonts go with the data directory.
    void TearDown() override;

    // Reads the screen and keeps it as a PNG for a look by eye.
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

    int Lit(const Box& b) const;
    // The bounding box of the lit pixels in the box.
    Box LitBounds(const Box& b) const;

private:
    std::vector<std::string> fonts_;
};
