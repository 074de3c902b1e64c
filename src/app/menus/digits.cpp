/*
 * Turns a number into a row of cells cut from one shared picture. DrawNumber and DrawScore split
 * the value into digits; DrawDigits has PlanDigits work out which cell goes where, then fetches
 * each cell through DigitCell and stretches it into place. Planning touches neither the picture
 * nor the screen, so a layout can be computed on its own. The cut cells sit in a static table that
 * DigitCell refills when the picture's handle changes.
 */
#include "app/menus/digits.h"

#include <algorithm>

#include "app/assets/picture_table.h"

namespace {

constexpr const char* kCharsPicture = "img\\chars.png";
constexpr int kSetCount = 3;
// Must be at least the size of the largest set (medium, 14): DigitCell fills a row of this length
// up to kSetSizes[s].
constexpr int kMaxEntries = 14;

// Per set: the digits 0..9, the separator, then the set's further entries.
constexpr CellRect kLarge[] = {
    {0, 0, 40, 60},    {40, 0, 40, 60},    {80, 0, 40, 60},   {120, 0, 40, 60},
    {0, 60, 40, 60},   {40, 60, 40, 60},   {80, 60, 40, 60},  {120, 60, 40, 60},
    {0, 120, 40, 60},  {40, 120, 40, 60},  {80, 120, 20, 60}, {100, 120, 20, 60},
    {120, 120, 40, 60},
};
constexpr CellRect kMedium[] = {
    {0, 180, 20, 30},  {20, 180, 20, 30},  {40, 180, 20, 30}, {60, 180, 20, 30},
    {0, 210, 20, 30},  {20, 210, 20, 30},  {40, 210, 20, 30}, {60, 210, 20, 30},
    {0, 240, 20, 30},  {20, 240, 20, 30},  {40, 240, 10, 30}, {50, 240, 10, 30},
    {60, 240, 20, 30}, {80, 240, 20, 30},
};
constexpr CellRect kSmall[] = {
    {100, 180, 14, 20}, {114, 180, 14, 20}, {128, 180, 14, 20}, {142, 180, 14, 20},
    {100, 200, 14, 20}, {114, 200, 14, 20}, {128, 200, 14, 20}, {142, 200, 14, 20},
    {100, 220, 14, 20}, {114, 220, 14, 20}, {128, 220, 7, 20},  {135, 220, 7, 20},
    {142, 220, 14, 20},
};
constexpr const CellRect* kSets[kSetCount] = {kLarge, kMedium, kSmall};
constexpr int kSetSizes[kSetCount] = {int(std::size(kLarge)), int(std::size(kMedium)),
                                      int(std::size(kSmall))};

}  // namespace

int DigitSetEntryCount(int set) { return set >= 0 && set < kSetCount ? kSetSizes[set] : 0; }

bool DigitCellRect(int set, int entry, CellRect* rect) {
    // An unknown set has 0 entries, so this one test refuses a bad set as well, before kSets is
    // indexed; rect is then left untouched.
    if (entry < 0 || entry >= DigitSetEntryCount(set)) return false;
    *rect = kSets[set][entry];
    return true;
}

KitImage DigitCell(int set, int entry) {
    // Handles are kept per loaded picture: a reload gives the picture a new
    // handle, and the table is cut again from it.
    static KitImage cells[kSetCount][kMaxEntries];
    static KitImage cutFrom = -1;
    // Needed beside cutFrom because Picture may itself give -1 on the first call: comparing
    // handles alone would then skip the cutting and return the table's initial zeros as if they
    // were handles.
    static bool cut = false;
    CellRect rect;
    if (!DigitCellRect(set, entry, &rect)) return -1;
    KitImage source = Picture(kCharsPicture);
    if (!cut || source != cutFrom) {
        for (int s = 0; s < kSetCount; ++s)
            for (int e = 0; e < kSetSizes[s]; ++e) {
                const CellRect& r = kSets[s][e];
                cells[s][e] = PictureCell(kCharsPicture, r.x, r.y, r.w, r.h);
            }
        cutFrom = source;
        cut = true;
    }
    return cells[set][entry];
}

