// Numbers drawn with the three digit sets of "img\chars.png".
#pragma once

#include <cstdint>

#include "kit/kit.h"

enum DigitSet { kDigitsLarge = 0, kDigitsMedium = 1, kDigitsSmall = 2 };
// Entries of a set: 0..9 the digits, then these.
constexpr int kDigitSeparator = 10;  // thousands separator, half a digit wide
constexpr int kDigitTimes = 12;      // the "×" sign
constexpr int kDigitPercent = 13;    // medium set only

enum DigitAlign { kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2 };

struct CellRect {
    int x, y, w, h;
};
// Entries per set (large 13, medium 14, small 13).
int DigitSetEntryCount(int set);
// The entry's rectangle in "img\chars.png"; false for an unknown set or entry.
bool DigitCellRect(int set, int entry, CellRect* rect);
// The entry's picture, cut at first use; -1 when unknown or not loaded.
KitImage DigitCell(int set, int entry);

// Longest digit row drawn; longer rows keep their last digits.
constexpr int kMaxDrawnDigits = 20;

// One picture to draw: set entry stretched into (x1, y1)-(x2, y2).
struct DigitDraw {
    int entry;
    int x1, y1, x2, y2;
};
// The cells DrawDigits chooses and where, without drawing.
struct DigitPlan {
    int width = 0;
    int drawCount = 0;
    DigitDraw draws[2 * kMaxDrawnDigits] = {};
};
DigitPlan PlanDigits(int x, int y, const int* digits, int count, int w, int h, int align,
                     bool separators, bool leadingZeros, float scale);

// The value's last `count` decimal digits, most significant first (a
// negative value counts as 0); count is cut to kMaxDrawnDigits.
int SplitDigits(int64_t value, int count, int* digits);

// All return the drawn width. align: kAlignLeft (x the left edge),
// kAlignCenter, kAlignRight (x the right edge); w, h: the set's cell size.
int DrawDigits(int x, int y, int set, const int* digits, int count, int w, int h, int align,
               bool separators, bool leadingZeros, float scale);
int DrawNumber(int64_t value, int x, int y, int set, int w, int h, int count, int align,
               bool leadingZeros, bool separators, float scale);
// The value's last 10 digits, right edge at x, without leading zeros.
int DrawScore(int64_t value, int x, int y, int set, int w, int h, bool separators, float scale);
