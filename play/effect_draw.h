// What the effect kinds share when they draw: the resources by key, the
// blend, brightness and filter settings with their resets, and the kinds'
// usual draw calls. Positions reach the kit cut toward zero.
#pragma once

#include "platform/kit.h"
#include "play/effect.h"
#include "play/pause_menu.h"
#include "services/game.h"
#include "services/input_state.h"
#include "services/numeric.h"
#include "services/registries.h"

#include <cstdint>
#include <string_view>

// The degrees-to-radians factor of the effect kinds.
inline constexpr double kEffectDeg = kDegToRad;

inline int32_t Trunc(double v)
{
    return ToInt32(v);
}

inline int32_t ImageByKey(std::string_view key)
{
    return gImageRegistry.Get(key);
}

inline int32_t FontByKey(std::string_view key)
{
    return gGame.fonts.Get(key);
}

// The action is held (hold count 1 or more).
inline bool Held(InputAction action)
{
    return gInputState.GetHeldFrames(action) >= 1;
}

inline void BlendAlpha(int32_t param)
{
    GfxSetBlendMode(KitBlendAlpha, param);
}

inline void BlendAdd(int32_t param)
{
    GfxSetBlendMode(KitBlendAdd, param);
}

inline void BlendOff()
{
    GfxSetBlendMode(KitBlendNone, 0);
}

inline void Bilinear()
{
    GfxSetFilterMode(KitFilterBilinear);
}

inline void Nearest()
{
    GfxSetFilterMode(KitFilterNearest);
}

inline void BrightFull()
{
    GfxSetBright(255, 255, 255);
}

// The resting brightness some drawers leave behind (254, not 255).
inline void BrightRest()
{
    GfxSetBright(254, 254, 254);
}

// Centred, scaled and turned (radians), with the image's own alpha.
inline void DrawRotated(int32_t cx, int32_t cy, double scale, double angle, int32_t image)
{
    GfxDrawImageRotated(cx, cy, scale, angle, image, 1, 0);
}

// A cell of a sheet with its top-left corner at (x, y).
inline void DrawCell(int32_t x, int32_t y, int32_t srcX, int32_t srcY, int32_t w, int32_t h,
                     int32_t image)
{
    GfxDrawImagePart(x, y, srcX, srcY, w, h, image, 1, 0);
}

inline void DrawText(int32_t x, int32_t y, const char* text, uint32_t colour, std::string_view font,
                     uint32_t edge = 0)
{
    FntDrawString(x, y, text, colour, FontByKey(font), edge);
}

// Alpha of the name plates: in over 60 frames, out from frame 300.
inline int32_t PlateAlpha(int32_t frame)
{
    if (frame < 60)
        return 4 * frame;
    if (frame >= 300)
        return 1455 - 4 * frame;
    return 255;
}

// The plates come down in the frames 1..60 and 121..180 of their life.
inline bool PlateMoving(int32_t frame)
{
    return frame < 61 || (frame >= 121 && frame < 181);
}

