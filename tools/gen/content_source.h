// Reading the human-written sources under content/: UTF-8 text, one record
// per line, '#' comment lines; every complaint names file:line so the writer
// can go straight to it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct SourceLine {
    int number = 0;    // 1-based line number in the file
    std::string text;  // without line ending; comment-only and blank lines are dropped
};

// Collects and prints the errors of one generator step.
class SourceErrors {
public:
    void Report(const std::string& path, int line, const std::string& message);  // line 0: none
    void Report(const std::string& path, const std::string& message);  // no line
    int Count() const { return count_; }

private:
    int count_ = 0;
};

// Reads a source file: strips a UTF-8 byte-order mark and CRs, checks the
// text is valid UTF-8, drops blank lines and lines whose first non-blank
// character is '#'. With trailingComments, "#" to the end of any line is a
// comment as well (for the numeric formats, whose records never hold '#').
bool ReadSourceLines(const std::filesystem::path& path, bool trailingComments,
                     std::vector<SourceLine>& lines, SourceErrors& errors);

std::vector<std::string> SplitWords(std::string_view text);
std::string_view Trim(std::string_view text);

// Whole-token number parsing: no trailing junk, no overflow.
bool ParseInteger(std::string_view token, long long& value);
bool ParseFloat(std::string_view token, float& value);  // finite values only

// Files of one folder with the given extension, sorted by name so the output
// never depends on directory order.
std::vector<std::filesystem::path> ListSources(const std::filesystem::path& folder,
                                               const std::string& extension);

// "stage12.txt" with prefix "stage" gives 12; -1 when the name has another shape.
int NumberedName(const std::filesystem::path& path, const std::string& prefix);
