/*
 * Turns hand-written text files into numbered, checked lines and supplies the small parsers that
 * pick those lines apart. ReadSourceLines loads a whole file, cuts it at line feeds and appends
 * the lines that hold something to the caller's vector; Trim, SplitWords and the number parsers
 * then work on that text. The number parsers signal bad input by returning false, while the reader
 * hands its complaints to SourceErrors, which prints each one at once and keeps just a count. A
 * caller can compare Count() before and after a step to learn whether it failed.
 */
#include "content_source.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

void SourceErrors::Report(const std::string& path, int line, const std::string& message) {
    // The other overload prints and counts by itself, so returning here keeps one complaint from
    // being counted twice.
    if (line <= 0) return Report(path, message);
    std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), line, message.c_str());
    ++count_;
}

void SourceErrors::Report(const std::string& path, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), message.c_str());
    ++count_;
}

namespace {

// Length of the UTF-8 sequence at s[i], or 0 when it is not valid UTF-8.
size_t Utf8Length(std::string_view s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n;
    char32_t cp;
    if (c < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could only start overlong two-byte forms; leads
    // above 0xF4 would pass U+10FFFF.
    if (c >= 0xC2 && c <= 0xDF) n = 2, cp = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) n = 3, cp = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) n = 4, cp = c & 0x07;
    else return 0;
    // Must come before the loop, which reads up to s[i + n - 1].
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        unsigned char t = static_cast<unsigned char>(s[i + k]);
        if ((t & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E3 81 82 goes 0x3, 0xC1, 0x3042.
        cp = (cp << 6) | (t & 0x3F);
    }
    // Reject overlong forms, surrogates and values past U+10FFFF.
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

bool ValidUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        size_t n = Utf8Length(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

}  // namespace

bool ReadSourceLines(const std::filesystem::path& path, bool trailingComments,
                     std::vector<SourceLine>& lines, SourceErrors& errors) {
    // Binary mode leaves CRs in place on every platform; they are removed line by line below.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.Report(path.string(), "cannot open the file");
        return false;
    }
    std::ostringstream all;
    all << in.rdbuf();
    std::string text = all.str();
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);

    bool ok = true;
    int number = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        // Counted before any line is skipped, so reported numbers match what an editor shows.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!ValidUtf8(line)) {
            errors.Report(path.string(), number, "not valid UTF-8 text");
            ok = false;
            // Reading goes on after a bad line, so one run reports all of them.
            continue;
        }
        if (trailingComments) {
            size_t hash = line.find('#');
            if (hash != std::string::npos) line.erase(hash);
        }
        std::string_view body = Trim(line);
        if (body.empty() || body[0] == '#') continue;
        // Stores the line with its outer blanks; callers trim or split it themselves.
        lines.push_back({number, line});
    }
    return ok;
}

std::string_view Trim(std::string_view text) {
    const char* blanks = " \t";
    // For "  a b\t" first is 2 and last is 4, giving "a b". The result is a view into the caller's
    // text and must not outlive it.
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        if (i > start) words.emplace_back(text.substr(start, i - start));
    }
    return words;
}

bool ParseInteger(std::string_view token, long long& value) {
    if (token.empty()) return false;
    std::string s(token);
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so an older error would otherwise reject
    // a good number.
    errno = 0;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno != 0 || end != s.c_str() + s.size()) return false;
    value = v;
    return true;
}

bool ParseFloat(std::string_view token, float& value) {
    if (token.empty()) return false;
    std::string s(token);
    char* end = nullptr;
    errno = 0;
    float v = std::strtof(s.c_str(), &end);
    if (errno != 0 || end != s.c_str() + s.size() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

std::vector<std::filesystem::path> ListSources(const std::filesystem::path& folder,
                                               const std::string& extension) {
    std::vector<std::filesystem::path> files;
    // With the error code passed in, a folder that cannot be opened gives an empty list rather
    // than an exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

int NumberedName(const std::filesystem::path& path, const std::string& prefix) {
    std::string stem = path.stem().string();
    if (stem.size() <= prefix.size() || stem.compare(0, prefix.size(), prefix) != 0) return -1;
    std::string digits = stem.substr(prefix.size());
    // One to three digits without a leading zero, so results run from 1 to 999 and each number has
    // a single spelling: "stage012" and "stage0" both give -1.
    if (digits.size() > 3 || digits[0] == '0') return -1;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}
