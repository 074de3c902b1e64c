// What the name-entry glyphs of img\chars.png show.
#pragma once

#include <string>

// UTF-8 text of name glyph code 0..75 (empty for the blank code 0): 1-26 are
// A-Z, 27-52 a-z, 53-62 the digits, 63-75 symbols. Default names and anything
// that spells a name in codes use this table.
std::string NameGlyphText(int code);
