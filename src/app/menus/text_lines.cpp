#include "app/menus/text_lines.h"

#include <cstring>
#include <string>

#include "kit/system/file_read.h"
#include "kit/system/paths.h"

namespace {

bool IsSjisLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Copies one line into a row, cut at a character boundary when it is too long.
void StoreLine(char* row, const unsigned char* line, int length) {
    int kept = 0;
    while (kept < length) {
        int step = (IsSjisLeadByte(line[kept]) && kept + 1 < length) ? 2 : 1;
        if (kept + step > kTextLineMaxChars) break;
        kept += step;
    }
    std::memcpy(row, line, size_t(kept));
    row[kept] = '\0';
}

}  // namespace

int ReadTextLines(const char* gamePath, TextLineRow* rows, int maxRows) {
    // Only the first lines count: a file of any length is read no further
    // than its start.
    std::string text;
    if (!ReadFileStart(NativePath(gamePath), &text, kTextFileMaxBytes)) return -1;
    std::memset(rows, 0, sizeof(TextLineRow) * size_t(maxRows > 0 ? maxRows : 0));

    // Only the first bytes of a line matter; one spare byte shows whether a
    // double-byte character would straddle the cut.
    unsigned char line[kTextLineMaxChars + 1];
    int length = 0;
    bool overlong = false;
    int row = 0;
    auto finishLine = [&] {
        StoreLine(rows[row++], line, length);
        length = 0;
        overlong = false;
    };
    for (size_t i = 0; row < maxRows && i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            if (length > 0 && line[length - 1] == '\r' && !overlong) --length;
            finishLine();
        } else if (length < int(sizeof(line))) {
            line[length++] = c;
        } else {
            overlong = true;
        }
    }
    if (row < maxRows && length > 0) finishLine();  // last line without a line feed
    return row;
}
