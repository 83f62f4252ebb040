// The three pixel shaders the game loads: the renderer's built-in programs,
// and, declarations and body together, what the stand-in data ships as
// Ripple.pso, Mosaic.pso and Gauss.pso.
#pragma once

#include <string_view>

// The declarations of the renderer's inputs and output that a pixel shader
// file makes (platform/sdl/gl_programs.h), without a "#version" line.
const char* PixelShaderDeclarations();
// The GLSL body of "ripple", "mosaic" or "gauss"; null for any other name.
const char* PixelShaderBody(std::string_view name);
