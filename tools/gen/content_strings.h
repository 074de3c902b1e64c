// The text table "dat\string.dat" (and "en\dat\string.dat") from
// content/text/strings.txt.
#pragma once

#include <filesystem>
#include <string>

#include "app/language.h"
#include "content_source.h"

constexpr int kStringRows = 100;
constexpr size_t kStringRowBytes = 126;  // the row holds 128 bytes: text, NUL and a spare

// Source: "ROW: text" lines (ROW 0..99), each followed by its English
// ("en: text"), '#' comment lines and "fit WIDTH SIZE" lines (content_english.h).
// Output, per language: Shift-JIS, one row per line ending in LF, from row 0
// to the last row given; rows not given are empty lines. Returns false after
// reporting every bad line.
bool BuildStringTables(const std::filesystem::path& source, std::string (&tables)[kLanguageCount],
                       SourceErrors& errors);
