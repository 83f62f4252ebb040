// One font's glyph cells packed into a texture: red is the fill coverage,
// green the edge coverage. Cells are placed on shelves; the atlas grows
// downwards (keeping every placed cell where it is) and, once full at its
// largest, starts over on a new texture.
#pragma once

#include <cstdint>
#include <vector>

class GlyphAtlas {
public:
    static constexpr int32_t kWidth = 512;
    static constexpr int32_t kFirstHeight = 128;
    static constexpr int32_t kMaxHeight = 2048;
    static constexpr int32_t kPadding = 1;  // empty texels around each cell

    GlyphAtlas() = default;
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;
    ~GlyphAtlas();

    // Room for a w x h cell; false when even the largest atlas has none.
    bool Place(int32_t w, int32_t h, int32_t& x, int32_t& y);
    // Copies a cell's texels (4 bytes each, rows of w) into the atlas.
    void Write(int32_t x, int32_t y, int32_t w, int32_t h, const uint8_t* rgba);
    // Forgets every cell; the next Texture() is a new texture.
    void Reset();
    // The backend texture with every written cell in it (created on first use).
    uint32_t Texture();
    // Deletes the backend texture.
    void Release();

    int32_t Width() const { return kWidth; }
    int32_t Height() const { return height_; }
    // The texels as written (4 bytes each, rows of Width()), for drawing
    // without the backend.
    const uint8_t* Texels() const { return pixels_.data(); }

private:
    bool Grow();

    int32_t height_ = 0;
    int32_t shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    std::vector<uint8_t> pixels_;
    uint32_t texture_ = 0;
    int32_t textureHeight_ = 0;
    int32_t dirtyTop_ = 0, dirtyBottom_ = 0;  // rows written since the last upload
};
