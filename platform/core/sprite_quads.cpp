/*
 * Turns one draw call into vertices. Text calls go to the glyph builder, box, circle and line
 * calls become untextured quads, and every other call is treated as an image draw. Each builder
 * appends four vertices per quad through PushQuad, using the tint and flags that LookFor derives
 * from the draw state. Each builder also fills in the BatchKey its quads need.
 */
#include "platform/core/sprite_quads.h"

#include "platform/core/trace.h"

namespace {

bool IsPrimitive(KitOp op)
{
    return op == KitOp::GfxDrawBox || op == KitOp::GfxDrawCircle || op == KitOp::GfxDrawLine;
}

bool IsText(KitOp op)
{
    return op == KitOp::FntDrawString || op == KitOp::FntDrawFormat ||
           op == KitOp::FntDrawDefaultString;
}

bool BuildImageQuads(const DrawCall& call, std::vector<SpriteVertex>& out, BatchKey& need)
{
    const ImageView& view = call.image;
    PictureQuad pic;
    // A call without a texture or with an empty texture size draws nothing, as does one that
    // ImageQuadFor rejects.
    if (view.texture == 0 || view.texWidth <= 0 || view.texHeight <= 0 || !ImageQuadFor(call, pic))
        return false;
    float tw = static_cast<float>(view.texWidth), th = static_cast<float>(view.texHeight);
    // view.x and view.y place the image within its texture, so the source rectangle is offset by
    // them before it is divided by the texture size.
    float left = static_cast<float>(view.x + pic.srcX), top = static_cast<float>(view.y + pic.srcY);
    float right = left + static_cast<float>(pic.srcW), bottom = top + static_cast<float>(pic.srcH);
    const float u[4] = {left / tw, right / tw, right / tw, left / tw};
    const float v[4] = {top / th, top / th, bottom / th, bottom / th};
    // The clamp rectangle runs between the outermost texel centres. For a 256-wide texture with
    // left 64 and right 96, u spans 0.25 to 0.375 and the clamp spans 64.5/256 to 95.5/256, so
    // filtering never reads texels beside the picture.
    const float clamp[4] = {(left + 0.5f) / tw, (top + 0.5f) / th, (right - 0.5f) / tw,
                            (bottom - 0.5f) / th};
    PushQuad(out, pic.at, u, v, clamp, LookFor(call.state, SpriteKindImage, pic.transparent));
    need = BatchKey{view.texture, call.state.filter, BlendTintFor(call.state.blend, call.state.blendParam).family};
    return true;
}

bool BuildPrimitiveQuads(const DrawCall& call, std::vector<SpriteVertex>& out, BatchKey& need)
{
    // Reused between calls and cleared first, so its storage is not reallocated for every
    // primitive.
    static std::vector<QuadCorners> quads;
    quads.clear();
    PrimitiveQuadsFor(call, quads);
    if (quads.empty())
        return false;
    QuadLook look = LookFor(call.state, SpriteKindPrimitive, false);
    // The packed colour is argument 3 of a circle draw and argument 4 of a box or line draw.
    uint32_t color = call.op == static_cast<int32_t>(KitOp::GfxDrawCircle)
                         ? static_cast<uint32_t>(call.args[3])
                         : static_cast<uint32_t>(call.args[4]);
    UnpackColor(color, look.color);
    // Primitives sample no texture, so their texture coordinates and clamp are all zero.
    const float zero[4] = {};
    for (const QuadCorners& q : quads)
        PushQuad(out, q, zero, zero, zero, look);
    // No texture and any filter, so primitive quads join whatever open batch has the same blend
    // family.
    need = BatchKey{0, BatchAnyFilter, BlendTintFor(call.state.blend, call.state.blendParam).family};
    return true;
}

}  // namespace

void UnpackColor(uint32_t rgb, uint8_t out[4])
{
    // Example: 0x00FF8000 gives 255, 128, 0 and full alpha; the top byte is ignored.
    out[0] = static_cast<uint8_t>(rgb >> 16);
    out[1] = static_cast<uint8_t>(rgb >> 8);
    out[2] = static_cast<uint8_t>(rgb);
    out[3] = 255;
}

QuadLook LookFor(const DrawState& state, SpriteKind kind, bool transparent)
{
    BlendTint blend = BlendTintFor(state.blend, state.blendParam);
    QuadLook look{};
    look.tint[0] = static_cast<uint8_t>(ClampByte(state.brightR));
    look.tint[1] = static_cast<uint8_t>(ClampByte(state.brightG));
    look.tint[2] = static_cast<uint8_t>(ClampByte(state.brightB));
    // The blend weight travels in the tint's fourth byte. The flags combine the kind with the
    // transparent, additive and multiply bits.
    look.tint[3] = blend.weight;
    look.flags = kind | (transparent ? SpriteFlagTransparent : 0u) |
                 (blend.additive ? SpriteFlagAdditive : 0u) |
                 (blend.family == BlendFamily::Multiply ? SpriteFlagMultiply : 0u);
    return look;
}

void PushQuad(std::vector<SpriteVertex>& out, const QuadCorners& at, const float u[4],
              const float v[4], const float clamp[4], const QuadLook& look)
{
    // Each corner gets its own position and texture coordinate but shares the clamp rectangle and
    // look; positions are narrowed from double to float.
    for (int i = 0; i < 4; ++i) {
        SpriteVertex& vx = out.emplace_back();
        vx.x = static_cast<float>(at.x[i]);
        vx.y = static_cast<float>(at.y[i]);
        vx.u = u[i];
        vx.v = v[i];
        vx.clampU0 = clamp[0];
        vx.clampV0 = clamp[1];
        vx.clampU1 = clamp[2];
        vx.clampV1 = clamp[3];
        for (int c = 0; c < 4; ++c) {
            vx.tint[c] = look.tint[c];
            vx.color[c] = look.color[c];
            vx.edge[c] = look.edge[c];
        }
        vx.flags = look.flags;
    }
}

bool BuildSpriteQuads(const DrawCall& call, std::vector<SpriteVertex>& out, BatchKey& need)
{
    KitOp op = static_cast<KitOp>(call.op);
    if (IsText(op))
        return BuildTextQuads(call, out, need);
    if (IsPrimitive(op))
        return BuildPrimitiveQuads(call, out, need);
    // Any op that is neither text nor a primitive falls through to the image builder.
    return BuildImageQuads(call, out, need);
}
