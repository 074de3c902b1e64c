#include "kit/draw/shaders.h"

#include <SDL.h>

#include "kit/kit_stats.h"

namespace {

int64_t g_programsLinked = 0;

// Positions arrive in target pixels with y down; rows of every texture and render
// target are stored top row first, so pixel row 0 maps to the lowest GL row.
const char* kVertexSource = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aFlags;
uniform vec2 uTargetSize;
out vec2 vTexCoord;
out vec4 vColor;
flat out vec4 vFlags;
void main() {
    vTexCoord = aTexCoord;
    vColor = aColor;
    vFlags = aFlags;
    gl_Position = vec4(aPosition * 2.0 / uTargetSize - 1.0, 0.0, 1.0);
}
)";

// Flags: x untextured (rectangles), y ignore the texture's alpha (opaque draw),
// z the texture holds premultiplied colour (render targets with alpha),
// w desaturate and darken (the image filter).
const char* kFragmentSource = R"(#version 330 core
in vec2 vTexCoord;
in vec4 vColor;
flat in vec4 vFlags;
uniform sampler2D uTexture;
uniform int uMode;
out vec4 fragColor;
void main() {
    vec4 t = vec4(1.0);
    if (vFlags.x < 0.5) {
        t = texture(uTexture, vTexCoord);
        if (vFlags.z > 0.5) t.rgb = t.a > 0.0 ? min(t.rgb / t.a, vec3(1.0)) : vec3(0.0);
        if (vFlags.y > 0.5) t.a = 1.0;
        if (vFlags.w > 0.5) t.rgb = vec3(dot(t.rgb, vec3(0.299, 0.587, 0.114)) * 0.55);
    }
    vec4 c = t * vColor;
    if (uMode == 1) c.rgb = c.rgb * c.a + (1.0 - c.a);
    else if (uMode == 2) c.rgb *= c.a;
    fragColor = c;
}
)";

GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        SDL_Log("shader compile failed: %s", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GLuint LinkShaderProgram(const char* vertexSource, const char* fragmentSource) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        glDeleteProgram(program);
        return 0;
    }
    ++g_programsLinked;
    return program;
}

int64_t KitShaderProgramsLinked() { return g_programsLinked; }

bool BuildSpriteProgram(SpriteProgram* out) {
    const GLuint program = LinkShaderProgram(kVertexSource, kFragmentSource);
    if (!program) return false;
    out->program = program;
    out->targetSize = glGetUniformLocation(program, "uTargetSize");
    out->texture = glGetUniformLocation(program, "uTexture");
    out->mode = glGetUniformLocation(program, "uMode");
    return true;
}
