// The front end's black fades and the circle reveal of the logo screen.
//
// Unlike the play fades, the front end's FADEOUT brings the screen into view
// and its FADEIN takes it to black.
#include "play/effect_draw.h"
#include "play/screen_effect_kinds.h"
#include "services/front_end.h"

namespace {

// param: the duration; param + 1 runs, the last one at frame = param.
void RunScreenFade(ScreenEffect& e, bool toBlack)
{
    const int32_t clearing = FadeValue(255, e.param, e.frame);
    // A fade of 0 frames divides 0 by 0 and gets INT32_MIN; 255 minus that
    // wraps around as the processor's subtraction does.
    BlendAlpha(toBlack ? static_cast<int32_t>(255u - static_cast<uint32_t>(clearing)) : clearing);
    GfxDrawBox(0, 0, KitScreenWidth, KitScreenHeight, GfxColor(0, 0, 0), 1);
    BlendOff();
    if (e.frame == e.param)
        e.finished = 1;
    ++e.frame;
}

constexpr int32_t kLogoLeft = 192;
constexpr int32_t kLogoWidth = 256;
constexpr int32_t kLogoTop = 112;
constexpr int32_t kLogoBottom = 368;
constexpr int32_t kSecondLogoFrame = 60;

}  // namespace

void RunScreenFadeIn(ScreenEffect& e)
{
    RunScreenFade(e, true);
}

void RunScreenFadeOut(ScreenEffect& e)
{
    RunScreenFade(e, false);
}

// image: the first logo, squeezed into a box that grows up from y 368;
// param: the second logo, uncovered row by row from its top after frame 60.
// Both images are released when the logo screen is left.
void RunCircleLogo(ScreenEffect& e)
{
    GfxDrawImageStretched(kLogoLeft, Trunc(kLogoBottom - e.state[0]), kLogoLeft + kLogoWidth,
                          kLogoBottom, e.image, 1);
    const bool second = e.frame > kSecondLogoFrame;
    if (second)
        GfxDrawImagePart(kLogoLeft, kLogoTop, 0, 0, kLogoWidth, Trunc(e.state[1] + 0.0), e.param, 1,
                         0);
    if (e.state[0] < kLogoWidth)
        e.state[0] += 2.8;
    if (second && e.state[1] < kLogoWidth)
        e.state[1] += 4.3;
    ++e.frame;
    if (gFrontEnd.screen != FrontEndScreenLogo) {
        GfxDeleteHandle(e.image, 0);
        GfxDeleteHandle(e.param, 0);
        e.finished = 1;
    }
}
