// One character of code page 932 either way: through the C library's iconv
// on the desktop (cp932_codec.cpp), through tables generated with the build
// in the browser, whose C library has no CP932 (cp932_codec_browser.cpp).
#pragma once

#include <cstddef>
#include <string>

// The code point of one CP932 sequence of 1 or 2 bytes; 0 when the bytes are
// not exactly one character.
char32_t Cp932DecodeChar(const char* bytes, size_t size);

// CP932's preferred bytes for a code point; "" when it has none.
std::string Cp932EncodeChar(char32_t cp);
