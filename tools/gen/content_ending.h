// The ending's text files from content/ending: "dat\ending_story1.dat" to
// "dat\ending_story3.dat" (tessaly.txt, pelliwen.txt, morrit.txt) and
// "dat\ending_credit.dat" (credits.txt).
#pragma once

#include <filesystem>
#include <string>

#include "app/language.h"
#include "content_source.h"
#include "records/ending/ending_steps.h"

// Source: 'step N' lines (N = 1..17, in order, each once), each followed by
// exactly counts[N - 1] text lines, every one followed by its English
// ("en: text"); '#' comment lines and blank lines are dropped. Output, per
// language: the lines in order, Shift-JIS, each ending in CR LF. A line
// holds at most 126 bytes and a file at most 100 lines. The English lines
// must fit where the ending shows them: the story's 20-pixel lines from x 60,
// the credits right-aligned at x 600 (a step's heading in the 40-pixel font,
// small lines in the 14-pixel one, the others in the 24-pixel one), and a
// credit line is small in English exactly when it is in Japanese. Returns
// false after reporting every problem.
enum class EndingText { kStory, kCredits };
bool BuildEndingText(const std::filesystem::path& source, const int (&counts)[kEndingLineSteps], EndingText kind,
                     std::string (&files)[kLanguageCount], SourceErrors& errors);
