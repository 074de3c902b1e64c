// Showing the back buffer in the window (FlipScreen), split from the swap so
// that the composition can be checked in a framebuffer of any size.
#pragma once

#include "kit/draw/gl_api.h"

// Draws the back buffer into the framebuffer (0: the window's) of that size
// as the window shows it: black around it, centred at its aspect, scaled as
// the screen mode says, rows bottom first as GL windows have them.
void ComposeScreen(GLuint framebuffer, int width, int height);
