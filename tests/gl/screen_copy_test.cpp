// Screen copies into created images, the invert filter and pixel-shader draws.
#include "tests/gl/gl_fixture.h"

#include <cstdlib>

namespace {

// A screen full of distinct colours.
void DrawPattern()
{
    GfxSetBlendMode(KitBlendNone, 0);
    for (int y = 0; y < KitScreenHeight; y += 8)
        for (int x = 0; x < KitScreenWidth; x += 8)
            GfxDrawBox(x, y, x + 8, y + 8, GfxColor(x * 255 / 640, y * 255 / 480, (x + y) % 256), 1);
}

const char* const kPassThrough = R"(
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv); }
)";

// The quad the game's shader effects draw: two triangles, texture
// coordinates 0..1 at the corners, white diffuse on vertex 0 only.
void ShaderQuad(ShaderVertex v[6], float x1, float y1, float x2, float y2)
{
    const float corner[4][4] = {{x1, y1, 0, 0}, {x2, y1, 1, 0}, {x1, y2, 0, 1}, {x2, y2, 1, 1}};
    for (int i = 0; i < 4; ++i)
        v[i] = ShaderVertex{corner[i][0], corner[i][1], 0, 1, i == 0 ? 0xFFFFFFFFu : 0u, 0,
                            corner[i][2], corner[i][3], corner[i][2], corner[i][3]};
    v[4] = v[2];
    v[5] = v[1];
}

}  // namespace

class ScreenCopyTest : public GlTest {};

// What was drawn so far this frame comes back unchanged through a copy.
TEST_F(ScreenCopyTest, CopiesRoundTripExactly)
{
    DrawPattern();
    ReadScreen();
    std::vector<uint8_t> before = screen;
    int32_t copy = GfxCreateImage(100, 60, 0);
    ASSERT_GT(copy, 0);
    ASSERT_EQ(GfxCopyScreenToImage(37, 45, 137, 105, copy), 0);
    GfxClearScreen();
    GfxDrawImage(300, 200, copy, 0);
    ReadScreen();
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x) {
            const uint8_t* p = &before[((45 + y) * KitScreenWidth + 37 + x) * 4];
            ASSERT_EQ(At(300 + x, 200 + y), (Rgb{p[0], p[1], p[2]})) << x << "," << y;
        }
    EXPECT_EQ(At(299, 200), (Rgb{0, 0, 0}));
    EXPECT_EQ(At(400, 200), (Rgb{0, 0, 0}));
}

// A copy from beyond the screen's edge fills only what lies on the screen;
// the rest of the image stays transparent.
TEST_F(ScreenCopyTest, CopiesStopAtTheScreenEdge)
{
    DrawPattern();
    ReadScreen();
    Rgb corner = At(630, 470), last = At(639, 479);
    int32_t copy = GfxCreateImage(16, 16, 0);
    GfxCopyScreenToImage(630, 470, 646, 486, copy);
    GfxClearScreen();
    Fill(0, 0, 255);
    GfxDrawImage(100, 100, copy, 1);
    ReadScreen();
    EXPECT_EQ(At(100, 100), corner);
    EXPECT_EQ(At(109, 109), last);
    EXPECT_EQ(At(110, 100), (Rgb{0, 0, 255}));
    EXPECT_EQ(At(100, 110), (Rgb{0, 0, 255}));
}

TEST_F(ScreenCopyTest, InvertTurnsEachChannelOverAndKeepsAlpha)
{
    DrawPattern();
    ReadScreen();
    std::vector<uint8_t> before = screen;
    int32_t copy = GfxCreateImage(64, 32, 0);
    GfxCopyScreenToImage(200, 100, 264, 132, copy);
    EXPECT_EQ(GfxFilterImage(copy, 3), -1);  // the only filter is 5
    ASSERT_EQ(GfxFilterImage(copy, KitImageFilterInvert), 0);
    GfxDrawImage(200, 100, copy, 1);  // the copy is opaque: the screen's alpha is 1
    ReadScreen();
    for (int y = 100; y < 132; ++y)
        for (int x = 200; x < 264; ++x) {
            const uint8_t* p = &before[(y * KitScreenWidth + x) * 4];
            ASSERT_EQ(At(x, y), (Rgb{255 - p[0], 255 - p[1], 255 - p[2]})) << x << "," << y;
        }
}

