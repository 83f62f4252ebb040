/*
 * Finds the image each traced draw call drew by reading the argument slot where that kind of call
 * keeps its image handle. It collects the calls that drew one image, and gives the side panel's
 * five images consecutive handles.
 */
#include "tests/play/screen_fixture.h"

int32_t DrawnImage(const TraceRecord& r)
{
    switch (r.op) {
    case KitOp::GfxDrawImage:
    // The slot moves with the call's shape: a plain draw keeps the handle third, a stretched one
    // fifth, and a part draw with a rotation centre eleventh.
    case KitOp::GfxDrawImageMirrored: return r.IntArg(2);
    case KitOp::GfxDrawImageStretched:
    case KitOp::GfxDrawImageRotated: return r.IntArg(4);
    case KitOp::GfxDrawImagePart:
    case KitOp::GfxDrawImageRotatedAbout: return r.IntArg(6);
    case KitOp::GfxDrawImagePartRotated:
    case KitOp::GfxDrawImagePartRotatedF:
    case KitOp::GfxDrawImageQuad: return r.IntArg(8);
    case KitOp::GfxDrawImagePartRotatedAbout: return r.IntArg(10);
    default: return -1;
    }
}

// Non-image calls map to -1, so DrawsOf(-1) returns every call that drew no image.
std::vector<TraceRecord> ScreenTest::DrawsOf(int32_t image)
{
    std::vector<TraceRecord> draws;
    for (const TraceRecord& r : KitTrace())
        if (DrawnImage(r) == image)
            draws.push_back(r);
    return draws;
}

void ScreenTest::SetPanelImages(int32_t first)
{
    GameStatus& g = gGameStatus;
    g.frameImage = first;
    g.lineImage = first + 1;
    g.lifeIcon = first + 2;
    g.bombIcon = first + 3;
    g.pointIcon = first + 4;
}
