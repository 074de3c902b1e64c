// Reading "dat\string.dat" of the current language into the text table.
#include "app/data/text_table.h"

#include "app/language.h"
#include "app/menus/text_lines.h"

static_assert(kTextRowBytes == kTextLineBytes && kTextRowMaxChars == kTextLineMaxChars);

char TextTable[kTextRows][kTextRowBytes];

bool LoadTextTable() {
    return ReadTextLines(LocalizedPath("dat\\string.dat").c_str(), TextTable, kTextRows) >= 0;
}

const char* TextRow(int row) { return (row >= 0 && row < kTextRows) ? TextTable[row] : ""; }
