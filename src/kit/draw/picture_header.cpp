/*
 * Tells PNG, BMP and JPEG apart by their first bytes and reads the claimed size without decoding
 * pixels. PNG and BMP keep it at fixed offsets; a JPEG is walked marker by marker. Lengths are
 * checked before the reads, so input that ends before the size leaves it 0.
 */
#include "kit/draw/picture_header.h"

#include <cstdlib>

namespace {

// Each byte is widened before its shift: 0x80 or more shifted by 24 would overflow int.
uint32_t Be32(const unsigned char* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}
uint32_t Le32(const unsigned char* p) {
    return uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
}
uint16_t Be16(const unsigned char* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[1] << 8 | p[0]); }

// The first start-of-frame marker's size; markers before it are skipped by
// their lengths.
void ReadJpegSize(const unsigned char* p, size_t n, PictureHeader* h) {
    size_t at = 2;
    while (at + 4 <= n) {
        if (p[at] != 0xFF) return;
        const unsigned marker = p[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        const size_t length = Be16(p + at + 2);
        // C4, C8 and CC lie inside the range but start no frame.
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                                  marker != 0xCC;
        if (startOfFrame) {
            if (at + 9 > n) return;
            h->height = Be16(p + at + 5);
            h->width = Be16(p + at + 7);
            return;
        }
        // The length counts its own two bytes, so less than 2 is damaged; 16 at offset 2 leads on
        // to 20.
        if (length < 2) return;
        at += 2 + length;
    }
}

}  // namespace

PictureHeader ReadPictureHeader(std::string_view bytes) {
    PictureHeader h;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    // A PNG shorter than 24 bytes stays kUnknown, while a short BMP or JPEG keeps its format.
    if (n >= 24 && bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) {
        h.format = PictureFormat::kPng;
        h.width = Be32(p + 16);
        h.height = Be32(p + 20);
    } else if (n >= 2 && p[0] == 'B' && p[1] == 'M') {
        h.format = PictureFormat::kBmp;
        if (n >= 26) {
            const uint32_t info = Le32(p + 14);
            if (info == 12) {  // the old OS/2 header: 16-bit sizes
                h.width = Le16(p + 18);
                h.height = Le16(p + 20);
            } else {
                h.width = std::llabs(static_cast<int32_t>(Le32(p + 18)));
                // A negative height marks rows stored top first: -600 reads as 600.
                h.height = std::llabs(static_cast<int32_t>(Le32(p + 22)));
            }
        }
    } else if (n >= 3 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF) {
        h.format = PictureFormat::kJpeg;
        ReadJpegSize(p, n, &h);
    }
    return h;
}
