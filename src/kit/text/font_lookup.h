// Finds the font file for a face name through fontconfig.
#pragma once

#include <string>

// The best match fontconfig knows (any face when the name is unknown); false
// only when fontconfig finds no font at all.
bool FindFontFile(const std::string& utf8Face, std::string* file, int* index);
