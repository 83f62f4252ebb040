// Drawing: state, image and primitive draws, screen copies and pixel shaders.
#include "archive/stream.h"
#include "platform/core/cut_watch.h"
#include "platform/core/debug_overlay.h"
#include "platform/core/kit_state.h"
#include "platform/core/mov.h"
#include "platform/core/startup_trace.h"
#include "platform/core/trace.h"
#include "platform/base/fs.h"
#include "platform/kit.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// How long each present may spend handing textures loaded at the start to
// the backend: a few each frame, so no frame is held up for long.
constexpr int64_t kWaitingUploadMs = 3;

// Traces the call and hands it to the backend. Image draws on a handle that
// is not a live image draw nothing and give -1.
// A movie shows the picture of its current position: upload it when it changed.
void RefreshMovieTexture(int32_t handle, const KitImage& image)
{
    int32_t w = 0, h = 0;
    bool changed = false;
    const uint8_t* rgba = MovieFrameForDraw(handle, w, h, changed);
    // The texture is updated only for a new picture of the same size as the image; a picture of
    // any other size is not uploaded.
    if (rgba && changed && w == image.width && h == image.height)
        KitBackend().UpdateTexture(KitImageView(image).texture, 0, 0, w, h, rgba);
}

bool DrawsPart(KitOp op)
{
    // These four ops carry a source rectangle in arguments 2 to 5; the rotated and pivot variants
    // put it in the same place.
    return op == KitOp::GfxDrawImagePart || op == KitOp::GfxDrawImagePartRotated ||
           op == KitOp::GfxDrawImagePartRotatedAbout || op == KitOp::GfxDrawImagePartRotatedF;
}

int32_t Submit(KitOp op, int32_t imageHandle, std::initializer_list<double> args)
{
    // Box, circle and line draw without an image; every other op, including screen copies and
    // filters, needs a live image handle.
    bool needsImage = op != KitOp::GfxDrawBox && op != KitOp::GfxDrawCircle && op != KitOp::GfxDrawLine;
    const KitImage* image = needsImage ? KitFindImage(imageHandle) : nullptr;
    // A missing image is traced with result -1 before returning, so failed draws still show in the
    // trace.
    int32_t result = (needsImage && !image) ? -1 : 0;
    KitTraceAdd(op, result, args);
    if (result != 0)
        return result;
    // Every part draw takes its source rectangle as the arguments 2 to 5.
    if (DrawsPart(op)) {
        const double* a = args.begin();
        // For GfxDrawImagePart(10, 20, 32, 0, 16, 16, ...) this passes the 16 by 16 rectangle at
        // 32,0.
        KitWatchCut(op, *image, int32_t(a[2]), int32_t(a[3]), int32_t(a[4]), int32_t(a[5]));
    }
    if (image && image->movie)
        RefreshMovieTexture(imageHandle, *image);
    Backend& backend = KitBackend();
    // The headless backend draws nothing: the trace above is all there is.
    if (backend.Headless())
        return 0;
    DrawCall call;
    call.op = static_cast<int32_t>(op);
    if (image)
        call.image = KitImageView(*image);
    // At most 14 arguments are copied; the longest call in this file,
    // GfxDrawImagePartRotatedAbout, passes 12.
    call.argCount = static_cast<int32_t>(std::min<size_t>(args.size(), 14));
    std::copy_n(args.begin(), call.argCount, call.args);
    // The blend, brightness and filter state current at this call go with it.
    call.state = gKit.draw;
    backend.Draw(call);
    return 0;
}

std::string ShaderNameOf(const char* path)
{
    // A null path normalises as an empty string and gives an empty name.
    std::string normalized = FsNormalizePath(path ? path : "");
    size_t slash = normalized.rfind('/');
    // After normalisation, a path ending in /FX/Ripple.pso gives ripple: the directory goes, then
    // the last extension, and then the case is lowered.
    std::string base = slash == std::string::npos ? normalized : normalized.substr(slash + 1);
    size_t dot = base.rfind('.');
    if (dot != std::string::npos)
        base.resize(dot);
    for (char& c : base)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return base;
}

