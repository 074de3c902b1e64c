// The shader programs of 2D drawing: one body, built in variants for what a
// whole draw call shares (see shaders.cpp), so no pixel asks about it.
#pragma once

#include "kit/draw/gl_api.h"

// What a draw call's quads have in common, beyond their vertices.
enum SpriteOutput {
    kOutputPremultiplied = 0,  // colour times its alpha: the blends over, add and subtract
    kOutputStraight = 1,       // colour and alpha as they are (a copy into a target without alpha)
    kOutputMultiply = 2,       // s*a + (1 - a), for the multiply blend
};
struct SpriteVariant {
    bool untextured = false;          // rectangles only: nothing is sampled
    bool unpremultiplySource = false; // the texture holds premultiplied colour (render targets with alpha)
    bool grayscale = false;           // desaturate and darken (the image filter)
    int output = kOutputPremultiplied;
    int Index() const {
        return (untextured ? 1 : 0) | (unpremultiplySource ? 2 : 0) | (grayscale ? 4 : 0) | (output << 3);
    }
};
constexpr int kSpriteVariants = 24;

struct SpriteProgram {
    GLuint program = 0;
    GLint targetSize = -1;  // vec2: pixels of the draw target
    GLint texture = -1;     // sampler2D on unit 0
};

// Vertex attribute locations.
constexpr GLuint kAttribPosition = 0, kAttribTexCoord = 1, kAttribColor = 2, kAttribFlags = 3;

bool BuildSpriteProgram(const SpriteVariant& variant, SpriteProgram* out);  // false when it does not compile or link

// The version and precision lines every shader source starts with.
const char* ShaderPrelude();

// Compiles and links a program from GLSL sources (without their version
// line, which kShaderPrelude supplies); 0 on failure (logged).
GLuint LinkShaderProgram(const char* vertexSource, const char* fragmentSource);
