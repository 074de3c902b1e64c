/*
 * Holds the shader program and samplers shared by 3D draws and sets the GL state around them. A
 * draw calls Begin3DPass, then the SetPass functions, then issues its GL draw and calls End3DPass.
 * That order matters: SetPassTexture writes uniforms to whichever program is in use, which
 * Begin3DPass selects. The camera, fog and alpha test are read from the current 3D state when the
 * pass begins, so later changes do not reach a pass already open.
 */
#include "kit/render3d/render3d_pass.h"

#include "kit/kit.h"
#include "kit/render3d/matrix3d.h"
#include "kit/render3d/render3d_state.h"

namespace {

struct Renderer {
    bool ready = false;
    bool programBuilt = false;
    bool programFailed = false;
    ModelProgram program;
    GLuint samplers[2] = {0, 0};  // clamped, repeating
};

Renderer g_renderer;

// Under deferred uploads the program is compiled for the first 3D draw: a
// run that draws nothing compiles nothing.
bool EnsureModelProgram(Renderer& r) {
    if (r.programBuilt) return true;
    // A failed build is remembered, so it is not tried again at every draw.
    if (r.programFailed) return false;
    r.programBuilt = BuildModelProgram(&r.program);
    r.programFailed = !r.programBuilt;
    return r.programBuilt;
}

}  // namespace

bool Init3DRenderer() {
    Renderer& r = g_renderer;
    // With uploads deferred, a program that does not build is reported by Begin3DPass returning
    // false, not here.
    if (!GetKitOptions().deferPictureUploads && !EnsureModelProgram(r)) return false;
    glGenSamplers(2, r.samplers);
    for (int i = 0; i < 2; ++i) {
        const GLint wrap = i == 1 ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glSamplerParameteri(r.samplers[i], GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glSamplerParameteri(r.samplers[i], GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glSamplerParameteri(r.samplers[i], GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(r.samplers[i], GL_TEXTURE_WRAP_T, wrap);
    }
    r.ready = glGetError() == GL_NO_ERROR;
    return r.ready;
}

void Shutdown3DRenderer() {
    Renderer& r = g_renderer;
    if (!r.ready) return;
    glDeleteSamplers(2, r.samplers);
    if (r.programBuilt) glDeleteProgram(r.program.program);
    r = Renderer{};
}

// Multiplying projection by view means a world point goes through the camera first and the
// projection second. Without a centre set, a 640x480 target uses (320, 240).
Mat4 ViewProjectionFor(const BatchKey& key) {
    const Render3DState& s = Current3DState();
    const float cx = s.centreSet ? s.centreX : 0.5f * static_cast<float>(key.targetWidth);
    const float cy = s.centreSet ? s.centreY : 0.5f * static_cast<float>(key.targetHeight);
    const Mat4 projection = Perspective(s.fovY, s.nearZ, s.farZ, cx, cy, key.targetWidth, key.targetHeight);
    return Multiply(projection, LookAt(s.eye, s.target, s.up));
}

bool Begin3DPass(const BatchKey& key) {
    Renderer& r = g_renderer;
    if (!r.ready || !EnsureModelProgram(r)) return false;
    const Render3DState& s = Current3DState();
    glBindFramebuffer(GL_FRAMEBUFFER, key.framebuffer);
    glViewport(0, 0, key.targetWidth, key.targetHeight);
    glEnable(GL_SCISSOR_TEST);
    // GL wants a size, not a second corner: clip x from 10 to 110 gives a width of 100.
    glScissor(key.clipX1, key.clipY1, key.clipX2 - key.clipX1, key.clipY2 - key.clipY1);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glFrontFace(GL_CCW);  // clockwise on the picture, whose rows run down
    glCullFace(GL_BACK);
    glEnable(GL_BLEND);
    glBlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_ADD);
    // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5
    // = 0.75. With the colour factors it would stay at 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LESS);

    const Mat4 view = LookAt(s.eye, s.target, s.up);
    const Mat4 viewProjection = ViewProjectionFor(key);
    const ModelProgram& p = r.program;
    glUseProgram(p.program);
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, viewProjection.m);
    glUniform4f(p.depthRow, view.at(2, 0), view.at(2, 1), view.at(2, 2), view.at(2, 3));
    glUniform1i(p.fogOn, s.fogOn ? 1 : 0);
    glUniform3f(p.fogColour, s.fogR, s.fogG, s.fogB);
    glUniform2f(p.fogRange, s.fogStart, s.fogEnd);
    glUniform1i(p.alphaCompare, s.alphaCompare);
    glUniform1f(p.alphaReference, static_cast<float>(s.alphaReference));
    glUniform1i(p.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    return true;
}

void SetPassTexture(const GpuTexture* texture, bool repeat, bool ignoreAlpha, const float (&uvRect)[4]) {
    const Renderer& r = g_renderer;
    const ModelProgram& p = r.program;
    glBindTexture(GL_TEXTURE_2D, texture ? texture->Name() : 0);
    // A bound sampler overrides the texture's own filter and wrap settings, so one texture can be
    // clamped in one draw and repeated in another.
    glBindSampler(0, r.samplers[repeat ? 1 : 0]);
    glUniform1i(p.textured, texture ? 1 : 0);
    glUniform1i(p.ignoreTextureAlpha, ignoreAlpha ? 1 : 0);
    glUniform4f(p.uvRect, uvRect[0], uvRect[1], uvRect[2], uvRect[3]);
}

void SetPassDepth(bool useDepth) {
    if (useDepth && Current3DState().depthTest) {
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
    } else {
        // GL writes no depth while the test is disabled, so the depth mask needs no change here.
        glDisable(GL_DEPTH_TEST);
    }
}

void SetPassCulling(bool on) {
    if (on)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
}

void End3DPass() {
    glBindVertexArray(0);
    // Left bound, the sampler would go on overriding the settings of any texture used on unit 0.
    glBindSampler(0, 0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

// Sets an identity matrix, one column per attribute location, and full opacity. GL uses these
// constant values only where the bound vertex array has those attributes disabled, as the polygon
// one does.
void SetSingleInstance() {
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttrib4f(kAttrib3DMatrix + column, column == 0 ? 1.0f : 0.0f, column == 1 ? 1.0f : 0.0f,
                         column == 2 ? 1.0f : 0.0f, column == 3 ? 1.0f : 0.0f);
    glVertexAttrib1f(kAttrib3DOpacity, 1.0f);
}
