// The one shader program every 2D draw goes through.
#pragma once

#include <epoxy/gl.h>

struct SpriteProgram {
    GLuint program = 0;
    GLint targetSize = -1;  // vec2: pixels of the draw target
    GLint texture = -1;     // sampler2D on unit 0
    GLint mode = -1;        // int: kShaderModeNormal, kShaderModeMultiply or kShaderModeCopy
};

constexpr int kShaderModeNormal = 0;
constexpr int kShaderModeMultiply = 1;  // colour becomes s*a + (1 - a), for the multiply blend
constexpr int kShaderModeCopy = 2;      // colour premultiplied, written without blending

// Vertex attribute locations.
constexpr GLuint kAttribPosition = 0, kAttribTexCoord = 1, kAttribColor = 2, kAttribFlags = 3;

bool BuildSpriteProgram(SpriteProgram* out);  // false when a shader does not compile or link

// Compiles and links a program from GLSL sources; 0 on failure (logged).
GLuint LinkShaderProgram(const char* vertexSource, const char* fragmentSource);
