// The lap choice and the start of a play. LAP 2 is offered once the team
// has cleared the final area on LAP 1, and taken once the team's total
// reaches the area's quota (both compared unsigned, so a total summed from
// unreadable cells passes every quota).
#include "services/front_end.h"

#include "frontend/area_texts.h"
#include "platform/kit.h"
#include "play/draw_number.h"
#include "play/player.h"
#include "play/stage_state.h"
#include "services/game.h"
#include "services/play_counts.h"
#include "services/save_file.h"
#include "services/sound_manager.h"
#include "services/stage_number.h"

namespace {

constexpr int64_t kLapTwoQuota[kAreaCount] = {
    50000000000, 100000000000, 200000000000, 400000000000,
    600000000000, 800000000000, 1000000000000, 1500000000000,
};
constexpr int32_t kLapTwoUnlockCell = 14;
constexpr int32_t kLapTwoCellOffset = 18;
// The replay header's mode: 0 for the first two areas, 1 after, 5 on LAP 2.
constexpr int32_t kFirstAreaOfMode1 = 2;
constexpr int32_t kLapTwoMode = 5;

bool FlagReadsOne(int32_t cell)
{
    return gSaveFile.ReadInt(kFlagsFile, cell) == 1;
}

bool LapTwoOffered()
{
    return FlagReadsOne(kLapTwoUnlockCell + gPlayer.team);
}

}  // namespace

void FrontEnd::UpdateLapSelect()
{
    if (TakeMove(InputAction::Up, MenuRepeat::FirstFrame) ||
        TakeMove(InputAction::Down, MenuRepeat::FirstFrame)) {
        // Without LAP 2 the row stays on LAP 1; the sound plays anyway.
        subCursor = subCursor == 0 ? 1 : 0;
        if (!LapTwoOffered())
            --subCursor;
    } else if (DecidePressed()) {
        const int32_t area = cursor;
        const bool lapTwo = subCursor != 0;
        if (lapTwo && static_cast<uint64_t>(teamTotals[gPlayer.team]) <
                          static_cast<uint64_t>(kLapTwoQuota[area])) {
            gSoundManager.PlayEffect("CANCEL", 1.0);
            return;
        }
        AcceptWith("DECIDE");
        gStageState.stage = StageNumber(area, gPlayer.team);
        gStageState.mode = area < kFirstAreaOfMode1 ? 0 : 1;
        if (lapTwo) {
            gStageState.lapTwo = 1;
            gStageState.mode = kLapTwoMode;
        }
        CountPlay();
        gStageState.overdrive = 0;
        gSoundManager.StopSlots(1, 1, 1);
        frameCounter = 0;
        cursor = 0;
        subCursor = 0;
        gGame.sceneState = SceneState::StartPlay;
    } else if (CancelPressed()) {
        AcceptWith("CANCEL");
        frameCounter = 0;
        subCursor = 0;
        screen = FrontEndScreenStageSelect;
    }
}

void FrontEnd::DrawLapSelect()
{
    DrawHeading("LAP SELECT", "周回選択");
    GfxDrawImageStretched(20, 90, 620, 230, panelImage, 1);
    GfxDrawImageStretched(20, 250, 620, 365, panelImage, 1);
    GfxDrawImageStretched(20, 385, 620, 465, panelImage, 1);
    GfxDrawImage(50, 160 + 30 * subCursor, cursorImage, 1);
    DrawLapRows();
    DrawQuota();
    const int32_t story = gGame.fonts.Get("OPTIONLOGO");
    for (int32_t line = 0; line < 2; ++line)
        FntDrawString(75, 400 + 30 * line, AreaStoryLine(gPlayer.team, cursor, line), GfxColor(255, 255, 255),
                      story, GfxColor(0, 0, 0));
}

// The best score of each lap, and the cleared marks (the LAP 2 mark also
// while its row is hidden).
void FrontEnd::DrawLapRows()
{
    const int32_t font = gGame.fonts.Get("TITLEFONT2");
    const uint32_t white = GfxColor(255, 255, 255);
    const int32_t lapOneCell = 2 * cursor + gPlayer.team;
    const int32_t lapTwoCell = lapOneCell + kLapTwoCellOffset;
    FntDrawString(400, 110, "ハイスコア", white, font, GfxColor(0, 0, 0));
    const uint32_t green = GfxColor(128, 255, 0);
    FntDrawString(75, 160, "LAP 1", white, font, green);
    DrawNumber64(520, 160, green, font, 10, static_cast<uint64_t>(scores[lapOneCell]), 4);
    if (LapTwoOffered()) {
        const uint32_t magenta = GfxColor(255, 0, 255);
        FntDrawString(75, 190, "LAP 2", white, font, magenta);
        DrawNumber64(520, 190, magenta, font, 10, static_cast<uint64_t>(scores[lapTwoCell]), 4);
    }
    if (FlagReadsOne(lapOneCell))
        GfxDrawImage(175, 155, clearMarkImage, 1);
    if (FlagReadsOne(lapTwoCell))
        GfxDrawImage(175, 185, clearMarkImage, 1);
}

void FrontEnd::DrawQuota()
{
    const int32_t font = gGame.fonts.Get("TITLEFONT2");
    const uint32_t white = GfxColor(255, 255, 255);
    const uint32_t black = GfxColor(0, 0, 0);
    if (subCursor == 0) {
        FntDrawString(75, 265, "1周目ではノルマとなるスコアはありません。", GfxColor(255, 255, 0), font, black);
        return;
    }
    FntDrawString(75, 265, "このステージに挑戦するには以下のスコア、", white, font, black);
    DrawNumber64(370, 295, GfxColor(255, 255, 0), font, 10, static_cast<uint64_t>(kLapTwoQuota[cursor]), 4);
    FntDrawString(75, 325, "点を、このチームで集める必要があります。", white, font, black);
}
