// The OpenGL side of the real backend: everything is drawn into a 640x480
// off-screen target whose row 0 is the screen's top row (textures keep row 0
// at the top as well, so screen copies need no flip); presenting scales it
// into the window, turned the right way up.
#pragma once

#include "platform/core/backend.h"
#include "platform/core/blend_map.h"
#include "platform/core/sprite_batch.h"
#include "platform/sdl/gl_api.h"
#include "platform/sdl/gl_programs.h"

#include <cstdint>
#include <string>
#include <vector>

class GlRenderer {
public:
    GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // With the context current; false when the device lacks what the kit needs.
    bool Init(int32_t width, int32_t height);
    void Shutdown();

    uint32_t CreateTexture(int32_t w, int32_t h, const uint8_t* rgba);
    void UpdateTexture(uint32_t texture, int32_t x, int32_t y, int32_t w, int32_t h, const uint8_t* rgba);
    void DeleteTexture(uint32_t texture);

    uint32_t CreatePixelShader(const std::string& name, const std::string& glsl);
    void DeletePixelShader(uint32_t program);

    void Clear();
    void Draw(const DrawCall& call);
    void DrawShader(const ShaderDrawCall& call);

    // Draws the screen into the window's framebuffer (drawable size in
    // pixels), as large as the picture's shape (shapeW x shapeH) fits.
    void Present(int32_t drawableW, int32_t drawableH, int32_t shapeW, int32_t shapeH);
    // The screen's pixels, RGBA, row 0 at the top (tests).
    void ReadScreen(std::vector<uint8_t>& rgba);

private:
    bool CreateScreenTarget();
    void CreateSpriteBuffers();
    void CreateShaderBuffers();
    void DrawBatch(const BatchContents& batch);
    void DrawSprites(const SpriteProgram& program, GLuint framebuffer, int32_t w, int32_t h,
                     GLuint texture, GLuint sampler, const SpriteVertex* vertices, size_t quads);
    void ApplyBlend(const BlendFunc& blend);
    void CopyScreen(const DrawCall& call);
    void InvertImage(const DrawCall& call);
    void ClearTexture(GLuint texture);
    void BindScreen();
    bool EnlargeScreen(int32_t factor);

    int32_t width_ = 0, height_ = 0;
    GLuint screenFbo_ = 0, screenTexture_ = 0, scratchFbo_ = 0;
    // The screen at a whole multiple of its size, for presenting at other sizes.
    GLuint enlargedFbo_ = 0, enlargedTexture_ = 0;
    int32_t enlargedFactor_ = 0;
    bool enlargedOk_ = false;
    GLuint spriteVao_ = 0, spriteVbo_ = 0, quadIndices_ = 0;
    GLuint shaderVao_ = 0, shaderVbo_ = 0;
    GLuint samplers_[2] = {};  // nearest, linear
    GLuint white_ = 0;
    // By [images only][multiplying].
    SpriteProgram sprite_[2][2];
    SpriteBatch batch_;
    std::vector<SpriteVertex> scratch_;
    static constexpr size_t kKickQuads = 2048;
    size_t quadsSinceKick_ = 0;
};
