// The vertex of every batched quad, and the batch that collects quads until
// the device has to draw them.
//
// A batch holds quads that share a blend family, a texture and a sampler
// filter. Quads that need no texture (boxes, circles, lines) or no particular
// filter (glyphs, drawn texel for pixel) join whatever batch is open. Any
// other change of state flushes first; so must the backend before it reads
// the screen, clears it, draws with a pixel shader, or changes or releases a
// texture the batch uses.
#pragma once

#include "platform/core/blend_map.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// What a fragment makes of its texel (the low two bits of SpriteVertex::flags).
enum SpriteKind : uint32_t {
    SpriteKindPrimitive = 0,  // the vertex colour
    SpriteKindImage = 1,      // the texel, clamped to the image's texel centres
    SpriteKindGlyph = 2,      // fill and edge coverage (red, green) in the colour and edge colour
};
inline constexpr uint32_t SpriteFlagTransparent = 4;  // images: the texel's alpha counts
inline constexpr uint32_t SpriteFlagAdditive = 8;     // the destination keeps its weight
inline constexpr uint32_t SpriteFlagMultiply = 16;    // the source is the destination's factor

struct SpriteVertex {
    float x, y;            // screen pixels
    float u, v;            // texture coordinates 0..1
    float clampU0, clampV0, clampU1, clampV1;  // images: their outermost texel centres
    uint8_t tint[4];       // brightness r, g, b and the blend weight (BlendTint::weight)
    uint8_t color[4];      // primitives and glyphs: their colour
    uint8_t edge[4];       // glyphs: the edge colour
    uint32_t flags;        // SpriteKind | SpriteFlag...
};
static_assert(sizeof(SpriteVertex) == 48, "SpriteVertex is 48 bytes");

inline constexpr int32_t BatchAnyFilter = -1;

// What a group of quads needs from the batch that takes it.
struct BatchKey {
    uint32_t texture = 0;             // backend texture, 0: none
    int32_t filter = BatchAnyFilter;  // KitFilter, or any
    BlendFamily family = BlendFamily::Over;
    bool operator==(const BatchKey&) const = default;
};

// One batch as it goes to the device: its state, which kinds of quad it
// holds (bit 1 << SpriteKind), and its quads (four vertices each: top-left,
// top-right, bottom-right, bottom-left).
struct BatchContents {
    BatchKey key;
    uint32_t kinds = 0;
    const SpriteVertex* vertices = nullptr;
    size_t quads = 0;
};

class SpriteBatch {
public:
    // A full batch goes out, so that the device can start on it while the
    // next one fills.
    static constexpr size_t kMaxQuads = 2048;
    using FlushFn = std::function<void(const BatchContents&)>;

    explicit SpriteBatch(FlushFn flush);

    // Adds quads (4 vertices each); flushes first when the open batch cannot take them.
    void Add(const BatchKey& need, const SpriteVertex* vertices, size_t quads);
    void Flush();
    // Drops what is pending without drawing it.
    void Discard();

    bool Uses(uint32_t texture) const { return texture != 0 && key_.texture == texture && Pending() > 0; }
    size_t Pending() const { return vertices_.size() / 4; }
    const BatchKey& Key() const { return key_; }

private:
    bool Accepts(const BatchKey& need, size_t quads) const;

    FlushFn flush_;
    BatchKey key_;
    uint32_t kinds_ = 0;
    std::vector<SpriteVertex> vertices_;
};
