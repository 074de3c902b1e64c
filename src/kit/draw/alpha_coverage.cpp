#include "kit/draw/alpha_coverage.h"

#include <algorithm>

AlphaCoverage::AlphaCoverage(const uint8_t* rgba, int width, int height, int pitchPixels)
    : width_(width), height_(height), words_((width + 63) / 64),
      bits_(static_cast<size_t>(words_) * static_cast<size_t>(height), 0) {
    for (int y = 0; y < height; ++y) {
        const uint8_t* p = rgba + static_cast<size_t>(y) * pitchPixels * 4;
        uint64_t* row = &bits_[static_cast<size_t>(y) * words_];
        for (int x = 0; x < width; ++x)
            if (p[x * 4 + 3] != 0) row[x >> 6] |= uint64_t{1} << (x & 63);
    }
}

bool AlphaCoverage::VisiblePart(int x, int y, int w, int h, int* x1, int* y1, int* x2, int* y2) const {
    const int left = std::max(x - 1, 0), top = std::max(y - 1, 0);
    const int right = std::min(x + w + 1, width_), bottom = std::min(y + h + 1, height_);
    int minX = right, maxX = left - 1, minY = bottom, maxY = top - 1;
    for (int row = top; row < bottom; ++row)
        for (int column = left; column < right; ++column)
            if (Covered(column, row)) {
                minX = std::min(minX, column);
                maxX = std::max(maxX, column);
                minY = std::min(minY, row);
                maxY = std::max(maxY, row);
            }
    if (maxX < minX) return false;
    *x1 = std::max(minX - 1, x);
    *y1 = std::max(minY - 1, y);
    *x2 = std::min(maxX + 2, x + w);
    *y2 = std::min(maxY + 2, y + h);
    return *x1 < *x2 && *y1 < *y2;
}
