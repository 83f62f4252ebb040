// The stage state: parameters and the ripple shader.
#include "play/stage_state.h"

StageState gStageState;

void StageState::SetParam(unsigned index, double value)
{
    if (index < static_cast<unsigned>(kStageParamCount))
        param[index] = value;
}

// The two triangles (0, 1, 2) and (3, 2, 1) of one quad, whose positions the
// ripple pass sets every frame. Only vertex 0's colours are written; those
// of vertices 1 to 3 keep what they hold.
void StageState::LoadRippleShader()
{
    rippleShader = GfxLoadPixelShader(kRippleShaderPath);
    static constexpr float kCorners[4][2] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};
    for (int32_t i = 0; i < 4; ++i) {
        ShaderVertex& v = rippleVertices[i];
        v.x = v.y = v.z = 0.0f;
        v.rhw = 1.0f;
        v.u = v.su = kCorners[i][0];
        v.v = v.sv = kCorners[i][1];
    }
    rippleVertices[0].diffuse = GfxPackColor(255, 255, 255, 255);
    rippleVertices[0].specular = GfxPackColor(0, 0, 0, 0);
    rippleVertices[4] = rippleVertices[2];
    rippleVertices[5] = rippleVertices[1];
}
