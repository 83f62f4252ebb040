// The play field through a pixel shader: a mosaic (MOSAIC) and a blurred
// wave (DIVE). Each run copies the field and draws the copy through the
// shader over a quad of 509 x 514 pixels from the field's top-left corner.
#include "play/boss.h"
#include "play/effect_draw.h"
#include "play/effect_groups.h"
#include "play/field_copy.h"
#include "play/shader_effects.h"

#include <cmath>

int32_t gMosaicShader = 0;
ShaderQuad gMosaicVertices = {};
int32_t gGaussShader = 0;
ShaderQuad gGaussVertices = {};

namespace {

constexpr float kQuadRight = 541.0f;
constexpr float kQuadBottom = 530.0f;

// DIVE's wave: strength 0.035..0.065 over 180 frames, wave number
// 10 pi..30 pi over 300 frames, in constant register 0.
void SetWave(int32_t frame)
{
    const double pi = 3.141592654;  // this double, not the single-precision kHalfTurn
    float c0[2];
    c0[0] = static_cast<float>(std::sin(frame % 180 * pi / 90) * 0.015f + 0.05f);
    c0[1] = static_cast<float>((std::sin(frame % 300 * pi / 150) * 10 + 20) * pi);
    GfxSetShaderConstant(0, c0, 1);
    GfxSetShaderConstant(0, c0, 2);
}

// The shader is loaded on the first run, into the global handle, and again
// on every run paused at the first frame; the handle it replaces is released
// (every user reads the global), so a long pause piles up no shaders.
void RunShaderPass(Effect& e, int32_t& shader, ShaderQuad& quad, const char* path, bool wave)
{
    if (e.frame == 0) {
        GfxDeleteHandle(shader, 0);
        shader = GfxLoadPixelShader(path);
        ResetShaderQuad(quad);
    }
    const int32_t copy = CopyField();
    PlaceShaderQuad(quad, kFieldLeft, kFieldTop, kQuadRight, kQuadBottom);
    if (wave)
        SetWave(e.frame);
    GfxSetShaderTexture(0, copy);
    GfxSetPixelShader(shader);
    GfxDrawShaderPrimitives(quad, kShaderQuadVertices, KitPrimitiveTriangleList);
    GfxDeleteHandle(copy, 0);
    e.AdvanceFrame();
    if (gBoss.spellActive == 0)
        e.dead = true;
}

void RunMosaic(Effect& e)
{
    RunShaderPass(e, gMosaicShader, gMosaicVertices, "GAMEDATA//shader//Mosaic.pso", false);
}

void RunDive(Effect& e)
{
    RunShaderPass(e, gGaussShader, gGaussVertices, "GAMEDATA//shader//Gauss.pso", true);
}

}  // namespace

void RegisterShaderEffects(EffectKindTable& table)
{
    table.Register("MOSAIC", RunMosaic);
    table.Register("DIVE", RunDive);
}
