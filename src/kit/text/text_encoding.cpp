// Code page 932 both ways. Decoding uses a table built once from the codec,
// so NextSjisChar never allocates and decodes exactly like SjisToUtf8;
// encoding asks the codec, which knows CP932's preferred byte for each
// character.
#include "kit/text/text_encoding.h"

#include <array>
#include <cstdint>

#include "kit/text/cp932_codec.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char kUnmappable = '?';  // CP932 has no replacement character

bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool IsTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

// Index of a double-byte character: 60 lead bytes by 189 trail positions.
int PairIndex(unsigned char lead, unsigned char trail) {
    const int row = lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + 31;
    return row * 189 + (trail - 0x40);
}

struct Cp932Table {
    std::array<char32_t, 256> single{};        // 0 marks a lead byte or an invalid byte
    std::array<char16_t, 60 * 189> pair{};     // 0 marks an unassigned pair
};

const Cp932Table& Table() {
    static const Cp932Table* table = [] {
        auto* t = new Cp932Table;
        for (int b = 0; b < 256; ++b) {
            if (IsLeadByte(static_cast<unsigned char>(b))) continue;
            const char c = static_cast<char>(b);
            t->single[b] = b == 0 ? 0 : Cp932DecodeChar(&c, 1);
        }
        // Without a converter at all, ASCII is still known.
        if (t->single['A'] == 0)
            for (int b = 0; b < 0x80; ++b) t->single[b] = static_cast<char32_t>(b);
        for (int lead = 0x81; lead <= 0xFC; ++lead) {
            if (!IsLeadByte(static_cast<unsigned char>(lead))) continue;
            for (int trail = 0x40; trail <= 0xFC; ++trail) {
                if (!IsTrailByte(static_cast<unsigned char>(trail))) continue;
                const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                const char32_t cp = Cp932DecodeChar(bytes, 2);
                // Every CP932 character lies in the Basic Multilingual Plane.
                if (cp != 0 && cp <= 0xFFFF)
                    t->pair[PairIndex(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail))] =
                        static_cast<char16_t>(cp);
            }
        }
        return t;
    }();
    return *table;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Length of the valid UTF-8 sequence at p, or 0 when the bytes are not one.
size_t Utf8SequenceLength(const unsigned char* p, size_t left) {
    const unsigned char b = p[0];
    size_t n;
    char32_t cp;
    if (b < 0x80) return 1;
    if (b >= 0xC2 && b <= 0xDF) { n = 2; cp = b & 0x1F; }
    else if (b >= 0xE0 && b <= 0xEF) { n = 3; cp = b & 0x0F; }
    else if (b >= 0xF0 && b <= 0xF4) { n = 4; cp = b & 0x07; }
    else return 0;
    if (left < n) return 0;
    for (size_t i = 1; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

}  // namespace

char32_t NextSjisChar(const char*& p, const char* end) {
    if (p >= end) return 0;
    const Cp932Table& table = Table();
    const auto b = static_cast<unsigned char>(*p);
    if (b == 0) {
        ++p;
        return 0;
    }
    if (!IsLeadByte(b)) {
        ++p;
        const char32_t cp = table.single[b];
        return cp != 0 ? cp : kReplacement;
    }
    if (end - p < 2) {
        ++p;
        return kReplacement;
    }
    const auto trail = static_cast<unsigned char>(p[1]);
    if (!IsTrailByte(trail)) {
        ++p;  // the second byte starts a character of its own
        return kReplacement;
    }
    const char16_t cp = table.pair[PairIndex(b, trail)];
    if (cp == 0) {
        // An unassigned pair: an ASCII second byte is kept for the next character.
        p += trail < 0x80 ? 1 : 2;
        return kReplacement;
    }
    p += 2;
    return cp;
}

std::string SjisToUtf8(std::string_view sjis) {
    std::string out;
    out.reserve(sjis.size() * 3 / 2);
    const char* p = sjis.data();
    const char* end = p + sjis.size();
    while (p < end) AppendUtf8(out, NextSjisChar(p, end));
    return out;
}

std::string Utf8ToSjis(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    size_t i = 0;
    while (i < utf8.size()) {
        if (bytes[i] < 0x80) {
            out += static_cast<char>(bytes[i++]);
            continue;
        }
        const size_t n = Utf8SequenceLength(bytes + i, utf8.size() - i);
        if (n == 0) {
            out += kUnmappable;
            ++i;
            continue;
        }
        char32_t cp = bytes[i] & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
        for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (bytes[i + k] & 0x3F);
        const std::string encoded = Cp932EncodeChar(cp);
        out += encoded.empty() ? std::string(1, kUnmappable) : encoded;
        i += n;
    }
    return out;
}
