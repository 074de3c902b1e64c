// The game's window and its OpenGL 3.3 core context.
#pragma once

#include <string>

struct SDL_Window;

bool OpenGlContext(int width, int height, bool fullScreen, bool hidden, const std::string& utf8Title);
void CloseGlContext();
bool GlContextAlive();
SDL_Window* GameWindow();
