/*
 * ResetShaderQuad fills a quad's texture coordinates, rhw and vertex 0's colours; PlaceShaderQuad
 * then sets only positions, so a quad needs a reset before it is placed to carry texture
 * coordinates.
 */
#include "play/shader_quad.h"

void ResetShaderQuad(ShaderQuad& quad)
{
    static constexpr float kCorners[4][2] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f},
                                             {1.0f, 1.0f}};
    for (int32_t i = 0; i < 4; ++i) {
        ShaderVertex& v = quad[i];
        v.x = v.y = v.z = 0.0f;
        v.rhw = 1.0f;
        v.u = v.su = kCorners[i][0];
        v.v = v.sv = kCorners[i][1];
    }
    quad[0].diffuse = GfxPackColor(255, 255, 255, 255);
    quad[0].specular = GfxPackColor(0, 0, 0, 0);
    quad[4] = quad[2];
    quad[5] = quad[1];
}

void PlaceShaderQuad(ShaderQuad& quad, float x1, float y1, float x2, float y2)
{
    const float corners[4][2] = {{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}};
    for (int32_t i = 0; i < 4; ++i) {
        quad[i].x = corners[i][0];
        quad[i].y = corners[i][1];
        quad[i].z = 0.0f;
    }
    // Copied again after the move, since slots 4 and 5 hold copies of vertices 2 and 1, not links
    // to them.
    quad[4] = quad[2];
    quad[5] = quad[1];
}
