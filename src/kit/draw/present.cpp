// FlipScreen: shows the back buffer in the window, centred at its aspect and
// scaled as the screen mode says (smooth, or whole multiples pixel for pixel).
#include "kit/draw/present.h"

#include <SDL.h>

#include "kit/draw/gl_context.h"
#include "kit/kit.h"
#include "kit/draw/screen_mode.h"
#include "kit/draw/sprite_batch.h"

void ComposeScreen(GLuint framebuffer, int width, int height) {
    const auto& back = BackBuffer();
    if (!back || width <= 0 || height <= 0) return;
    FlushSprites();
    const int w = back->width, h = back->height;
    const ScreenPlacement place = PlaceScreen(width, height, w, h, CurrentScreenMode().scaling);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glViewport(0, 0, width, height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, back->framebuffer);
    // Our rows are stored top first, the window's bottom first: flip while copying.
    glBlitFramebuffer(0, 0, w, h, place.x, place.y + place.h, place.x + place.w, place.y, GL_COLOR_BUFFER_BIT,
                      place.pixelExact ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

int FlipScreen() {
    SDL_Window* window = GameWindow();
    if (!window || !BackBuffer()) return -1;
    int drawableW = 0, drawableH = 0;
    SDL_GL_GetDrawableSize(window, &drawableW, &drawableH);
    if (drawableW <= 0 || drawableH <= 0) return 0;  // minimised: nothing to show
    ComposeScreen(0, drawableW, drawableH);
    SDL_GL_SwapWindow(window);
    return 0;
}
