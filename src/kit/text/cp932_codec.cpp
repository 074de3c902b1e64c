/*
 * Converts one character between CP932 and a code point through two iconv descriptors, one per
 * direction, each opened on first use and kept until the process ends. Both directions hold the
 * same mutex while converting, and a failure comes back as 0 or an empty string.
 */
#include "kit/text/cp932_codec.h"

#include <iconv.h>

#include <mutex>

namespace {

// Converts size bytes through cd; false when they are not wholly converted.
bool Convert(iconv_t cd, const char* bytes, size_t size, char* out, size_t* outSize) {
    // Room for 4 bytes, so size must not exceed 4.
    char in[4] = {};
    for (size_t i = 0; i < size; ++i) in[i] = bytes[i];
    char* inPtr = in;
    size_t inLeft = size;
    char* outPtr = out;
    size_t outLeft = *outSize;
    // Puts the descriptor back in its initial state, so an earlier failed conversion cannot affect
    // this one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0) return false;
    *outSize -= outLeft;
    return true;
}

// iconv descriptors keep state and are not shareable between threads.
std::mutex g_mutex;

}  // namespace

char32_t Cp932DecodeChar(const char* bytes, size_t size) {
    static const iconv_t cd = iconv_open("UTF-32LE", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1) || size == 0 || size > 2) return 0;
    unsigned char out[16];
    size_t n = sizeof out;
    std::lock_guard<std::mutex> lock(g_mutex);
    // Two bytes that are two characters, such as "AB", give 8 bytes of UTF-32 and are refused
    // here.
    if (!Convert(cd, bytes, size, reinterpret_cast<char*>(out), &n) || n != 4) return 0;
    return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}

std::string Cp932EncodeChar(char32_t cp) {
    static const iconv_t cd = iconv_open("CP932", "UTF-32LE");
    if (cd == reinterpret_cast<iconv_t>(-1)) return "";
    const char in[4] = {static_cast<char>(cp & 0xFF), static_cast<char>((cp >> 8) & 0xFF),
                        static_cast<char>((cp >> 16) & 0xFF), static_cast<char>(cp >> 24)};
    char out[8];
    size_t n = sizeof out;
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!Convert(cd, in, 4, out, &n)) return "";
    return std::string(out, n);
}
