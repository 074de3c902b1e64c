// Placeholder until the text table loader lands.
#include "app/text_table.h"

char TextTable[kTextRows][kTextRowBytes];

bool LoadTextTable() { return true; }
const char* TextRow(int row) { return (row >= 0 && row < kTextRows) ? TextTable[row] : ""; }
