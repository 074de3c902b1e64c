/*
 * Packs an image into one bit per texel, set where alpha is not zero, and uses the bits to shrink
 * a rectangle to its covered part plus a one-texel border. Each row starts on a new 64-bit word,
 * so VisiblePart can scan rows independently, a word at a time.
 */
#include "kit/draw/alpha_coverage.h"

#include <algorithm>
#include <bit>

AlphaCoverage::AlphaCoverage(const uint8_t* rgba, int width, int height, int pitchPixels)
    : width_(width), height_(height), words_((width + 63) / 64),
      bits_(static_cast<size_t>(words_) * static_cast<size_t>(height), 0) {
    for (int y = 0; y < height; ++y) {
        const uint8_t* p = rgba + static_cast<size_t>(y) * pitchPixels * 4;
        // Texel 70 of a row is bit 6 of its word 1.
        uint64_t* row = &bits_[static_cast<size_t>(y) * words_];
        for (int x = 0; x < width; ++x)
            if (p[x * 4 + 3] != 0) row[x >> 6] |= uint64_t{1} << (x & 63);
    }
}

bool AlphaCoverage::VisiblePart(int x, int y, int w, int h, int* x1, int* y1, int* x2, int* y2) const {
    // The search reaches one texel beyond the rectangle, since a covered neighbour's border falls
    // inside it.
    const int left = std::max(x - 1, 0), top = std::max(y - 1, 0);
    const int right = std::min(x + w + 1, width_), bottom = std::min(y + h + 1, height_);
    if (left >= right || top >= bottom) return false;
    // A word of 64 texels at a time: the columns [left, right) of each row,
    // the first and last word masked to them.
    const int firstWord = left >> 6, lastWord = (right - 1) >> 6;
    const uint64_t firstMask = ~uint64_t{0} << (left & 63);
    // For columns 70 to 99 both masks apply to word 1: the first clears bits 0 to 5, the second
    // keeps bits 0 to 35.
    const uint64_t lastMask = ~uint64_t{0} >> (63 - ((right - 1) & 63));
    // The bounds start inverted, so maxX stays below minX when nothing is covered.
    int minX = right, maxX = left - 1, minY = bottom, maxY = top - 1;
    for (int row = top; row < bottom; ++row) {
        const uint64_t* words = &bits_[static_cast<size_t>(row) * words_];
        bool any = false;
        for (int word = firstWord; word <= lastWord; ++word) {
            uint64_t bits = words[word];
            if (word == firstWord) bits &= firstMask;
            if (word == lastWord) bits &= lastMask;
            if (bits == 0) continue;
            any = true;
            minX = std::min(minX, word * 64 + std::countr_zero(bits));
            maxX = std::max(maxX, word * 64 + 63 - std::countl_zero(bits));
        }
        if (any) {
            minY = std::min(minY, row);
            maxY = row;
        }
    }
    // Results are half-open: covered columns 15 to 17 give 14 and 19 before clipping to the
    // rectangle.
    if (maxX < minX) return false;
    *x1 = std::max(minX - 1, x);
    *y1 = std::max(minY - 1, y);
    *x2 = std::min(maxX + 2, x + w);
    *y2 = std::min(maxY + 2, y + h);
    // False here means an empty rectangle, with the outputs already written.
    return *x1 < *x2 && *y1 < *y2;
}
