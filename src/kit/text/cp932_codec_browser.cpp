#include <algorithm>
#include <cstdint>

#include "kit/text/cp932_codec.h"

namespace {

struct Cp932Entry {
    uint16_t bytes;  // one byte, or lead << 8 | trail
    uint16_t cp;
};

// kCp932Decode in byte order, kCp932Encode in code point order (its bytes the
// preferred ones): written by web/cp932_table.py from the same Microsoft
// table the desktop's iconv holds.
#include "cp932_table.inc"

}  // namespace

char32_t Cp932DecodeChar(const char* bytes, size_t size) {
    if (size == 0 || size > 2) return 0;
    const auto first = static_cast<unsigned char>(bytes[0]);
    const uint16_t key = size == 1 ? first : static_cast<uint16_t>(first << 8 | static_cast<unsigned char>(bytes[1]));
    const auto* end = std::end(kCp932Decode);
    const auto* it = std::lower_bound(std::begin(kCp932Decode), end, key,
                                      [](const Cp932Entry& e, uint16_t k) { return e.bytes < k; });
    return it != end && it->bytes == key ? it->cp : 0;
}

std::string Cp932EncodeChar(char32_t cp) {
    if (cp == 0 || cp > 0xFFFF) return "";
    const auto* end = std::end(kCp932Encode);
    const auto* it = std::lower_bound(std::begin(kCp932Encode), end, cp,
                                      [](const Cp932Entry& e, char32_t c) { return e.cp < c; });
    if (it == end || it->cp != cp) return "";
    if (it->bytes < 0x100) return std::string(1, static_cast<char>(it->bytes));
    return {static_cast<char>(it->bytes >> 8), static_cast<char>(it->bytes & 0xFF)};
}
