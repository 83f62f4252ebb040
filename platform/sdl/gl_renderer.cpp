/*
 * Draws the kit's calls into an off-screen RGBA target and presents it to the window. Ordinary
 * draw calls become sprite quads that SpriteBatch gathers and hands back to DrawBatch through the
 * callback set in the constructor. Each batch picks one of four sprite programs by whether it
 * holds images only and whether its blend family multiplies. Operations that read or change
 * textures or targets outside a batch flush it first, so queued quads land in the order they were
 * drawn. These are texture updates and deletes, copies, inversions, pixel shaders, clears,
 * presenting and reading. After the first clear, writes to alpha are masked off so the screen's
 * alpha stays 1; operations needing full writes unmask and then mask again.
 */
#include "platform/sdl/gl_renderer.h"

#include "platform/core/screen_layout.h"
#include "platform/core/sprite_quads.h"
#include "platform/core/trace.h"
#include "platform/kit.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

namespace {

// One and any factor not listed both give GL_ONE.
GLenum GlFactor(BlendFactor f)
{
    switch (f) {
    case BlendFactor::SrcAlpha:
        return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSrcAlpha:
        return GL_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DstColor:
        return GL_DST_COLOR;
    case BlendFactor::SrcColor:
        return GL_SRC_COLOR;
    case BlendFactor::Zero:
        return GL_ZERO;
    case BlendFactor::One:
    default:
        return GL_ONE;
    }
}

// Needs the target vertex array and the array buffer to be bound. GL takes the byte offset into
// that buffer in the pointer argument.
void SetAttribute(GLuint index, GLint size, GLenum type, bool normalized, GLsizei stride, size_t offset)
{
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, normalized ? GL_TRUE : GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
}

// Bound to unit 0, a sampler overrides the texture's own filter and wrap settings. Clamping keeps
// edge texels from blending with the opposite edge under linear filtering.
GLuint MakeSampler(GLint filter)
{
    GLuint s = 0;
    glGenSamplers(1, &s);
    glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(s, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(s, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return s;
}

// A texture of the size with a framebuffer drawing into it; false when the
// framebuffer is not usable.
bool MakeTarget(int32_t w, int32_t h, GLuint& texture, GLuint& framebuffer)
{
    // A maximum level of 0 makes the single level complete without mipmaps. The texture's contents
    // start undefined, and both the texture and the framebuffer are left bound.
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// Screen writes leave alpha alone: it stays 1 from the first clear on.
void MaskScreenAlpha()
{
    // The mask holds for every framebuffer until a caller unmasks. It therefore also keeps image
    // alpha during InvertImage and alpha 0 flags from reaching the screen.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
}

}  // namespace

// The batch keeps a pointer to this renderer in its callback, which is one reason copying is
// deleted.
GlRenderer::GlRenderer()
    : batch_([this](const BatchContents& batch) { DrawBatch(batch); })
{
}

bool GlRenderer::Init(int32_t width, int32_t height)
{
    width_ = width;
    height_ = height;
    // Builds all four variants; if any one of them fails, Init fails.
    for (int images = 0; images < 2; ++images)
        for (int multiply = 0; multiply < 2; ++multiply) {
            sprite_[images][multiply] = BuildSpriteProgram(images, multiply);
            if (!sprite_[images][multiply].program)
                return false;
        }
    if (!CreateScreenTarget())
        return false;
    CreateSpriteBuffers();
    CreateShaderBuffers();
    samplers_[0] = MakeSampler(GL_NEAREST);
    samplers_[1] = MakeSampler(GL_LINEAR);
    // Batches without a texture sample this 1x1 white texel, so texture reads always return 1.
    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = CreateTexture(1, 1, white);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);  // mirrored pictures turn their winding
    glEnable(GL_BLEND);
    // RGBA rows are whole multiples of 4 bytes, so an alignment of 4 never pads them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // Picks up any error left by the steps above, including ones that have no check of their own.
    return glGetError() == GL_NO_ERROR;
}

// The off-screen screen, cleared to opaque black.
bool GlRenderer::CreateScreenTarget()
{
    if (!MakeTarget(width_, height_, screenTexture_, screenFbo_)) {
        std::fprintf(stderr, "the off-screen target is not usable\n");
        return false;
    }
    // Has no attachment of its own; ClearTexture and InvertImage attach a texture to it for one
    // operation and detach it afterwards.
    glGenFramebuffers(1, &scratchFbo_);
    // Unmasked only for this clear, which sets alpha to 1 once; from then on, alpha is never
    // written on the screen.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    MaskScreenAlpha();
    return true;
}

// The sprite vertices and the fixed index list of their quads.
void GlRenderer::CreateSpriteBuffers()
{
    glGenVertexArrays(1, &spriteVao_);
    glBindVertexArray(spriteVao_);
    glGenBuffers(1, &spriteVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    const GLsizei stride = sizeof(SpriteVertex);
    SetAttribute(0, 2, GL_FLOAT, false, stride, offsetof(SpriteVertex, x));
    SetAttribute(1, 2, GL_FLOAT, false, stride, offsetof(SpriteVertex, u));
    SetAttribute(2, 4, GL_FLOAT, false, stride, offsetof(SpriteVertex, clampU0));
    // Normalized bytes reach the shader as 0 to 1, so 255 becomes 1.0.
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, true, stride, offsetof(SpriteVertex, tint));
    SetAttribute(4, 4, GL_UNSIGNED_BYTE, true, stride, offsetof(SpriteVertex, color));
    SetAttribute(5, 4, GL_UNSIGNED_BYTE, true, stride, offsetof(SpriteVertex, edge));
    // The IPointer form passes the flags to the uint input as an integer; glVertexAttribPointer
    // would convert them to float.
    glEnableVertexAttribArray(6);
    glVertexAttribIPointer(6, 1, GL_UNSIGNED_INT, stride,
                           reinterpret_cast<const void*>(offsetof(SpriteVertex, flags)));
    // Quad q uses corners 4q to 4q+3, as triangles (b, b+1, b+2) and (b, b+2, b+3); quad 2 gives
    // 8, 9, 10, 8, 10, 11. Because the indices are 16-bit, kMaxQuads * 4 must stay at or below
    // 65536.
    std::vector<uint16_t> indices(SpriteBatch::kMaxQuads * 6);
    for (size_t q = 0; q < SpriteBatch::kMaxQuads; ++q) {
        uint16_t b = static_cast<uint16_t>(q * 4);
        const uint16_t quad[6] = {b, uint16_t(b + 1), uint16_t(b + 2), b, uint16_t(b + 2), uint16_t(b + 3)};
        std::copy_n(quad, 6, &indices[q * 6]);
    }
    glGenBuffers(1, &quadIndices_);
    // Bound while the vertex array is bound, so the array records the index buffer; every sprite
    // draw then reuses it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
}

// The game's shader vertices, taken as they are.
void GlRenderer::CreateShaderBuffers()
{
    // Has no index buffer: DrawShader draws these vertices as plain triangles.
    glGenVertexArrays(1, &shaderVao_);
    glBindVertexArray(shaderVao_);
    glGenBuffers(1, &shaderVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, shaderVbo_);
    const GLsizei stride = sizeof(ShaderVertex);
    SetAttribute(0, 2, GL_FLOAT, false, stride, offsetof(ShaderVertex, x));
    SetAttribute(1, 4, GL_UNSIGNED_BYTE, true, stride, offsetof(ShaderVertex, diffuse));
    SetAttribute(2, 2, GL_FLOAT, false, stride, offsetof(ShaderVertex, u));
    glBindVertexArray(0);
}

void GlRenderer::Shutdown()
{
    // Drops queued quads without drawing them, since their textures and programs are about to be
    // deleted.
    batch_.Discard();
    glDeleteTextures(1, &white_);
    glDeleteSamplers(2, samplers_);
    glDeleteBuffers(1, &shaderVbo_);
    glDeleteVertexArrays(1, &shaderVao_);
    glDeleteBuffers(1, &quadIndices_);
    glDeleteBuffers(1, &spriteVbo_);
    glDeleteVertexArrays(1, &spriteVao_);
    glDeleteFramebuffers(1, &scratchFbo_);
    glDeleteFramebuffers(1, &screenFbo_);
    glDeleteTextures(1, &screenTexture_);
    glDeleteFramebuffers(1, &enlargedFbo_);
    glDeleteTextures(1, &enlargedTexture_);
    // A factor of 0 makes the next EnlargeScreen build its target anew.
    enlargedFbo_ = enlargedTexture_ = 0;
    enlargedFactor_ = 0;
    for (auto& pair : sprite_)
        for (SpriteProgram& p : pair)
            glDeleteProgram(p.program);
}

void GlRenderer::BindScreen()
{
    glBindFramebuffer(GL_FRAMEBUFFER, screenFbo_);
    glViewport(0, 0, width_, height_);
}

// With rgba null, the texture is cleared to transparent black instead of keeping undefined
// contents. The error check catches a failed allocation, such as an oversized texture, and also
// any error left pending.
uint32_t GlRenderer::CreateTexture(int32_t w, int32_t h, const uint8_t* rgba)
{
    GLuint tex = 0;
    glGenTextures(1, &tex);
    if (tex == 0)
        return 0;
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &tex);
        return 0;
    }
    if (!rgba)
        ClearTexture(tex);
    return tex;
}

