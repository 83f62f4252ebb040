// Cuts that reach beyond their image: a part drawn from an image, or an
// image derived from one, whose rectangle the source image does not hold.
// The kit clips such a cut to the image, so the picture shows only the
// piece that lies inside: data too small for the cells the game cuts from
// it shows up that way. The play checker and the tests on generated data
// read the record kept here to catch it.
#pragma once

#include "platform/core/kit_state.h"
#include "platform/core/trace.h"

#include <cstdint>
#include <string>
#include <vector>

// The cuts of one size that one operation made beyond one image: the area
// they reached together, from its top-left to its bottom-right corner (so
// the image must be as large as the bottom-right corner, and the top-left
// corner shows a cut starting before the image).
struct CutBeyondImage {
    KitOp op = KitOp::Count;
    std::string file;          // upper-case path of the image's file, "" for a made image
    int32_t w = 0, h = 0;      // the cut's size
    int32_t imageWidth = 0;    // the image's own size
    int32_t imageHeight = 0;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int64_t count = 0;
};

// Notes the cut of (x, y, w, h) from the image when the image does not hold
// it. An empty rectangle cuts nothing.
void KitWatchCut(KitOp op, const KitImage& image, int32_t x, int32_t y, int32_t w, int32_t h);

// The cuts beyond their images since the kit's state was last reset, by
// operation, file and size, first seen first (at most 64 of them).
const std::vector<CutBeyondImage>& KitCutsBeyondImages();
void KitForgetCutsBeyondImages();

// The upper-case path of the file the image was loaded from, "" for an
// image made by the kit.
std::string KitImageFile(const KitImage& image);

// One line for a report: "FILE (WxH): N cuts of wxh by OP, reaching x1,y1 to x2,y2".
std::string DescribeCut(const CutBeyondImage& cut);
