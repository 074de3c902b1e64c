// The OpenGL the kit draws with: desktop OpenGL 3.3 core through libepoxy,
// or OpenGL ES 3.0 (WebGL 2) in the browser. The kit uses only what both
// have; the shaders are written once and get the version line (and, for ES,
// the default precisions) of the one in use.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>

inline void glClearDepth(double depth) { glClearDepthf(static_cast<float>(depth)); }

inline constexpr const char* kShaderPrelude = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
inline constexpr bool kGlEs = true;
#else
#include <epoxy/gl.h>

inline constexpr const char* kShaderPrelude = "#version 330 core\n";
inline constexpr bool kGlEs = false;
#endif
