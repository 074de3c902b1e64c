/*
 * Turns a Canvas into the bytes of a picture file and writes them out. WritePicture picks the
 * encoder by extension; PNG keeps the alpha, while BMP and JPEG send their pixels through
 * OverBlack first. The encoders work in memory and return a string, and WritePicture takes an
 * empty one as failure, so no file is written from a failed encoding. A picture is noted only once
 * its file has been written.
 */
#include "picture_encode.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cstdio>
#include <vector>

#include "canvas.h"

namespace {

// The io pointer is the output string that EncodePng gives to png_set_write_fn; libpng calls this
// repeatedly, so the data must be appended.
void PngWrite(png_structp png, png_bytep data, png_size_t len) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), len);
}
// A string needs no flushing, but with a null callback libpng may fall back on its own flush,
// which expects a FILE*.
void PngFlush(png_structp) {}

// Colour composed over black: what a format without alpha stores.
void OverBlack(Rgba p, uint8_t out[3]) {
    // Adding 127 rounds to nearest: 201 at alpha 128 is 25728 / 255 = 100.9 and gives 101, not
    // 100.
    out[0] = uint8_t((p.r * p.a + 127) / 255);
    out[1] = uint8_t((p.g * p.a + 127) / 255);
    out[2] = uint8_t((p.b * p.a + 127) / 255);
}

void PutLe(std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s.push_back(char((v >> (8 * i)) & 0xFF));
}

std::string Extension(const std::string& path) {
    size_t dot = path.rfind('.');
    std::string ext = dot == std::string::npos ? "" : path.substr(dot + 1);
    for (char& ch : ext)
        if (ch >= 'A' && ch <= 'Z') ch = char(ch - 'A' + 'a');
    return ext;
}

}  // namespace

std::string EncodePng(const Canvas& c) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return {};
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back to this setjmp, so a failure in any later png call
    // ends here, with both structs freed and an empty result.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return {};
    }
    png_set_write_fn(png, &out, PngWrite, PngFlush);
    png_set_IHDR(png, info, c.width(), c.height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    const uint8_t* base = reinterpret_cast<const uint8_t*>(c.pixels().data());
    for (int y = 0; y < c.height(); ++y) png_write_row(png, const_cast<png_bytep>(base + size_t(y) * c.width() * 4));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::string EncodeBmp(const Canvas& c) {
    const int w = c.width(), h = c.height();
    // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and gets a
    // stride of 16.
    const int stride = (w * 3 + 3) & ~3;
    const uint32_t dataSize = uint32_t(stride) * h;
    std::string s;
    s.reserve(54 + dataSize);
    s += "BM";
    // The pixels start after a 14-byte file header and the 40-byte info header, hence 54.
    PutLe(s, 54 + dataSize, 4);
    PutLe(s, 0, 4);
    PutLe(s, 54, 4);
    PutLe(s, 40, 4);  // BITMAPINFOHEADER
    PutLe(s, uint32_t(w), 4);
    PutLe(s, uint32_t(h), 4);  // positive: rows stored bottom-up
    PutLe(s, 1, 2);
    PutLe(s, 24, 2);
    PutLe(s, 0, 4);
    PutLe(s, dataSize, 4);
    PutLe(s, 2835, 4);
    PutLe(s, 2835, 4);
    PutLe(s, 0, 4);
    PutLe(s, 0, 4);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            uint8_t rgb[3];
            OverBlack(c.get(x, y), rgb);
            s.push_back(char(rgb[2]));
            s.push_back(char(rgb[1]));
            s.push_back(char(rgb[0]));
        }
        for (int p = w * 3; p < stride; ++p) s.push_back(0);
    }
    return s;
}

std::string EncodeJpeg(const Canvas& c, int quality) {
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, c.width(), c.height(), 24, SDL_PIXELFORMAT_RGB24);
    if (!surf) return {};
    for (int y = 0; y < c.height(); ++y) {
        uint8_t* row = static_cast<uint8_t*>(surf->pixels) + y * surf->pitch;
        for (int x = 0; x < c.width(); ++x) OverBlack(c.get(x, y), row + 3 * x);
    }
    IMG_Init(IMG_INIT_JPG);
    // Room for the worst case of a baseline JPEG at any quality.
    std::vector<char> buf(size_t(c.width()) * c.height() * 4 + 65536);
    SDL_RWops* rw = SDL_RWFromMem(buf.data(), int(buf.size()));
    std::string out;
    if (rw) {
        // The 0 keeps the stream open after saving, because its position is still needed as the
        // length of the JPEG.
        if (IMG_SaveJPG_RW(surf, rw, 0, quality) == 0) out.assign(buf.data(), size_t(SDL_RWtell(rw)));
        else std::fprintf(stderr, "orrandel-gen: JPEG encoding failed: %s\n", IMG_GetError());
        SDL_RWclose(rw);
    }
    SDL_FreeSurface(surf);
    return out;
}

bool WritePicture(const GenContext& ctx, const std::string& gamePath, const Canvas& c) {
    std::string ext = Extension(gamePath), bytes;
    if (ext == "png") bytes = EncodePng(c);
    else if (ext == "bmp") bytes = EncodeBmp(c);
    else if (ext == "jpg" || ext == "jpeg") bytes = EncodeJpeg(c, 90);
    else {
        std::fprintf(stderr, "orrandel-gen: no picture format for %s\n", gamePath.c_str());
        return false;
    }
    if (bytes.empty()) {
        std::fprintf(stderr, "orrandel-gen: cannot encode %s\n", gamePath.c_str());
        return false;
    }
    const std::string path = LocalizedPath(gamePath.c_str(), PictureLanguage());
    if (!WriteOutputFile(ctx, path, bytes)) return false;
    NoteWrittenPicture(path);
    return true;
}
