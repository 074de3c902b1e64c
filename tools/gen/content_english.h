// The English counterparts in the content sources. Every record with words
// in it is followed by its English on the next line, written the same way
// with "en" in place of the record's head:
//   12: 保存して戻る
//   en: Save and return
//   say Tessaly 0 | 風が変わったわね。 | この先に何かいる。
//   en | The wind has turned. | Something is out there.
// A record without its English, or an English line with no record before
// it, stops the build. Fit lines ("fit WIDTH SIZE") in the text tables say
// how wide the English of the records after them may be, in pixels of the
// game's English font of that size.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content_source.h"

struct TextFit {
    int width = 0;      // 0: not checked
    int pixelSize = 0;
};

struct BilingualRecord {
    SourceLine line;     // the record, as written
    SourceLine english;  // its English line (number 0 when it needs none)
    TextFit fit;         // the fit in force for it
};

// Pairs each record with its English line. needsEnglish says which records
// carry words (null: all of them); `head` is the English line's start ("en:"
// or "en |"), and english.text keeps what follows it. Fit lines are taken
// out when withFits is set. False after reporting every problem.
bool PairEnglish(const std::vector<SourceLine>& lines, const std::string& path, std::string_view head,
                 bool (*needsEnglish)(const SourceLine&), bool withFits, std::vector<BilingualRecord>& out,
                 SourceErrors& errors);
