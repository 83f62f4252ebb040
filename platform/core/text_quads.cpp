// Text draws as glyph quads from the font's atlas.
#include "platform/core/sprite_quads.h"

#include "platform/core/text_font.h"

bool BuildTextQuads(const DrawCall& call, std::vector<SpriteVertex>& out, BatchKey& need)
{
    // With no font or no text nothing is built, and need is left as it was on every false return.
    TextFont* font = call.textFont;
    if (!font || !call.text)
        return false;
    // Static, so its storage is reused for each text drawn.
    static std::vector<PlacedGlyph> glyphs;
    font->Layout(call.text, -1, &glyphs);
    if (glyphs.empty())
        return false;
    GlyphAtlas& atlas = font->Atlas();
    uint32_t texture = atlas.Texture();
    if (texture == 0)
        return false;
    QuadLook look = LookFor(call.state, SpriteKindGlyph, true);
    UnpackColor(static_cast<uint32_t>(call.args[2]), look.color);
    UnpackColor(static_cast<uint32_t>(call.args[4]), look.edge);
    float aw = static_cast<float>(atlas.Width()), ah = static_cast<float>(atlas.Height());
    const float noClamp[4] = {};
    for (const PlacedGlyph& g : glyphs) {
        // Glyph offsets are added to the text origin in args 0 and 1. The corners run top-left,
        // top-right, bottom-right, bottom-left to match the u and v arrays.
        double x = call.args[0] + g.x, y = call.args[1] + g.y;
        QuadCorners at{{x, x + g.w, x + g.w, x}, {y, y, y + g.h, y + g.h}};
        // Texture coordinates are the glyph's atlas rectangle divided by the atlas size: atlasX 64
        // with width 16 in a 256-wide atlas gives u 0.25 to 0.3125.
        float u0 = g.atlasX / aw, u1 = (g.atlasX + g.w) / aw;
        float v0 = g.atlasY / ah, v1 = (g.atlasY + g.h) / ah;
        const float u[4] = {u0, u1, u1, u0}, v[4] = {v0, v0, v1, v1};
        PushQuad(out, at, u, v, noClamp, look);
    }
    need = BatchKey{texture, BatchAnyFilter, BlendTintFor(call.state.blend, call.state.blendParam).family};
    return true;
}
