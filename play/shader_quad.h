// The quad of the pixel-shader passes: two triangles (0, 1, 2) and
// (3, 2, 1) with texture coordinates 0..1 at the corners.
#pragma once

#include "platform/kit.h"

inline constexpr int32_t kShaderQuadVertices = 6;

using ShaderQuad = ShaderVertex[kShaderQuadVertices];

// Corners at (0, 0), rhw 1, texture coordinates set; vertex 0 gets a white
// diffuse and a clear specular colour, the other vertices keep theirs.
void ResetShaderQuad(ShaderQuad& quad);
// Places the corners (x1, y1) .. (x2, y2) and copies vertices 2 and 1 into
// the second triangle.
void PlaceShaderQuad(ShaderQuad& quad, float x1, float y1, float x2, float y2);
