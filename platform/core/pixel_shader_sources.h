// The bodies of the three pixel shaders the game loads (after the
// declarations every pixel shader file sees; see platform/sdl/gl_programs.h):
// the renderer's built-in programs, and what the stand-in data ships as
// Ripple.pso, Mosaic.pso and Gauss.pso.
#pragma once

#include <string_view>

// The GLSL body of "ripple", "mosaic" or "gauss"; null for any other name.
const char* PixelShaderBody(std::string_view name);
