// The gallery's list of 23 entries, unlocked by OVERDRIVE captures in
// spell practice. The unlocked set only ever grows while the game runs.
#include "frontend/front_end.h"

#include "frontend/gallery_texts.h"
#include "platform/kit.h"
#include "shell/game.h"

namespace {

constexpr int32_t kVisibleRows = 15;
constexpr int32_t kLastEntry = kGalleryEntries - 1;
constexpr int32_t kStages = 16;
// The OVERDRIVE card of stage s is card 145 + s.
constexpr int32_t kOverdriveCardBase = 145;
constexpr int32_t kEndingCaptures = 8;
constexpr int32_t kAllCaptures = 16;
constexpr const char* kLockedName = "？？？？？？？？？？？？？？？？？？？？？";

constexpr uint32_t Entries(int32_t a, int32_t b = -1)
{
    return (1u << a) | (b >= 0 ? 1u << b : 0u);
}

// The entries each stage's OVERDRIVE unlocks, stages 1..16.
constexpr uint32_t kStageEntries[kStages] = {
    Entries(0, 7), Entries(1, 11), Entries(2, 3), Entries(4),  Entries(5),  Entries(6),
    Entries(8),    Entries(10),    Entries(12),   Entries(13), Entries(14), Entries(15),
    Entries(16),   Entries(17, 18), Entries(19),  Entries(9, 20),
};

}  // namespace

void FrontEnd::UnlockGalleryEntries()
{
    for (int32_t s = 1; s <= kStages; ++s)
        if (practiceCaptures[kOverdriveCardBase + s] > 0)
            galleryUnlocked |= kStageEntries[s - 1];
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
