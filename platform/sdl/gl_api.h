// The OpenGL 3.3 core API. Entry points come straight from the GL library's
// exports (libGL / libOpenGL dispatch to the current context's driver).
#pragma once

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
