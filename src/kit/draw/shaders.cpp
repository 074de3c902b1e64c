#include "kit/draw/shaders.h"

#include <SDL.h>

#include <string>

#include "kit/kit_stats.h"

namespace {

int64_t g_programsLinked = 0;

// Positions arrive in target pixels with y down; rows of every texture and render
// target are stored top row first, so pixel row 0 maps to the lowest GL row.
const char* kVertexBody = R"(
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

// Per quad (flags): x 1 when textured (0 for rectangles in a run of
// pictures), y 1 to ignore the texture's alpha (an opaque draw), z 0 when
// the quad adds its colour (premultiplied output with no coverage: the over
// blend then adds it). All arithmetic, no branch. What a whole draw call
// shares picks the variant (the defines).
const char* kFragmentBody = R"(
in vec2 vTexCoord;
in vec4 vColor;
flat in vec4 vFlags;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
#ifdef UNTEXTURED
    vec4 t = vec4(1.0);
#else
    vec4 t = mix(vec4(1.0), texture(uTexture, vTexCoord), vFlags.x);
#ifdef UNPREMULTIPLY_SOURCE
    t.rgb = t.a > 0.0 ? min(t.rgb / t.a, vec3(1.0)) : vec3(0.0);
#endif
#endif
    t.a = max(t.a, vFlags.y);
#ifdef GRAYSCALE
    t.rgb = vec3(dot(t.rgb, vec3(0.299, 0.587, 0.114)) * 0.55);
#endif
    vec4 c = t * vColor;
#if defined(OUTPUT_MULTIPLY)
    fragColor = vec4(c.rgb * c.a + (1.0 - c.a), c.a);
#elif defined(OUTPUT_STRAIGHT)
    fragColor = c;
#else
    fragColor = vec4(c.rgb * c.a, c.a * vFlags.z);
#endif
}
)";

GLuint Compile(GLenum kind, const std::string& source) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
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

GLuint Link(const std::string& vertexSource, const std::string& fragmentSource) {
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

}  // namespace

// That of the GL in use (gl_api.h): desktop OpenGL 3.3 core, or GLSL ES 3.00
// with its default precisions; the bodies are written for both.
const char* ShaderPrelude() { return kShaderPrelude; }

GLuint LinkShaderProgram(const char* vertexSource, const char* fragmentSource) {
    return Link(std::string(ShaderPrelude()) + vertexSource, std::string(ShaderPrelude()) + fragmentSource);
}

bool BuildSpriteProgram(const SpriteVariant& variant, SpriteProgram* out) {
    std::string defines;
    if (variant.untextured) defines += "#define UNTEXTURED\n";
    if (variant.unpremultiplySource) defines += "#define UNPREMULTIPLY_SOURCE\n";
    if (variant.grayscale) defines += "#define GRAYSCALE\n";
    if (variant.output == kOutputStraight) defines += "#define OUTPUT_STRAIGHT\n";
    if (variant.output == kOutputMultiply) defines += "#define OUTPUT_MULTIPLY\n";
    const GLuint program =
        Link(std::string(ShaderPrelude()) + kVertexBody, std::string(ShaderPrelude()) + defines + kFragmentBody);
    if (!program) return false;
    out->program = program;
    out->targetSize = glGetUniformLocation(program, "uTargetSize");
    out->texture = glGetUniformLocation(program, "uTexture");
    return true;
}

int64_t KitShaderProgramsLinked() { return g_programsLinked; }
