/*
 * Holds the GLSL for 3D drawing and links it into a program. The vertex stage places each vertex
 * by its model matrix and passes on colour, opacity and depth; the fragment stage multiplies
 * picture and colour, runs the alpha test, then applies opacity and fog. BuildModelProgram looks
 * up the uniform locations once, so drawing code can set them without searching by name.
 */
#include "kit/render3d/model_shader.h"

#include "kit/draw/shaders.h"

namespace {

// The locations must agree with the kAttrib3D constants. A mat4 input takes four of them, 3 to 6,
// which is why opacity sits at 7. uUvRect maps the picture into its part of the texture: with
// offset 0.5 and size 0.25, coordinate 1.0 becomes 0.75.
const char* kVertexSource = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aColour;
layout(location = 3) in mat4 aModel;
layout(location = 7) in float aOpacity;
uniform mat4 uViewProjection;
uniform vec4 uDepthRow;
uniform vec4 uUvRect;
out vec2 vTexCoord;
out vec4 vColour;
out float vOpacity;
out float vDepth;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vTexCoord = uUvRect.xy + aTexCoord * uUvRect.zw;
    vColour = aColour;
    vOpacity = aOpacity;
    vDepth = dot(uDepthRow, world);
    gl_Position = uViewProjection * world;
}
)";

// The alpha test looks at texture x material alpha in 0..255 steps, before the
// opacity, so a model fading out keeps its cut-out outline instead of vanishing
// at half opacity. Compare codes follow KitCompare.
const char* kFragmentSource = R"(in vec2 vTexCoord;
in vec4 vColour;
in float vOpacity;
in float vDepth;
uniform sampler2D uTexture;
uniform int uTextured;
uniform int uIgnoreTextureAlpha;
uniform int uAlphaCompare;
uniform float uAlphaReference;
uniform int uFogOn;
uniform vec3 uFogColour;
uniform vec2 uFogRange;
out vec4 fragColor;
bool Passes(float a, float ref) {
    if (uAlphaCompare == 0) return false;
    if (uAlphaCompare == 1) return a < ref;
    if (uAlphaCompare == 2) return a == ref;
    if (uAlphaCompare == 3) return a <= ref;
    if (uAlphaCompare == 4) return a > ref;
    if (uAlphaCompare == 5) return a != ref;
    if (uAlphaCompare == 6) return a >= ref;
    return true;
}
void main() {
    vec4 t = uTextured != 0 ? texture(uTexture, vTexCoord) : vec4(1.0);
    if (uIgnoreTextureAlpha != 0) t.a = 1.0;
    vec4 c = t * vColour;
    if (!Passes(floor(c.a * 255.0 + 0.5), uAlphaReference)) discard;
    c.a *= vOpacity;
    if (uFogOn != 0) {
        float span = uFogRange.y - uFogRange.x;
        float clear = span > 0.0 ? clamp((uFogRange.y - vDepth) / span, 0.0, 1.0)
                                 : (vDepth < uFogRange.y ? 1.0 : 0.0);
        c.rgb = mix(uFogColour, c.rgb, clear);
    }
    fragColor = c;
}
)";

}  // namespace

// Fills out only when linking succeeds. The names below must match the GLSL text: GL answers -1
// for a name it does not find, and setting a uniform at -1 is silently ignored.
bool BuildModelProgram(ModelProgram* out) {
    const GLuint program = LinkShaderProgram(kVertexSource, kFragmentSource);
    if (!program) return false;
    ModelProgram p;
    p.program = program;
    p.viewProjection = glGetUniformLocation(program, "uViewProjection");
    p.depthRow = glGetUniformLocation(program, "uDepthRow");
    p.fogOn = glGetUniformLocation(program, "uFogOn");
    p.fogColour = glGetUniformLocation(program, "uFogColour");
    // Start and end of the fog as depths. With 100 and 300, a point at depth 150 keeps (300 - 150)
    // / 200 = 0.75 of its own colour.
    p.fogRange = glGetUniformLocation(program, "uFogRange");
    p.alphaCompare = glGetUniformLocation(program, "uAlphaCompare");
    // On the 0..255 scale: an alpha of 0.5 is compared as 128.
    p.alphaReference = glGetUniformLocation(program, "uAlphaReference");
    p.texture = glGetUniformLocation(program, "uTexture");
    p.textured = glGetUniformLocation(program, "uTextured");
    p.ignoreTextureAlpha = glGetUniformLocation(program, "uIgnoreTextureAlpha");
    p.uvRect = glGetUniformLocation(program, "uUvRect");
    *out = p;
    return true;
}
