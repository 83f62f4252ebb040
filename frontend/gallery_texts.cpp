// Our own texts for the gallery. Entries 0..20 each show someone met in the
// fights of the stage whose OVERDRIVE unlocks them, or a pilot of the team
// that flies it; the condition asks for that OVERDRIVE, captured in practice
// by that team.
#include "frontend/gallery_texts.h"

#include "frontend/area_texts.h"
#include "play/fighter_names.h"

namespace {

struct PortraitEntry {
    Fighter fighter;
    int32_t stage;     // whose OVERDRIVE capture unlocks the entry
    const char* area;  // the area's title in the condition
};

constexpr PortraitEntry kPortraits[] = {
    /*  0 */ {Fighter::Faylin, 1, "Area01"},
    /*  1 */ {Fighter::Qesta, 2, "Area01"},
    /*  2 */ {Fighter::Holvina, 3, "Area02"},
    /*  3 */ {Fighter::Ternia, 3, "Area02"},
    /*  4 */ {Fighter::Solka, 4, "Area02"},
    /*  5 */ {Fighter::Pemba, 5, "Area03"},
    /*  6 */ {Fighter::Lusavi, 6, "Area03"},
    /*  7 */ {Fighter::Torb, 1, "Area01"},
    /*  8 */ {Fighter::Dorwen, 7, "Area04"},
    /*  9 */ {Fighter::Tovin, 16, "Area08"},
    /* 10 */ {Fighter::Kesu, 8, "Area04"},
    /* 11 */ {Fighter::Tamsu, 2, "Area01"},
    /* 12 */ {Fighter::Ferat, 9, "Area05"},
    /* 13 */ {Fighter::Dalme, 10, "Area05"},
    /* 14 */ {Fighter::Nolve, 11, "Area06"},
    /* 15 */ {Fighter::Gusten, 12, "Area06"},
    /* 16 */ {Fighter::Quelm, 13, "Area07"},
    /* 17 */ {Fighter::Hulvet, 14, "Area07"},
    /* 18 */ {Fighter::Ostria, 14, "Area07"},
    /* 19 */ {Fighter::Wendaro, 15, "Final Area"},
    /* 20 */ {Fighter::Narvosk, 16, "Final Area"},
};
static_assert(sizeof(kPortraits) / sizeof(kPortraits[0]) == kGalleryEndingEntry);

const PortraitEntry* Portrait(int32_t entry)
{
    return entry >= 0 && entry < kGalleryEndingEntry ? &kPortraits[entry] : nullptr;
}

// Stage 2 x area + 1 + team.
int32_t StageTeam(int32_t stage)
{
    return (stage - 1) % 2;
}

}  // namespace

const char* GalleryEntryName(int32_t entry)
{
    if (const PortraitEntry* p = Portrait(entry))
        return FighterName(p->fighter);
    if (entry == kGalleryEndingEntry)
        return "エンディング";
    if (entry == kGalleryThanksEntry)
        return "Thank you for playing!!";
    return "";
}

int32_t GalleryEntryStage(int32_t entry)
{
    const PortraitEntry* p = Portrait(entry);
    return p ? p->stage : 0;
}

std::string GalleryCondition(int32_t entry)
{
    if (entry == kGalleryEndingEntry)
        return "OVERDRIVEを8種類取得する。";
    if (entry == kGalleryThanksEntry)
        return "OVERDRIVEを全て取得する。";
    const PortraitEntry* p = Portrait(entry);
    if (!p)
        return "";
    return std::string(TeamPilotNames(StageTeam(p->stage))) + "で" + p->area + "のOVERDRIVEを取得する。";
}
