/*
 * Splits model text into tokens by moving one position through a view of the text. Next does the
 * scanning, Peek runs it and steps back, and Accept, Expect and the Read methods build on both.
 * Tokens are views into the caller's text, so that text must outlive them. Accept, Expect and the
 * Read methods return false once a failure is recorded, so callers can chain reads and test the
 * result at the end.
 */
#include "kit/render3d/model_text_reader.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {

bool IsPunct(char c) { return c == '{' || c == '}' || c == '(' || c == ')' || c == ';' || c == ','; }

}  // namespace

// Looks at the first character only, so "-abc" passes here and is refused later by ReadNumber,
// which checks the whole token.
bool IsNumberToken(std::string_view token) {
    if (token.empty()) return false;
    const char c = token[0];
    return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
}

void ModelTextReader::SkipSpace() {
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c == '\n') {
            ++line_;
            ++pos_;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++pos_;
        } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
            while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
        } else if (c == '#') {
            while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
        } else {
            break;
        }
    }
}

bool ModelTextReader::AtEnd() {
    SkipSpace();
    return pos_ >= text_.size();
}

std::string_view ModelTextReader::Peek() {
    const size_t pos = pos_;
    const int line = line_;
    const std::string_view token = Next();
    // Position and line are restored but a failure is not: peeking at an unterminated string
    // already stops the reader.
    pos_ = pos;
    line_ = line;
    return token;
}

std::string_view ModelTextReader::Next() {
    SkipSpace();
    if (pos_ >= text_.size()) return {};
    const size_t start = pos_;
    const char c = text_[pos_];
    if (IsPunct(c)) {
        ++pos_;
    } else if (c == '"') {
        ++pos_;
        while (pos_ < text_.size() && text_[pos_] != '"' && text_[pos_] != '\n') ++pos_;
        if (pos_ >= text_.size() || text_[pos_] != '"') {
            ok_ = false;  // an unterminated string
            return {};
        }
        ++pos_;
    } else {
        // A word holds at least one character here, so Next moves forward whenever it returns a
        // token. Comment marks inside a word do not end it: "a//b" is one token.
        while (pos_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[pos_])) && !IsPunct(text_[pos_]) &&
               text_[pos_] != '"')
            ++pos_;
    }
    return text_.substr(start, pos_ - start);
}

bool ModelTextReader::Accept(std::string_view token) {
    if (!ok_ || Peek() != token) return false;
    Next();
    return true;
}

bool ModelTextReader::Expect(std::string_view token) {
    if (!ok_) return false;
    if (Next() != token) ok_ = false;
    return ok_;
}

bool ModelTextReader::ReadNumber(double* value) {
    if (!ok_) return false;
    const std::string_view token = Next();
    if (!IsNumberToken(token) || token.size() > 64) return Fail();
    // strtod needs a terminating zero, which a view into the text does not have.
    const std::string copy(token);
    char* end = nullptr;
    const double v = std::strtod(copy.c_str(), &end);
    // The end check refuses "1.5abc", and isfinite refuses "-inf", which strtod accepts.
    if (end != copy.c_str() + copy.size() || !std::isfinite(v)) return Fail();
    *value = v;
    return true;
}

bool ModelTextReader::ReadFloat(float* value) {
    double v = 0.0;
    if (!ReadNumber(&v) || std::fabs(v) > 1e30) return Fail();
    *value = static_cast<float>(v);
    return true;
}

bool ModelTextReader::ReadIndex(long limit, long* value) {
    double v = 0.0;
    // The range is checked before the cast, since converting a double that does not fit a long is
    // undefined. "3.0" gives 3, while "2.5" fails.
    if (!ReadNumber(&v) || v < 0.0 || v > static_cast<double>(limit) || v != std::floor(v)) return Fail();
    *value = static_cast<long>(v);
    return true;
}

bool ModelTextReader::ReadString(std::string* value) {
    if (!ok_) return false;
    const std::string_view token = Next();
    if (token.size() < 2 || token.front() != '"') return Fail();
    value->assign(token.substr(1, token.size() - 2));
    return true;
}

bool ModelTextReader::SkipBlock() {
    int depth = 1;
    while (ok_ && depth > 0) {
        // Braces inside quotes come back as part of a string token, so they do not change the
        // depth.
        const std::string_view token = Next();
        if (token.empty()) return Fail();
        if (token == "{") ++depth;
        else if (token == "}") --depth;
    }
    return ok_;
}

void ModelTextReader::SkipLine() {
    while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
}

void ModelTextReader::SkipSeparators() {
    while (ok_) {
        const std::string_view token = Peek();
        if (token != ";" && token != ",") break;
        Next();
    }
}
