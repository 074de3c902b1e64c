/*
 * Turns two bilingual sources into Shift-JIS tables held in memory, one string per language. Both
 * builders read the source lines, let PairEnglish join each text with its English and its fit,
 * then parse the part before the first colon as a key and encode the rest through EncodeFitted. A
 * bad line is reported and the loop moves on, so one run can show many mistakes. The caller's
 * tables are changed only if the shared error count has not risen since the builder began.
 */
#include "content_strings.h"

#include <array>
#include <map>
#include <vector>

#include "content_english.h"
#include "content_sjis.h"
#include "text_fit.h"

namespace {

// A text in one language: in Shift-JIS, and for English within its fit.
bool EncodeFitted(const std::string& path, const SourceLine& line, const std::string& name, std::string_view text,
                  GameLanguage language, const TextFit& fit, std::string& sjis, SourceErrors& errors) {
    // The same string carries two kinds of message: why the text cannot be encoded, then why it
    // does not fit. Only English is measured, and a misfit returns false although sjis is already
    // filled, so callers must go by the return value.
    std::string problem;
    if (!EncodeSjis(text, sjis, problem)) {
        errors.Report(path, line.number, name + ": " + problem);
        return false;
    }
    if (language == kLanguageEnglish) problem = FitProblem(language, fit.pixelSize, fit.width, std::string(text));
    if (!problem.empty()) errors.Report(path, line.number, name + " " + problem);
    return problem.empty();
}

// One row's text in one language: as above, and within a row.
bool EncodeRow(const std::string& path, const SourceLine& line, long long row, std::string_view text,
               GameLanguage language, const TextFit& fit, std::string& sjis, SourceErrors& errors) {
    const std::string name = "row " + std::to_string(row) + (language == kLanguageEnglish ? " (English)" : "");
    if (!EncodeFitted(path, line, name, text, language, fit, sjis, errors)) return false;
    // The limit counts encoded bytes, not characters: 63 two-byte characters make exactly 126 and
    // pass, one more byte fails. The message spells the number out, so it must change together
    // with kStringRowBytes.
    if (sjis.size() > kStringRowBytes) {
        errors.Report(path, line.number,
                      name + " is " + std::to_string(sjis.size()) + " bytes in Shift-JIS; a row holds at most 126");
        return false;
    }
    return true;
}

}  // namespace

bool BuildStringTables(const std::filesystem::path& source, std::string (&tables)[kLanguageCount],
                       SourceErrors& errors) {
    const std::string path = source.string();
    // The caller may pass in errors that already hold reports, so success is judged by the
    // difference from this count and not by zero.
    const int before = errors.Count();
    std::vector<SourceLine> lines;
    ReadSourceLines(source, false, lines, errors);
    std::vector<BilingualRecord> records;
    PairEnglish(lines, path, "en:", nullptr, true, records, errors);

    std::array<std::array<std::string, kStringRows>, kLanguageCount> rows;
    // Holds the line that gave each row, for the duplicate message; 0 means the row is still free.
    std::array<int, kStringRows> givenAt{};
    int lastRow = -1;
    for (const BilingualRecord& record : records) {
        const SourceLine& line = record.line;
        std::string_view text = Trim(line.text);
        // Only the first colon separates, so "5: a: b" gives row 5 the text "a: b".
        size_t colon = text.find(':');
        long long row = -1;
        if (colon == std::string_view::npos || !ParseInteger(Trim(text.substr(0, colon)), row)) {
            errors.Report(path, line.number, "expected 'ROW: text' with a row number 0..99");
            continue;
        }
        // Tested while row is still a long long, before it is used as an index, so a huge number
        // cannot wrap into the valid range.
        if (row < 0 || row >= kStringRows) {
            errors.Report(path, line.number, "row " + std::to_string(row) + " is outside 0..99");
            continue;
        }
        if (givenAt[row] != 0) {
            errors.Report(path, line.number,
                          "row " + std::to_string(row) + " is already given at line " + std::to_string(givenAt[row]));
            continue;
        }
        std::string ja, en;
        if (!EncodeRow(path, line, row, Trim(text.substr(colon + 1)), kLanguageJapanese, record.fit, ja, errors))
            continue;
        if (record.english.number != 0 &&
            !EncodeRow(path, record.english, row, record.english.text, kLanguageEnglish, record.fit, en, errors))
            continue;
        // Set only after every given language has been encoded. A row whose text was refused stays
        // free, and a later line for it is not called a duplicate.
        givenAt[row] = line.number;
        rows[kLanguageJapanese][row] = ja;
        rows[kLanguageEnglish][row] = en;
        if (row > lastRow) lastRow = static_cast<int>(row);
    }
    if (errors.Count() != before) return false;
    if (lastRow < 0) {
        errors.Report(path, "no rows given");
        return false;
    }
    for (int language = 0; language < kLanguageCount; ++language) {
        tables[language].clear();
        // Both languages run to the same last row, so a line's position is its row number in
        // either table. With only rows 0 and 3 given, each table has four lines, and those for
        // rows 1 and 2 are empty.
        for (int r = 0; r <= lastRow; ++r) tables[language] += rows[language][r] + "\n";
    }
    return true;
}

