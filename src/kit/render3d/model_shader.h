// The shader program of every 3D draw: models (instanced) and polygons.
#pragma once

#include "kit/draw/gl_api.h"

struct ModelProgram {
    GLuint program = 0;
    GLint viewProjection = -1;  // mat4: world to clip
    GLint depthRow = -1;        // vec4: world point to depth along the view axis (for fog)
    GLint fogOn = -1, fogColour = -1, fogRange = -1;
    GLint alphaCompare = -1, alphaReference = -1;
    GLint texture = -1, textured = -1, ignoreTextureAlpha = -1;
    GLint uvRect = -1;  // vec4: offset and size of the picture inside its texture
};

// Vertex attribute locations. The model matrix (four columns) and opacity
// are per instance for models and fixed values for polygons.
constexpr GLuint kAttrib3DPosition = 0, kAttrib3DTexCoord = 1, kAttrib3DColour = 2;
constexpr GLuint kAttrib3DMatrix = 3;  // 3, 4, 5, 6
constexpr GLuint kAttrib3DOpacity = 7;

bool BuildModelProgram(ModelProgram* out);  // false when a shader does not compile or link
