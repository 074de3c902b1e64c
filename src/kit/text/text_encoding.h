// Shift-JIS (code page 932) is the game's text encoding; SDL, fonts, the log
// and message boxes want UTF-8 or code points.
#pragma once

#include <string>
#include <string_view>

std::string SjisToUtf8(std::string_view sjis);
std::string Utf8ToSjis(std::string_view utf8);
// Decodes one character at p (advancing p) without allocating; a byte that
// starts no valid character decodes as U+FFFD.
char32_t NextSjisChar(const char*& p, const char* end);
