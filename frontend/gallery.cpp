// The gallery's list of 23 entries, unlocked by OVERDRIVE captures in
// spell practice. The unlocked set only ever grows while the game runs.
#include "services/front_end.h"

#include "frontend/gallery_texts.h"
#include "platform/kit.h"
#include "services/game.h"

namespace {

constexpr int32_t kVisibleRows = 15;
constexpr int32_t kLastEntry = kGalleryEntries - 1;
// The OVERDRIVE card of stage s is card 145 + s.
constexpr int32_t kOverdriveCardBase = 145;
constexpr int32_t kEndingCaptures = 8;
constexpr int32_t kAllCaptures = 16;
constexpr const char* kLockedName = "？？？？？？？？？？？？？？？？？？？？？";

}  // namespace

void FrontEnd::UnlockGalleryEntries()
{
    for (int32_t entry = 0; entry < kGalleryEndingEntry; ++entry)
        if (practiceCaptures[kOverdriveCardBase + GalleryEntryStage(entry)] > 0)
            galleryUnlocked |= 1u << entry;
    if (overdriveCaptureCount >= kEndingCaptures)
        galleryUnlocked |= 1u << kGalleryEndingEntry;
    if (overdriveCaptureCount >= kAllCaptures)
        galleryUnlocked |= 1u << kGalleryThanksEntry;
}

bool FrontEnd::GalleryEntryUnlocked(int32_t entry) const
{
    return entry >= 0 && entry < kGalleryEntries && (galleryUnlocked >> entry & 1u) != 0;
}

void FrontEnd::UpdateGallery()
{
    if (TakeListMove(kLastEntry)) {
    } else if (DecidePressed()) {
        if (!GalleryEntryUnlocked(cursor)) {
            AcceptWith("CANCEL");
            return;
        }
        AcceptWith("DECIDE");
        screen = FrontEndScreenGalleryViewer;
        LoadGalleryPages(cursor + 1);
    } else if (CancelPressed()) {
        AcceptWith("CANCEL");
        ReturnToTitle(TitleMenuGallery);
        subState = 0;
        overdriveCaptureCount = 0;
    }
}

void FrontEnd::DrawGallery()
{
    DrawHeading("GALLERY", "シークレットファイル");
    ScrollList(kVisibleRows);
    const int32_t font = gGame.fonts.Get("SPECAFONT");
    for (int32_t i = 0; i < kVisibleRows && listTop + i <= kLastEntry; ++i) {
        const int32_t entry = listTop + i;
        const bool open = GalleryEntryUnlocked(entry);
        const bool chosen = entry == cursor;
        const uint32_t colour = chosen ? (open ? GfxColor(255, 255, 0) : GfxColor(192, 192, 192))
                                       : (open ? GfxColor(255, 255, 255) : GfxColor(128, 128, 128));
        FntDrawFormat(chosen ? 50 : 75, 95 + 20 * i, colour, font, "%s",
                      open ? GalleryEntryName(entry) : kLockedName);
    }
    FntDrawFormat(50, 430, GfxColor(255, 255, 255), font, "解禁条件 : %s", GalleryCondition(cursor).c_str());
}

// The music room and the gallery share the list's top row: it follows the
// cursor by at most one row a frame each way.
void FrontEnd::ScrollList(int32_t visibleRows)
{
    if (cursor >= listTop + visibleRows)
        ++listTop;
    if (cursor < listTop)
        --listTop;
}
