// The screen mode and the back buffer: a render target of the mode's size that
// FlipScreen shows in the window.
#pragma once

#include "kit/draw/gpu_texture.h"

struct ScreenMode {
    int width = 800;
    int height = 600;
    int depth = 32;  // recorded only: drawing is always 32-bit
    int rate = 60;
    bool windowed = true;
};

const ScreenMode& CurrentScreenMode();
bool CreateBackBuffer();  // after the GL context exists
void ReleaseBackBuffer();
const std::shared_ptr<GpuTexture>& BackBuffer();  // null before KitStart
