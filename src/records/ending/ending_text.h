// How the ending shows its text lines: the marker byte is not shown, and a
// line is typed out two bytes (one full-width character) at a time without
// ever showing half of a double-byte character.
#pragma once

#include <string_view>

// The story line as shown: without a trailing marker.
std::string_view EndingStoryText(const char* line);
// A story line followed by the short pause (it ends in the marker).
bool EndingShortPause(const char* line);
// The credit line as shown, and whether it is a small line (leading marker).
std::string_view EndingCreditText(const char* line);
bool EndingSmallCredit(const char* line);
// Bytes of the text shown once `typed` characters have been typed: at most
// 2 x typed, cut back to a character boundary.
int EndingTypedBytes(std::string_view sjisText, int typed);
