/*
 * Separates the marker byte from ending lines and measures how much of a line is typed out. The
 * returned views point into the caller's text and last only as long as it.
 */
#include "records/ending/ending_text.h"

#include "records/ending/ending_steps.h"

namespace {

bool IsSjisLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

}  // namespace

std::string_view EndingStoryText(const char* line) {
    std::string_view text(line);
    if (!text.empty() && text.back() == kEndingMarker) text.remove_suffix(1);
    return text;
}

bool EndingShortPause(const char* line) {
    std::string_view text(line);
    return !text.empty() && text.back() == kEndingMarker;
}

std::string_view EndingCreditText(const char* line) {
    std::string_view text(line);
    if (!text.empty() && text.front() == kEndingMarker) text.remove_prefix(1);
    return text;
}

bool EndingSmallCredit(const char* line) { return line[0] == kEndingMarker; }

// Walks whole characters until the next would pass the limit: for a one-byte character followed by
// two double-byte ones, typed 1 keeps 1 byte, 2 keeps 3 and 3 keeps all 5.
int EndingTypedBytes(std::string_view text, int typed) {
    const int limit = typed <= 0 ? 0 : 2 * typed;
    int kept = 0;
    const int length = static_cast<int>(text.size());
    while (kept < length) {
        const int step =
            (IsSjisLeadByte(static_cast<unsigned char>(text[size_t(kept)])) && kept + 1 < length) ? 2 : 1;
        if (kept + step > limit) break;
        kept += step;
    }
    return kept;
}
