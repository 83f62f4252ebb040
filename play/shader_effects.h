// The pixel shaders and quads of the MOSAIC and DIVE effects. Each effect
// loads its shader again on its first run; the handles stay until the next
// start of play releases every pixel shader.
#pragma once

#include "play/shader_quad.h"

#include <cstdint>

extern int32_t gMosaicShader;
extern ShaderQuad gMosaicVertices;
extern int32_t gGaussShader;
extern ShaderQuad gGaussVertices;
