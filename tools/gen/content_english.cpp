/*
 * Walks the source lines in order and attaches each English line to the record just before it.
 * Missing English shows only when the next record or the end of the file comes, so closeLast runs
 * at both places. Fit lines change the limit that is copied into later records.
 */
#include "content_english.h"

namespace {

bool IsEnglishLine(std::string_view text, std::string_view head) { return Trim(text).substr(0, head.size()) == head; }

}  // namespace

bool PairEnglish(const std::vector<SourceLine>& lines, const std::string& path, std::string_view head,
                 bool (*needsEnglish)(const SourceLine&), bool withFits, std::vector<BilingualRecord>& out,
                 SourceErrors& errors) {
    const int before = errors.Count();
    TextFit fit;
    out.clear();
    auto closeLast = [&] {
        if (out.empty()) return;
        const BilingualRecord& last = out.back();
        const bool needs = !needsEnglish || needsEnglish(last.line);
        if (needs && last.english.number == 0)
            errors.Report(path, last.line.number, "has no English: follow it with a line '" + std::string(head) + " ...'");
    };
    for (const SourceLine& line : lines) {
        std::string_view text = Trim(line.text);
        if (withFits && text.substr(0, 4) == "fit ") {
            std::vector<std::string> words = SplitWords(text);
            long long width = 0, size = 0;
            // Zero is refused because a width of 0 means not checked. A refused fit line leaves
            // the earlier fit in force.
            if (words.size() != 3 || !ParseInteger(words[1], width) || !ParseInteger(words[2], size) || width <= 0 ||
                size <= 0) {
                errors.Report(path, line.number, "expected 'fit WIDTH SIZE' (pixels, font size)");
                continue;
            }
            fit = TextFit{int(width), int(size)};
            continue;
        }
        if (IsEnglishLine(text, head)) {
            const bool needs = !out.empty() && (!needsEnglish || needsEnglish(out.back().line));
            // Also catches a second English line for the same record, which would otherwise
            // replace the first.
            if (!needs || out.back().english.number != 0) {
                errors.Report(path, line.number, "English line with no record of its own before it");
                continue;
            }
            // The copy keeps the English line's own number for later messages. With head "en:",
            // "en: Save and return" leaves "Save and return".
            SourceLine english = line;
            english.text = std::string(Trim(text.substr(head.size())));
            out.back().english = english;
            continue;
        }
        closeLast();
        out.push_back(BilingualRecord{line, SourceLine{}, fit});
    }
    closeLast();
    return errors.Count() == before;
}
