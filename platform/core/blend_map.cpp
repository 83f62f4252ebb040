/*
 * Maps the kit's blend codes to what a draw sends. BlendTintFor gives the weight, the additive
 * flag and the family for each draw, and BatchBlendFunc turns the family into the device state
 * shared by a batch of premultiplied draws. StraightBlendFunc maps the code directly to a device
 * state for shader draws.
 */
#include "platform/core/blend_map.h"

#include "platform/core/draw_state.h"
#include "platform/kit.h"

BlendTint BlendTintFor(int32_t code, int32_t param)
{
    // A parameter out of range is clamped: 300 gives weight 255 and -5 gives 0.
    uint8_t p = static_cast<uint8_t>(ClampByte(param));
    switch (code) {
    case KitBlendAlpha:
        return {p, false, BlendFamily::Over};
    case KitBlendAdd:
        return {p, true, BlendFamily::Over};
    case KitBlendSubtract:
        return {p, false, BlendFamily::Subtract};
    case KitBlendMultiply:
        // Plain multiply ignores the parameter and uses the texel alpha at full weight.
        return {255, false, BlendFamily::Multiply};
    case KitBlendMultiplyAlpha:
        return {p, false, BlendFamily::Multiply};
    // A code with no case here draws like plain alpha at full weight, ignoring the parameter.
    default:
        return {255, false, BlendFamily::Over};
    }
}

BlendFunc BatchBlendFunc(BlendFamily family)
{
    switch (family) {
    case BlendFamily::Subtract:
        // Reverse subtract with both factors One computes dst - src, where src is already c*A*P.
        return {BlendEquation::ReverseSubtract, BlendFactor::One, BlendFactor::One};
    case BlendFamily::Multiply:
        // Zero on the source and SrcColor on the destination give dst * src, where the source is
        // already the whole factor c*a + 1 - a.
        return {BlendEquation::Add, BlendFactor::Zero, BlendFactor::SrcColor};
    case BlendFamily::Over:
    default:
        // The source weight is One because its colour is already multiplied by a. Additive draws
        // write a = 0, so here the destination keeps its full weight.
        return {BlendEquation::Add, BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
    }
}

BlendFunc StraightBlendFunc(int32_t code)
{
    switch (code) {
    case KitBlendAdd:
        // Straight sources carry their alpha unmultiplied, so the source factor here is SrcAlpha.
        return {BlendEquation::Add, BlendFactor::SrcAlpha, BlendFactor::One};
    case KitBlendSubtract:
        return {BlendEquation::ReverseSubtract, BlendFactor::SrcAlpha, BlendFactor::One};
    case KitBlendMultiply:
    case KitBlendMultiplyAlpha:
        return {BlendEquation::Add, BlendFactor::DstColor, BlendFactor::OneMinusSrcAlpha};
    default:
        return {BlendEquation::Add, BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};
    }
}
