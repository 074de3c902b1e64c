#include <gtest/gtest.h>

#include "kit/text/text_encoding.h"

namespace {

struct SjisPair {
    const char* utf8;
    const char* sjis;
};

// Byte values from the code page 932 table, including a second byte of 0x5C
// (表), half-width katakana, the wave dash that CP932 maps to U+FF5E, and an
// NEC extension (①).
const SjisPair kPairs[] = {
    {"日本語のテスト", "\x93\xFA\x96\x7B\x8C\xEA\x82\xCC\x83\x65\x83\x58\x83\x67"},
    {"表示", "\x95\x5C\x8E\xA6"},
    {"ｱｲｳ", "\xB1\xB2\xB3"},
    {"～①", "\x81\x60\x87\x40"},
    {"score 100\\n", "score 100\\n"},
    {"", ""},
};

}  // namespace

TEST(EncodingTest, JapaneseRoundTrips) {
    for (const SjisPair& p : kPairs) {
        EXPECT_EQ(Utf8ToSjis(p.utf8), p.sjis) << p.utf8;
        EXPECT_EQ(SjisToUtf8(p.sjis), p.utf8) << p.utf8;
    }
}

TEST(EncodingTest, NextSjisCharDecodesAndAdvances) {
    struct Case {
        std::string bytes;
        char32_t expected;
        int advance;
    };
    const Case cases[] = {
        {"A", U'A', 1},
        {"\x95\x5C", U'表', 2},
        {"\xB1", U'ｱ', 1},
        {"\x81", 0xFFFD, 1},          // lead byte at the end of the text
        {"\x81\x20", 0xFFFD, 1},      // not a second byte: the space is kept
        {"\x85\x40", 0xFFFD, 1},      // unassigned pair with an ASCII second byte
        {"\x85\x90", 0xFFFD, 2},      // unassigned pair
        {"\x80", 0xFFFD, 1},
        {"\xA0", 0xFFFD, 1},
        {std::string("\0", 1), 0, 1},
    };
    for (const Case& c : cases) {
        const char* p = c.bytes.data();
        EXPECT_EQ(NextSjisChar(p, c.bytes.data() + c.bytes.size()), c.expected) << "case " << &c - cases;
        EXPECT_EQ(p - c.bytes.data(), c.advance) << "case " << &c - cases;
    }
}

TEST(EncodingTest, DamagedTextIsReplacedNotDropped) {
    EXPECT_EQ(SjisToUtf8("a\x81 b\xFF"), "a\xEF\xBF\xBD b\xEF\xBF\xBD");
    // Characters CP932 lacks and broken UTF-8 become '?'.
    EXPECT_EQ(Utf8ToSjis("x\xF0\x9F\x98\x80y"), "x?y");
    EXPECT_EQ(Utf8ToSjis("x\xE6\x97y"), "x??y");
}
