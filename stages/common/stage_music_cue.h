// Music steps for a stage that opens silent and starts its theme later in
// the timeline.
#pragma once

#include "stages/common/stage_common.h"

#include <cstdint>

namespace StageScript {

// Clock 0 of a silent opening: every music slot stopped, the stage theme
// loaded into slot 0 and the boss theme into slot 1, neither played nor
// marked heard; the play screen fades in; param[0] = 0.
void LoadMusicSilently(StageState& stage, const char* stageTheme, const char* bossTheme);
// The item line flashes, with no music title.
void ShowItemLine();
// The stage theme starts from slot 0 with its fade-in (a BGMC effect), the
// title of music track `track` slides in and the track is marked heard (in
// playback too).
void CueStageTheme(int32_t track);

}  // namespace StageScript
