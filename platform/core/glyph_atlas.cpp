/*
 * Packs glyph cells on shelves into an RGBA buffer kWidth texels wide and keeps one backend
 * texture in step with it. The buffer's height doubles as shelves need room, up to kMaxHeight.
 * Place reserves a padded spot, and Write copies texels there and widens the span of changed rows.
 * Texture then either makes a new texture when the height changed or uploads only the changed
 * rows. Reset clears texels and shelves but keeps the grown height.
 */
#include "platform/core/glyph_atlas.h"

#include "platform/core/backend.h"

#include <algorithm>
#include <cstring>

GlyphAtlas::~GlyphAtlas()
{
    Release();
}

bool GlyphAtlas::Grow()
{
    // Heights run 128, 256, 512, 1024, 2048; past that Grow fails and nothing changes.
    int32_t next = height_ == 0 ? kFirstHeight : height_ * 2;
    if (next > kMaxHeight)
        return false;
    // resize keeps existing rows, so placed cells stay put; new rows start zeroed.
    pixels_.resize(static_cast<size_t>(kWidth) * next * 4, 0);
    height_ = next;
    return true;
}

bool GlyphAtlas::Place(int32_t w, int32_t h, int32_t& x, int32_t& y)
{
    // Example: a 10x12 glyph on an empty atlas gets cw 11 and lands at (1, 1), leaving shelfX_ at
    // 11, so the next cell starts at x 12 with one empty texel between.
    int32_t cw = w + kPadding, ch = h + kPadding;
    // Works on copies so that a false return leaves the shelves as they were.
    int32_t shelfX = shelfX_, shelfY = shelfY_, shelfHeight = shelfHeight_;
    if (shelfX + cw + kPadding > kWidth) {
        shelfY += shelfHeight;
        shelfX = 0;
        shelfHeight = 0;
    }
    // The open shelf is the lowest one, so it may grow taller.
    shelfHeight = std::max(shelfHeight, ch);
    // Grow can always reach a height passing this check, so the loop below ends.
    if (cw + kPadding > kWidth || shelfY + shelfHeight + kPadding > kMaxHeight)
        return false;
    while (shelfY + shelfHeight + kPadding > height_)
        Grow();
    x = shelfX + kPadding;
    y = shelfY + kPadding;
    shelfX_ = shelfX + cw;
    shelfY_ = shelfY;
    shelfHeight_ = shelfHeight;
    return true;
}

void GlyphAtlas::Write(int32_t x, int32_t y, int32_t w, int32_t h, const uint8_t* rgba)
{
    for (int32_t row = 0; row < h; ++row)
        std::memcpy(&pixels_[(static_cast<size_t>(y + row) * kWidth + x) * 4],
                    rgba + static_cast<size_t>(row) * w * 4, static_cast<size_t>(w) * 4);
    // An empty span (bottom <= top, as after an upload) starts at this cell; otherwise it widens
    // to cover both.
    if (dirtyBottom_ <= dirtyTop_) {
        dirtyTop_ = y;
        dirtyBottom_ = y + h;
    } else {
        dirtyTop_ = std::min(dirtyTop_, y);
        dirtyBottom_ = std::max(dirtyBottom_, y + h);
    }
}

void GlyphAtlas::Reset()
{
    Release();
    std::fill(pixels_.begin(), pixels_.end(), 0);
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    dirtyTop_ = dirtyBottom_ = 0;
}

uint32_t GlyphAtlas::Texture()
{
    if (height_ == 0)
        Grow();
    Backend& backend = KitBackend();
    // A new texture takes every texel at once, so the dirty span needs no separate upload.
    if (texture_ == 0 || textureHeight_ != height_) {
        Release();
        texture_ = backend.CreateTexture(kWidth, height_, pixels_.data());
        textureHeight_ = height_;
    } else if (dirtyBottom_ > dirtyTop_) {
        backend.UpdateTexture(texture_, 0, dirtyTop_, kWidth, dirtyBottom_ - dirtyTop_,
                              &pixels_[static_cast<size_t>(dirtyTop_) * kWidth * 4]);
    }
    dirtyTop_ = dirtyBottom_ = 0;
    return texture_;
}

void GlyphAtlas::Release()
{
    if (texture_ != 0)
        KitBackend().DeleteTexture(texture_);
    texture_ = 0;
    textureHeight_ = 0;
}
