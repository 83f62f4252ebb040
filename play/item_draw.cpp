// Drawing the items and their markers above the top edge.
#include "play/item.h"

#include "platform/kit.h"
#include "play/pause_menu.h"
#include "services/numeric.h"
#include "services/registries.h"

namespace {

constexpr int32_t kTrans = 1;
// A falling item turns four times in its first 45 frames, then stays upright.
constexpr double kSpinEnd = 1440.0;
constexpr double kSpinStep = 32.0;
// The shot score image is drawn unrotated, with its top-left corner 7.5 pixels up and left of the
// item's point.
constexpr double kShotScoreHalf = 7.5;
constexpr double kMarkerLine = 8.0;
constexpr int32_t kMarkerSize = 12;
constexpr int32_t kScoreMarkerX = 12;
constexpr int32_t kConnectMarkerX = 24;

void DrawItem(const Item& item)
{
    const int32_t x = ToInt32(item.x);
    const int32_t y = ToInt32(item.y);
    // A homing item is drawn upright whatever its spin.
    if (item.homing != 0) {
        GfxDrawImageRotated(x, y, 1.0, 0.0, item.image, kTrans, 0);
    } else if (item.kind == ItemKindShotScore) {
        GfxDrawImage(ToInt32(item.x - kShotScoreHalf), ToInt32(item.y - kShotScoreHalf), item.image, kTrans);
    } else {
        GfxDrawImageRotated(x, y, 1.0, item.spin * kDegToRad, item.image, kTrans, 0);
    }
}

}  // namespace

void ItemManager::Draw()
{
    const bool paused = PlayPaused();
    for (Item& item : items) {
        // Each item sets its own blend, additive only for shot score items, and the mode goes back
        // to none after every item.
        if (item.kind == ItemKindShotScore)
            GfxSetBlendMode(KitBlendAdd, 255);
        else
            GfxSetBlendMode(KitBlendAlpha, 255);
        DrawItem(item);
        // The spin only grows in this drawing pass and holds while paused; 45 steps of 32 reach
        // 1440 exactly.
        if (item.spin < kSpinEnd && !paused)
            item.spin = item.spin + kSpinStep;
        GfxSetBlendMode(KitBlendNone, 0);
    }
}

void ItemManager::DrawMarkers()
{
    const int32_t sheet = gImageRegistry.Get("ITEMUP");
    for (const Item& item : items) {
        if (item.y > kMarkerLine)
            continue;
        // Only score and connect items at or above y 8 get a marker; the cell is the x of a
        // 12-pixel square in the "ITEMUP" sheet, drawn on the top row 6 pixels left of the item's
        // x.
        int32_t cell = -1;
        if (item.kind == ItemKindScore)
            cell = kScoreMarkerX;
        else if (item.kind == ItemKindConnect)
            cell = kConnectMarkerX;
        if (cell >= 0)
            GfxDrawImagePart(ToInt32(item.x - 6.0), 0, cell, 0, kMarkerSize, kMarkerSize, sheet, kTrans, 0);
    }
}
