// Our own texts for the gallery. Entries 0..20 unlock by one area's
// OVERDRIVE, captured in practice with the team that flies the area.
#include "frontend/gallery_texts.h"

#include "frontend/area_texts.h"

namespace {

constexpr const char* kNames[kGalleryEntries] = {
    "Holvina", "Ternia", "Pemba", "Solka", "Lusavi", "Tamsu", "Dorwen", "Hulvet",
    "Tovin", "Nolve", "Ferat", "Ostria", "Dalme", "Kesu", "Torb", "Searcher",
    "Interceptor", "Solka & Nolve", "Tovin & Dorwen", "Torb & Kesu", "Tamsu & Tovin",
    "エンディング", "Thank you for playing!!",
};

struct AreaCapture {
    int32_t team;
    const char* area;
};
constexpr AreaCapture kCaptures[] = {
    {0, "Area01"}, {1, "Area01"}, {0, "Area02"}, {0, "Area02"}, {1, "Area02"}, {0, "Area03"},
    {1, "Area03"}, {0, "Area01"}, {0, "Area04"}, {1, "Area08"}, {1, "Area04"}, {1, "Area01"},
    {0, "Area05"}, {1, "Area05"}, {0, "Area06"}, {1, "Area06"}, {0, "Area07"}, {1, "Area07"},
    {1, "Area07"}, {0, "Final Area"}, {1, "Final Area"},
};
static_assert(sizeof(kCaptures) / sizeof(kCaptures[0]) == kGalleryEndingEntry);

bool IsEntry(int32_t entry)
{
    return entry >= 0 && entry < kGalleryEntries;
}

}  // namespace

const char* GalleryEntryName(int32_t entry)
{
    return IsEntry(entry) ? kNames[entry] : "";
}

std::string GalleryCondition(int32_t entry)
{
    if (!IsEntry(entry))
        return "";
    if (entry == kGalleryEndingEntry)
        return "OVERDRIVEを8種類取得する。";
    if (entry == kGalleryThanksEntry)
        return "OVERDRIVEを全て取得する。";
    const AreaCapture& c = kCaptures[entry];
    return std::string(TeamPilotNames(c.team)) + "で" + c.area + "のOVERDRIVEを取得する。";
}
