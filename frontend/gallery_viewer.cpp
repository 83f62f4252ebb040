// The gallery's viewer: the pages of one entry, turned with Left and Right.
// An entry whose pictures are missing opens with no page; it shows only the
// arrows and can be left as usual.
#include "services/front_end.h"

#include "frontend/gallery_texts.h"
#include "platform/kit.h"

namespace {

constexpr double kHalfTurn = 3.1415927410125732;

void DrawArrows(int32_t leftX, int32_t rightX, int32_t image)
{
    GfxDrawImageRotated(leftX, 240, 2.0, kHalfTurn, image, 1, 0);
    GfxDrawImageRotated(rightX, 240, 2.0, 0.0, image, 1, 0);
}

}  // namespace

void FrontEnd::UpdateGalleryViewer()
{
    const int32_t pages = static_cast<int32_t>(galleryPages.size());
    if (pages > 0 && TakeMove(InputAction::Left, MenuRepeat::Repeating)) {
        subCursor = subCursor <= 0 ? pages - 1 : subCursor - 1;
    } else if (pages > 0 && TakeMove(InputAction::Right, MenuRepeat::Repeating)) {
        subCursor = subCursor >= pages - 1 ? 0 : subCursor + 1;
    } else if (CancelPressed()) {
        AcceptWith("CANCEL");
        screen = FrontEndScreenGallery;
        subCursor = 0;
        for (int32_t page : galleryPages)
            GfxDeleteHandle(page, 0);
        galleryPages.clear();
    }
}

void FrontEnd::DrawGalleryViewer()
{
    const bool hasPage = subCursor >= 0 && subCursor < static_cast<int32_t>(galleryPages.size());
    const int32_t page = hasPage ? galleryPages[subCursor] : 0;
    if (cursor == kGalleryEndingEntry || cursor == kGalleryThanksEntry) {
        if (hasPage)
            GfxDrawImageStretched(0, 0, 640, 480, page, 1);
        if (cursor == kGalleryEndingEntry)
            DrawArrows(30, 610, arrowImage);
        return;
    }
    if (hasPage)
        GfxDrawImageRotated(320, 240, 0.9, 0.0, page, 1, 0);
    DrawArrows(60, 580, arrowImage);
}
