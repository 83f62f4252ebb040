// The stage state: parameters and the ripple shader.
#include "play/stage_state.h"

#include "play/shader_quad.h"

StageState gStageState;

void StageState::SetParam(unsigned index, double value)
{
    if (index < static_cast<unsigned>(kStageParamCount))
        param[index] = value;
}

double StageState::GetParam(int32_t index) const
{
    if (index < 0 || index >= kStageParamCount)
        return -1.0;
    return param[index];
}

// The ripple pass sets the quad's positions every frame.
void StageState::LoadRippleShader()
{
    rippleShader = GfxLoadPixelShader(kRippleShaderPath);
    ResetShaderQuad(rippleVertices);
}
