// What a picture file's header says before any decoding: its format (only
// the ones the game ships: PNG, BMP and JPEG) and the size it claims, so a
// damaged header cannot make the image library ask for gigabytes.
#pragma once

#include <cstdint>
#include <string_view>

enum class PictureFormat { kUnknown, kPng, kBmp, kJpeg };

struct PictureHeader {
    PictureFormat format = PictureFormat::kUnknown;
    int64_t width = 0, height = 0;  // 0 when the header does not say
};

PictureHeader ReadPictureHeader(std::string_view bytes);

// The most pixels a picture may claim: far above the largest sheet
// (1600 x 1200), far below what would exhaust memory as RGBA.
constexpr int64_t kMaxPicturePixels = int64_t{8192} * 8192;
