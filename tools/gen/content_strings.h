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

// The named texts "dat\texts.dat" (and "en\dat\texts.dat") from
// content/text/texts.txt: "NAME: text" lines (NAME of a-z, 0-9, '_' and
// '.'), each followed by its English, fit lines as above; "\n" in a text
// starts a new line. Output, per language: Shift-JIS "NAME<TAB>text" lines in
// the order given, each further line of a text on a line of its own that
// starts with a tab.
bool BuildNamedTexts(const std::filesystem::path& source, std::string (&tables)[kLanguageCount],
                     SourceErrors& errors);