// GLSL fragment source, as our data ships the shaders; anything else (such
// as compiled shader code) is not text.
bool LooksLikeGlsl(const std::vector<uint8_t>& bytes)
{
    // A NUL byte anywhere marks the data as binary.
    if (std::find(bytes.begin(), bytes.end(), uint8_t(0)) != bytes.end())
        return false;
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Text without "void main" is not taken as a fragment shader, whatever its extension.
    return text.find("void main") != std::string_view::npos;
}

bool IsBuiltInShader(const std::string& name)
{
    // These names may load from a file that is not GLSL; GfxLoadPixelShader passes them with empty
    // source.
    return name == "ripple" || name == "mosaic" || name == "gauss";
}

}  // namespace

int32_t GfxSetScreenMode(int32_t width, int32_t height, int32_t bits, int32_t refreshRate)
{
    gKit.window.width = width;
    gKit.window.height = height;
    gKit.window.bits = bits;
    gKit.window.refreshRate = refreshRate;
    KitTraceAdd(KitOp::GfxSetScreenMode, 0, {double(width), double(height), double(bits), double(refreshRate)});
    return 0;
}

int32_t GfxSetDrawScreen(int32_t screen)
{
    // Only the back screen can be drawn to, and only once the kit has started.
    int32_t result = (gKit.started && screen == KitScreenBack) ? 0 : -1;
    KitTraceAdd(KitOp::GfxSetDrawScreen, result, {double(screen)});
    return result;
}

int32_t GfxClearScreen()
{
    // This fails before start, or when the backend reports that the clear failed.
    int32_t result = (gKit.started && KitBackend().Clear()) ? 0 : -1;
    KitTraceAdd(KitOp::GfxClearScreen, result, {});
    return result;
}

int32_t GfxPresent()
{
    // The present is traced even before start, when nothing is shown.
    KitTraceAdd(KitOp::GfxPresent, 0, {});
    if (gKit.started) {
        // The overlay goes into the frame before it is presented, and waiting textures are
        // uploaded after the present, within kWaitingUploadMs.
        DebugOverlayDraw();
        KitBackend().Present();
        StartupTracePresented();
        KitUploadWaitingTextures(kWaitingUploadMs);
    }
    return 0;
}

uint32_t GfxColor(int32_t r, int32_t g, int32_t b)
{
    // Packs 0xRRGGBB, with red in bits 16 to 23 and blue in the low byte; each channel first
    // passes through ClampByte.
    return (uint32_t(ClampByte(r)) << 16) | (uint32_t(ClampByte(g)) << 8) | uint32_t(ClampByte(b));
}

uint32_t GfxPackColor(int32_t r, int32_t g, int32_t b, int32_t a)
{
    // Alpha goes in the top byte, giving 0xAARRGGBB.
    return (uint32_t(ClampByte(a)) << 24) | GfxColor(r, g, b);
}

void GfxSetBlendMode(int32_t mode, int32_t param)
{
    gKit.draw.blend = mode;
    gKit.draw.blendParam = ClampByte(param);
    KitTraceAdd(KitOp::GfxSetBlendMode, 0, {double(mode), double(param)});
}

void GfxSetBright(int32_t r, int32_t g, int32_t b)
{
    gKit.draw.brightR = ClampByte(r);
    gKit.draw.brightG = ClampByte(g);
    gKit.draw.brightB = ClampByte(b);
    KitTraceAdd(KitOp::GfxSetBright, 0, {double(r), double(g), double(b)});
}

void GfxSetFilterMode(int32_t mode)
{
    // Any mode other than bilinear falls back to nearest.
    gKit.draw.filter = mode == KitFilterBilinear ? KitFilterBilinear : KitFilterNearest;
    KitTraceAdd(KitOp::GfxSetFilterMode, 0, {double(mode)});
}

int32_t GfxDrawImage(int32_t x, int32_t y, int32_t image, int32_t trans)
{
    return Submit(KitOp::GfxDrawImage, image, {double(x), double(y), double(image), double(trans)});
}

int32_t GfxDrawImageMirrored(int32_t x, int32_t y, int32_t image, int32_t trans)
{
    return Submit(KitOp::GfxDrawImageMirrored, image, {double(x), double(y), double(image), double(trans)});
}

