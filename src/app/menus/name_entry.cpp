#include "app/menus/name_entry.h"

#include "app/config.h"
#include "app/menus/hue_color.h"
#include "app/input.h"
#include "app/assets/picture_table.h"

namespace {

constexpr const char* kCharsPicture = "img\\chars.png";
constexpr int kFirstCommand = kNameBlankCell;
constexpr int kLastGridCode = kFirstCommand - 1;  // 75

// Codes from `position` on are no longer part of the name.
void ClearFrom(int32_t (&codes)[kNameLength], int position) {
    for (int i = position; i < kNameLength; ++i) codes[i] = 0;
}

// The command cell below (or above) a grid column.
int CommandUnder(int column) {
    if (column <= 4) return kNameBlankCell;
    if (column <= 7) return kNameBackCell;
    if (column <= 10) return kNameDeleteCell;
    return kNameEndCell;
}

// The grid column the selection returns to from each command cell
// (codes 4, 7, 9, 12 on the top row, 64, 67, 69, 72 on the bottom row).
constexpr int kColumnAbove[4] = {3, 6, 8, 11};

// A code the cursor can sit on: typed code 0 is the blank command cell,
// anything damaged falls back to the first glyph.
int SelectionFor(int code) {
    if (code == 0) return kNameBlankCell;
    if (code < 1 || code > kNameEndCell) return 1;
    return code;
}

int Moved(int code, int direction) {
    int column = (code - 1) % kNameGridColumns;
    int row = (code - 1) / kNameGridColumns;
    bool commands = row == kNameGridRows;
    int lastColumn = commands ? 3 : kNameGridColumns - 1;
    switch (direction) {
    case 2:
        if (commands) return 1 + kColumnAbove[column];
        if (row == kNameGridRows - 1) return CommandUnder(column);
        return code + kNameGridColumns;
    case 8:
        if (commands) return 1 + kNameGridColumns * (kNameGridRows - 1) + kColumnAbove[column];
        if (row == 0) return CommandUnder(column);
        return code - kNameGridColumns;
    case 4:
        return column > 0 ? code - 1 : code + lastColumn;
    case 6:
        return column < lastColumn ? code + 1 : code - lastColumn;
    default:
        return code;
    }
}

// Where the grid sits: the panel, the glyph columns and rows, the command row.
struct GridLayout {
    int panelX1, panelY1, panelX2, panelY2;
    int left, top, columnStep;
    int commandLeft, commandStep, commandTop;
};

// Top-left of a code's cell (glyphs 1..75, command cells 76..79) and its width.
void CellAt(const GridLayout& g, int code, int* x, int* y, int* width) {
    if (code >= kFirstCommand) {
        *x = g.commandLeft + g.commandStep * (code - kFirstCommand);
        *y = g.commandTop;
        *width = 40;
        return;
    }
    int column = (code - 1) % kNameGridColumns;
    int row = (code - 1) / kNameGridColumns;
    // The last two columns stand apart from the rest.
    *x = g.left + g.columnStep * column + (column >= 13 ? 12 : 0);
    *y = g.top + 35 * row;
    *width = 20;
}

void DrawGrid(const NameEntry& entry, const GridLayout& g, const KitImage* glyphs, int t) {
    SetBlendMode(kBlendAlpha, 191);
    DrawRectangle(g.panelX1, g.panelY1, g.panelX2, g.panelY2, MakeColor(0, 0, 0), true);

    SetBlendMode(kBlendAlpha, 255);
    int hx, hy, hw;
    CellAt(g, SelectionFor(entry.selectedCode), &hx, &hy, &hw);
    DrawRectangle(hx, hy, hx + hw, hy + 30, HueColor(6 * t), true);

    for (int code = 1; code <= kNameEndCell; ++code) {
        int x, y, w;
        CellAt(g, code, &x, &y, &w);
        DrawNameGlyph(code, x, y, glyphs);
    }
}

}  // namespace

int NameEntry::Step() { return Step(MenuDirection, PadBits.pressed); }

