// One OpenGL texture, with a framebuffer attached when it is a render target.
// Shared by every image cut from it; the last owner deletes the GL objects.
#pragma once

#include <epoxy/gl.h>

#include <memory>

struct GpuTexture {
    GLuint texture = 0;
    GLuint framebuffer = 0;  // 0: not a render target
    GLuint depthStencil = 0; // render targets carry one for the 3D background
    int width = 0;
    int height = 0;

    GpuTexture() = default;
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture();
};

// rgba: width * height RGBA bytes, top row first (may be null: contents undefined).
std::shared_ptr<GpuTexture> MakeGpuTexture(int width, int height, const void* rgba, int pitchPixels);
// Adds the smaller levels (for 3D textures seen at a slant); false on a GL error.
bool MakeMipmaps(GpuTexture& texture);
// A texture with a framebuffer, cleared to (0, 0, 0, alpha ? 0 : 1).
std::shared_ptr<GpuTexture> MakeRenderTexture(int width, int height, bool alpha);
