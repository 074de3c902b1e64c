// Reading a whole file into memory without exceptions: anything that is not a
// readable file (missing, a directory, unreadable, too large to hold) is a
// plain false, so every caller takes its own failure path.
#pragma once

#include <string>

bool ReadWholeFile(const std::string& nativePath, std::string* bytes);
