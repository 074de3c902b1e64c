// The eight-glyph name entry with its glyph grid, used for record names.
#pragma once

#include <cstdint>

#include "kit/kit.h"

constexpr int kNameLength = 8;
constexpr int kNameGlyphCount = 80;  // 0..75 glyphs, 76..79 the command cells
constexpr int kNameGridColumns = 15;
constexpr int kNameGridRows = 5;
// The command cells of row 5.
constexpr int kNameBlankCell = 76;   // types code 0
constexpr int kNameBackCell = 77;
constexpr int kNameDeleteCell = 78;
constexpr int kNameEndCell = 79;

struct NameEntry {
    int32_t codes[kNameLength] = {1, 0, 0, 0, 0, 0, 0, 0};  // glyph codes 0..75
    int32_t length = 0;        // position of the next code to type, 0..7
    int32_t column = 0;        // grid column of selectedCode
    int32_t row = 0;           // grid row of selectedCode (5: command cells)
    int32_t selectedCode = 1;  // 1..75 on the grid, 76..79 the command cells

    // Once per frame during name entry, from MenuDirection and
    // PadBits.pressed: 1 finished, 2 cancelled (backed out of an empty name), 0 nothing.
    int Step();
    // The same with the frame's input given (direction 1..9, pressed pad bits).
    // On finishing, the codes past the name are 0.
    int Step(int direction, uint32_t pressed);
};

enum NameStepResult { kNameNothing = 0, kNameFinished = 1, kNameCancelled = 2 };

// The 80 name glyph cells of "img\chars.png", cut at first use. Entries are
// -1 while the picture is not loaded.
const KitImage* NameGlyphs();

// One glyph; codes outside 0..79 (a damaged record) draw nothing.
void DrawNameGlyph(int code, int x, int y, const KitImage* glyphs);
// The eight codes in a row, with a blinking cursor at the typing position.
void DrawName(int y, const NameEntry& entry, int x, const KitImage* glyphs, int spacing, int t,
              bool showCursor);
// The glyph grid with 30-pixel columns, its panel's top-left at (x, y).
void DrawNameGrid(const NameEntry& entry, int x, int y, const KitImage* glyphs, int t);
// The same grid with 22-pixel columns in the panel (390, 300)-(720, 510).
void DrawNameGridSmall(const NameEntry& entry, const KitImage* glyphs, int t);