int NameEntry::Step(int direction, uint32_t pressed) {
    const uint32_t* buttons = GameConfig.buttons;
    int result = kNameNothing;
    // A record whose position was damaged must not type outside the name.
    if (length < 0) length = 0;
    if (length > kNameLength - 1) length = kNameLength - 1;
    selectedCode = Moved(SelectionFor(selectedCode), direction);

    if (pressed & buttons[2]) {
        if (length == 0) {
            result = kNameCancelled;
        } else {
            --length;
            selectedCode = SelectionFor(codes[length]);
        }
    }
    if (result == kNameNothing && (pressed & buttons[1])) selectedCode = kNameEndCell;

    if (result == kNameNothing && (pressed & buttons[0])) {
        switch (selectedCode) {
        case kNameEndCell:
            result = kNameFinished;
            // Glyphs taken back with cancel or the back cell are still in
            // codes; the stored name must not keep them. Position 7 holds
            // the eighth glyph when the length stayed at 7 after typing it.
            ClearFrom(codes, length == kNameLength - 1 ? kNameLength : length);
            break;
        case kNameBackCell:
            if (length > 0) --length;
            break;
        case kNameDeleteCell:
            if (length == 0) {
                result = kNameCancelled;
            } else {
                codes[length] = 0;
                --length;
            }
            break;
        default:
            codes[length] = selectedCode == kNameBlankCell ? 0 : selectedCode;
            // The eighth glyph keeps the cursor on it and offers the end cell.
            if (length == kNameLength - 1) {
                selectedCode = kNameEndCell;
            } else {
                ++length;
                // Typing after stepping back makes the name end here: what
                // followed was taken back.
                ClearFrom(codes, length);
            }
            break;
        }
    }

    // Kept in step with every change of the selection, so drawing on this
    // frame highlights the cell actually selected.
    column = (selectedCode - 1) % kNameGridColumns;
    row = (selectedCode - 1) / kNameGridColumns;
    return result;
}

const KitImage* NameGlyphs() {
    static KitImage glyphs[kNameGlyphCount];
    static KitImage cutFrom = -1;
    static bool cut = false;
    KitImage source = Picture(kCharsPicture);
    if (!cut || source != cutFrom) {
        for (int g = 0; g < kNameGlyphCount; ++g) {
            glyphs[g] = g <= kLastGridCode
                            ? PictureCell(kCharsPicture, 280 + 20 * (g % 11), 30 * (g / 11), 20, 30)
                            : PictureCell(kCharsPicture, 280 + 40 * (g - kFirstCommand), 210, 40, 30);
        }
        cutFrom = source;
        cut = true;
    }
    return glyphs;
}

void DrawNameGlyph(int code, int x, int y, const KitImage* glyphs) {
    if (!glyphs || code < 0 || code >= kNameGlyphCount || glyphs[code] == -1) return;
    DrawImage(float(x), float(y), glyphs[code], true);
}

void DrawName(int y, const NameEntry& entry, int x, const KitImage* glyphs, int spacing, int t,
              bool showCursor) {
    for (int i = 0; i < kNameLength; ++i) DrawNameGlyph(entry.codes[i], x + i * spacing, y, glyphs);
    if (showCursor && (t / 15) % 2 == 0) {
        int cx = x + spacing * entry.length;
        SetBlendMode(kBlendAlpha, 127);
        DrawRectangle(cx + 2, y + 3, cx + 18, y + 27, MakeColor(255, 255, 255), true);
        SetBlendMode(kBlendNone, 0);
    }
}

void DrawNameGrid(const NameEntry& entry, int x, int y, const KitImage* glyphs, int t) {
    DrawGrid(entry, {x, y, x + 450, y + 210, x, y, 30, x + 92, 75, y + 175}, glyphs, t);
}

void DrawNameGridSmall(const NameEntry& entry, const KitImage* glyphs, int t) {
    DrawGrid(entry, {390, 300, 720, 510, 390, 300, 22, 462, 55, 475}, glyphs, t);
}