void GlRenderer::ClearTexture(GLuint texture)
{
    // Clears through the scratch framebuffer with alpha unmasked, so alpha becomes 0. It then
    // detaches the texture and returns to the screen, the binding other paths expect.
    glBindFramebuffer(GL_FRAMEBUFFER, scratchFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    MaskScreenAlpha();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    BindScreen();
}

void GlRenderer::UpdateTexture(uint32_t texture, int32_t x, int32_t y, int32_t w, int32_t h,
                               const uint8_t* rgba)
{
    // Queued quads that sample this texture are drawn first, with its old contents.
    if (batch_.Uses(texture))
        batch_.Flush();
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void GlRenderer::DeleteTexture(uint32_t texture)
{
    // Queued quads that sample this texture are drawn before the name goes away.
    if (batch_.Uses(texture))
        batch_.Flush();
    GLuint tex = texture;
    glDeleteTextures(1, &tex);
}

uint32_t GlRenderer::CreatePixelShader(const std::string& name, const std::string& glsl)
{
    return BuildPixelProgram(name, glsl);
}

void GlRenderer::DeletePixelShader(uint32_t program)
{
    if (program != 0)
        glDeleteProgram(program);
}

void GlRenderer::ApplyBlend(const BlendFunc& blend)
{
    // Only reverse subtract and add are mapped; every other equation draws as add.
    glBlendEquation(blend.equation == BlendEquation::ReverseSubtract ? GL_FUNC_REVERSE_SUBTRACT : GL_FUNC_ADD);
    glBlendFunc(GlFactor(blend.source), GlFactor(blend.destination));
}

void GlRenderer::DrawSprites(const SpriteProgram& program, GLuint framebuffer, int32_t w, int32_t h,
                             GLuint texture, GLuint sampler, const SpriteVertex* vertices, size_t quads)
{
    // Serves both the screen and image textures, so the target size uniform is set on every call.
    // The vertex data is re-specified each time, and quads must not exceed kMaxQuads, the length
    // of the index buffer.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, w, h);
    glUseProgram(program.program);
    glUniform2f(program.targetSize, static_cast<float>(w), static_cast<float>(h));
    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    auto bytes = static_cast<GLsizeiptr>(quads * 4 * sizeof(SpriteVertex));
    glBufferData(GL_ARRAY_BUFFER, bytes, vertices, GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindSampler(0, sampler);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
}

void GlRenderer::DrawBatch(const BatchContents& batch)
{
    const BatchKey& key = batch.key;
    ApplyBlend(BatchBlendFunc(key.family));
    // The filter is chosen per batch through one of the two shared samplers.
    GLuint sampler = samplers_[key.filter == KitFilterBilinear ? 1 : 0];
    // Images-only means the kinds mask is exactly the image bit; a batch mixing images and
    // primitives takes the general program.
    bool imagesOnly = batch.kinds == 1u << SpriteKindImage;
    bool multiply = key.family == BlendFamily::Multiply;
    DrawSprites(sprite_[imagesOnly][multiply], screenFbo_, width_, height_, key.texture ? key.texture : white_,
                sampler, batch.vertices, batch.quads);
    // Hand what is drawn so far to the device now and then: a software
    // renderer then rasterises it while the next quads are being set up.
    quadsSinceKick_ += batch.quads;
    // With batches of 1000, 1000 and 100 quads, the total reaches 2100 on the third, which
    // triggers glFlush and resets the count to 0.
    if (quadsSinceKick_ >= kKickQuads) {
        glFlush();
        quadsSinceKick_ = 0;
    }
}

void GlRenderer::Clear()
{
    // Queued quads are drawn before the clear, so none of them lands on top of it.
    batch_.Flush();
    BindScreen();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::Draw(const DrawCall& call)
{
    switch (static_cast<KitOp>(call.op)) {
    case KitOp::GfxCopyScreenToImage:
        CopyScreen(call);
        return;
    case KitOp::GfxFilterImage:
        InvertImage(call);
        return;
    default:
        break;
    }
    // Any other call becomes quads in the reused scratch vector; BuildSpriteQuads returns false
    // when there is nothing to draw. Four vertices make one quad.
    scratch_.clear();
    BatchKey need;
    if (BuildSpriteQuads(call, scratch_, need))
        batch_.Add(need, scratch_.data(), scratch_.size() / 4);
}

// Copies the screen rectangle into the image from its top-left corner; what
// lies beyond the screen or the image is left as it is.
void GlRenderer::CopyScreen(const DrawCall& call)
{
    const ImageView& image = call.image;
    if (image.texture == 0)
        return;
    int32_t x1 = static_cast<int32_t>(call.args[0]), y1 = static_cast<int32_t>(call.args[1]);
    int32_t x2 = static_cast<int32_t>(call.args[2]), y2 = static_cast<int32_t>(call.args[3]);
    // Clips the source to the screen and to the image's size: with x1 -10, x2 100 and an image 64
    // wide, columns 0 to 54 are copied to image.x + 10 onward. 64-bit sums keep x1 + width from
    // overflowing.
    int64_t sx0 = std::max(x1, 0), sy0 = std::max(y1, 0);
    int64_t sx1 = std::min<int64_t>({x2, width_, int64_t(x1) + image.width});
    int64_t sy1 = std::min<int64_t>({y2, height_, int64_t(y1) + image.height});
    if (sx1 <= sx0 || sy1 <= sy0)
        return;
    // Queued quads must reach the screen before it is read.
    batch_.Flush();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screenFbo_);
    glBindTexture(GL_TEXTURE_2D, image.texture);
    // Reads from the bound read framebuffer. Rows need no flip, since both the screen and textures
    // keep row 0 at the top.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(image.x + sx0 - x1),
                        static_cast<GLint>(image.y + sy0 - y1), static_cast<GLint>(sx0),
                        static_cast<GLint>(sy0), static_cast<GLsizei>(sx1 - sx0),
                        static_cast<GLsizei>(sy1 - sy0));
}

// Replaces red, green and blue of the image's texels by 1 minus themselves
// (white minus the texture under a subtracting blend); alpha stays.
void GlRenderer::InvertImage(const DrawCall& call)
{
    const ImageView& image = call.image;
    if (image.texture == 0)
        return;
    batch_.Flush();
    glBindFramebuffer(GL_FRAMEBUFFER, scratchFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image.texture, 0);
    // The quad covers the image's rectangle in texel units, because the target size given below is
    // the whole texture's.
    double x = image.x, y = image.y, w = image.width, h = image.height;
    QuadCorners at{{x, x + w, x + w, x}, {y, y, y + h, y + h}};
    QuadLook look = LookFor(DrawState{}, SpriteKindPrimitive, false);
    UnpackColor(0xFFFFFF, look.color);
    const float zero[4] = {};
    scratch_.clear();
    PushQuad(scratch_, at, zero, zero, zero, look);
    // Subtract computes source minus destination, so a white source leaves 1 minus each texel. The
    // next batch or shader sets its own blend again.
    glBlendEquation(GL_FUNC_SUBTRACT);
    glBlendFunc(GL_ONE, GL_ONE);
    DrawSprites(sprite_[0][0], scratchFbo_, image.texWidth, image.texHeight, white_, samplers_[0],
                scratch_.data(), 1);
    glBindFramebuffer(GL_FRAMEBUFFER, scratchFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    BindScreen();
}

void GlRenderer::DrawShader(const ShaderDrawCall& call)
{
    // Needs a program, a texture and at least one triangle.
    if (call.program == 0 || call.texture.texture == 0 || call.vertexCount < 3)
        return;
    batch_.Flush();
    BindScreen();
    GLuint program = call.program;
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "uTargetSize"), static_cast<float>(width_),
                static_cast<float>(height_));
    // Locations are looked up each call because the program varies; a uniform the shader does not
    // declare yields -1, which is ignored.
    glUniform4fv(glGetUniformLocation(program, "uC0"), 1, call.constants);
    ApplyBlend(StraightBlendFunc(call.state.blend));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, call.texture.texture);
    glBindSampler(0, samplers_[1]);
    glBindVertexArray(shaderVao_);
    glBindBuffer(GL_ARRAY_BUFFER, shaderVbo_);
    // Leftover vertices that do not make a whole triangle are dropped: 8 vertices draw 6.
    GLsizei count = call.vertexCount - call.vertexCount % 3;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(ShaderVertex)), call.vertices,
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, count);
    glBindVertexArray(0);
}

