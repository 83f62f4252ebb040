#include "platform/core/pixel_shader_sources.h"

namespace {

const char* const kDeclarations = R"(in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uC0;
out vec4 fragColor;
)";

// A radial ripple around the middle of the square, fading out towards its
// edge. uC0.x: strength in texture units, uC0.y: wave number.
const char* const kRipple = R"(
void main()
{
    vec2 d = vUv - 0.5;
    float r = length(d);
    vec2 dir = r > 0.0 ? d / r : vec2(0.0);
    vec2 uv = vUv + dir * sin(r * uC0.y) * uC0.x * smoothstep(0.5, 0.0, r);
    fragColor = texture(uTexture, uv);
}
)";

// Blocks of 8 texels.
const char* const kMosaic = R"(
void main()
{
    const float block = 8.0;
    vec2 size = vec2(textureSize(uTexture, 0));
    vec2 uv = (floor(vUv * size / block) + 0.5) * block / size;
    fragColor = texture(uTexture, uv);
}
)";

// A horizontal wave (uC0.x strength, uC0.y wave number) seen through a soft blur.
const char* const kGauss = R"(
void main()
{
    vec2 uv = vec2(vUv.x + uC0.x * sin(vUv.y * uC0.y), vUv.y);
    vec2 texel = 1.5 / vec2(textureSize(uTexture, 0));
    vec4 sum = vec4(0.0);
    for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
            float w = (i == 0 ? 2.0 : 1.0) * (j == 0 ? 2.0 : 1.0);
            sum += w * texture(uTexture, uv + vec2(i, j) * texel);
        }
    }
    fragColor = sum / 16.0;
}
)";

}  // namespace

const char* PixelShaderBody(std::string_view name)
{
    if (name == "ripple")
        return kRipple;
    if (name == "mosaic")
        return kMosaic;
    if (name == "gauss")
        return kGauss;
    return nullptr;
}

const char* PixelShaderDeclarations()
{
    return kDeclarations;
}
