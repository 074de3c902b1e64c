// Which texels of a loaded picture can show at all: alpha above 0. A quad of
// the picture drawn with its alpha needs to cover only the part of its
// rectangle around them; the rest adds nothing to any blend.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class AlphaCoverage {
public:
    // rgba: width * height RGBA bytes, rows pitchPixels apart.
    AlphaCoverage(const uint8_t* rgba, int width, int height, int pitchPixels);

    // The part of the rectangle (x, y, w, h) a filtered draw can see: the box
    // of its covered texels, and of those just around it (they bleed into its
    // edge pixels), grown by a texel for the filter and cut to the rectangle.
    // False when nothing of it can show.
    bool VisiblePart(int x, int y, int w, int h, int* x1, int* y1, int* x2, int* y2) const;

private:
    bool Covered(int x, int y) const {
        return (bits_[static_cast<size_t>(y) * words_ + (x >> 6)] >> (x & 63)) & 1;
    }
    int width_, height_, words_;
    std::vector<uint64_t> bits_;
};
