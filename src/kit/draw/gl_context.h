// The game's window and its OpenGL 3.3 core context.
#pragma once

#include <string>

struct SDL_Window;

// width, height: the window's client size (it can be resized by the player).
bool OpenGlContext(int width, int height, bool fullScreen, bool hidden, const std::string& utf8Title);
void CloseGlContext();
bool GlContextAlive();
SDL_Window* GameWindow();
// Presents wait for vertical blank or not, as the screen mode says; -1 when
// the driver refuses (the setting is kept for a later context).
int ApplySwapInterval();
