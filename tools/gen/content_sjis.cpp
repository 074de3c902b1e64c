#include "content_sjis.h"

#include <iconv.h>

#include <cstdio>

#include "kit/text_encoding.h"

namespace {

// Stand-in while the kit's converter is still a pass-through: glibc's iconv
// with the same code page. Once the kit converts, its own tables are used so
// the generator and the game agree on every character.
std::string IconvConvert(const char* to, const char* from, std::string_view text, bool& ok) {
    iconv_t cd = iconv_open(to, from);
    ok = cd != reinterpret_cast<iconv_t>(-1);
    std::string out;
    if (!ok) return out;
    std::string in(text);
    char* inPtr = in.data();
    size_t inLeft = in.size();
    char buffer[64];
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buffer, sizeof buffer - outLeft);
        if (r == static_cast<size_t>(-1) && outLeft == sizeof buffer) {
            ok = false;
            break;
        }
    }
    iconv_close(cd);
    return out;
}

bool KitConverts() {
    static const bool real = Utf8ToSjis("\xE3\x81\x82") == "\x82\xA0" && SjisToUtf8("\x82\xA0") == "\xE3\x81\x82";
    return real;
}

bool ToSjis(std::string_view utf8, std::string& sjis) {
    if (KitConverts()) {
        sjis = Utf8ToSjis(utf8);
        return true;
    }
    bool ok;
    sjis = IconvConvert("CP932", "UTF-8", utf8, ok);
    return ok;
}

bool FromSjis(std::string_view sjis, std::string& utf8) {
    if (KitConverts()) {
        utf8 = SjisToUtf8(sjis);
        return true;
    }
    bool ok;
    utf8 = IconvConvert("UTF-8", "CP932", sjis, ok);
    return ok;
}

size_t Utf8CharLength(unsigned char lead) {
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
        if (n == 1 && (c < 0x20 || c == 0x7F)) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "control character 0x%02X is not allowed in game text", c);
            problem = buf;
            return false;
        }
        // Each character must come back unchanged, so nothing is silently
        // replaced by '?' or by a look-alike.
        std::string encoded, back;
        if (!ToSjis(ch, encoded) || encoded.empty() || !FromSjis(encoded, back) || back != ch) {
            problem = "'" + std::string(ch) + "' has no Shift-JIS form";
            return false;
        }
        sjis += encoded;
    }
    return true;
}
