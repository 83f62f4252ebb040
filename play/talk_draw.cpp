// The dialogue window: two portraits, the speech balloon with the speaker's
// name and the line; in the endings full-screen pictures with the text.
#include "platform/kit.h"
#include "play/stage_state.h"
#include "play/talk.h"
#include "services/game.h"
#include "services/registries.h"

namespace {

constexpr int32_t kDimmed = 128;
// The balloon and text are hidden for the first frames of every line.
constexpr int32_t kBalloonDelayFrames = 2;
constexpr int32_t kEndingFirstStage = 15;

uint32_t Black()
{
    return GfxColor(0, 0, 0);
}

void DrawTextAt(int32_t x, int32_t y, const std::string& s)
{
    FntDrawFormat(x, y, Black(), gGame.fonts.Get("TALKFONT"), "%s", s.c_str());
}

// One portrait, darkened when its side is silent; -1 draws nothing.
void DrawPortrait(int32_t x, int32_t y, int32_t image, bool dimmed)
{
    if (image == -1)
        return;
    if (dimmed)
        GfxSetBright(kDimmed, kDimmed, kDimmed);
    GfxDrawImage(x, y, image, 1);
    if (dimmed)
        GfxSetBright(255, 255, 255);
}

const char* EndingPicture(const Talk& t)
{
    if (gStageState.stage == kEndingFirstStage)
        return t.lineIndex < 7 ? "QUZ1-1" : "QUZ1-2";
    return t.lineIndex < 8 ? "QUZ2-1" : "QUZ2-2";
}

void DrawEnding(const Talk& t)
{
    GfxDrawImage(0, 0, gImageRegistry.Get(EndingPicture(t)), 0);
    DrawTextAt(50, 400, t.speaker);
    DrawTextAt(50, 440, t.text);
}

// The balloon points at the speaker: from the left below, from the right
// below, or from the top when the right side has no portrait.
void DrawBalloon(const Talk& t)
{
    int32_t x = 128, y = 288;
    if (t.rightSpeaking == 0) {
        GfxDrawImage(x, y, t.balloonImage, 1);
    } else {
        x = t.rightPortrait == -1 ? 118 : 68;
        y = t.rightPortrait == -1 ? 10 : 288;
        GfxDrawImageMirrored(x, y, t.balloonImage, 1);
    }
    DrawTextAt(x + 30, y + 40, t.speaker);
    DrawTextAt(x + 30, y + 65, t.text);
}

}  // namespace

void Talk::Draw()
{
    if (pictureMode != 0) {
        DrawEnding(*this);
        return;
    }
    if (portraitsVisible != 1)
        return;
    if (rightSpeaking == 0) {
        DrawPortrait(-100, 126, leftPortrait, false);
        DrawPortrait(170, 146, rightPortrait, true);
    } else {
        DrawPortrait(-150, 146, leftPortrait, true);
        DrawPortrait(150, 126, rightPortrait, false);
    }
    if (lineFrames < kBalloonDelayFrames)
        return;
    DrawBalloon(*this);
}
