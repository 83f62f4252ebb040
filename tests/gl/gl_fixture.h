// A started kit on the SDL backend (a 640x480 window with OpenGL), in a fresh
// temporary directory, with the screen readable pixel by pixel. Skipped when
// no display is reachable at all (DISPLAY unset); scripts/test.sh runs these
// tests under Xvfb with the software renderer.
#pragma once

#include "platform/kit.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rgb& c);

// 0xRRGGBBAA per texel, rows from the top.
using Texels = std::vector<uint32_t>;

class GlTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs in the fresh directory just before the kit starts.
    virtual void BeforeStart() {}
    // SysInit, tried again a few times: connecting to the X server many
    // times in quick succession fails now and then (the kit then finds no
    // display). Its result.
    static int32_t StartKit();

    // Reads the screen back (everything drawn so far is drawn first).
    void ReadScreen();
    // A pixel of the last read.
    Rgb At(int x, int y) const;
    // Writes a PNG of the given texels into the temporary directory and loads it.
    int32_t LoadTexels(const std::string& name, int w, int h, const Texels& texels);
    // Fills the screen with one colour (blend none).
    void Fill(int r, int g, int b);

    std::unique_ptr<TempDir> dir;
    std::vector<uint8_t> screen;
};