int32_t GfxDrawImagePart(int32_t x, int32_t y, int32_t srcX, int32_t srcY, int32_t w, int32_t h,
                         int32_t image, int32_t trans, int32_t mirror)
{
    // The image handle is passed twice: once for Submit's lookup and once among the traced
    // arguments.
    return Submit(KitOp::GfxDrawImagePart, image,
                  {double(x), double(y), double(srcX), double(srcY), double(w), double(h),
                   double(image), double(trans), double(mirror)});
}

int32_t GfxDrawImageStretched(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t image,
                              int32_t trans)
{
    return Submit(KitOp::GfxDrawImageStretched, image,
                  {double(x1), double(y1), double(x2), double(y2), double(image), double(trans)});
}

int32_t GfxDrawImageRotated(int32_t cx, int32_t cy, double scale, double angle, int32_t image,
                            int32_t trans, int32_t mirror)
{
    return Submit(KitOp::GfxDrawImageRotated, image,
                  {double(cx), double(cy), scale, angle, double(image), double(trans), double(mirror)});
}

int32_t GfxDrawImageRotatedAbout(int32_t x, int32_t y, int32_t pivotX, int32_t pivotY,
                                 double scale, double angle, int32_t image, int32_t trans)
{
    return Submit(KitOp::GfxDrawImageRotatedAbout, image,
                  {double(x), double(y), double(pivotX), double(pivotY), scale, angle,
                   double(image), double(trans)});
}

int32_t GfxDrawImagePartRotated(int32_t cx, int32_t cy, int32_t srcX, int32_t srcY, int32_t w,
                                int32_t h, double scale, double angle, int32_t image,
                                int32_t trans, int32_t mirror)
{
    return Submit(KitOp::GfxDrawImagePartRotated, image,
                  {double(cx), double(cy), double(srcX), double(srcY), double(w), double(h), scale,
                   angle, double(image), double(trans), double(mirror)});
}

int32_t GfxDrawImagePartRotatedAbout(int32_t x, int32_t y, int32_t srcX, int32_t srcY, int32_t w,
                                     int32_t h, int32_t pivotX, int32_t pivotY, double scale,
                                     double angle, int32_t image, int32_t trans)
{
    return Submit(KitOp::GfxDrawImagePartRotatedAbout, image,
                  {double(x), double(y), double(srcX), double(srcY), double(w), double(h),
                   double(pivotX), double(pivotY), scale, angle, double(image), double(trans)});
}

int32_t GfxDrawImagePartRotatedF(double cx, double cy, int32_t srcX, int32_t srcY, int32_t w,
                                 int32_t h, double scale, double angle, int32_t image,
                                 int32_t trans, int32_t mirror)
{
    return Submit(KitOp::GfxDrawImagePartRotatedF, image,
                  {cx, cy, double(srcX), double(srcY), double(w), double(h), scale, angle,
                   double(image), double(trans), double(mirror)});
}

int32_t GfxDrawImageQuad(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                         int32_t x4, int32_t y4, int32_t image, int32_t trans)
{
    return Submit(KitOp::GfxDrawImageQuad, image,
                  {double(x1), double(y1), double(x2), double(y2), double(x3), double(y3),
                   double(x4), double(y4), double(image), double(trans)});
}

int32_t GfxDrawBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t color, int32_t fill)
{
    // Primitives pass handle 0, which Submit never looks up for these ops.
    return Submit(KitOp::GfxDrawBox, 0,
                  {double(x1), double(y1), double(x2), double(y2), double(color), double(fill)});
}

int32_t GfxDrawCircle(int32_t cx, int32_t cy, int32_t r, uint32_t color, int32_t fill)
{
    // The color travels as a double, which holds any uint32_t exactly.
    return Submit(KitOp::GfxDrawCircle, 0, {double(cx), double(cy), double(r), double(color), double(fill)});
}

int32_t GfxDrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t color,
                    int32_t thickness)
{
    return Submit(KitOp::GfxDrawLine, 0,
                  {double(x1), double(y1), double(x2), double(y2), double(color), double(thickness)});
}

int32_t GfxCopyScreenToImage(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t image)
{
    // A screen copy needs a live target image, like any image draw.
    return Submit(KitOp::GfxCopyScreenToImage, image,
                  {double(x1), double(y1), double(x2), double(y2), double(image)});
}

