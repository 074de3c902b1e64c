// The game's text table in both languages, "dat\string.dat" and
// "en\dat\string.dat", from content/text/strings.txt.
#include "content_strings.h"
#include "generator.h"

bool GenerateText(const GenContext& ctx) {
    SourceErrors errors;
    std::string tables[kLanguageCount];
    if (!BuildStringTables(ctx.content / "text" / "strings.txt", tables, errors)) return false;
    for (int language = 0; language < kLanguageCount; ++language)
        if (!WriteOutputFile(ctx, LocalizedPath("dat\\string.dat", GameLanguage(language)), tables[language]))
            return false;
    return true;
}
