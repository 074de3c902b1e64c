// Reading an image's pixels back and saving them as PNG.
#include <SDL.h>
#include <SDL_image.h>
#include "kit/draw/gl_api.h"

#include <cstdio>

#include "kit/draw/images.h"
#include "kit/draw/sprite_batch.h"

// Gives four bytes per pixel with colour not multiplied by alpha, whichever way the image stores
// it. w and h may be null and are set only on success.
int ReadImagePixels(KitImage image, std::string* rgba, int* w, int* h) {
    const ImageRecord* img = FindImage(image);
    if (!img || !rgba) return -1;
    // Queued draws may still be meant for this image; without the flush they would be missing from
    // the result.
    FlushSprites();
    GLuint framebuffer = img->texture->framebuffer;
    GLuint temporary = 0;
    if (!framebuffer) {
        // Loaded pictures have no framebuffer of their own; borrow one to read them.
        glGenFramebuffers(1, &temporary);
        glBindFramebuffer(GL_FRAMEBUFFER, temporary);
        // Name() also uploads a deferred picture, so one never drawn can be read.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, img->texture->Name(), 0);
        framebuffer = temporary;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    rgba->assign(static_cast<size_t>(img->w) * img->h * 4, '\0');
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(img->x, img->y, img->w, img->h, GL_RGBA, GL_UNSIGNED_BYTE, rgba->data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (temporary) glDeleteFramebuffers(1, &temporary);
    if (glGetError() != GL_NO_ERROR) return -1;

    auto* p = reinterpret_cast<unsigned char*>(rgba->data());
    for (size_t i = 0; i < rgba->size(); i += 4) {
        if (!img->hasAlpha) {
            // Blending can leave other values in the alpha channel of an image that counts as
            // opaque.
            p[i + 3] = 255;
        } else if (img->premultiplied && p[i + 3] != 0) {
            // Undoes the premultiplication, rounded by adding a / 2: colour 64 at alpha 128 gives
            // (16320 + 64) / 128 = 128. Alpha 0 is skipped, as there is nothing to divide by.
            const int a = p[i + 3];
            for (int c = 0; c < 3; ++c) {
                const int value = (p[i + c] * 255 + a / 2) / a;
                // A colour above its alpha would exceed a byte: 200 at alpha 128 gives 398, stored
                // as 255.
                p[i + c] = static_cast<unsigned char>(value > 255 ? 255 : value);
            }
        }
    }
    if (w) *w = img->w;
    if (h) *h = img->h;
    return 0;
}

int SaveImagePng(KitImage image, const std::string& nativePath) {
    std::string pixels;
    int w = 0, h = 0;
    if (ReadImagePixels(image, &pixels, &w, &h) != 0) return -1;
    // The surface borrows the string's memory, so pixels must stay alive and unchanged until
    // SDL_FreeSurface.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return -1;
    // Written under a temporary name so an interrupted save never leaves half a file.
    const std::string temporary = nativePath + ".tmp";
    const bool written = IMG_SavePNG(surface, temporary.c_str()) == 0;
    SDL_FreeSurface(surface);
    // The final name is touched only once the PNG is complete; if either step fails the temporary
    // file is removed.
    if (!written || std::rename(temporary.c_str(), nativePath.c_str()) != 0) {
        std::remove(temporary.c_str());
        return -1;
    }
    return 0;
}
