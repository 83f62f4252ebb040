// How the kit's blend codes become a source weight, a vertex tint and a
// blend state of the drawing device.
//
// Batched draws send premultiplied sources: the fragment writes rgb = c * a,
// and alpha a where the destination is to be weighted by (1 - a), 0 where it
// keeps its full weight (additive). That way none, alpha and additive share
// one device state and a bullet list that switches between alpha and
// additive per bullet still goes out in one batch. The multiplying codes
// write the whole factor on the destination, c * a + 1 - a, so that it is
// rounded once.
//
// code  destination after the draw        a (texel alpha A, parameter P)
//  0    c*A + dst*(1 - A)                  A            (parameter ignored)
//  1    c*A*P + dst*(1 - A*P)              A*P
//  2    dst + c*A*P                        A*P, additive
//  3    dst - c*A*P                        A*P
//  4    dst * (c*A + 1 - A)                A            (parameter ignored)
// 11    dst * (c*A*P + 1 - A*P)            A*P
// Codes the kit does not know draw as 0.
#pragma once

#include <cstdint>

enum class BlendFamily : uint8_t { Over, Subtract, Multiply };

enum class BlendEquation : uint8_t { Add, ReverseSubtract };
enum class BlendFactor : uint8_t { Zero, One, SrcAlpha, OneMinusSrcAlpha, DstColor, SrcColor };

struct BlendFunc {
    BlendEquation equation;
    BlendFactor source;
    BlendFactor destination;
    bool operator==(const BlendFunc&) const = default;
};

// What one draw under a blend code and parameter sends along with its vertices.
struct BlendTint {
    uint8_t weight;     // the factor on the texel alpha, 0..255
    bool additive;      // the destination keeps its full weight
    BlendFamily family;
};

BlendTint BlendTintFor(int32_t code, int32_t param);

// The device state for a batch of premultiplied sources.
BlendFunc BatchBlendFunc(BlendFamily family);

// The device state for a source with straight alpha (pixel-shader draws,
// whose programs write plain colours).
BlendFunc StraightBlendFunc(int32_t code);
