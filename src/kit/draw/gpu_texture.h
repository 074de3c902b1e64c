// One OpenGL texture, with a framebuffer attached when it is a render target.
// Shared by every image cut from it; the last owner deletes the GL objects.
#pragma once

#include "kit/draw/gl_api.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The RGBA pixels of a picture whose upload waits for its first use
// (width * height * 4 bytes, top row first; empty when they cannot be made).
using PixelSource = std::function<std::vector<uint8_t>()>;

class AlphaCoverage;

class GpuTexture {
public:
    GLuint framebuffer = 0;  // 0: not a render target
    // Loaded pictures: which texels can show (null for render targets, whose
    // pixels change).
    std::shared_ptr<const AlphaCoverage> coverage;
    GLuint depthStencil = 0; // render targets carry one for the 3D background
    int width = 0;
    int height = 0;

    GpuTexture() = default;
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture();

    // The GL texture; a deferred picture is uploaded by the first call. 0
    // when the upload fails (the picture then draws as nothing textured).
    GLuint Name() const;

private:
    friend std::shared_ptr<GpuTexture> MakeGpuTexture(int, int, const void*, int);
    friend std::shared_ptr<GpuTexture> MakeDeferredTexture(int, int, PixelSource);
    friend std::shared_ptr<GpuTexture> MakeRenderTexture(int, int, bool);
    bool Upload(const void* rgba, int pitchPixels) const;

    // Made by the first Name() of a deferred picture: logically constant.
    mutable GLuint name_ = 0;
    mutable PixelSource pending_;
};

// rgba: width * height RGBA bytes, top row first (may be null: contents undefined).
std::shared_ptr<GpuTexture> MakeGpuTexture(int width, int height, const void* rgba, int pitchPixels);
// Adds the smaller levels (for 3D textures seen at a slant); false on a GL error.
bool MakeMipmaps(GpuTexture& texture);
// A texture of the given size whose pixels are made and uploaded at its first
// Name(); null when no texture of that size can be made.
std::shared_ptr<GpuTexture> MakeDeferredTexture(int width, int height, PixelSource pixels);
// A texture with a framebuffer, cleared to (0, 0, 0, alpha ? 0 : 1).
std::shared_ptr<GpuTexture> MakeRenderTexture(int width, int height, bool alpha);
