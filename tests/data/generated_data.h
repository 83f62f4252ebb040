// A started kit on the headless backend whose temporary working directory
// holds freshly generated stand-in data.
#pragma once

#include "tests/support/kit_fixture.h"

#include <cstdint>
#include <string>
#include <vector>

class GeneratedDataTest : public KitTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

// Fails naming each cut (a part drawn or an image derived) that reached
// beyond its image since the kit started, but the three the game asks for
// (tools/playcheck/data_fit.h): the stand-in data must hold every cell that
// the game cuts from it.
void ExpectEveryCutInsideItsImage();

// Builds the stand-in data into dir with the project's manifest; music and
// movies only when asked (they take seconds to encode).
void BuildData(const std::string& dir, bool media = false);

// Fills dir with the stand-in data (no music, no movies) for a test that
// only reads it: a copy of the directory VELMORIA_TEST_DATA names, which the
// suite builds once for every test, or else built there as BuildData does.
void CopyStandinData(const std::string& dir);

// Decodes a PNG file to RGBA; false when it cannot be read.
bool ReadPngFile(const std::string& path, int32_t& width, int32_t& height, std::vector<uint8_t>& rgba);
