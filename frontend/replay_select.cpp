// The replay list: the 25 slots, and the playback of the chosen one.
#include "services/front_end.h"

#include "frontend/replay_slots.h"
#include "platform/kit.h"
#include "play/game_status.h"
#include "services/game.h"
#include "services/save_file.h"
#include "services/sound_manager.h"

// When TakeListMove reports a move, the frame ends there, so a move and a shot press are never
// both handled in one frame.
void FrontEnd::UpdateReplaySelect()
{
    if (TakeListMove(kReplaySlots - 1))
        return;
    if (PressedUnlessMoving(InputAction::Shot)) {
        // The cursor runs 0..24 and slots 1..25, so cursor 0 opens Replay\Replay1.rpy.
        const std::string path = ReplaySlotPath(cursor + 1);
        // A missing file (Exists gives -1) is an empty slot: the CANCEL sound plays and the list
        // stays open.
        if (gSaveFile.Exists(path.c_str()) == -1) {
            AcceptWith("CANCEL");
            return;
        }
        gSoundManager.PlayEffect("DECIDE", 1.0);
        // The path is kept for the play scene, and replaying is set before the scene switches to
        // StartPlay.
        selectedReplayPath = path;
        gSoundManager.StopSlots(1, 1, 1);
        gGameStatus.replaying = 1;
        gGame.sceneState = SceneState::StartPlay;
    } else if (PressedUnlessMoving(InputAction::Bomb)) {
        AcceptWith("CANCEL");
        ReturnToTitle(TitleMenuReplay);
    }
}

void FrontEnd::DrawReplaySelect()
{
    DrawHeading("REPLAY", "ログチェック");
    DrawReplaySlotRows();
}

// Draws the cached lines from BuildReplaySlotLines, so no file is read while drawing; rows are 15
// pixels apart, slot 25 at y = 450, and the cursor's row is yellow.
void FrontEnd::DrawReplaySlotRows()
{
    const int32_t font = gGame.fonts.Get("RESULTFONT");
    for (int32_t slot = 1; slot <= kReplaySlots; ++slot) {
        const int32_t y = 90 + 15 * (slot - 1);
        const uint32_t colour = slot - 1 == cursor ? GfxColor(255, 255, 0) : GfxColor(255, 255, 255);
        FntDrawFormat(75, y, colour, font, "No.%d", slot);
        FntDrawFormat(150, y, colour, font, "%s", replaySlotLines[slot - 1].c_str());
    }
}