namespace {

// The limited alphabet also protects the output format: a name can hold no tab, so the first tab
// of a line that starts with a name always ends that name.
bool ValidName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.')) return false;
    return true;
}

// One named text in one language, as file lines: "\n" splits it, each
// further line starts with a tab. The fit holds for every line.
bool EncodeNamed(const std::string& path, const SourceLine& line, const std::string& name, std::string_view text,
                 GameLanguage language, const TextFit& fit, std::string& out, SourceErrors& errors) {
    const std::string label = name + (language == kLanguageEnglish ? " (English)" : "");
    std::string sjis;
    for (size_t start = 0;;) {
        // Looks for the two characters backslash and n as typed in the source, not for a real line
        // break; hence the step of 2 below.
        const size_t at = text.find("\\n", start);
        const std::string part(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        std::string encoded;
        if (!EncodeFitted(path, line, label, part, language, fit, encoded, errors)) return false;
        // start is 0 only for the first part, since each split moves it on by at least 2. The
        // source text One\nTwo becomes "One", a line feed, a tab and "Two".
        sjis += (start == 0 ? "" : "\n\t") + encoded;
        if (at == std::string_view::npos) break;
        start = at + 2;
    }
    // Appended only once every part has passed, so a refused text leaves no partial entry in out.
    out += name + "\t" + sjis + "\n";
    return true;
}

}  // namespace

bool BuildNamedTexts(const std::filesystem::path& source, std::string (&tables)[kLanguageCount],
                     SourceErrors& errors) {
    const std::string path = source.string();
    const int before = errors.Count();
    std::vector<SourceLine> lines;
    ReadSourceLines(source, false, lines, errors);
    std::vector<BilingualRecord> records;
    PairEnglish(lines, path, "en:", nullptr, true, records, errors);

    std::map<std::string, int> givenAt;
    std::string out[kLanguageCount];
    for (const BilingualRecord& record : records) {
        const SourceLine& line = record.line;
        std::string_view text = Trim(line.text);
        const size_t colon = text.find(':');
        const std::string name(Trim(text.substr(0, colon)));
        if (colon == std::string_view::npos || !ValidName(name)) {
            errors.Report(path, line.number, "expected 'NAME: text' with a name of a-z, 0-9, '_' and '.'");
            continue;
        }
        if (givenAt.count(name)) {
            errors.Report(path, line.number, name + " is already given at line " + std::to_string(givenAt[name]));
            continue;
        }
        // Marked before encoding, unlike the numbered rows above, so a second entry is a duplicate
        // even if the first one's text is refused.
        givenAt[name] = line.number;
        // The results are ignored because failures are counted in errors and tested after the
        // loop; this way the English is checked even when the Japanese fails.
        EncodeNamed(path, line, name, Trim(text.substr(colon + 1)), kLanguageJapanese, record.fit,
                    out[kLanguageJapanese], errors);
        if (record.english.number != 0)
            EncodeNamed(path, record.english, name, record.english.text, kLanguageEnglish, record.fit,
                        out[kLanguageEnglish], errors);
    }
    if (errors.Count() != before) return false;
    for (int language = 0; language < kLanguageCount; ++language) tables[language] = out[language];
    return true;
}
