/*
 * Keeps a profile as a list of raw text lines and interprets them only when a key is looked up or
 * changed, which is how unknown lines survive a rewrite. Loading fills the list, lookups scan it
 * while tracking the current section, and changes edit it in memory only until it is saved. Saving
 * goes through the same temporary-file write that other callers can use directly.
 */
#include "app/ini_file.h"

#include <cstdio>

#include <unistd.h>

#include "kit/kit.h"
#include "kit/system/file_read.h"

namespace {

// A profile holds a few short keys (and whatever lines a user added); a file
// of megabytes is not one.
constexpr size_t kProfileFileMaxBytes = size_t{1} << 20;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Returns a view into the caller's text, so that text must outlive the result.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Bytes outside A to Z pass unchanged, so non-ASCII names must match exactly.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

// "[name]" (blanks allowed around) gives the name; anything else gives nothing.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (line.size() < 2 || line.front() != '[') return std::nullopt;
    size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // For "[Key]" the bracket closes at index 4, so 3 characters are taken from index 1. Text
    // after the bracket is ignored, and "[]" gives an empty name, which still counts as a section.
    return Trim(line.substr(1, close - 1));
}

// For "key=value" lines: the trimmed key and the raw value after '='.
bool SplitKeyValue(std::string_view line, std::string_view* key, std::string_view* value) {
    // Splits at the first '=', so "a=b=c" has the value "b=c".
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    *key = Trim(line.substr(0, eq));
    *value = line.substr(eq + 1);
    return !key->empty();
}

}  // namespace

bool ProfileFile::Load(const std::string& nativePath) {
    lines_.clear();
    std::string data;
    if (!ReadWholeFile(nativePath, &data, kProfileFileMaxBytes)) return false;
    size_t start = 0;
    while (start < data.size()) {
        size_t end = data.find('\n', start);
        // The last line may lack a line end.
        if (end == std::string::npos) end = data.size();
        std::string line = data.substr(start, end - start);
        // Saving ends lines with "\n" alone, so a CRLF file comes back with LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines_.push_back(std::move(line));
        start = end + 1;
    }
    return true;
}

std::optional<std::string> ProfileFile::Get(std::string_view section, std::string_view key,
                                            size_t maxLength) const {
    bool inSection = false;
    for (const std::string& line : lines_) {
        if (auto name = SectionName(line)) {
            inSection = SameName(*name, section);
            continue;
        }
        std::string_view k, v;
        // The scan goes on through later sections of the same name. A line ";key=1" has the key
        // ";key" and so does not match "key".
        if (!inSection || !SplitKeyValue(line, &k, &v) || !SameName(k, key)) continue;
        v = Trim(v);
        // The size check keeps a lone quote from counting as a pair. Blanks inside the quotes
        // survive, as trimming is already done.
        if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') ||
                              (v.front() == '\'' && v.back() == '\''))) {
            v = v.substr(1, v.size() - 2);
        }
        return std::string(v.substr(0, maxLength));
    }
    return std::nullopt;
}

void ProfileFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    std::string entry = std::string(key) + "=" + std::string(value);
    bool inSection = false;
    size_t insertAt = lines_.size();
    bool sectionFound = false;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (auto name = SectionName(lines_[i])) {
            // Only the first section of that name is searched; an entry added there precedes any
            // later duplicate, so Get finds it first.
            if (inSection) break;  // end of our section: insert before the next one
            inSection = SameName(*name, section);
            if (inSection) {
                sectionFound = true;
                insertAt = i + 1;
            }
            continue;
        }
        if (!inSection) continue;
        std::string_view k, v;
        if (SplitKeyValue(lines_[i], &k, &v) && SameName(k, key)) {
            lines_[i] = entry;
            return;
        }
        // Blank lines do not move the insertion point: with the header at 0, an entry at 1 and a
        // blank at 2, the new entry goes in at 2 and the blank still separates the next section.
        if (!Trim(lines_[i]).empty()) insertAt = i + 1;  // after the section's last entry
    }
    if (!sectionFound) {
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(entry);
        return;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), entry);
}

bool ProfileFile::Save(const std::string& nativePath) const {
    std::string data;
    for (const std::string& line : lines_) {
        data += line;
        data += "\n";
    }
    return WriteFileReplacing(nativePath, data);
}

std::string ReplacingTemporaryPath(const std::string& nativePath) { return nativePath + ".tmp"; }

bool WriteFileReplacing(const std::string& nativePath, std::string_view data) {
    const std::string temp = ReplacingTemporaryPath(nativePath);
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    if (!out) return false;
    bool ok = std::fwrite(data.data(), 1, data.size(), out) == data.size();
    // The call stands before "&& ok" so that it runs even after an earlier failure; for fclose
    // below, this keeps the file from staying open.
    ok = std::fflush(out) == 0 && ok;
    // On disk before the rename, so a power cut leaves the old file or the new one.
    ok = fsync(fileno(out)) == 0 && ok;
    ok = std::fclose(out) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), nativePath.c_str()) != 0) {
        // The target has not been replaced here, so only the temporary file goes.
        std::remove(temp.c_str());
        return false;
    }
    SyncStoredFiles();
    return true;
}
