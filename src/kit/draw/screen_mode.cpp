#include "kit/draw/screen_mode.h"

#include <SDL.h>

#include "kit/draw/draw_state.h"
#include "kit/draw/gl_context.h"
#include "kit/kit.h"
#include "kit/draw/sprite_batch.h"

namespace {

constexpr int kLargestSide = 16384;

ScreenMode g_mode;
// Never destroyed: a program leaving without KitEnd must not call GL during exit.
std::shared_ptr<GpuTexture>& g_backBuffer = *new std::shared_ptr<GpuTexture>;

// Makes the window match the mode: its size when windowed, the whole desktop otherwise.
bool ApplyToWindow() {
    SDL_Window* window = GameWindow();
    if (!window) return true;
    if (g_mode.windowed) {
        if (SDL_SetWindowFullscreen(window, 0) != 0) return false;
        SDL_SetWindowSize(window, g_mode.width, g_mode.height);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    } else {
        // Cover the desktop ourselves too, for when no window manager does it.
        SDL_DisplayMode desktop;
        if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &desktop) == 0) {
            SDL_SetWindowPosition(window, 0, 0);
            SDL_SetWindowSize(window, desktop.w, desktop.h);
        }
        if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return false;
    }
    return true;
}

}  // namespace

const ScreenMode& CurrentScreenMode() { return g_mode; }

bool CreateBackBuffer() {
    g_backBuffer = MakeRenderTexture(g_mode.width, g_mode.height, false);
    return g_backBuffer != nullptr;
}

void ReleaseBackBuffer() { g_backBuffer.reset(); }

const std::shared_ptr<GpuTexture>& BackBuffer() { return g_backBuffer; }

int SetScreenMode(int width, int height, int depth, int rate) {
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return -1;
    if (depth != 8 && depth != 16 && depth != 24 && depth != 32) return -1;
    if (rate < 0) return -1;
    const ScreenMode before = g_mode;
    g_mode.width = width;
    g_mode.height = height;
    g_mode.depth = depth;
    g_mode.rate = rate;
    if (!GlContextAlive() || (before.width == width && before.height == height)) return 0;

    // A new size needs a new back buffer; keep the old one if the new one cannot be made.
    FlushSprites();
    auto old = g_backBuffer;
    if (!CreateBackBuffer()) {
        g_backBuffer = old;
        g_mode = before;
        return -1;
    }
    BackBufferReplaced();
    if (!ApplyToWindow()) return -1;
    return 0;
}

int SetWindowMode(bool window) {
    const bool before = g_mode.windowed;
    g_mode.windowed = window;
    if (!ApplyToWindow()) {
        g_mode.windowed = before;
        ApplyToWindow();
        return -1;
    }
    return 0;
}

void GetScreenSize(int* width, int* height) {
    if (width) *width = g_mode.width;
    if (height) *height = g_mode.height;
}
