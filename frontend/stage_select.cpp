// The area choice: area 0 is always open, area a >= 1 once the team has
// cleared area a - 1 on LAP 1. The moves test that Flags cell for not 0,
// the rows are drawn only where it reads exactly 1; an unreadable Flags.svd
// thus lets every area be chosen while only the first row shows.
#include "services/front_end.h"

#include "frontend/area_texts.h"
#include "platform/kit.h"
#include "play/player.h"
#include "play/screen_effects.h"
#include "play/stage_state.h"
#include "services/game.h"
#include "services/save_file.h"

namespace {

// The LAP 1 clear of the area before, for areas 1..8 (8 reads the final
// area's clear, which is where the Up walk starts from area 0).
int32_t PreviousAreaCleared(int32_t area)
{
    return gSaveFile.ReadInt(kFlagsFile, 2 * (area - 1) + gPlayer.team);
}

}  // namespace

void FrontEnd::UpdateStageSelect()
{
    if (TakeMove(InputAction::Up, MenuRepeat::Repeating)) {
        // Down to the highest open area; an unreadable file stops the walk.
        cursor = cursor == 0 ? kAreaCount : cursor - 1;
        while (cursor != 0 && PreviousAreaCleared(cursor) == 0)
            --cursor;
        if (cursor == kAreaCount)
            cursor = kAreaCount - 1;
    } else if (TakeMove(InputAction::Down, MenuRepeat::Repeating)) {
        // Past the last open area, and from the final area, back to area 0.
        ++cursor;
        if (PreviousAreaCleared(cursor) == 0 && cursor != 0)
            cursor = 0;
        if (cursor == kAreaCount)
            cursor = 0;
    } else if (DecidePressed()) {
        AcceptWith("DECIDE");
        frameCounter = 0;
        screen = FrontEndScreenLapSelect;
        gStageState.lapTwo = 0;
    } else if (CancelPressed()) {
        AcceptWith("CANCEL");
        frameCounter = 0;
        cursor = gPlayer.team;
        gScreenEffectList.Spawn(0, 0, "CharP", 0, 1, 0);
        screen = FrontEndScreenPlayerSelect;
    }
}

void FrontEnd::DrawStageSelect()
{
    DrawHeading("STAGE SELECT", "空域選択");
    GfxDrawImageStretched(20, 90, 620, 420, panelImage, 1);
    GfxDrawImage(40, 120 + 30 * cursor, cursorImage, 1);
    DrawAreaRows();
}

void FrontEnd::DrawAreaRows()
{
    const int32_t font = gGame.fonts.Get("TITLEFONT2");
    for (int32_t area = 0; area < kAreaCount; ++area)
        if (area == 0 || PreviousAreaCleared(area) == 1)
            FntDrawString(75, 120 + 30 * area, AreaRowText(gPlayer.team, area), GfxColor(255, 255, 255),
                          font, GfxColor(0, 0, 0));
}
