/*
 * Keeps a capped list of cuts that reach outside their source image, one entry per operation, file
 * and cut size. KitWatchCut passes over cuts the image holds; for any other cut it widens the
 * matching entry's bounding box and raises its count. KitCutsBeyondImages and DescribeCut read the
 * list, and KitForgetCutsBeyondImages empties it.
 */
#include "platform/core/cut_watch.h"

#include <algorithm>

namespace {

constexpr size_t kMaxKept = 64;

std::vector<CutBeyondImage> gKept;

bool Holds(const KitImage& image, int32_t x, int32_t y, int32_t w, int32_t h)
{
    // The sums are taken in 64 bits, so a large x plus w cannot wrap around and pass the width
    // check.
    return x >= 0 && y >= 0 && int64_t(x) + w <= image.width && int64_t(y) + h <= image.height;
}

CutBeyondImage* Kept(KitOp op, const std::string& file, int32_t w, int32_t h)
{
    // A linear search: with at most 64 entries no index is kept.
    for (CutBeyondImage& cut : gKept)
        if (cut.op == op && cut.w == w && cut.h == h && cut.file == file)
            return &cut;
    return nullptr;
}

}  // namespace

void KitWatchCut(KitOp op, const KitImage& image, int32_t x, int32_t y, int32_t w, int32_t h)
{
    if (w <= 0 || h <= 0 || Holds(image, x, y, w, h))
        return;
    const std::string file = KitImageFile(image);
    CutBeyondImage* cut = Kept(op, file, w, h);
    if (!cut) {
        // Once 64 kinds are kept, a new kind is dropped, while the kinds already kept go on
        // growing and counting.
        if (gKept.size() >= kMaxKept)
            return;
        // The entry starts with the first cut's own rectangle and a count of 0; the lines below
        // then count that cut once.
        gKept.push_back({op, file, w, h, image.width, image.height, x, y, x + w, y + h, 0});
        // The pointer is used only before any further push_back could move the vector's storage.
        cut = &gKept.back();
    }
    // On a 32x32 image, 16x16 cuts at (24,0) and at (-8,8) leave left -8, top 0, right 40, bottom
    // 24 and count 2.
    cut->left = std::min(cut->left, x);
    cut->top = std::min(cut->top, y);
    cut->right = std::max(cut->right, x + w);
    cut->bottom = std::max(cut->bottom, y + h);
    ++cut->count;
}

std::string KitImageFile(const KitImage& image)
{
    const auto texture = gKit.textures.find(image.texture);
    // An image whose texture has no entry in the kit's texture table is treated as a made image
    // and gives "".
    return texture == gKit.textures.end() ? std::string() : texture->second.cacheKey;
}

const std::vector<CutBeyondImage>& KitCutsBeyondImages()
{
    return gKept;
}

void KitForgetCutsBeyondImages()
{
    gKept.clear();
}

std::string DescribeCut(const CutBeyondImage& cut)
{
    auto point = [](int32_t x, int32_t y) { return std::to_string(x) + "," + std::to_string(y); };
    // The example above, for a loaded file, reads "FILE (32x32): 2 cuts of 16x16 by OP, reaching
    // -8,0 to 40,24".
    return (cut.file.empty() ? std::string("a made image") : cut.file) + " (" + std::to_string(cut.imageWidth) +
           "x" + std::to_string(cut.imageHeight) + "): " + std::to_string(cut.count) + " cuts of " +
           std::to_string(cut.w) + "x" + std::to_string(cut.h) + " by " + KitOpName(cut.op) + ", reaching " +
           point(cut.left, cut.top) + " to " + point(cut.right, cut.bottom);
}
