// The text table "dat\string.dat" from content/text/strings.txt.
#pragma once

#include <filesystem>
#include <string>

#include "content_source.h"

constexpr int kStringRows = 100;
constexpr size_t kStringRowBytes = 126;  // the row holds 128 bytes: text, NUL and a spare

// Source: "ROW: text" lines (ROW 0..99), '#' comment lines. Output: Shift-JIS,
// one row per line ending in LF, from row 0 to the last row given; rows not
// given are empty lines. Returns false after reporting every bad line.
bool BuildStringTable(const std::filesystem::path& source, std::string& table, SourceErrors& errors);
