// The screen mode and the back buffer: a render target of the mode's size
// that FlipScreen shows in the window, wherever the player sizes it.
#pragma once

#include "kit/draw/gpu_texture.h"

struct ScreenMode {
    int width = 800;  // the screen (the back buffer)
    int height = 600;
    int depth = 32;  // recorded only: drawing is always 32-bit
    int rate = 60;
    bool windowed = true;
    // The window's client size in window mode: at the start, and again on
    // coming back from full screen (the player may resize it in between).
    int windowWidth = 800;
    int windowHeight = 600;
    int scaling = 0;  // KitScaling
    bool vsync = false;
};

const ScreenMode& CurrentScreenMode();
bool CreateBackBuffer();  // after the GL context exists
void WindowOpened();      // KitStart made the window, in full screen or not as the mode says
void ReleaseBackBuffer();
const std::shared_ptr<GpuTexture>& BackBuffer();  // null before KitStart

// Where the screen goes in a drawable of the window: centred at its own
// aspect, as large as fits (smooth) or as the largest whole multiple that
// fits (whole; smooth when not even one fits). pixelExact: every screen
// pixel covers whole window pixels, so nearest sampling keeps it sharp.
struct ScreenPlacement {
    int x = 0, y = 0, w = 0, h = 0;
    bool pixelExact = false;
};
ScreenPlacement PlaceScreen(int drawableW, int drawableH, int screenW, int screenH, int scaling);

// Between window and full screen (Alt+Enter, F11).
void ToggleFullScreen();
