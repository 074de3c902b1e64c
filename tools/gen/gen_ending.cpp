// The ending's files from content/ending: each character's story
// ("dat\ending_story1.dat" to "3") and the staff credits
// ("dat\ending_credit.dat"), in Japanese and under "en\" in English. Every source is read and checked before any file
// is written, so a bad one leaves none half made.
#include <utility>
#include <vector>

#include "content_ending.h"
#include "generator.h"

bool GenerateEnding(const GenContext& ctx) {
    SourceErrors errors;
    std::vector<std::pair<std::string, std::string>> files;  // game path, bytes
    bool ok = true;
    const char* const stories[kEndingCharacters] = {"tessaly.txt", "pelliwen.txt", "morrit.txt"};
    auto add = [&](const std::string& path, const std::string (&texts)[kLanguageCount]) {
        for (int language = 0; language < kLanguageCount; ++language)
            files.emplace_back(LocalizedPath(path.c_str(), GameLanguage(language)), texts[language]);
    };
    for (int c = 0; c < kEndingCharacters; ++c) {
        std::string story[kLanguageCount];
        ok = BuildEndingText(ctx.content / "ending" / stories[c], kEndingStoryLines[c], EndingText::kStory, story,
                             errors) &&
             ok;
        add("dat\\ending_story" + std::to_string(c + 1) + ".dat", story);
    }
    std::string credits[kLanguageCount];
    ok = BuildEndingText(ctx.content / "ending" / "credits.txt", kEndingCreditLines, EndingText::kCredits, credits,
                         errors) &&
         ok;
    add("dat\\ending_credit.dat", credits);
    if (!ok) return false;
    for (const auto& [path, bytes] : files)
        if (!WriteOutputFile(ctx, path, bytes)) return false;
    return true;
}
