// The dialogue object: its idle state, its lines and the player's input.
#include "play/talk.h"

#include "archive/archive_boundary.h"
#include "platform/kit.h"
#include "play/talk_file.h"
#include "services/input_state.h"
#include "services/sound_manager.h"

#include <cstring>

Talk gTalk;

namespace {

constexpr int32_t kShotWaitFrames = 30;
constexpr int32_t kSkipEvery = 3;

// A portrait slot takes a new image; the one it held is no longer drawn.
void ReplacePortrait(int32_t& slot, int32_t image)
{
    GfxDeleteHandle(slot, 0);
    slot = image;
}

}  // namespace

void Talk::Reset()
{
    active = 0;
    rightSpeaking = 0;
    lineFrames = 0;
    lineIndex = 0;
    stepFrames = 0;
    ReplacePortrait(leftPortrait, -1);
    ReplacePortrait(rightPortrait, -1);
    portraitsVisible = 1;
    pictureMode = 0;
}

void Talk::ReadLine(const char* path, int32_t line)
{
    TalkLine read;
    if (!ReadTalkLine(path, line, read))
        return;
    speaker = read.speaker;
    text = read.text;
    const bool left = read.side == "LEFT";
    if (read.portrait != "SAME") {
        // A picture named outside the data directory is not loaded: the
        // line goes on as with a missing picture.
        const int32_t image = AcceptDataName(path, read.portrait) ? GfxLoadImage(read.portrait.c_str(), 0) : -1;
        ReplacePortrait(left ? leftPortrait : rightPortrait, image);
    }
    rightSpeaking = left ? 0 : 1;
}

void Talk::Advance(const char* path, int32_t line, int32_t forced)
{
    const bool shot = gInputState.GetHeldFrames(InputAction::Shot) == 1 && lineFrames > kShotWaitFrames;
    const bool skip = gInputState.GetHeldFrames(InputAction::Skip) % kSkipEvery == 1;
    if (!shot && !skip)
        return;
    gSoundManager.PlayEffect("SELECT", 1.0);
    lineIndex = forced != 0 ? forced : lineIndex + 1;
    if (path && std::strcmp(path, "NOTHING") != 0)
        ReadLine(path, line);
    lineFrames = 0;
}