// The screen enlarged by a whole factor with nearest sampling into a target
// of its own; false when that target cannot be made.
bool GlRenderer::EnlargeScreen(int32_t factor)
{
    const int32_t w = width_ * factor, h = height_ * factor;
    // The target is rebuilt only when the factor changes. A failure is remembered in enlargedOk_,
    // so the same factor is not retried each frame.
    if (enlargedFactor_ != factor) {
        glDeleteFramebuffers(1, &enlargedFbo_);
        glDeleteTextures(1, &enlargedTexture_);
        enlargedFbo_ = enlargedTexture_ = 0;
        enlargedFactor_ = factor;
        enlargedOk_ = MakeTarget(w, h, enlargedTexture_, enlargedFbo_);
    }
    if (!enlargedOk_)
        return false;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screenFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, enlargedFbo_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return true;
}

void GlRenderer::Present(int32_t drawableW, int32_t drawableH, int32_t shapeW, int32_t shapeH)
{
    batch_.Flush();
    ScreenRect rect = PresentRect(shapeW, shapeH, drawableW, drawableH);
    // Unmasked so the window's clear and blit write alpha as well; it is masked again before
    // drawing returns to the screen.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Whole multiples are copied pixel for pixel; other sizes are filtered
    // from the screen enlarged to the next whole multiple, so they stay sharp.
    GLuint source = screenFbo_;
    int32_t sourceW = width_, sourceH = height_;
    const int32_t factor = SharpStepFactor(width_, height_, rect);
    if (factor > 1 && EnlargeScreen(factor)) {
        source = enlargedFbo_;
        sourceW = width_ * factor;
        sourceH = height_ * factor;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableW, drawableH);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Window rows count from the bottom: the screen's top row goes to the rectangle's top.
    GLint top = drawableH - rect.y, bottom = top - rect.h;
    GLenum filter = IsWholeScale(width_, height_, rect) ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, sourceW, sourceH, rect.x, top, rect.x + rect.w, bottom, GL_COLOR_BUFFER_BIT, filter);
    // Presenting hands everything over, so the count starts again.
    quadsSinceKick_ = 0;
    MaskScreenAlpha();
    // Returns the framebuffer and viewport to the screen target, which the other draw paths
    // expect.
    BindScreen();
}

void GlRenderer::ReadScreen(std::vector<uint8_t>& rgba)
{
    batch_.Flush();
    // Four bytes per pixel: 640 x 480 gives 1,228,800 bytes. The pack alignment of 4 leaves these
    // rows unpadded.
    rgba.resize(static_cast<size_t>(width_) * height_ * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screenFbo_);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}
