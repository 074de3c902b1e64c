// Shift-JIS text for the game's files, from the UTF-8 sources.
#pragma once

#include <string>
#include <string_view>

// Converts UTF-8 to Shift-JIS (code page 932). On failure returns false and
// sets `problem` to a message naming the first character that has no
// Shift-JIS form or is a control character.
bool EncodeSjis(std::string_view utf8, std::string& sjis, std::string& problem);
