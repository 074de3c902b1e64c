// The text table: 100 rows of Shift-JIS text from "dat\string.dat".
#pragma once

constexpr int kTextRows = 100;
constexpr int kTextRowBytes = 128;
constexpr int kTextRowMaxChars = 126;  // bytes of text a row keeps
extern char TextTable[kTextRows][kTextRowBytes];

// One line per row; a line longer than a row keeps its first 126 bytes
// (never half of a double-byte character) and the rest is dropped, so the
// rows after it keep their numbers. False only when the file cannot be opened.
bool LoadTextTable();
const char* TextRow(int row);  // "" for a row out of range
