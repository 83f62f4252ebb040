/*
 * Collects quads into one pending batch and hands it to the flush callback when a quad cannot join
 * it or when asked. The batch key starts wide on the first Add and narrows as quads that need a
 * texture or filter join.
 */
#include "platform/core/sprite_batch.h"

SpriteBatch::SpriteBatch(FlushFn flush) : flush_(std::move(flush))
{
    vertices_.reserve(1024 * 4);
}

// An empty batch takes anything. Otherwise a texture of 0 and BatchAnyFilter match any, but the
// blend family must match and the total must stay within kMaxQuads.
bool SpriteBatch::Accepts(const BatchKey& need, size_t quads) const
{
    if (Pending() == 0)
        return true;
    if (Pending() + quads > kMaxQuads || need.family != key_.family)
        return false;
    if (need.texture != 0 && key_.texture != 0 && need.texture != key_.texture)
        return false;
    return need.filter == BatchAnyFilter || key_.filter == BatchAnyFilter || need.filter == key_.filter;
}

void SpriteBatch::Add(const BatchKey& need, const SpriteVertex* vertices, size_t quads)
{
    // Long runs go in chunks of at most kMaxQuads: 5000 quads become 2048, 2048 and 904, and each
    // chunk flushes the one before it when that is full.
    while (quads > 0) {
        size_t n = quads < kMaxQuads ? quads : kMaxQuads;
        if (!Accepts(need, n))
            Flush();
        // A fresh batch starts with no texture and any filter, so a batch begun by primitives can
        // later take an image's texture.
        if (Pending() == 0)
            key_ = BatchKey{0, BatchAnyFilter, need.family};
        if (need.texture != 0)
            key_.texture = need.texture;
        if (need.filter != BatchAnyFilter)
            key_.filter = need.filter;
        for (size_t q = 0; q < n; ++q)
            kinds_ |= 1u << (vertices[q * 4].flags & 3u);
        vertices_.insert(vertices_.end(), vertices, vertices + n * 4);
        vertices += n * 4;
        quads -= n;
    }
}

void SpriteBatch::Flush()
{
    if (Pending() > 0)
        flush_(BatchContents{key_, kinds_, vertices_.data(), Pending()});
    Discard();
}

void SpriteBatch::Discard()
{
    vertices_.clear();
    key_ = BatchKey{};
    kinds_ = 0;
}
