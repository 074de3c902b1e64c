#include "kit/draw/screen_mode.h"

#include <SDL.h>

#include <algorithm>

#include "kit/draw/draw_state.h"
#include "kit/draw/gl_context.h"
#include "kit/kit.h"
#include "kit/draw/sprite_batch.h"

namespace {

constexpr int kLargestSide = 16384;

ScreenMode g_mode;
// Never destroyed: a program leaving without KitEnd must not call GL during exit.
std::shared_ptr<GpuTexture>& g_backBuffer = *new std::shared_ptr<GpuTexture>;
bool g_windowShownFull = false;  // what the window itself is now

bool SensibleSize(int width, int height) {
    return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

// Makes the window match the mode: its window size when windowed (only on
// coming back from full screen, or when asked: the player's own resizing
// stays), the whole desktop otherwise.
bool ApplyToWindow(bool resize) {
    SDL_Window* window = GameWindow();
    if (!window) return true;
    if (g_mode.windowed) {
        if (SDL_SetWindowFullscreen(window, 0) != 0) return false;
        if (resize || g_windowShownFull) {
            SDL_SetWindowSize(window, g_mode.windowWidth, g_mode.windowHeight);
            SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
        g_windowShownFull = false;
    } else {
        if (!g_windowShownFull) {
            // Back in a window, it gets the size the player had given it.
            int w = 0, h = 0;
            SDL_GetWindowSize(window, &w, &h);
            if (SensibleSize(w, h)) {
                g_mode.windowWidth = w;
                g_mode.windowHeight = h;
            }
        }
        // Cover the desktop ourselves too, for when no window manager does it.
        SDL_DisplayMode desktop;
        if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &desktop) == 0) {
            SDL_SetWindowPosition(window, 0, 0);
            SDL_SetWindowSize(window, desktop.w, desktop.h);
        }
        if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return false;
        g_windowShownFull = true;
    }
    return true;
}

}  // namespace

const ScreenMode& CurrentScreenMode() { return g_mode; }

bool CreateBackBuffer() {
    g_backBuffer = MakeRenderTexture(g_mode.width, g_mode.height, false);
    return g_backBuffer != nullptr;
}

void WindowOpened() { g_windowShownFull = !g_mode.windowed; }

void ReleaseBackBuffer() { g_backBuffer.reset(); }

const std::shared_ptr<GpuTexture>& BackBuffer() { return g_backBuffer; }

int SetScreenMode(int width, int height, int depth, int rate) {
    if (!SensibleSize(width, height)) return -1;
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
    return 0;
}

int SetWindowMode(bool window) {
    const bool before = g_mode.windowed;
    g_mode.windowed = window;
    if (!ApplyToWindow(false)) {
        g_mode.windowed = before;
        ApplyToWindow(false);
        return -1;
    }
    return 0;
}

int SetWindowSize(int width, int height) {
    if (!SensibleSize(width, height)) return -1;
    g_mode.windowWidth = width;
    g_mode.windowHeight = height;
    if (g_mode.windowed && !ApplyToWindow(true)) return -1;
    return 0;
}

void GetScreenSize(int* width, int* height) {
    if (width) *width = g_mode.width;
    if (height) *height = g_mode.height;
}

int SetScreenScaling(int scaling) {
    if (scaling != kScaleSmooth && scaling != kScaleWhole) return -1;
    g_mode.scaling = scaling;
    return 0;
}

int SetVsync(bool on) {
    g_mode.vsync = on;
    return ApplySwapInterval();
}

bool VsyncOn() { return g_mode.vsync; }

void ToggleFullScreen() { SetWindowMode(!g_mode.windowed); }

ScreenPlacement PlaceScreen(int drawableW, int drawableH, int screenW, int screenH, int scaling) {
    ScreenPlacement place;
    if (drawableW <= 0 || drawableH <= 0 || screenW <= 0 || screenH <= 0) return place;
    const int multiple = std::min(drawableW / screenW, drawableH / screenH);
    if (scaling == kScaleWhole && multiple >= 1) {
        place.w = screenW * multiple;
        place.h = screenH * multiple;
        place.pixelExact = true;
    } else {
        // The largest rectangle of the screen's aspect that fits.
        place.w = drawableW;
        place.h = drawableH;
        if (static_cast<long long>(drawableW) * screenH > static_cast<long long>(drawableH) * screenW)
            place.w = std::max(1, static_cast<int>(static_cast<long long>(drawableH) * screenW / screenH));
        else
            place.h = std::max(1, static_cast<int>(static_cast<long long>(drawableW) * screenH / screenW));
        place.pixelExact = place.w == screenW && place.h == screenH;
    }
    place.x = (drawableW - place.w) / 2;
    place.y = (drawableH - place.h) / 2;
    return place;
}
