// Frames per second of the real backend drawing a bullet-hell frame: 5000
// alpha-blended and 5000 additive 16x16 sprites, each turned, scaled and
// tinted, one kit call per sprite as the game's bullet lists draw them; then
// the same frame with the ripple around the boss drawn over it, as the play
// screen draws it (a 256x256 image of the screen under it, shaded back).
//
//     xvfb-run -a env LIBGL_ALWAYS_SOFTWARE=1 build/bench/draw_bench [frames]
#include "platform/kit.h"
#include "platform/sdl/sdl_backend.h"

#include <png.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kSprites = 10000;  // half alpha, half additive
constexpr int kSize = 16;

struct Sprite {
    double x, y, angle, spin, scale;
    int r, g, b;
};

// A soft-edged disc with a bright core, like a bullet.
bool WriteSpritePng(const char* path)
{
    std::vector<uint8_t> px(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            double d = std::hypot(x + 0.5 - kSize / 2.0, y + 0.5 - kSize / 2.0) / (kSize / 2.0);
            uint8_t* p = &px[(y * kSize + x) * 4];
            p[0] = p[1] = 255;
            p[2] = static_cast<uint8_t>(d < 0.5 ? 255 : 96);
            p[3] = static_cast<uint8_t>(d >= 1 ? 0 : 255 * (1 - d * d));
        }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = kSize;
    image.height = kSize;
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path, 0, px.data(), 0, nullptr) != 0;
}

bool WriteFile(const char* path, const char* text)
{
    FILE* f = std::fopen(path, "wb");
    if (!f)
        return false;
    const bool ok = std::fputs(text, f) >= 0;
    return std::fclose(f) == 0 && ok;
}

std::vector<Sprite> MakeSprites()
{
    std::vector<Sprite> s(kSprites);
    uint32_t seed = 12345;
    auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
    };
    for (Sprite& sp : s)
        sp = {double(next(640)), double(next(480)), next(628) / 100.0, (next(21) - 10) / 100.0,
              0.8 + next(5) / 10.0, 128 + next(128), 128 + next(128), 128 + next(128)};
    return s;
}

void DrawSprite(const Sprite& s, int32_t image, bool additive)
{
    GfxSetBlendMode(additive ? KitBlendAdd : KitBlendAlpha, additive ? 192 : 224);
    GfxSetBright(s.r, s.g, s.b);
    GfxDrawImageRotated(static_cast<int32_t>(s.x), static_cast<int32_t>(s.y), s.scale, s.angle, image, 1, 0);
}

// The ripple pass with the boss at (224, 160).
void DrawRipple(int32_t shader, int frame)
{
    constexpr int32_t kLeft = 96, kTop = 32, kSquare = 256;
    const int32_t copy = GfxCreateImage(kSquare, kSquare, 0);
    GfxCopyScreenToImage(kLeft, kTop, kLeft + kSquare, kTop + kSquare, copy);
    ShaderVertex v[6] = {};
    const float corners[4][4] = {{kLeft, kTop, 0, 0},
                                 {kLeft + kSquare, kTop, 1, 0},
                                 {kLeft, kTop + kSquare, 0, 1},
                                 {kLeft + kSquare, kTop + kSquare, 1, 1}};
    for (int i = 0; i < 4; ++i) {
        v[i].x = corners[i][0];
        v[i].y = corners[i][1];
        v[i].rhw = 1.0f;
        v[i].u = v[i].su = corners[i][2];
        v[i].v = v[i].sv = corners[i][3];
    }
    v[0].diffuse = 0xFFFFFFFFu;
    v[4] = v[2];
    v[5] = v[1];
    const float c[4] = {float(0.05 + 0.02 * std::sin(frame * 0.04)), float(20 * 3.141592654), 0, 0};
    GfxSetShaderConstant(0, c, 2);
    GfxSetShaderTexture(0, copy);
    GfxSetPixelShader(shader);
    GfxDrawShaderPrimitives(v, 6, KitPrimitiveTriangleList);
    GfxDeleteHandle(copy, 0);
}

// Draws frames and returns frames per second. Interleaved switches between
// alpha and additive on every sprite; otherwise each half is drawn in turn.
// With a ripple shader, the ripple pass ends every frame.
double Run(std::vector<Sprite>& sprites, int32_t image, int frames, bool interleaved, int32_t ripple = 0)
{
    auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) {
        SysProcessMessages();
        GfxClearScreen();
        GfxSetFilterMode(KitFilterBilinear);
        for (int i = 0; i < kSprites; ++i) {
            int k = interleaved ? i : (i < kSprites / 2 ? 2 * i : 2 * (i - kSprites / 2) + 1);
            Sprite& s = sprites[k];
            DrawSprite(s, image, k % 2 == 1);
            s.angle += s.spin;
        }
        GfxSetFilterMode(KitFilterNearest);
        GfxSetBlendMode(KitBlendNone, 0);
        GfxSetBright(255, 255, 255);
        if (ripple != 0)
            DrawRipple(ripple, f);
        GfxPresent();
    }
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return frames / took.count();
}

}  // namespace

int main(int argc, char** argv)
{
    int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    char dirTemplate[] = "/tmp/draw-bench-XXXXXX";
    if (!mkdtemp(dirTemplate) || chdir(dirTemplate) != 0 || !WriteSpritePng("sprite.png") ||
        !WriteFile("Ripple.pso", "compiled")) {
        std::fprintf(stderr, "draw_bench: cannot prepare a working directory\n");
        return 1;
    }
    KitSetBackend(&TheSdlBackend());
    SysSetWindowScale(1.0, 1.0);
    SysSetWindowed(1);
    SysSetRunWhileInactive(1);
    SysSetWindowTitle("draw_bench");
    int result = 1;
    if (SysInit() == 0 && GfxSetDrawScreen(KitScreenBack) == 0) {
        int32_t image = GfxLoadImage("sprite.png", 0);
        std::vector<Sprite> sprites = MakeSprites();
        Run(sprites, image, 10, false);  // warm up: programs compiled, buffers sized
        double grouped = Run(sprites, image, frames, false);
        double interleaved = Run(sprites, image, frames, true);
        const int32_t ripple = GfxLoadPixelShader("Ripple.pso");
        double rippled = Run(sprites, image, frames, false, ripple);
        std::printf("draw_bench: %d rotated %dx%d sprites per frame (%d alpha, %d additive), %d frames\n",
                    kSprites, kSize, kSize, kSprites / 2, kSprites / 2, frames);
        std::printf("  alpha then additive:     %.1f fps\n", grouped);
        std::printf("  alternating per sprite:  %.1f fps\n", interleaved);
        std::printf("  alpha then additive, with the ripple:  %.1f fps\n", rippled);
        result = 0;
    } else {
        std::fprintf(stderr, "draw_bench: the kit did not start\n");
    }
    SysShutdown();
    std::filesystem::remove_all(dirTemplate);
    return result;
}