DigitPlan PlanDigits(int x, int y, const int* digits, int count, int w, int h, int align,
                     bool separators, bool leadingZeros, float scale) {
    DigitPlan plan;
    if (!digits || count <= 0) return plan;
    if (count > kMaxDrawnDigits) {
        digits += count - kMaxDrawnDigits;
        count = kMaxDrawnDigits;
    }

    int shown = count;
    if (!leadingZeros) {
        int zeros = 0;
        while (zeros < count && digits[zeros] == 0) ++zeros;
        shown = std::max(1, count - zeros);  // the value 0 still shows one digit
    }

    // One separator, half a cell wide, for every three digits after the first: 4 digits at w = 20
    // and scale 1 give 80 + 10 = 90, 7 digits give 140 + 20 = 160.
    int width = separators ? int(scale * float(w * shown + (w * ((shown - 1) / 3)) / 2))
                           : int(scale * float(w * shown));
    if (align == kAlignCenter) x -= width / 2;
    if (align == kAlignRight) x -= width;

    float step = scale * float(w);
    int bottom = int(float(y) + scale * float(h));
    // The first group takes what is left over from full threes: 4 digits start with 1, 5 with 2, 6
    // with 3, so a separator never leads the row.
    int group = (shown + 2) % 3 + 1;  // digits left before the next separator
    for (int i = count - shown; i < count; ++i) {
        if (group == 0 && separators) {
            int right = int(float(x) + step / 2);
            plan.draws[plan.drawCount++] = {kDigitSeparator, x, y, right, bottom};
            x = right;
            group = 3;
        }
        // Each right edge is cut to a whole pixel and becomes the next left edge, so neighbouring
        // cells meet without a gap even at a fractional scale.
        int right = int(float(x) + step);
        plan.draws[plan.drawCount++] = {digits[i], x, y, right, bottom};
        x = right;
        --group;
    }
    plan.width = width;
    return plan;
}

int SplitDigits(int64_t value, int count, int* digits) {
    count = std::clamp(count, 0, kMaxDrawnDigits);
    // The remainder of a negative value would be negative, and no set has such an entry.
    if (value < 0) value = 0;
    for (int i = count - 1; i >= 0; --i) {
        digits[i] = int(value % 10);
        value /= 10;
    }
    return count;
}

int DrawDigits(int x, int y, int set, const int* digits, int count, int w, int h, int align,
               bool separators, bool leadingZeros, float scale) {
    DigitPlan plan = PlanDigits(x, y, digits, count, w, h, align, separators, leadingZeros, scale);
    for (int i = 0; i < plan.drawCount; ++i) {
        const DigitDraw& d = plan.draws[i];
        KitImage cell = DigitCell(set, d.entry);
        // A cell that is unknown or not loaded leaves its place empty; the returned width still
        // counts it.
        if (cell != -1)
            DrawImageStretched(float(d.x1), float(d.y1), float(d.x2), float(d.y2), cell, true);
    }
    return plan.width;
}

int DrawNumber(int64_t value, int x, int y, int set, int w, int h, int count, int align,
               bool leadingZeros, bool separators, float scale) {
    int digits[kMaxDrawnDigits];
    // Short values are padded with zeros in front, so with leadingZeros the count is a fixed field
    // width: 7 with count 3 draws 007.
    int n = SplitDigits(value, count, digits);
    return DrawDigits(x, y, set, digits, n, w, h, align, separators, leadingZeros, scale);
}

int DrawScore(int64_t value, int x, int y, int set, int w, int h, bool separators, float scale) {
    constexpr int kScoreDigits = 10;
    int digits[kScoreDigits];
    SplitDigits(value, kScoreDigits, digits);
    return DrawDigits(x, y, set, digits, kScoreDigits, w, h, kAlignRight, separators, false, scale);
}
