// The game's text table, "dat\string.dat", from content/text/strings.txt.
#include "content_strings.h"
#include "generator.h"

bool GenerateText(const GenContext& ctx) {
    SourceErrors errors;
    std::string table;
    if (!BuildStringTable(ctx.content / "text" / "strings.txt", table, errors)) return false;
    return WriteOutputFile(ctx, "dat\\string.dat", table);
}
