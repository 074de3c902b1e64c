// Starting and ending the kit, the window's title and icon, and its messages.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#include "kit/draw/draw_state.h"
#include "kit/text/fonts.h"
#include "kit/draw/gl_context.h"
#include "kit/draw/images.h"
#include "kit/system/file_read.h"
#include "kit/system/instance_lock.h"
#include "kit/system/paths.h"
#include "kit/kit.h"
#include "kit/render3d/render3d.h"
#include "kit/draw/screen_mode.h"
#include "kit/draw/screenshot.h"
#include "kit/draw/sprite_batch.h"
#include "kit/system/system_devices.h"
#include "kit/text/text_encoding.h"

namespace {

std::string g_title = "Orrandel";
bool g_started = false;
// Stays set until the next KitStart, so every PumpMessages in between reports the close.
bool g_closing = false;
bool g_focusLost = false;
bool g_ownsVideo = false;
SDL_Surface* g_icon = nullptr;  // kept for a window opened later

// Undoes a complete or a partly failed start. What lives in the GL context goes before the context
// does, and the fonts are closed before TTF_Quit, after which they could no longer be.
void ReleaseGraphics() {
    if (GlContextAlive()) {
        ReleaseAllFonts();
        Shutdown3D();
        ReleaseAllImages();
        ReleaseBackBuffer();
        ShutdownSpriteBatch();
    }
    CloseGlContext();
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
}

// Alt+Enter and F11 switch between window and full screen (once per press).
bool IsFullScreenKey(const SDL_KeyboardEvent& key) {
    if (key.repeat) return false;
    const SDL_Keycode sym = key.keysym.sym;
    // F11 counts only with no modifier held; Enter needs Alt.
    if (sym == SDLK_F11) return (key.keysym.mod & (KMOD_CTRL | KMOD_SHIFT | KMOD_ALT | KMOD_GUI)) == 0;
    return (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT) != 0;
}

}  // namespace

// Returns 0 at once when already started. Each failure after the lock is taken gives it back, so
// the caller may try again.
int KitStart() {
    if (g_started) return 0;
    const KitOptions& options = GetKitOptions();
    if (options.singleInstance && !AcquireInstanceLock()) return -1;
#ifndef __EMSCRIPTEN__  // the browser has its one canvas, drawn into unseen just the same
    // SDL picks its video driver during SDL_InitSubSystem, so the hint has to be set before it.
    if (options.headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
#endif
    g_closing = false;
    g_focusLost = false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        ReleaseInstanceLock();
        return -1;
    }
    g_ownsVideo = true;
    const ScreenMode& mode = CurrentScreenMode();
    // The chain stops at the first step that fails, with the window and context first because the
    // drawing steps after it build on them.
    const bool ok = OpenGlContext(mode.windowWidth, mode.windowHeight, !mode.windowed, options.headless, g_title) &&
                    InitSpriteBatch() && Init3D() && CreateBackBuffer() && TTF_Init() == 0;
    if (!ok) {
        ReleaseGraphics();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        g_ownsVideo = false;
        ReleaseInstanceLock();
        return -1;
    }
    WindowOpened();
    // The result is not checked: missing picture support does not keep the kit from starting.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (g_icon) SDL_SetWindowIcon(GameWindow(), g_icon);
    g_started = true;
    return 0;
}

// The title and icon are left in place, so a later KitStart opens its window with them. Video is
// shut down last, after the graphics and devices, and only if KitStart brought it up.
void KitEnd() {
    ReleaseGraphics();
    ResetDrawState();
    CloseSystemDevices();
    if (g_ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    g_ownsVideo = false;
    ReleaseInstanceLock();
    g_started = false;
}

// Works before KitStart too: the title is kept and given to the window when it opens.
void SetWindowTitle(std::string_view sjisTitle) {
    g_title = SjisToUtf8(sjisTitle);
    if (SDL_Window* window = GameWindow()) SDL_SetWindowTitle(window, g_title.c_str());
}

int SetWindowIcon(std::string_view picturePath) {
    std::string bytes;
    if (!ReadWholeFile(NativePath(picturePath), &bytes)) return -1;
    // The stream reads straight from bytes, which must outlive this call; the final 1 makes
    // SDL_image close the stream.
    SDL_Surface* icon = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!icon) return -1;
    // The old icon is freed only once the new one has decoded, so a bad picture leaves the current
    // icon in place.
    if (g_icon) SDL_FreeSurface(g_icon);
    g_icon = icon;
    if (SDL_Window* window = GameWindow()) SDL_SetWindowIcon(window, g_icon);
    return 0;
}

// Returns 1 once closing has been requested, by the user or through RequestClose, and 0 otherwise.
// Without SDL video it handles no events but still reports the request.
int PumpMessages() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        // Input is read from device state (keyboard state, controllers), so the
        // events themselves can be drained here.
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT ||
                (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE))
                g_closing = true;
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                g_focusLost = true;
            if (event.type == SDL_KEYDOWN && IsFullScreenKey(event.key)) ToggleFullScreen();
            // Holding F12 down asks for one screenshot, since repeats are skipped.
            if (event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.sym == SDLK_F12)
                RequestScreenshot();
        }
    }
    return g_closing ? 1 : 0;
}

void RequestClose() { g_closing = true; }

// Reading clears the flag, so several focus losses between two calls are reported as one.
bool TakeFocusLost() {
    const bool lost = g_focusLost;
    g_focusLost = false;
    return lost;
}
