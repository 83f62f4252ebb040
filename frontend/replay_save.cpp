// After a play: the question whether to keep the recording, and the slot
// list it is saved into. A save replaces what the slot held and leaves the
// recording, so one play can go into several slots; leaving either screen
// deletes the recording and opens the area select with the title music.
// A save that cannot be made (KeepRecordingInSlot) sounds CANCEL in place
// of EXTEND and leaves the slot as it was.
#include "services/front_end.h"

#include "frontend/replay_slots.h"
#include "platform/base/fs.h"
#include "platform/kit.h"
#include "services/game.h"
#include "services/replay_header.h"
#include "services/sound_manager.h"

namespace {

constexpr int32_t kAnswerYes = 0;

}  // namespace

void FrontEnd::UpdateSaveReplayQuestion()
{
    if (TakeMove(InputAction::Up, MenuRepeat::FirstFrame) ||
        TakeMove(InputAction::Down, MenuRepeat::FirstFrame)) {
        cursor = cursor == 0 ? 1 : 0;
    } else if (DecidePressed()) {
        AcceptWith("DECIDE");
        if (cursor == kAnswerYes) {
            BuildReplaySlotLines();
            screen = FrontEndScreenReplaySave;
        } else {
            LeaveReplaySaving();
        }
        frameCounter = 1;
        cursor = 0;
    }
}

void FrontEnd::DrawSaveReplayQuestion()
{
    if (frameCounter == 0)
        SpawnEntryDoors();
    const int32_t font = gGame.fonts.Get("MENULOGO");
    const uint32_t edge = GfxColor(0, 0, 255);
    FntDrawString(75, 50, "リプレイを保存しますか？", GfxColor(255, 255, 255), font, edge);
    const char* answers[2] = {"はい", "いいえ"};
    for (int32_t i = 0; i < 2; ++i) {
        const bool chosen = i == cursor;
        FntDrawString(chosen ? 75 : 125, 200 + 100 * i, answers[i],
                      chosen ? GfxColor(255, 255, 0) : GfxColor(128, 128, 128), font, edge);
    }
    CountScreenFrame();
}

void FrontEnd::UpdateReplaySave()
{
    if (TakeListMove(kReplaySlots - 1)) {
    } else if (DecidePressed()) {
        // No lock: the next slot can be saved at once.
        const bool kept = KeepRecordingInSlot(ReplaySlotPath(cursor + 1));
        gSoundManager.PlayEffect(kept ? "EXTEND" : "CANCEL", 1.0);
        BuildReplaySlotLines();
    } else if (CancelPressed()) {
        AcceptWith("CANCEL");
        LeaveReplaySaving();
        frameCounter = 1;
        cursor = 0;
    }
}

void FrontEnd::DrawReplaySave()
{
    DrawHeading("REPLAY SAVE", "ログ記録");
    DrawReplaySlotRows();
}

void FrontEnd::LeaveReplaySaving()
{
    FsRemove(kReplayFile);
    PlayTitleMusic();
    screen = FrontEndScreenStageSelect;
}
