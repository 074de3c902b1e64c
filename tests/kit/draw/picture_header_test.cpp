// The picture header check before decoding: the formats the game ships are
// recognised with the size they claim, anything else is refused, and a
// damaged header claiming billions of pixels is refused before the image
// library allocates for it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "kit/draw/images.h"
#include "kit/draw/picture_header.h"

namespace {

std::string Bmp(int32_t width, int32_t height, size_t dataBytes = 64) {
    std::string b(54, '\0');
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (8 * i));
    };
    b[0] = 'B', b[1] = 'M';
    put32(2, static_cast<uint32_t>(54 + dataBytes));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    put32(22, static_cast<uint32_t>(height));
    b[26] = 1, b[28] = 24;
    return b + std::string(dataBytes, '\x55');
}

std::string Png(uint32_t width, uint32_t height) {
    std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t v : {width, height})
        for (int i = 3; i >= 0; --i) b += static_cast<char>(v >> (8 * i));
    return b + std::string("\x08\x06\0\0\0", 5);
}

// A baseline JPEG start: SOI, an APP0 segment, then SOF0 with the size.
std::string Jpeg(uint16_t width, uint16_t height) {
    std::string b("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x11\x08", 13);
    b += static_cast<char>(height >> 8), b += static_cast<char>(height & 0xFF);
    b += static_cast<char>(width >> 8), b += static_cast<char>(width & 0xFF);
    return b + std::string(12, '\0');
}

TEST(PictureHeader, FormatsAndClaimedSizes) {
    struct Case {
        const char* what;
        std::string bytes;
        PictureFormat format;
        int64_t width, height;
    };
    const Case cases[] = {
        {"png", Png(800, 600), PictureFormat::kPng, 800, 600},
        {"bmp bottom-up", Bmp(160, 120), PictureFormat::kBmp, 160, 120},
        {"bmp top-down", Bmp(160, -120), PictureFormat::kBmp, 160, 120},
        {"jpeg", Jpeg(640, 480), PictureFormat::kJpeg, 640, 480},
        {"jpeg without a frame", std::string("\xFF\xD8\xFF\xE0\x00\x04\x00\x00", 8), PictureFormat::kJpeg, 0, 0},
        {"gif", "GIF89a\x10\x00\x10\x00", PictureFormat::kUnknown, 0, 0},
        {"text", "not a picture", PictureFormat::kUnknown, 0, 0},
        {"empty", "", PictureFormat::kUnknown, 0, 0},
    };
    for (const Case& c : cases) {
        const PictureHeader h = ReadPictureHeader(c.bytes);
        EXPECT_EQ(h.format, c.format) << c.what;
        EXPECT_EQ(h.width, c.width) << c.what;
        EXPECT_EQ(h.height, c.height) << c.what;
    }
}

// Each of these once made the image library ask for (and clear) gigabytes.
TEST(PictureHeader, HugeOrUnknownPicturesAreRefusedBeforeDecoding) {
    const std::string refused[] = {
        Bmp(160, 0x01010000),     // 160 x 16.8 million rows: 8 GB of 24-bit pixels
        Bmp(64, -1325400128),     // top-down, the same in the other direction
        Png(100000, 100000),      // 40 GB as RGBA
        Png(0, 16),               // no width
        Jpeg(65535, 65535),       // 17 GB as RGBA
        std::string("\xFF\xD8\xFF\xE0\x00\x04\x00\x00", 8),  // no frame to size
        "GIF89a\x10\x00\x10\x00", // not a format the game ships
    };
    for (const std::string& bytes : refused) EXPECT_EQ(DecodePicture(bytes), nullptr) << bytes.size();

    // A small picture of the same kind still decodes.
    std::string small = Bmp(4, 4, 4 * 4 * 3);
    SDL_Surface* ok = DecodePicture(small);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->w, 4);
    EXPECT_EQ(ok->h, 4);
    SDL_FreeSurface(ok);
}

}  // namespace
