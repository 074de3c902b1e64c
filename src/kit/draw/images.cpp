#include "kit/draw/images.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "kit/draw/alpha_coverage.h"
#include "kit/draw/draw_state.h"
#include "kit/system/file_read.h"
#include "kit/draw/gl_context.h"
#include "kit/system/paths.h"
#include "kit/system/work_ahead.h"
#include "kit/draw/picture_header.h"
#include "kit/draw/screen_mode.h"
#include "kit/draw/sprite_batch.h"

namespace {

// Far beyond any picture of the sizes the header check lets through, compressed.
constexpr size_t kPictureFileMaxBytes = size_t{64} << 20;

// Handles are index + 1 and never reused, so a stale handle stays invalid.
// Never destroyed: a program leaving without KitEnd must not call GL during exit.
std::vector<ImageRecord>& g_images = *new std::vector<ImageRecord>;
ImageRecord& g_backBufferRecord = *new ImageRecord;

bool SurfaceHasAlpha(const SDL_Surface* surface) {
    if (SDL_ISPIXELFORMAT_ALPHA(surface->format->format)) return true;
    if (SDL_HasColorKey(const_cast<SDL_Surface*>(surface))) return true;
    if (const SDL_Palette* palette = surface->format->palette) {
        for (int i = 0; i < palette->ncolors; ++i)
            if (palette->colors[i].a != 255) return true;
    }
    return false;
}

// Pictures without alpha use pure black as their transparent colour.
void BlackToTransparent(SDL_Surface* rgba) {
    for (int y = 0; y < rgba->h; ++y) {
        auto* p = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, p += 4) p[3] = (p[0] | p[1] | p[2]) ? 255 : 0;
    }
}

// Where the cell's texels can show, from the picture's coverage.
void FindVisiblePart(ImageRecord& record, const AlphaCoverage* coverage) {
    record.knowsVisiblePart = coverage != nullptr;
    if (!coverage) return;
    if (!coverage->VisiblePart(record.x, record.y, record.w, record.h, &record.visibleX1, &record.visibleY1,
                               &record.visibleX2, &record.visibleY2)) {
        record.visibleX1 = record.visibleX2 = record.x;
        record.visibleY1 = record.visibleY2 = record.y;
    }
}

}  // namespace

SDL_Surface* DecodePicture(const std::string& bytes) {
    // Only the formats the game ships, and only sizes it could use: a damaged
    // header must not make the library allocate and clear gigabytes.
    const PictureHeader header = ReadPictureHeader(bytes);
    if (header.format == PictureFormat::kUnknown || header.width <= 0 || header.height <= 0 ||
        header.width > kMaxPicturePixels || header.height > kMaxPicturePixels ||
        header.width * header.height > kMaxPicturePixels)
        return nullptr;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return nullptr;
    SDL_Surface* loaded = nullptr;
    switch (header.format) {
        case PictureFormat::kPng: loaded = IMG_LoadPNG_RW(source); break;
        case PictureFormat::kBmp: loaded = IMG_LoadBMP_RW(source); break;
        default: loaded = IMG_LoadJPG_RW(source); break;
    }
    SDL_RWclose(source);
    if (!loaded) return nullptr;
    const bool hasAlpha = SurfaceHasAlpha(loaded);
    // Pictures with alpha mostly decode as RGBA32 already (every PNG the game
    // ships): they need no copy.
    if (hasAlpha && loaded->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_HasColorKey(loaded) &&
        !SDL_MUSTLOCK(loaded))
        return loaded;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    if (!hasAlpha) BlackToTransparent(rgba);
    return rgba;
}

const ImageRecord* FindImage(KitImage image) {
    if (image == kBackBuffer) {
        const auto& back = BackBuffer();
        if (!back) return nullptr;
        g_backBufferRecord.texture = back;
        g_backBufferRecord.w = back->width;
        g_backBufferRecord.h = back->height;
        g_backBufferRecord.hasAlpha = false;
        return &g_backBufferRecord;
    }
    if (image < 1 || image > static_cast<int>(g_images.size())) return nullptr;
    const ImageRecord& record = g_images[image - 1];
    return record.texture ? &record : nullptr;
}

KitImage AddImage(ImageRecord record) {
    g_images.push_back(std::move(record));
    return static_cast<KitImage>(g_images.size());
}

void ReleaseAllImages() {
    FlushSprites();
    g_images.clear();
    g_backBufferRecord = ImageRecord{};
}

std::shared_ptr<GpuTexture> LoadPictureTexture(std::string_view path) {
    if (!GlContextAlive()) return nullptr;
    std::string bytes;
    if (!ReadWholeFile(NativePath(path), &bytes, kPictureFileMaxBytes)) return nullptr;
    SDL_Surface* rgba = DecodePicture(bytes);
    if (!rgba) return nullptr;
    auto texture = MakeGpuTexture(rgba->w, rgba->h, rgba->pixels, rgba->pitch / 4);
    SDL_FreeSurface(rgba);
    return texture;
}

namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A picture file read and decoded, before it becomes a texture: all of it
// can be made away from the GL thread.
struct DecodedPicture {
    bool ok = false;
    int width = 0, height = 0;
    std::shared_ptr<const std::string> bytes;  // kept for a deferred upload
    SurfacePointer rgba{nullptr, SDL_FreeSurface};  // null for a deferred upload
    std::shared_ptr<const AlphaCoverage> coverage;
};

DecodedPicture DecodePictureFile(const std::string& nativePath) {
    DecodedPicture d;
    auto bytes = std::make_shared<std::string>();
    if (!ReadWholeFile(nativePath, bytes.get(), kPictureFileMaxBytes)) return d;
    SurfacePointer rgba(DecodePicture(*bytes), SDL_FreeSurface);
    if (!rgba) return d;
    d.width = rgba->w;
    d.height = rgba->h;
    d.coverage = std::make_shared<const AlphaCoverage>(static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h,
                                                       rgba->pitch / 4);
    // A deferred upload decodes the bytes again when first drawn.
    if (GetKitOptions().deferPictureUploads)
        d.bytes = std::move(bytes);
    else
        d.rgba = std::move(rgba);
    d.ok = true;
    return d;
}

KitImage AddDecodedPicture(DecodedPicture& d) {
    if (!d.ok) return -1;
    ImageRecord record;
    record.w = d.width;
    record.h = d.height;
    std::shared_ptr<GpuTexture> texture;
    if (d.bytes) {
        texture = MakeDeferredTexture(record.w, record.h, [bytes = d.bytes] {
            std::vector<uint8_t> pixels;
            if (SDL_Surface* again = DecodePicture(*bytes)) {
                pixels.resize(static_cast<size_t>(again->w) * again->h * 4);
                for (int y = 0; y < again->h; ++y)
                    std::memcpy(pixels.data() + static_cast<size_t>(y) * again->w * 4,
                                static_cast<const Uint8*>(again->pixels) + y * again->pitch,
                                static_cast<size_t>(again->w) * 4);
                SDL_FreeSurface(again);
            }
            return pixels;
        });
    } else {
        texture = MakeGpuTexture(d.rgba->w, d.rgba->h, d.rgba->pixels, d.rgba->pitch / 4);
        d.rgba.reset();
    }
    if (!texture) return -1;
    texture->coverage = std::move(d.coverage);
    record.texture = std::move(texture);
    FindVisiblePart(record, record.texture->coverage.get());
    return AddImage(std::move(record));
}

// Picture decoding is most of the start-up: a few files at once.
int DecodeThreads() { return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u)); }

}  // namespace

KitImage LoadImageFile(std::string_view path) {
    if (!GlContextAlive()) return -1;
    DecodedPicture d = DecodePictureFile(NativePath(path));
    return AddDecodedPicture(d);
}

std::vector<KitImage> LoadImageFiles(const std::vector<std::string>& paths) {
    const int count = static_cast<int>(paths.size());
    std::vector<KitImage> images(paths.size(), -1);
    if (!GlContextAlive()) return images;
    std::vector<std::string> native;
    for (const std::string& path : paths) native.push_back(NativePath(path));
    std::vector<DecodedPicture> decoded(paths.size());
    // A few decoded pictures wait for their upload at most.
    MakeAheadInOrder(
        count, DecodeThreads(), 8, [&](int i) { decoded[i] = DecodePictureFile(native[i]); },
        [&](int i) {
            images[i] = AddDecodedPicture(decoded[i]);
            decoded[i] = DecodedPicture{};
        });
    return images;
}

KitImage CutImage(int x, int y, int w, int h, KitImage source) {
    const ImageRecord* from = FindImage(source);
    if (!from || source == kBackBuffer) return -1;
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x > from->w - w || y > from->h - h) return -1;
    ImageRecord cell = *from;
    cell.x = from->x + x;
    cell.y = from->y + y;
    cell.w = w;
    cell.h = h;
    FindVisiblePart(cell, cell.texture->coverage.get());
    return AddImage(std::move(cell));
}

KitImage MakeScreenImage(int w, int h, bool alpha) {
    auto texture = MakeRenderTexture(w, h, alpha);
    if (!texture) return -1;
    ImageRecord record;
    record.texture = std::move(texture);
    record.w = w;
    record.h = h;
    record.hasAlpha = alpha;
    record.premultiplied = alpha;
    return AddImage(std::move(record));
}

int GetImageSize(KitImage image, int* w, int* h) {
    const ImageRecord* record = FindImage(image);
    if (!record) return -1;
    if (w) *w = record->w;
    if (h) *h = record->h;
    return 0;
}

int DeleteImage(KitImage image) {
    if (image == kBackBuffer || !FindImage(image)) return -1;
    // Queued draws may still read this texture.
    FlushSprites();
    TargetDeleted(image);
    g_images[image - 1] = ImageRecord{};
    return 0;
}
