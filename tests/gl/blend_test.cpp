// Blend codes, parameters, the transparent flag and brightness against a CPU
// reference of their equations (within 1 of 255 where the device rounds),
// and the batch keeping draw order across state changes.
#include "tests/gl/gl_fixture.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

namespace {

struct Color {
    double r, g, b;
};

// The destination after one draw of texel t (alpha ta) under a blend code.
// The device blends with an 8-bit weight, so the weight A * P is taken to
// the nearest 255th (A alone is one already).
Color Reference(int code, int param, bool transparent, const int bright[3], const int t[3], int ta,
                const Color& d)
{
    double A = transparent ? ta / 255.0 : 1.0, P = param / 255.0;
    double W = std::round(A * P * 255) / 255;
    auto channel = [&](int i, double dst) {
        double c = t[i] / 255.0 * (bright[i] / 255.0);
        double out;
        switch (code) {
        case 1: out = c * W + dst * (1 - W); break;
        case 2: out = dst + c * W; break;
        case 3: out = dst - c * W; break;
        case 4: out = dst * (c * A + 1 - A); break;
        case 11: out = dst * (c * W + 1 - W); break;
        default: out = c * A + dst * (1 - A); break;
        }
        return std::clamp(out, 0.0, 1.0);
    };
    return {channel(0, d.r), channel(1, d.g), channel(2, d.b)};
}

Color Scaled(Rgb c)
{
    return {c.r / 255.0, c.g / 255.0, c.b / 255.0};
}

void ExpectNear(const Rgb& got, const Color& want, const std::string& what)
{
    EXPECT_NEAR(got.r, want.r * 255, 1.0) << what;
    EXPECT_NEAR(got.g, want.g * 255, 1.0) << what;
    EXPECT_NEAR(got.b, want.b * 255, 1.0) << what;
}

// One draw of a texel over a background, in a 4x4 cell of the screen.
struct BlendCase {
    int code, param, trans;
    int bright[3];
    int texel[4];  // r, g, b, a
    Rgb background;
};

std::string Describe(const BlendCase& c)
{
    return "code " + std::to_string(c.code) + " param " + std::to_string(c.param) + " trans " +
           std::to_string(c.trans) + " bright " + std::to_string(c.bright[0]) + "," +
           std::to_string(c.bright[1]) + "," + std::to_string(c.bright[2]) + " texel " +
           std::to_string(c.texel[0]) + "," + std::to_string(c.texel[1]) + "," +
           std::to_string(c.texel[2]) + "," + std::to_string(c.texel[3]);
}

std::vector<BlendCase> BlendCases()
{
    const int codes[] = {0, 1, 2, 3, 4, 11};
    std::vector<BlendCase> cases;
    // Every code at a few parameters and brightnesses over one background...
    for (int code : codes)
        for (int param : {0, 77, 200, 255})
            for (int trans = 0; trans < 2; ++trans)
                for (int bright : {255, 254, 128})
                    cases.push_back({code, param, trans, {bright, bright, bright / 2}, {200, 100, 50, 160}, {90, 180, 30}});
    // ...and at values spread over their whole range.
    std::mt19937 rng(7);
    auto byte = [&] { return int(rng() % 256); };
    for (int i = 0; i < 600; ++i)
        cases.push_back({codes[rng() % 6], byte(), int(rng() % 2), {byte(), byte(), byte()},
                         {byte(), byte(), byte(), byte()}, {byte(), byte(), byte()}});
    return cases;
}

}  // namespace

class BlendTest : public GlTest {};

