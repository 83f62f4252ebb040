// The replay stream at the start of a play.
#include "play/replay_start.h"

#include "platform/base/fs.h"
#include "play/game_status.h"
#include "play/player.h"
#include "play/stage_state.h"
#include "services/calendar_clock.h"
#include "services/front_end.h"
#include "services/game.h"
#include "services/input_state.h"
#include "services/rng.h"
#include "services/save_file.h"
#include "services/sound_manager.h"

#include <unistd.h>

FILE* OpenPlaybackReplay(ReplayHeader& header)
{
    FILE* file = FsOpen(gFrontEnd.GetSelectedReplayPath(), "rb");
    if (!file)
        return nullptr;
    header = ReplayHeader::Read(file);
    if (!header.Playable()) {
        std::fclose(file);
        return nullptr;
    }
    return file;
}

void StartPlayback(FILE* file, const ReplayHeader& header)
{
    gPlayer.SetSpeeds(kPlayerSpeeds[0], kPlayerSpeeds[1], kPlayerSpeeds[2], kPlayerSpeeds[3],
                      kPlayerSpeeds[4], kPlayerSpeeds[5], kPlayerSpeeds[6], kPlayerSpeeds[7]);
    gPlayer.SetTeam(header.team);
    gStageState.stage = header.stage;
    gStageState.lapTwo = header.lap != 0 ? 1 : 0;
    gStageState.mode = header.mode;
    RngSeed(header.seed);
    gStageState.overdrive = 0;
    std::fseek(file, kReplayHeaderBytes, SEEK_SET);
    gInputState.replayFile = file;
}

namespace {

// The recording is cut to its header, so that no records of a longer,
// earlier recording follow the new ones.
FILE* OpenRecording()
{
    FILE* file = FsOpen(kReplayFile, "r+b");
    if (!file)
        return nullptr;
    if (std::fseek(file, kReplayHeaderBytes, SEEK_SET) != 0 ||
        ftruncate(fileno(file), kReplayHeaderBytes) != 0) {
        std::fclose(file);
        return nullptr;
    }
    return file;
}

}  // namespace

void StartRecording()
{
    ReplayHeader header;
    header.team = gPlayer.team != 0 ? 1 : 0;
    header.stage = gStageState.stage;
    header.lap = gStageState.lapTwo != 0 ? 1 : 0;
    header.mode = gStageState.mode;
    header.seed = static_cast<int32_t>(static_cast<uint32_t>(gCalendarClock.now()));
    RngSeed(header.seed);
    const std::tm local = gCalendarClock.toLocal(gCalendarClock.now());
    header.year = local.tm_year + 1900 - 2000;
    header.month = local.tm_mon + 1;
    header.day = local.tm_mday;
    header.hour = local.tm_hour;
    header.minute = local.tm_min;
    gSaveFile.CreateIfMissing(kReplayFile);
    // A header that did not go through makes the recording unusable from
    // the start (the cell writer has said why).
    gInputState.replayWriteError = header.Write(kReplayFile);
    gInputState.replayFile = OpenRecording();
}

void ReturnToReplayList()
{
    gGameStatus.replaying = 0;
    gFrontEnd.screen = FrontEndScreenReplaySelect;
    gGame.sceneState = SceneState::FrontEnd;
    gSoundManager.PlaySlot(kTitleMusicLoopMs, 0);
}
