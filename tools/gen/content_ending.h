// The ending's text files from content/ending: "dat\ending_story1.dat" to
// "dat\ending_story3.dat" (tessaly.txt, pelliwen.txt, morrit.txt) and
// "dat\ending_credit.dat" (credits.txt).
#pragma once

#include <filesystem>
#include <string>

#include "content_source.h"
#include "records/ending/ending_steps.h"

// Source: 'step N' lines (N = 1..17, in order, each once), each followed by
// exactly counts[N - 1] text lines; '#' comment lines and blank lines are
// dropped. Output: the lines in order, Shift-JIS, each ending in CR LF. A
// line holds at most 126 bytes and a file at most 100 lines. Returns false
// after reporting every problem.
bool BuildEndingText(const std::filesystem::path& source, const int (&counts)[kEndingLineSteps],
                     std::string& file, SourceErrors& errors);
