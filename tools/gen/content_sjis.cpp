/*
 * Converts text one character at a time, so that a failure can name the exact character, using the
 * lead byte to find where each one ends.
 */
#include "content_sjis.h"

#include <cstdio>

#include "kit/text/text_encoding.h"

namespace {

size_t Utf8CharLength(unsigned char lead) {
    // Expects valid UTF-8 and a lead byte, not a continuation byte: 0xE9 is below 0xF0 and gives
    // 3.
    if (lead < 0x80) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

}  // namespace

bool EncodeSjis(std::string_view utf8, std::string& sjis, std::string& problem) {
    sjis.clear();
    for (size_t i = 0; i < utf8.size();) {
        size_t n = Utf8CharLength(static_cast<unsigned char>(utf8[i]));
        std::string_view ch = utf8.substr(i, n);
        i += n;
        unsigned char c = static_cast<unsigned char>(ch[0]);
        // This refuses tabs and line breaks too, so a text passed here must be a single line.
        if (n == 1 && (c < 0x20 || c == 0x7F)) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "control character 0x%02X is not allowed in game text", c);
            problem = buf;
            return false;
        }
        // Uses the game's own converter, and each character must come back
        // unchanged, so nothing is silently replaced by '?' or a look-alike.
        std::string encoded = Utf8ToSjis(ch);
        if (encoded.empty() || SjisToUtf8(encoded) != ch) {
            problem = "'" + std::string(ch) + "' has no Shift-JIS form";
            return false;
        }
        sjis += encoded;
    }
    return true;
}
