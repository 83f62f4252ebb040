/*
 * Compiles and links the renderer's GLSL programs. A sprite program pairs one shared vertex stage
 * with a fragment stage whose variant is picked by #define lines placed after the version line. A
 * pixel program pairs a fixed vertex stage with the game's fragment source or, when that is empty
 * or fails, a built-in body of the same name. Link compiles both stages through CompileStage and
 * returns 0 with the reason in its log. PrepareSampler then points uTexture at texture unit 0.
 * Every call here needs the renderer's GL context to be current.
 */
#include "platform/sdl/gl_programs.h"

#include "platform/core/pixel_shader_sources.h"

#include <cstdio>
#include <vector>

namespace {

// Maps pixel positions to clip space as aPos / uTargetSize * 2 - 1: on a 640-wide target, x 0
// gives -1 and x 320 gives 0. The uint output must be flat by GLSL's rules; the other flat values
// are the same on every corner of a quad, so nothing is gained by interpolating them.
const char* const kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aClamp;
layout(location = 3) in vec4 aTint;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec4 aEdge;
layout(location = 6) in uint aFlags;
uniform vec2 uTargetSize;
out vec2 vUv;
flat out vec4 vClamp;
flat out vec4 vTint;
flat out vec4 vColor;
flat out vec4 vEdge;
flat out uint vFlags;
void main()
{
    gl_Position = vec4(aPos / uTargetSize * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vClamp = aClamp;
    vTint = aTint;
    vColor = aColor;
    vEdge = aEdge;
    vFlags = aFlags;
}
)";

// One texture fetch for every kind of quad (the software rasteriser runs
// both sides of a branch). The result is premultiplied, or for the
// multiplying codes the destination's factor; see blend_map.h. Batches of
// images alone skip the other kinds.
const char* const kSpriteFragment = R"(
uniform sampler2D uTexture;
in vec2 vUv;
flat in vec4 vClamp;
flat in vec4 vTint;
flat in vec4 vColor;
flat in vec4 vEdge;
flat in uint vFlags;
out vec4 fragColor;
void main()
{
#ifdef IMAGES_ONLY
    vec4 s = texture(uTexture, clamp(vUv, vClamp.xy, vClamp.zw));
    vec4 t = vec4(s.rgb, (vFlags & 4u) != 0u ? s.a : 1.0);
#else
    uint kind = vFlags & 3u;
    vec2 uv = kind == 1u ? clamp(vUv, vClamp.xy, vClamp.zw) : vUv;
    vec4 s = texture(uTexture, uv);
    vec4 t;
    if (kind == 1u) {
        t = vec4(s.rgb, (vFlags & 4u) != 0u ? s.a : 1.0);
    } else if (kind == 2u) {
        // Fill (red) over edge (green) coverage.
        float a = s.r + (1.0 - s.r) * s.g;
        vec3 rgb = vColor.rgb * s.r + vEdge.rgb * ((1.0 - s.r) * s.g);
        t = vec4(a > 0.0 ? rgb / a : vec3(0.0), a);
    } else {
        t = vec4(vColor.rgb, 1.0);
    }
#endif
    // The device blends with an 8-bit weight; the colour is weighted by the same one.
    float alpha = floor(t.a * vTint.a * 255.0 + 0.5) / 255.0;
    vec3 c = t.rgb * vTint.rgb;
#ifdef MULTIPLY
    fragColor = vec4(c * alpha + (1.0 - alpha), 1.0);
#else
    fragColor = vec4(c * alpha, (vFlags & 8u) != 0u ? 0.0 : alpha);
#endif
}
)";

// Uses the same pixel-to-clip mapping as the sprite stage. The .bgra swizzle swaps the first and
// third components, so vColor.r comes from the third byte of the diffuse value.
const char* const kPixelVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec4 aDiffuse;
layout(location = 2) in vec2 aUv;
uniform vec2 uTargetSize;
out vec2 vUv;
out vec4 vColor;
void main()
{
    gl_Position = vec4(aPos / uTargetSize * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aDiffuse.bgra;
}
)";

// Returns the compiled shader, or 0 with the driver's info log copied into log; the failed shader
// object is deleted before returning.
GLuint CompileStage(GLenum stage, const std::string& source, std::string& log)
{
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE)
        return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminator; a length of 0 still gets a one-byte, zeroed
    // buffer, so log becomes empty rather than reading past the end.
    std::vector<char> text2(static_cast<size_t>(length > 0 ? length : 1));
    glGetShaderInfoLog(shader, static_cast<GLsizei>(text2.size()), nullptr, text2.data());
    log = text2.data();
    glDeleteShader(shader);
    return 0;
}

// 0 with the reason in log when a stage does not compile or the program does not link.
GLuint Link(const std::string& vertex, const std::string& fragment, std::string& log)
{
    GLuint vs = CompileStage(GL_VERTEX_SHADER, vertex, log);
    if (!vs)
        return 0;
    // When the fragment stage fails, the already compiled vertex stage is deleted here so that it
    // does not leak; log then holds only the fragment stage's reason.
    GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragment, log);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only flagged by this; they go away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE)
        return program;
    // The zeroed buffer leaves log empty when the driver writes nothing; longer link logs are cut
    // to 1023 characters.
    char text[1024] = {};
    glGetProgramInfoLog(program, sizeof text, nullptr, text);
    log = text;
    glDeleteProgram(program);
    return 0;
}

void PrepareSampler(GLuint program)
{
    // glUniform acts on the current program, so the program is made current for one call. The
    // value then stays with the program.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
    glUseProgram(0);
}

}  // namespace

SpriteProgram BuildSpriteProgram(bool imagesOnly, bool multiply)
{
    // #version must come first in the source, so it is written here, ahead of the defines, and the
    // fragment body carries none of its own.
    std::string fragment = "#version 330 core\n";
    if (imagesOnly)
        fragment += "#define IMAGES_ONLY\n";
    if (multiply)
        fragment += "#define MULTIPLY\n";
    std::string log;
    SpriteProgram p;
    p.program = Link(kSpriteVertex, fragment + kSpriteFragment, log);
    if (!p.program) {
        std::fprintf(stderr, "sprite program: %s\n", log.c_str());
        return p;
    }
    PrepareSampler(p.program);
    // This stays -1 when the driver drops an unused uniform; glUniform calls on location -1 are
    // ignored.
    p.targetSize = glGetUniformLocation(p.program, "uTargetSize");
    return p;
}

GLuint BuildPixelProgram(const std::string& name, const std::string& glsl)
{
    std::string log;
    // An empty source skips straight to the built-in program. A failed compile prints its reason
    // and then falls through to the built-in as well.
    if (!glsl.empty()) {
        // A "#version" anywhere in the text counts, and the source is then passed unchanged.
        bool versioned = glsl.find("#version") != std::string::npos;
        GLuint program = Link(kPixelVertex, versioned ? glsl : "#version 330 core\n" + glsl, log);
        if (program) {
            PrepareSampler(program);
            return program;
        }
        std::fprintf(stderr, "pixel shader %s: %s\n", name.c_str(), log.c_str());
    }
    const char* body = PixelShaderBody(name);
    // Unknown names have no built-in body, and the result is 0.
    if (!body)
        return 0;
    const std::string fragment =
        std::string("#version 330 core\n") + PixelShaderDeclarations() + body;
    GLuint program = Link(kPixelVertex, fragment, log);
    if (!program) {
        std::fprintf(stderr, "built-in pixel shader %s: %s\n", name.c_str(), log.c_str());
        return 0;
    }
    PrepareSampler(program);
    return program;
}
