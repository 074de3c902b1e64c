// The text table: 100 rows of Shift-JIS text from "dat\string.dat".
#pragma once

constexpr int kTextRows = 100;
constexpr int kTextRowBytes = 128;
extern char TextTable[kTextRows][kTextRowBytes];

bool LoadTextTable();
const char* TextRow(int row);  // "" for a row out of range
