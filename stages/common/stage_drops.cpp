// Drops that several stages leave in the same figure.
#include "stages/common/stage_drops.h"

#include "play/item.h"
#include "services/numeric.h"
#include "services/rng.h"
#include "stages/common/stage_common.h"

#include <cmath>

namespace {

constexpr double kAboveRadius = 30.0;
constexpr int32_t kAboveLift = 15;

}  // namespace

void DropScoreRingAbove(int32_t x, int32_t y, int32_t count, double start, double step)
{
    for (int32_t i = 0; i < count; ++i) {
        // The angle is turned into radians for each item: start 90, step 120 and count 3 give
        // items at 90, 210 and 330 degrees.
        const double a = (start + step * i) * kDegToRad;
        const int32_t ringX = ToInt32(x + kAboveRadius * std::cos(a));
        // The centre sits 15 pixels up, at y - 15. At 90 degrees sin is 1, so the item lands at y
        // - 15 + 30, that is y + 15.
        const int32_t ringY = ToInt32(y - kAboveLift + kAboveRadius * std::sin(a));
        DropItem(ringX, ringY, ItemKindScore, "SCOREITEM");
    }
}

void DropScoreSquare(int32_t count, int32_t left, int32_t top, int32_t span)
{
    for (int32_t i = 0; i < count; ++i) {
        // The y offset is drawn first. Swapping these two draws would give the same random numbers
        // to the other axis and move every item.
        const int32_t dy = RngNextInt(span);
        const int32_t dx = RngNextInt(span);
        DropItem(left + dx, top + dy, ItemKindScore, "SCOREITEM");
    }
}

void DropConnectPair(int32_t x, int32_t y)
{
    // The left item is dropped before the right one.
    DropItem(x - 64, y, ItemKindConnect, "CONECTITEM");
    DropItem(x + 64, y, ItemKindConnect, "CONECTITEM");
}
