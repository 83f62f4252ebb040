// The logo screen: a fixed 210-frame sequence without input. The circle logo
// rises over a white page with a one-line notice, coming out of black and
// going back to black before the title.
#include "services/front_end.h"

#include "platform/kit.h"
#include "play/screen_effects.h"
#include "services/game.h"

namespace {

constexpr int32_t kLogoFrames = 210;
constexpr int32_t kLogoFadeOutFrame = 180;
constexpr int32_t kFadeFrames = 30;
constexpr const char* kLogoNotice = "この物語はフィクションです。";

}  // namespace

void FrontEnd::DrawLogoBackground()
{
    GfxDrawBox(0, 0, 640, 480, GfxColor(255, 255, 255), 1);
    FntDrawString(172, 420, kLogoNotice, GfxColor(64, 64, 64), gGame.fonts.Get("MENULOGO"),
                  GfxColor(255, 255, 255));
}

void FrontEnd::DrawLogo()
{
    if (frameCounter == 0) {
        gScreenEffectList.Spawn(0, 0, "FADEOUT", 0, 0, kFadeFrames);
        gScreenEffectList.Spawn(0, 0, "CIRCLELOGO", logoImageA, 1, logoImageB);
    }
    if (frameCounter == kLogoFadeOutFrame)
        gScreenEffectList.Spawn(0, 0, "FADEIN", 0, 0, kFadeFrames);
    if (++frameCounter == kLogoFrames) {
        screen = FrontEndScreenTitle;
        frameCounter = 0;
    }
}
