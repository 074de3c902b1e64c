// Finds the font file for a face name: through fontconfig on the desktop, among
// the fonts packaged with the page in the browser (font_lookup_browser.cpp).
#pragma once

#include <string>

// The best match (any face when the name is unknown); false only when no
// font is found at all.
bool FindFontFile(const std::string& utf8Face, std::string* file, int* index);
