// The GLSL programs of the renderer: the sprite program every batch draws
// with, and the pixel shaders the game loads.
//
// A pixel shader file holds a GLSL fragment shader (a "#version" line is
// added when it has none) that declares what it uses of:
//
//     in vec2 vUv;               // texture coordinates as the game's vertices give them
//     in vec4 vColor;            // the vertex's diffuse colour (the game's shaders ignore it)
//     uniform sampler2D uTexture;  // texture stage 0: the whole texture, linear, clamped
//     uniform vec4 uC0;          // constant register 0
//     out vec4 fragColor;        // straight (not premultiplied) colour and alpha
//
// Files that are not GLSL, and GLSL that does not compile, get the built-in
// program of their name: "ripple", "mosaic" or "gauss".
#pragma once

#include "platform/sdl/gl_api.h"

#include <string>

struct SpriteProgram {
    GLuint program = 0;
    GLint targetSize = -1;  // uniform vec2: the size of the target in pixels
};

// The sprite program for batches of images only or of any quads, under the
// multiplying blend codes or the others. 0 when it does not build; the
// reason goes to stderr.
SpriteProgram BuildSpriteProgram(bool imagesOnly, bool multiply);

// A pixel shader from GLSL source or, failing that, the built-in one of that name; 0 when neither.
GLuint BuildPixelProgram(const std::string& name, const std::string& glsl);
