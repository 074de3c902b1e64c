/*
 * Places each text in an array slot by its row number and joins the slots into the table only once
 * the whole source has passed, so source lines may come in any order. A bad line is reported and
 * skipped rather than ending the loop, so one run shows them all. On failure `table` keeps what it
 * held before.
 */
#include "content_strings.h"

#include <array>
#include <vector>

#include "content_sjis.h"

bool BuildStringTable(const std::filesystem::path& source, std::string& table, SourceErrors& errors) {
    const std::string path = source.string();
    // The caller's `errors` may already hold reports, so success means that the count has not
    // grown here.
    const int before = errors.Count();
    std::vector<SourceLine> lines;
    ReadSourceLines(source, false, lines, errors);

    std::array<std::string, kStringRows> rows;
    // 0 means the row is not given yet; otherwise this is the source line that gave it.
    std::array<int, kStringRows> givenAt{};
    int lastRow = -1;
    for (const SourceLine& line : lines) {
        std::string_view text = Trim(line.text);
        size_t colon = text.find(':');
        long long row = -1;
        if (colon == std::string_view::npos || !ParseInteger(Trim(text.substr(0, colon)), row)) {
            errors.Report(path, line.number, "expected 'ROW: text' with a row number 0..99");
            continue;
        }
        if (row < 0 || row >= kStringRows) {
            errors.Report(path, line.number, "row " + std::to_string(row) + " is outside 0..99");
            continue;
        }
        if (givenAt[row] != 0) {
            errors.Report(path, line.number,
                          "row " + std::to_string(row) + " is already given at line " + std::to_string(givenAt[row]));
            continue;
        }
        std::string sjis, problem;
        if (!EncodeSjis(Trim(text.substr(colon + 1)), sjis, problem)) {
            errors.Report(path, line.number, "row " + std::to_string(row) + ": " + problem);
            continue;
        }
        if (sjis.size() > kStringRowBytes) {
            errors.Report(path, line.number,
                          "row " + std::to_string(row) + " is " + std::to_string(sjis.size()) +
                              " bytes in Shift-JIS; a row holds at most 126");
            continue;
        }
        // Set only after the text has passed, so a second line for a row whose first text was bad
        // is not called a duplicate.
        givenAt[row] = line.number;
        rows[row] = sjis;
        if (row > lastRow) lastRow = static_cast<int>(row);
    }
    if (errors.Count() != before) return false;
    if (lastRow < 0) {
        errors.Report(path, "no rows given");
        return false;
    }
    table.clear();
    // With only rows 0 and 2 given this writes three lines, the middle one empty, so a row's
    // number stays its line position.
    for (int r = 0; r <= lastRow; ++r) table += rows[r] + "\n";
    return true;
}
