// Picture files, decoded as the kit decodes every picture it loads (PNG,
// BMP or JPEG by their headers, within the size the header check allows),
// into RGBA pixels with black keyed out where there is no alpha. The decoders themselves are system libraries without coverage
// feedback; the seeds and mutations still reach them.
// Fuzz seeds: img/enemy_*.png img/title_back.png img/glare.png img/*.jpg img/enemy_spirit.bmp model/particles.bmp
// Fuzz options: -max_len=131072
#include <SDL.h>

#include <cstdlib>
#include <string>

#include "kit/draw/images.h"
#include "support/fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzScratch();
    SDL_Surface* rgba = DecodePicture(std::string(reinterpret_cast<const char*>(data), size));
    if (!rgba) return 0;
    if (rgba->w <= 0 || rgba->h <= 0 || rgba->pitch < rgba->w * 4) std::abort();
    // Every pixel is there to be read (the texture upload reads them all).
    const auto* rows = static_cast<const uint8_t*>(rgba->pixels);
    unsigned sum = 0;
    for (int y = 0; y < rgba->h; ++y) sum += rows[size_t(y) * size_t(rgba->pitch) + size_t(rgba->w) * 4 - 1];
    SDL_FreeSurface(rgba);
    static volatile unsigned sink;
    sink = sink + sum;  // keeps the reads
    return 0;
}
