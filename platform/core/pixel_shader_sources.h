// The three pixel shaders the game loads (see platform/sdl/gl_programs.h):
// the renderer's built-in programs, and, declarations and body together,
// what the stand-in data ships as Ripple.pso, Mosaic.pso and Gauss.pso.
#pragma once

#include <string_view>

// The GLSL body of "ripple", "mosaic" or "gauss"; null for any other name.
const char* PixelShaderBody(std::string_view name);
// The declarations every pixel shader sees (inputs, sampler, constant
// register, output), without a "#version" line; a shader file is these
// followed by a body.
const char* PixelShaderDeclarations();
