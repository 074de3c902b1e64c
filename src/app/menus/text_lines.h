// Line-per-entry Shift-JIS text files (the text table, the ending's story and
// credits): each line into a fixed row, cut safely when it is too long.
#pragma once

constexpr int kTextLineBytes = 128;    // a row: the text, its terminator and a spare
constexpr int kTextLineMaxChars = 126; // bytes of text a row keeps

using TextLineRow = char[kTextLineBytes];

// Reads the file at a game path into rows[0..maxRows-1], one line per row;
// a line break (LF or CR LF) ends a line. A line longer than a row keeps its
// first 126 bytes, never half of a double-byte character, and the rest is
// dropped so the rows after it keep their numbers; lines past maxRows are
// ignored. Rows not reached are left empty. Returns the number of rows read,
// or -1 when the file cannot be opened or read.
int ReadTextLines(const char* gamePath, TextLineRow* rows, int maxRows);
