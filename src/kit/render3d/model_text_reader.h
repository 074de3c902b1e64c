// Tokens of the two text model formats: words, numbers, quoted strings and
// the punctuation { } ( ) ; , . Reading never goes past the text's end and
// every failure is sticky, so a damaged file simply stops parsing.
#pragma once

#include <string>
#include <string_view>

class ModelTextReader {
public:
    explicit ModelTextReader(std::string_view text) : text_(text) {}

    bool ok() const { return ok_; }
    bool AtEnd();
    // The next token without consuming it ("" at the end).
    std::string_view Peek();
    std::string_view Next();
    int line() const { return line_; }

    // Consumes the next token if it equals `token`.
    bool Accept(std::string_view token);
    // Consumes `token` or fails.
    bool Expect(std::string_view token);
    bool ReadNumber(double* value);
    bool ReadFloat(float* value);
    // A count or index: a whole number from 0 to limit.
    bool ReadIndex(long limit, long* value);
    bool ReadString(std::string* value);  // a "quoted" token, quotes removed
    // Skips to just past the '}' that closes the block whose '{' was read.
    bool SkipBlock();
    // Skips the rest of the current line.
    void SkipLine();
    // .x separates values with ';' and ','; these skip any of them.
    void SkipSeparators();
    bool Fail() { return ok_ = false; }

private:
    void SkipSpace();

    std::string_view text_;
    size_t pos_ = 0;
    int line_ = 1;
    bool ok_ = true;
};

bool IsNumberToken(std::string_view token);
