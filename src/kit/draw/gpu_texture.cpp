/*
 * Creates and frees the GL objects behind images. A texture gets its pixels at once through
 * MakeGpuTexture, or keeps a pixel source that the first Name() runs and uploads. Render targets
 * start as an empty texture and gain a framebuffer and a depth-stencil buffer. The calls need the
 * live GL context on the current thread, and a half-built texture is cleaned up by its destructor.
 */
#include "kit/draw/gpu_texture.h"

#include "kit/draw/gl_context.h"

GpuTexture::~GpuTexture() {
    // After KitEnd the context is gone and with it every GL object.
    if (!GlContextAlive()) return;
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (depthStencil) glDeleteRenderbuffers(1, &depthStencil);
    if (name_) glDeleteTextures(1, &name_);
}

namespace {

bool SizeFits(int width, int height) {
    if (!GlContextAlive() || width <= 0 || height <= 0) return false;
    // Stays 0 if the query fails, which refuses every size.
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    return width <= maxSize && height <= maxSize;
}

}  // namespace

// On failure name_ may still hold a texture; Name() deletes it, and for MakeGpuTexture the
// destructor does.
bool GpuTexture::Upload(const void* rgba, int pitchPixels) const {
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Lets GL step over padding at the end of each row. It is context-wide state, so it is set
    // back to 0 below, or later uploads would read with this pitch.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba ? pitchPixels : 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Only level 0 exists until MakeMipmaps raises this limit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return glGetError() == GL_NO_ERROR;
}

GLuint GpuTexture::Name() const {
    if (pending_) {
        // Taken out before it runs, so the source is used once, a failed picture isn't tried
        // again, and whatever it captured is freed on return.
        const PixelSource source = std::move(pending_);
        pending_ = nullptr;
        const std::vector<uint8_t> rgba = source();
        // GL reads width * height * 4 bytes without knowing the buffer's length: 64 x 32 needs
        // exactly 8192. An empty result, meaning the pixels couldn't be made, fails here too.
        if (rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4 || !GlContextAlive() ||
            !Upload(rgba.data(), width)) {
            if (name_) glDeleteTextures(1, &name_);
            name_ = 0;
        }
    }
    return name_;
}

std::shared_ptr<GpuTexture> MakeGpuTexture(int width, int height, const void* rgba, int pitchPixels) {
    if (!SizeFits(width, height)) return nullptr;
    auto result = std::make_shared<GpuTexture>();
    result->width = width;
    result->height = height;
    if (!result->Upload(rgba, pitchPixels)) return nullptr;
    return result;
}

std::shared_ptr<GpuTexture> MakeDeferredTexture(int width, int height, PixelSource pixels) {
    // Size is checked now, so the caller learns of an impossible texture at load time rather than
    // at the first draw.
    if (!SizeFits(width, height) || !pixels) return nullptr;
    auto result = std::make_shared<GpuTexture>();
    result->width = width;
    result->height = height;
    result->pending_ = std::move(pixels);
    return result;
}

bool MakeMipmaps(GpuTexture& texture) {
    // Name() may upload a deferred picture, which ends by unbinding; as an argument it finishes
    // before this bind.
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    // Must come before glGenerateMipmap, which makes levels only up to this limit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1000);
    glGenerateMipmap(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
    return glGetError() == GL_NO_ERROR;
}

std::shared_ptr<GpuTexture> MakeRenderTexture(int width, int height, bool alpha) {
    // Allocates storage without pixels; the clear below gives them their first defined values.
    auto result = MakeGpuTexture(width, height, nullptr, 0);
    if (!result) return nullptr;
    glGenFramebuffers(1, &result->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, result->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, result->name_, 0);
    glGenRenderbuffers(1, &result->depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, result->depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              result->depthStencil);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        // The scissor limits glClear too, so one left on by a draw would leave part of the texture
        // undefined.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0.0f, 0.0f, 0.0f, alpha ? 0.0f : 1.0f);
        glClearDepth(1.0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Dropping result deletes the texture, framebuffer and renderbuffer made so far.
    if (!complete) return nullptr;
    return result;
}