TEST_F(BlendTest, BlendCodesFollowTheirEquations)
{
    std::vector<BlendCase> cases = BlendCases();
    std::vector<int32_t> images;
    for (size_t i = 0; i < cases.size(); ++i) {
        const int* t = cases[i].texel;
        uint32_t texel = (uint32_t(t[0]) << 24) | (uint32_t(t[1]) << 16) | (uint32_t(t[2]) << 8) | uint32_t(t[3]);
        images.push_back(LoadTexels("t" + std::to_string(i) + ".png", 4, 4, Texels(16, texel)));
    }
    auto cell = [](size_t i, int& x, int& y) {
        x = int(i % 160) * 4;
        y = int(i / 160) * 4;
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const BlendCase& c = cases[i];
        int x, y;
        cell(i, x, y);
        GfxSetBlendMode(KitBlendNone, 0);
        GfxSetBright(255, 255, 255);
        GfxDrawBox(x, y, x + 4, y + 4, GfxColor(c.background.r, c.background.g, c.background.b), 1);
        GfxSetBlendMode(c.code, c.param);
        GfxSetBright(c.bright[0], c.bright[1], c.bright[2]);
        GfxDrawImage(x, y, images[i], c.trans);
    }
    GfxSetBlendMode(KitBlendNone, 0);
    GfxSetBright(255, 255, 255);
    ReadScreen();
    for (size_t i = 0; i < cases.size(); ++i) {
        const BlendCase& c = cases[i];
        int x, y;
        cell(i, x, y);
        Color want = Reference(c.code, c.param, c.trans, c.bright, c.texel, c.texel[3], Scaled(c.background));
        ExpectNear(At(x + 1, y + 1), want, Describe(c));
    }
}

// Boxes take their colour through the same equations, with alpha 1.
TEST_F(BlendTest, PrimitivesBlendWithTheParameterAsAlpha)
{
    const int color[3] = {40, 220, 160}, full[3] = {255, 255, 255};
    const Rgb background{100, 50, 200};
    Fill(background.r, background.g, background.b);
    const int codes[] = {1, 2, 3, 11};
    for (int i = 0; i < 4; ++i) {
        GfxSetBlendMode(codes[i], 96);
        GfxDrawBox(10 + 10 * i, 10, 18 + 10 * i, 18, GfxColor(color[0], color[1], color[2]), 1);
    }
    GfxSetBlendMode(KitBlendNone, 0);
    ReadScreen();
    for (int i = 0; i < 4; ++i)
        ExpectNear(At(12 + 10 * i, 12), Reference(codes[i], 96, false, full, color, 255, Scaled(background)),
                   "code " + std::to_string(codes[i]));
}

// Alpha and additive draws share a batch; boxes join image batches; the
// result is still that of drawing one after the other.
TEST_F(BlendTest, MixedDrawsKeepTheirOrder)
{
    const int full[3] = {255, 255, 255};
    int32_t image = LoadTexels("t.png", 8, 8, Texels(64, 0x3080F0FFu));
    const int texel[3] = {0x30, 0x80, 0xF0};
    const int red[3] = {255, 0, 0};
    Fill(20, 20, 20);
    Color want = Scaled({20, 20, 20});
    for (int step = 0; step < 6; ++step) {
        int code = step % 2 ? KitBlendAdd : KitBlendAlpha;
        int param = 60 + 30 * step;
        GfxSetBlendMode(code, param);
        if (step % 3 == 2) {
            GfxDrawBox(100, 100, 108, 108, GfxColor(255, 0, 0), 1);
            want = Reference(code, param, false, full, red, 255, want);
        } else {
            GfxDrawImage(100, 100, image, 1);
            want = Reference(code, param, true, full, texel, 255, want);
        }
    }
    GfxSetBlendMode(KitBlendNone, 0);
    ReadScreen();
    Rgb got = At(104, 104);
    EXPECT_NEAR(got.r, want.r * 255, 3);  // six roundings in a row
    EXPECT_NEAR(got.g, want.g * 255, 3);
    EXPECT_NEAR(got.b, want.b * 255, 3);
}

// A draw that is still waiting in the batch is drawn before its image goes.
TEST_F(BlendTest, ReleasingAnImageDrawsWhatWaitsForIt)
{
    int32_t image = LoadTexels("t.png", 4, 4, Texels(16, 0x11AA55FFu));
    int32_t other = LoadTexels("u.png", 4, 4, Texels(16, 0xEE2299FFu));
    GfxDrawImage(10, 10, image, 0);
    GfxDeleteHandle(image, 0);
    GfxDrawImage(20, 10, other, 0);  // a texture created later may take the released name
    ReadScreen();
    EXPECT_EQ(At(11, 11), (Rgb{0x11, 0xAA, 0x55}));
    EXPECT_EQ(At(21, 11), (Rgb{0xEE, 0x22, 0x99}));
}
