// The batching rules and the blend mapping behind them.
#include "platform/core/blend_map.h"
#include "platform/core/sprite_batch.h"
#include "platform/kit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// What one flush delivered: its key, its quad count and a bit for each sprite kind among its
// vertices.
struct Flushed {
    BatchKey key;
    size_t quads;
    uint32_t kinds;
};

class BatchRecorder {
public:
    // flushed is declared before batch, so the list exists before any callback can append to it.
    BatchRecorder() : batch([this](const BatchContents& c) { flushed.push_back({c.key, c.quads, c.kinds}); }) {}
    void Add(const BatchKey& need, size_t quads = 1)
    {
        // The kind follows from the key: texture 0 is a primitive, a texture with any filter is a
        // glyph, and one with a fixed filter is an image; each quad's four vertices carry it.
        SpriteKind kind = need.texture == 0 ? SpriteKindPrimitive
                          : need.filter == BatchAnyFilter ? SpriteKindGlyph : SpriteKindImage;
        std::vector<SpriteVertex> v(quads * 4);
        for (SpriteVertex& x : v)
            x.flags = kind;
        batch.Add(need, v.data(), quads);
    }
    std::vector<Flushed> flushed;
    SpriteBatch batch;
};

constexpr BlendFamily kOver = BlendFamily::Over;

}  // namespace

TEST(SpriteBatch, FlushesOnlyWhenTheDeviceStateMustChange)
{
    BatchRecorder r;
    r.Add({7, KitFilterNearest, kOver});
    r.Add({7, KitFilterNearest, kOver});       // same image sheet
    r.Add({0, BatchAnyFilter, kOver});         // a box joins
    r.Add({7, BatchAnyFilter, kOver});         // glyphs of the same texture join
    // The first four adds share one batch: a box or glyphs do not force a flush against texture 7
    // with nearest filtering.
    EXPECT_TRUE(r.flushed.empty());
    EXPECT_TRUE(r.batch.Uses(7));
    EXPECT_FALSE(r.batch.Uses(8));
    r.Add({7, KitFilterBilinear, kOver});      // filter change
    r.Add({8, KitFilterBilinear, kOver});      // texture change
    r.Add({8, KitFilterBilinear, BlendFamily::Subtract});  // blend family change
    // Filter, texture and blend-family changes each flush once, so three batches have gone out.
    ASSERT_EQ(r.flushed.size(), 3u);
    EXPECT_EQ(r.flushed[0].quads, 4u);
    EXPECT_EQ(r.flushed[0].key, (BatchKey{7, KitFilterNearest, kOver}));
    // The first batch held all four quads, and its kinds show image, primitive and glyph together.
    EXPECT_EQ(r.flushed[0].kinds, (1u << SpriteKindImage) | (1u << SpriteKindPrimitive) | (1u << SpriteKindGlyph));
    EXPECT_EQ(r.flushed[1].kinds, 1u << SpriteKindImage);
    EXPECT_EQ(r.flushed[1].key, (BatchKey{7, KitFilterBilinear, kOver}));
    r.batch.Flush();
    r.batch.Flush();  // nothing pending: nothing drawn
    // Two explicit flushes send only the last pending batch, texture 8 with subtract.
    EXPECT_EQ(r.flushed.size(), 4u);
    EXPECT_EQ(r.flushed[3].key, (BatchKey{8, KitFilterBilinear, BlendFamily::Subtract}));
}

// A batch of boxes takes the texture and filter of the first image that joins it.
TEST(SpriteBatch, PrimitivesAdoptTheFirstTexture)
{
    BatchRecorder r;
    // Three boxes first; the image that follows gives the batch its texture 5 and bilinear filter,
    // and texture 6 then flushes all four quads.
    r.Add({0, BatchAnyFilter, kOver}, 3);
    r.Add({5, KitFilterBilinear, kOver});
    r.Add({6, KitFilterBilinear, kOver});
    ASSERT_EQ(r.flushed.size(), 1u);
    EXPECT_EQ(r.flushed[0].key, (BatchKey{5, KitFilterBilinear, kOver}));
    EXPECT_EQ(r.flushed[0].quads, 4u);
}

TEST(SpriteBatch, FullBatchesGoOutWhole)
{
    BatchRecorder r;
    // One short of full, then 3 more, then twice the limit, which must split across batches; no
    // batch may exceed kMaxQuads, and the total of 3 × kMaxQuads + 2 checks that nothing is lost.
    r.Add({1, KitFilterNearest, kOver}, SpriteBatch::kMaxQuads - 1);
    r.Add({1, KitFilterNearest, kOver}, 3);
    r.Add({1, KitFilterNearest, kOver}, 2 * SpriteBatch::kMaxQuads);
    r.batch.Flush();
    size_t total = 0;
    for (const Flushed& f : r.flushed) {
        EXPECT_LE(f.quads, SpriteBatch::kMaxQuads);
        total += f.quads;
    }
    EXPECT_EQ(total, 3 * SpriteBatch::kMaxQuads + 2);
}

// None, alpha and additive share one device state; the others have their own.
TEST(BlendMap, CodesMapToWeightsAndFamilies)
{
    // Alpha, subtract and multiply-alpha take the parameter as weight, and alpha's -5 gives 0.
    // None, add, multiply and unknown codes give 255, add even when passed 300.
    struct Case {
        int code, param;
        uint8_t weight;
        bool additive;
        BlendFamily family;
    } cases[] = {
        {KitBlendNone, 77, 255, false, kOver},
        {KitBlendAlpha, 77, 77, false, kOver},
        {KitBlendAdd, 300, 255, true, kOver},
        {KitBlendSubtract, 96, 96, false, BlendFamily::Subtract},
        {KitBlendMultiply, 1, 255, false, BlendFamily::Multiply},
        {KitBlendMultiplyAlpha, 128, 128, false, BlendFamily::Multiply},
        {KitBlendAlpha, -5, 0, false, kOver},
        {7, 50, 255, false, kOver},  // unknown codes draw as none
    };
    for (const Case& c : cases) {
        BlendTint t = BlendTintFor(c.code, c.param);
        EXPECT_EQ(t.weight, c.weight) << c.code;
        EXPECT_EQ(t.additive, c.additive) << c.code;
        EXPECT_EQ(t.family, c.family) << c.code;
    }
    // The shared family uses factors One and OneMinusSrcAlpha, subtract uses reverse subtract with
    // One and One, and straight additive uses SrcAlpha and One.
    EXPECT_EQ(BatchBlendFunc(kOver), (BlendFunc{BlendEquation::Add, BlendFactor::One, BlendFactor::OneMinusSrcAlpha}));
    EXPECT_EQ(BatchBlendFunc(BlendFamily::Subtract),
              (BlendFunc{BlendEquation::ReverseSubtract, BlendFactor::One, BlendFactor::One}));
    EXPECT_EQ(StraightBlendFunc(KitBlendAdd), (BlendFunc{BlendEquation::Add, BlendFactor::SrcAlpha, BlendFactor::One}));
}
