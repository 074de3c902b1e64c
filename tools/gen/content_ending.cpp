/*
 * Turns one ending source into two Shift-JIS texts, Japanese and English, whose lines must follow
 * the numbered steps. BuildEndingText reads the lines, has PairEnglish attach the English, then
 * walks the records once, keeping the current step and its line count. StepHeading tells headings
 * from text both for the pairing and for the walk, so the two agree. Most problems are reported
 * without stopping the walk, and the output strings are written only when none was added.
 */
#include "content_ending.h"

#include <vector>

#include "content_english.h"
#include "content_sjis.h"
#include "text_fit.h"

namespace {

// "step N" with N a number; -1 for any other line.
long long StepHeading(std::string_view text) {
    // Only two words with a number count as a heading: "step 3" gives 3, while "step 3 begins"
    // gives -1 and stays a line to show.
    std::vector<std::string> words = SplitWords(text);
    long long step = -1;
    if (words.size() == 2 && words[0] == "step" && ParseInteger(words[1], step)) return step;
    return -1;
}

bool IsTextLine(const SourceLine& line) { return StepHeading(Trim(line.text)) == -1; }

// Where the English of a line must fit: its font size and width.
TextFit EnglishFit(EndingText kind, int lineOfStep, bool small) {
    if (kind == EndingText::kStory) return {700, 20};
    return {560, lineOfStep == 0 ? 40 : small ? 14 : 24};
}

// The text as shown: without the pause or small-line marker.
std::string Shown(std::string_view text, EndingText kind) {
    if (kind == EndingText::kStory && !text.empty() && text.back() == kEndingMarker) text.remove_suffix(1);
    if (kind == EndingText::kCredits && !text.empty() && text.front() == kEndingMarker) text.remove_prefix(1);
    return std::string(text);
}

bool EncodeLine(const std::string& path, const SourceLine& line, std::string_view text, std::string& out,
                SourceErrors& errors) {
    std::string sjis, problem;
    if (!EncodeSjis(text, sjis, problem)) {
        errors.Report(path, line.number, problem);
        return false;
    }
    // The limit counts a marker but not the CR LF, so 63 full-width characters (126 bytes) just
    // fit. A refused line leaves out as it was.
    if (sjis.size() > static_cast<size_t>(kEndingLineMaxBytes)) {
        errors.Report(path, line.number,
                      "the line is " + std::to_string(sjis.size()) + " bytes in Shift-JIS; a line holds at most " +
                          std::to_string(kEndingLineMaxBytes));
        return false;
    }
    out += sjis + "\r\n";
    return true;
}

}  // namespace

bool BuildEndingText(const std::filesystem::path& source, const int (&counts)[kEndingLineSteps], EndingText kind,
                     std::string (&files)[kLanguageCount], SourceErrors& errors) {
    const std::string path = source.string();
    // Earlier files may already have added errors, so success is judged against this value and not
    // against zero.
    const int before = errors.Count();
    std::vector<SourceLine> lines;
    if (!ReadSourceLines(source, false, lines, errors)) return false;
    std::vector<BilingualRecord> records;
    PairEnglish(lines, path, "en:", IsTextLine, false, records, errors);

    std::string out, english;
    int step = 0;          // the step whose lines follow; 0 before the first heading
    int stepLine = 0;      // its line number, for the count check
    int given = 0;         // lines given under it
    int total = 0;
    auto closeStep = [&] {
        // Runs before step changes, so it judges the step just finished. The index stays inside
        // counts because a step above kEndingLineSteps returns before the next call.
        if (step >= 1 && given != counts[step - 1])
            errors.Report(path, stepLine,
                          "step " + std::to_string(step) + " has " + std::to_string(given) + " lines; it needs " +
                              std::to_string(counts[step - 1]));
    };
    for (const BilingualRecord& record : records) {
        const SourceLine& line = record.line;
        const std::string_view text = Trim(line.text);
        const long long heading = StepHeading(text);
        if (heading != -1) {
            closeStep();
            if (heading != step + 1) {
                errors.Report(path, line.number,
                              "expected 'step " + std::to_string(step + 1) + "' (steps 1.." +
                                  std::to_string(kEndingLineSteps) + " in order)");
                return false;  // the counts after a misplaced step would only add noise
            }
            step = static_cast<int>(heading);
            stepLine = line.number;
            given = 0;
            // Heading 18 after step 17 passes the order test above, so the upper end needs a test
            // of its own.
            if (step > kEndingLineSteps) {
                errors.Report(path, line.number, "the ending has only " + std::to_string(kEndingLineSteps) + " steps with lines");
                return false;
            }
            continue;
        }
        if (step == 0) {
            errors.Report(path, line.number, "a line before 'step 1'");
            continue;
        }
        const int lineOfStep = given;
        // Counted before the line is checked, so a line refused below does not also make the
        // step's count wrong.
        ++given;
        ++total;
        EncodeLine(path, line, text, out, errors);
        // PairEnglish has already reported a text line without English.
        if (record.english.number == 0) continue;
        const std::string_view en = record.english.text;
        const bool small = kind == EndingText::kCredits && lineOfStep > 0 && !text.empty() && text[0] == kEndingMarker;
        const bool smallEnglish =
            kind == EndingText::kCredits && lineOfStep > 0 && !en.empty() && en[0] == kEndingMarker;
        if (small != smallEnglish) {
            errors.Report(path, record.english.number,
                          small ? "the Japanese is a small line: start the English with '_' too"
                                : "the Japanese is not a small line: the English must not start with '_'");
            continue;
        }
        const TextFit fit = EnglishFit(kind, lineOfStep, small);
        const std::string problem = FitProblem(kLanguageEnglish, fit.pixelSize, fit.width, Shown(en, kind));
        if (!problem.empty()) {
            errors.Report(path, record.english.number, "the English " + problem);
            continue;
        }
        // The marker stays in the written line; only the width check leaves it out.
        EncodeLine(path, record.english, en, english, errors);
    }
    // No heading follows the last step, so its count is checked here.
    closeStep();
    if (step != kEndingLineSteps && errors.Count() == before)
        errors.Report(path, "ends after step " + std::to_string(step) + "; the ending has " +
                                std::to_string(kEndingLineSteps) + " steps with lines");
    if (total > kEndingMaxLines)
        errors.Report(path, "holds " + std::to_string(total) + " lines; the game reads at most " +
                                std::to_string(kEndingMaxLines));
    if (errors.Count() != before) return false;
    files[kLanguageJapanese] = out;
    files[kLanguageEnglish] = english;
    return true;
}
