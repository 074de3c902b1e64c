// The text files: "dat\string.dat" from content/text/strings.txt, and the
// ending's story and credit files from content/ending. Every source is read
// and checked before anything is written, so a bad one leaves no text file
// half made.
#include <utility>
#include <vector>

#include "content_ending.h"
#include "content_strings.h"
#include "generator.h"

bool GenerateText(const GenContext& ctx) {
    SourceErrors errors;
    std::vector<std::pair<std::string, std::string>> files;  // game path, bytes
    bool ok = true;

    std::string table;
    ok = BuildStringTable(ctx.content / "text" / "strings.txt", table, errors) && ok;
    files.emplace_back("dat\\string.dat", table);

    const char* const stories[kEndingCharacters] = {"tessaly.txt", "pelliwen.txt", "morrit.txt"};
    for (int c = 0; c < kEndingCharacters; ++c) {
        std::string story;
        ok = BuildEndingText(ctx.content / "ending" / stories[c], kEndingStoryLines[c], story, errors) && ok;
        files.emplace_back("dat\\ending_story" + std::to_string(c + 1) + ".dat", story);
    }
    std::string credits;
    ok = BuildEndingText(ctx.content / "ending" / "credits.txt", kEndingCreditLines, credits, errors) && ok;
    files.emplace_back("dat\\ending_credit.dat", credits);

    if (!ok) return false;
    for (const auto& [path, bytes] : files)
        if (!WriteOutputFile(ctx, path, bytes)) return false;
    return true;
}
