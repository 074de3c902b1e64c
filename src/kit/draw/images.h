// The table behind KitImage handles. A handle names a rectangle of a shared
// texture: a loaded file, a cell cut from one, or a render target.
#pragma once

#include <memory>
#include <string_view>
#include <string>

#include "kit/draw/gpu_texture.h"
#include "kit/kit.h"

struct ImageRecord {
    std::shared_ptr<GpuTexture> texture;  // null: a deleted or never used handle
    int x = 0, y = 0, w = 0, h = 0;       // the rectangle inside the texture
    bool hasAlpha = true;                 // false: the alpha channel is ignored (reads opaque)
    bool premultiplied = false;           // render targets with alpha hold premultiplied colour
    // Loaded pictures: the part of the rectangle that can show when drawn
    // with its alpha (texture pixels, x2 and y2 exclusive); empty when none can.
    bool knowsVisiblePart = false;
    int visibleX1 = 0, visibleY1 = 0, visibleX2 = 0, visibleY2 = 0;
};

struct SDL_Surface;

// A picture file's bytes (any format the image library reads) as RGBA32
// pixels, as it is drawn: a picture without alpha gets pure black as its
// transparent colour. Null when the bytes are no picture; the caller frees
// the surface.
SDL_Surface* DecodePicture(const std::string& bytes);

// Null for a bad or deleted handle; kBackBuffer names the back buffer.
const ImageRecord* FindImage(KitImage image);
KitImage AddImage(ImageRecord record);
// A picture file as a texture (black is transparent in pictures without
// alpha); null when it cannot be read. LoadImageFile and the models' textures.
std::shared_ptr<GpuTexture> LoadPictureTexture(std::string_view path);
void ReleaseAllImages();
