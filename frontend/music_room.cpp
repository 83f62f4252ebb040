// The music room: the heard tracks, their notes, and playing one with its
// loop point. Two boss themes have a second variant that runs in step in
// music slot 1; Skip switches which of the two is heard.
#include "services/front_end.h"

#include "platform/kit.h"
#include "services/game.h"
#include "services/numeric.h"
#include "services/sound_manager.h"

#include <cstring>

namespace {

// Ten rows are visible at a time. ScrollList moves the top row at most one step per frame to
// follow the cursor.
constexpr int32_t kVisibleRows = 10;

struct MusicVariant {
    const char* title;
    const char* path;
};
// The titles must equal a row's title column (musicText[0]) exactly for its second variant to be
// found.
constexpr MusicVariant kVariants[] = {
    {"Acrylonitrile", "GameData/music/Boss05-2.ogg"},
    {"Topology", "GameData/music/Boss14-2.ogg"},
};

// The second variant of a title, or nullptr.
const char* VariantOf(const std::string& title)
{
    // A linear scan over the two entries. Any other title gives nullptr.
    for (const MusicVariant& v : kVariants)
        if (title == v.title)
            return v.path;
    return nullptr;
}

void LoadIntoSlot(const char* path, int32_t slot)
{
    gSoundManager.SetSlot(SndLoad(path, 3, -1), slot);
}

}  // namespace

void FrontEnd::UpdateMusicRoom()
{
    // With no row kept there is nothing to move over or play.
    const bool rows = musicLastRow >= 0;
    // A list move ends the frame, so Decide, Skip and Cancel are not read in the same frame as a
    // move.
    if (rows && TakeListMove(musicLastRow))
        return;
    // With no rows kept, Decide is ignored, but Skip and Cancel still work.
    if (rows && DecidePressed())
        PlayMusicRow(cursor);
    else if (SkipPressed())
        SwapMusicVariant();
    else if (CancelPressed())
        LeaveMusicRoom();
}

void FrontEnd::PlayMusicRow(int32_t row)
{
    AcceptWith("DECIDE");
    // Everything playing is stopped and the BGM deleted before loading, so the previous track does
    // not keep sounding under the new one.
    gSoundManager.StopSlots(1, 1, 1);
    gSoundManager.DeleteBgm();
    LoadIntoSlot(musicPath[row].c_str(), 0);
    const char* variant = VariantOf(musicText[0][row]);
    // subState 1 marks a row that has a variant. It is the only case in which SwapMusicVariant
    // acts.
    subState = variant ? 1 : 0;
    if (variant) {
        LoadIntoSlot(variant, 1);
        // The variant starts first, at volume 0, with the same loop position as slot 0. The two
        // run in step and only slot 0 is heard. editFlag 0 records that slot 0 is the one heard.
        gSoundManager.PlaySlot(musicLoopMs[row], 1);
        gSoundManager.SetSlotVolume(1, 0);
    }
    gSoundManager.PlaySlot(musicLoopMs[row], 0);
    editFlag = 0;
}

void FrontEnd::SwapMusicVariant()
{
    if (subState != 1)
        return;
    // editFlag holds the slot being heard. From 0 the swap silences slot 0 and raises slot 1 to
    // the BGM volume; the next press reverses it.
    const int32_t heard = editFlag == 0 ? 1 : 0;
    gSoundManager.SetSlotVolume(1 - heard, 0);
    gSoundManager.SetSlotVolume(heard, ToInt32(gSoundManager.bgmVolume));
    editFlag = static_cast<uint8_t>(heard);
}

void FrontEnd::LeaveMusicRoom()
{
    AcceptWith("CANCEL");
    gSoundManager.StopSlots(1, 1, 1);
    PlayTitleMusic();
    // Clearing editFlag and subState means the next visit starts with no variant armed.
    editFlag = 0;
    subState = 0;
    ReturnToTitle(TitleMenuMusicRoom);
    SysSetRunWhileInactive(0);
}

void FrontEnd::DrawMusicRoom()
{
    DrawHeading("MUSIC ROOM", "エンベデッド蓄音機");
    ScrollList(kVisibleRows);
    const int32_t font = gGame.fonts.Get("SPECAFONT");
    for (int32_t i = 0; i < kVisibleRows; ++i) {
        const int32_t row = listTop + i;
        // Rows past the last kept track are not drawn, even when the visible window has room.
        if (row > musicLastRow)
            break;
        const bool chosen = row == cursor;
        FntDrawFormat(chosen ? 50 : 75, 95 + 20 * i, chosen ? GfxColor(255, 255, 0) : GfxColor(255, 255, 255),
                      font, "No.%d　%s", row + 1, musicText[0][row].c_str());
    }
    // When the cursor is outside the kept rows, for example when musicLastRow is -1 because
    // nothing has been heard, no notes are drawn.
    if (cursor < 0 || cursor > musicLastRow)
        return;
    const uint32_t white = GfxColor(255, 255, 255);
    FntDrawFormat(50, 330, white, font, "原曲 : %s", musicText[1][cursor].c_str());
    FntDrawFormat(50, 360, white, font, "%s", musicText[2][cursor].c_str());
    FntDrawFormat(50, 390, white, font, "%s", musicText[3][cursor].c_str());
    FntDrawFormat(50, 410, white, font, "%s", musicText[4][cursor].c_str());
    // The last note line turns cyan for a title with a variant, where Skip switches what is heard.
    const uint32_t lastColour = VariantOf(musicText[0][cursor]) ? GfxColor(128, 255, 255) : white;
    FntDrawFormat(50, 430, lastColour, font, "%s", musicText[5][cursor].c_str());
}
