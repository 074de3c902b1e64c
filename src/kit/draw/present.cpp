// FlipScreen: shows the back buffer in the window, letterboxed when the sizes differ.
#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

#include "kit/draw/gl_context.h"
#include "kit/kit.h"
#include "kit/draw/screen_mode.h"
#include "kit/draw/sprite_batch.h"

int FlipScreen() {
    SDL_Window* window = GameWindow();
    const auto& back = BackBuffer();
    if (!window || !back) return -1;
    FlushSprites();

    int drawableW = 0, drawableH = 0;
    SDL_GL_GetDrawableSize(window, &drawableW, &drawableH);
    if (drawableW <= 0 || drawableH <= 0) return 0;  // minimised: nothing to show
    const int w = back->width, h = back->height;
    // The largest rectangle of the back buffer's aspect that fits, centred.
    int outW = drawableW, outH = drawableH;
    if (static_cast<long long>(drawableW) * h > static_cast<long long>(drawableH) * w)
        outW = std::max(1, static_cast<int>(static_cast<long long>(drawableH) * w / h));
    else
        outH = std::max(1, static_cast<int>(static_cast<long long>(drawableW) * h / w));
    const int outX = (drawableW - outW) / 2, outY = (drawableH - outH) / 2;

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glViewport(0, 0, drawableW, drawableH);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, back->framebuffer);
    // Our rows are stored top first, the window's bottom first: flip while copying.
    const bool sameSize = outW == w && outH == h;
    glBlitFramebuffer(0, 0, w, h, outX, outY + outH, outX + outW, outY, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SDL_GL_SwapWindow(window);
    return 0;
}
