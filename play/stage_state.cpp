// The stage state: parameters and the ripple shader.
#include "play/stage_state.h"

#include "play/shader_quad.h"

StageState gStageState;

void StageState::SetParam(unsigned index, double value)
{
    if (index < static_cast<unsigned>(kStageParamCount))
        param[index] = value;
}

// The ripple pass sets the quad's positions every frame.
void StageState::LoadRippleShader()
{
    rippleShader = GfxLoadPixelShader(kRippleShaderPath);
    ResetShaderQuad(rippleVertices);
}
