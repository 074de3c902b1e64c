// Reading a file into memory without exceptions and without waiting. Only a
// regular file is read: it is opened without blocking (a named pipe in its
// place would hang a plain open until something wrote to it), and a pipe, a
// device or a directory is refused like a missing file. Every format has a
// size cap, so a damaged or endless file cannot take the memory. Anything
// that cannot be read is a plain false, so every caller takes its own
// failure path.
#pragma once

#include <cstddef>
#include <string>

// Far more than any text file the game reads holds (names, scripts); formats
// with a tighter bound pass their own.
constexpr size_t kTextFileMaxBytes = size_t{16} << 20;

// The whole file; false when it cannot be read or holds more than maxBytes.
bool ReadWholeFile(const std::string& nativePath, std::string* bytes, size_t maxBytes = kTextFileMaxBytes);

// The file's first bytes, at most maxBytes of them: for formats of a known
// largest length whose readers ignore whatever follows.
bool ReadFileStart(const std::string& nativePath, std::string* bytes, size_t maxBytes);
