#include "kit/draw/gl_context.h"

#include <SDL.h>
#include "kit/draw/gl_api.h"

#include "kit/draw/screen_mode.h"
#include "kit/system/sanitizer_keep_libraries.h"

namespace {
SDL_Window* g_window = nullptr;
SDL_GLContext g_context = nullptr;
bool g_swapWaits = false;  // the last swap interval asked for was 1 and the driver took it

bool HasNeededGl() {
#ifdef __EMSCRIPTEN__
    return true;  // a WebGL 2 context is OpenGL ES 3.0
#else
    return epoxy_gl_version() >= 33;
#endif
}
}  // namespace

bool OpenGlContext(int width, int height, bool fullScreen, bool hidden, const std::string& utf8Title) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlEs ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kGlEs ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // The window only ever receives finished frames; depth lives in the render targets.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    if (hidden) flags |= SDL_WINDOW_HIDDEN;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    SDL_DisplayMode desktop;
    if (fullScreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Made at the desktop's size from the start, so it covers the screen even
        // where no window manager carries out the full-screen request.
        if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
            x = y = 0;
            width = desktop.w;
            height = desktop.h;
        }
    }
    g_window = SDL_CreateWindow(utf8Title.c_str(), x, y, width, height, flags);
    if (!g_window) return false;
    // Smaller than the smallest window size the settings offer helps nobody.
    SDL_SetWindowMinimumSize(g_window, 320, 240);
    g_context = SDL_GL_CreateContext(g_window);
    if (!g_context || !HasNeededGl()) {
        CloseGlContext();
        return false;
    }
    ApplySwapInterval();
    KeepGraphicsLibrariesLoaded();
    return true;
}

void CloseGlContext() {
    if (g_context) SDL_GL_DeleteContext(g_context);
    if (g_window) SDL_DestroyWindow(g_window);
    g_context = nullptr;
    g_window = nullptr;
    g_swapWaits = false;
}

bool GlContextAlive() { return g_context != nullptr; }

int ApplySwapInterval() {
    g_swapWaits = false;
    if (!g_context) return 0;
    const bool on = CurrentScreenMode().vsync;
    const int result = SDL_GL_SetSwapInterval(on ? 1 : 0) == 0 ? 0 : -1;
    g_swapWaits = on && result == 0;
    return result;
}

bool VsyncActive() { return g_context != nullptr && g_swapWaits; }

int DisplayRefreshHz() {
    if (!g_window) return 0;
    const int display = SDL_GetWindowDisplayIndex(g_window);
    SDL_DisplayMode mode;
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate > 0 ? mode.refresh_rate : 0;
}

SDL_Window* GameWindow() { return g_window; }
