// A small reader and writer for Windows-style profile files ("[section]" and
// "key=value" lines), enough for config.ini. Lines it does not understand are
// kept as they are, so rewriting a damaged file never loses its other content.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ProfileFile {
public:
    // Reads the whole file; false (and an empty profile) when it cannot be opened.
    bool Load(const std::string& nativePath);
    // The value of the first matching key, blanks trimmed and one pair of
    // surrounding quotes removed, cut to maxLength characters. Section and key
    // names compare without regard to ASCII case, as the profile format does.
    std::optional<std::string> Get(std::string_view section, std::string_view key,
                                   size_t maxLength = 255) const;
    // Replaces the first matching key, or adds it at the end of its section
    // (the section is added at the end of the file when missing).
    void Set(std::string_view section, std::string_view key, std::string_view value);
    // Writes to a temporary file beside the target and renames it over the
    // target, so a failure part-way leaves the old file whole.
    bool Save(const std::string& nativePath) const;

    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;  // without line ends
};

// Writes data to path through a temporary file and a rename.
bool WriteFileReplacing(const std::string& nativePath, std::string_view data);
// The temporary file beside nativePath that a replacing write goes through
// (left behind only when the program was stopped part-way).
std::string ReplacingTemporaryPath(const std::string& nativePath);