int32_t GfxFilterImage(int32_t image, int32_t filter)
{
    // Only the invert filter is accepted; any other filter is traced as -1 and never reaches the
    // backend.
    if (filter != KitImageFilterInvert) {
        KitTraceAdd(KitOp::GfxFilterImage, -1, {double(image), double(filter)});
        return -1;
    }
    return Submit(KitOp::GfxFilterImage, image, {double(image), double(filter)});
}

// A file of GLSL source is compiled as it is; any other file that opens
// gives the built-in program named like it, when there is one.
int32_t GfxLoadPixelShader(const char* path)
{
    int32_t result = -1;
    std::string name = ShaderNameOf(path);
    std::vector<uint8_t> bytes;
    // A null path or an unreadable file gives -1 with no backend call.
    if (path && StreamReadAll(path, bytes)) {
        std::string glsl;
        if (LooksLikeGlsl(bytes))
            glsl.assign(bytes.begin(), bytes.end());
        // A file that is not GLSL loads only when its name matches a built-in, and it is then
        // passed with empty source.
        if (!glsl.empty() || IsBuiltInShader(name)) {
            uint32_t program = KitBackend().CreatePixelShader(name, glsl);
            if (program != 0) {
                // If the handle table refuses the shader, its program is deleted at once, so no
                // program is left without a handle.
                result = gKit.shaders.Add(gKit.space, KitShader{name, program});
                if (result < 0)
                    KitBackend().DeletePixelShader(program);
            }
        }
    }
    // The path is traced with the result, which is -1 for every failure.
    KitTraceAdd(KitOp::GfxLoadPixelShader, result, {}, path);
    return result;
}

void GfxDeleteAllShaders()
{
    for (auto& [handle, shader] : gKit.shaders)
        KitBackend().DeletePixelShader(shader.program);
    gKit.shaders.Clear();
    KitTraceAdd(KitOp::GfxDeleteAllShaders, 0, {});
}

void GfxSetPixelShader(int32_t shader)
{
    // The handle is not checked here; GfxDrawShaderPrimitives looks it up at draw time.
    gKit.pixelShader = shader;
    KitTraceAdd(KitOp::GfxSetPixelShader, 0, {double(shader)});
}

void GfxSetShaderTexture(int32_t stage, int32_t image)
{
    // Only stage 0 is stored; other stages are traced and otherwise ignored.
    if (stage == 0)
        gKit.shaderTexture = image;
    KitTraceAdd(KitOp::GfxSetShaderTexture, 0, {double(stage), double(image)});
}

void GfxSetShaderConstant(int32_t reg, const float* values, int32_t count)
{
    // At most four floats are taken, and a null array counts as zero, so nothing is read from it.
    count = values ? std::clamp(count, 0, 4) : 0;
    // Only register 0 is kept; a shorter count leaves the rest of the earlier values in place.
    if (reg == 0)
        std::copy_n(values, count, gKit.shaderConstants);
    double v[4] = {};
    // The trace always carries four values, zero past count.
    for (int32_t i = 0; i < count; ++i)
        v[i] = values[i];
    KitTraceAdd(KitOp::GfxSetShaderConstant, 0, {double(reg), double(count), v[0], v[1], v[2], v[3]});
}

int32_t GfxDrawShaderPrimitives(const ShaderVertex* vertices, int32_t vertexCount,
                                int32_t primitiveType)
{
    const KitShader* shader = gKit.shaders.Find(gKit.pixelShader);
    const KitImage* image = KitFindImage(gKit.shaderTexture);
    // Only triangle lists with a live shader and a live texture image are drawn; anything else is
    // traced as -1.
    bool ok = vertices && vertexCount > 0 && primitiveType == KitPrimitiveTriangleList && shader && image;
    KitTraceAdd(KitOp::GfxDrawShaderPrimitives, ok ? 0 : -1,
                {double(vertexCount), double(primitiveType), double(gKit.pixelShader),
                 double(gKit.shaderTexture)});
    if (!ok)
        return -1;
    ShaderDrawCall call;
    call.vertices = vertices;
    call.vertexCount = vertexCount;
    call.program = shader->program;
    call.texture = KitImageView(*image);
    // All four constant slots from register 0 are always passed.
    std::copy_n(gKit.shaderConstants, 4, call.constants);
    call.state = gKit.draw;
    KitBackend().DrawShader(call);
    return 0;
}
