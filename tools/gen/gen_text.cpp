// The game's text table and named texts in both languages ("dat\string.dat",
// "dat\texts.dat" and their English under "en\") from content/text/.
#include "content_strings.h"
#include "generator.h"

bool GenerateText(const GenContext& ctx) {
    SourceErrors errors;
    std::string rows[kLanguageCount], named[kLanguageCount];
    const bool rowsBuilt = BuildStringTables(ctx.content / "text" / "strings.txt", rows, errors);
    const bool namedBuilt = BuildNamedTexts(ctx.content / "text" / "texts.txt", named, errors);
    if (!rowsBuilt || !namedBuilt) return false;
    for (int language = 0; language < kLanguageCount; ++language) {
        const GameLanguage l = GameLanguage(language);
        if (!WriteOutputFile(ctx, LocalizedPath("dat\\string.dat", l), rows[language]) ||
            !WriteOutputFile(ctx, LocalizedPath("dat\\texts.dat", l), named[language]))
            return false;
    }
    return true;
}
