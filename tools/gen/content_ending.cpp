/*
 * Checks a text source against the number of lines each ending step needs and joins the accepted
 * lines into one Shift-JIS text. Headings drive the loop: each closes the step before it, which
 * checks that step's count, and the last step is closed after the loop. Headings are not written
 * out, so in the result only line order and the counts tie a line to its step. Problems in single
 * lines are gathered, while a misplaced heading ends the parse at once.
 */
#include "content_ending.h"

#include <vector>

#include "content_sjis.h"

namespace {

// "step N" with N a number; -1 for any other line.
long long StepHeading(std::string_view text) {
    // Both words must match exactly: "step 3" gives 3, but "Step 3" and "step 3 now" count as
    // ordinary text.
    std::vector<std::string> words = SplitWords(text);
    long long step = -1;
    if (words.size() == 2 && words[0] == "step" && ParseInteger(words[1], step)) return step;
    return -1;
}

}  // namespace

bool BuildEndingText(const std::filesystem::path& source, const int (&counts)[kEndingLineSteps],
                     std::string& file, SourceErrors& errors) {
    const std::string path = source.string();
    const int before = errors.Count();
    std::vector<SourceLine> lines;
    if (!ReadSourceLines(source, false, lines, errors)) return false;

    std::string out;
    int step = 0;          // the step whose lines follow; 0 before the first heading
    int stepLine = 0;      // its line number, for the count check
    int given = 0;         // lines given under it
    int total = 0;
    // Step 0 has no count, so the first heading reports nothing; step 3 is compared with
    // counts[2]. The message points at the step's heading, not at its last line.
    auto closeStep = [&] {
        if (step >= 1 && given != counts[step - 1])
            errors.Report(path, stepLine,
                          "step " + std::to_string(step) + " has " + std::to_string(given) + " lines; it needs " +
                              std::to_string(counts[step - 1]));
    };
    for (const SourceLine& line : lines) {
        const std::string_view text = Trim(line.text);
        const long long heading = StepHeading(text);
        if (heading != -1) {
            closeStep();
            // After step 4 only 5 is accepted, so a repeated 4 and a skipped 6 both fail. The
            // finished step was closed first, so its own count error still appears.
            if (heading != step + 1) {
                errors.Report(path, line.number,
                              "expected 'step " + std::to_string(step + 1) + "' (steps 1.." +
                                  std::to_string(kEndingLineSteps) + " in order)");
                return false;  // the counts after a misplaced step would only add noise
            }
            step = static_cast<int>(heading);
            stepLine = line.number;
            given = 0;
            // One step too many passes the order check, since it is the next number. It must stop
            // here, or closeStep would index past the end of counts.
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
        // Counted before the text is checked, so a line that cannot be encoded is not also
        // reported as missing from its step.
        ++given;
        ++total;
        std::string sjis, problem;
        if (!EncodeSjis(text, sjis, problem)) {
            errors.Report(path, line.number, problem);
            continue;
        }
        // The limit applies to encoded bytes without the CR LF: 63 full-width characters at two
        // bytes each just fill 126.
        if (sjis.size() > static_cast<size_t>(kEndingLineMaxBytes)) {
            errors.Report(path, line.number,
                          "the line is " + std::to_string(sjis.size()) + " bytes in Shift-JIS; a line holds at most " +
                              std::to_string(kEndingLineMaxBytes));
            continue;
        }
        out += sjis + "\r\n";
    }
    closeStep();
    // Reported only when nothing else went wrong. A source with no lines at all ends after step 0
    // and is caught here.
    if (step != kEndingLineSteps && errors.Count() == before)
        errors.Report(path, "ends after step " + std::to_string(step) + "; the ending has " +
                                std::to_string(kEndingLineSteps) + " steps with lines");
    if (total > kEndingMaxLines)
        errors.Report(path, "holds " + std::to_string(total) + " lines; the game reads at most " +
                                std::to_string(kEndingMaxLines));
    if (errors.Count() != before) return false;
    file = out;
    return true;
}