// A shader quad samples the whole power-of-two texture with coordinates
// 0..1, ignores the vertex colours, and lets the transparent padding beside
// the copy show what lies beneath.
TEST_F(ScreenCopyTest, ShaderDrawsSampleTheWholeTexture)
{
    dir->WriteFile("GameData/shader/Pass.pso", kPassThrough);
    int32_t shader = GfxLoadPixelShader("GAMEDATA//shader//Pass.pso");
    ASSERT_GT(shader, 0);
    DrawPattern();
    ReadScreen();
    std::vector<uint8_t> before = screen;
    int32_t copy = GfxCreateImage(100, 60, 0);  // backed by 128 x 64
    GfxCopyScreenToImage(10, 20, 110, 80, copy);
    Fill(0, 0, 255);
    ShaderVertex v[6];
    ShaderQuad(v, 200, 100, 328, 164);
    GfxSetShaderTexture(0, copy);
    GfxSetPixelShader(shader);
    ASSERT_EQ(GfxDrawShaderPrimitives(v, 6, KitPrimitiveTriangleList), 0);
    ReadScreen();
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x) {
            Rgb got = At(200 + x, 100 + y);
            if (x < 100 && y < 60) {
                const uint8_t* p = &before[((20 + y) * KitScreenWidth + 10 + x) * 4];
                ASSERT_NEAR(got.r, p[0], 1) << x << "," << y;
                ASSERT_NEAR(got.g, p[1], 1) << x << "," << y;
                ASSERT_NEAR(got.b, p[2], 1) << x << "," << y;
            } else if (x > 100 || y > 60) {
                ASSERT_EQ(got, (Rgb{0, 0, 255})) << x << "," << y;
            }
        }
}

// The game's shader files: GLSL is compiled as it is, anything else gets the
// built-in program of its name, and so does GLSL that does not compile.
TEST_F(ScreenCopyTest, ShaderFilesFallBackToTheBuiltInPrograms)
{
    dir->WriteFile("GameData/shader/Ripple.pso", std::string("\0\2\xFF\xFF", 4));
    dir->WriteFile("GameData/shader/Mosaic.pso", "void main() { this is not GLSL }");
    dir->WriteFile("GameData/shader/Gauss.pso", std::string("\0\2\xFF\xFF", 4));
    dir->WriteFile("GameData/shader/Broken.pso", "void main() { this is not GLSL }");
    int32_t ripple = GfxLoadPixelShader("GAMEDATA//shader//Ripple.pso");
    int32_t mosaic = GfxLoadPixelShader("GAMEDATA//shader//Mosaic.pso");
    int32_t gauss = GfxLoadPixelShader("GAMEDATA//shader//Gauss.pso");
    EXPECT_GT(ripple, 0);
    EXPECT_GT(mosaic, 0);
    EXPECT_GT(gauss, 0);
    EXPECT_EQ(GfxLoadPixelShader("GAMEDATA//shader//Broken.pso"), -1);

    DrawPattern();
    int32_t copy = GfxCreateImage(256, 256, 0);
    GfxCopyScreenToImage(0, 0, 256, 256, copy);
    ReadScreen();
    std::vector<uint8_t> before = screen;
    ShaderVertex v[6];
    ShaderQuad(v, 0, 0, 256, 256);
    GfxSetShaderTexture(0, copy);
    // A ripple of strength 0 leaves the picture as it was.
    const float still[2] = {0.0f, 60.0f};
    GfxSetShaderConstant(0, still, 2);
    GfxSetPixelShader(ripple);
    GfxDrawShaderPrimitives(v, 6, KitPrimitiveTriangleList);
    ReadScreen();
    for (int y = 0; y < 256; y += 5)
        for (int x = 0; x < 256; x += 5)
            ASSERT_NEAR(At(x, y).g, before[(y * KitScreenWidth + x) * 4 + 1], 1) << x << "," << y;
    // The mosaic shows blocks of one colour.
    GfxSetPixelShader(mosaic);
    GfxDrawShaderPrimitives(v, 6, KitPrimitiveTriangleList);
    ReadScreen();
    for (int y = 0; y < 256; y += 8)
        for (int x = 0; x < 256; x += 8)
            for (int i = 0; i < 8; ++i)
                ASSERT_EQ(At(x + i, y + (i * 3) % 8), At(x, y)) << x << "," << y;
    GfxSetPixelShader(gauss);
    EXPECT_EQ(GfxDrawShaderPrimitives(v, 6, KitPrimitiveTriangleList), 0);
    GfxDeleteAllShaders();
    EXPECT_EQ(GfxDrawShaderPrimitives(v, 6, KitPrimitiveTriangleList), -1);
}
