/*
 * Asks fontconfig for the font closest to a face name and hands back its path and the face's index
 * within that file; both outputs stay untouched on failure.
 */
#include "kit/text/font_lookup.h"

#include <fontconfig/fontconfig.h>

bool FindFontFile(const std::string& utf8Face, std::string* file, int* index) {
    if (!FcInit()) return false;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(utf8Face.c_str()));
    // A name that does not parse becomes an empty pattern, which the substitutions below fill in.
    if (!pattern) pattern = FcPatternCreate();
    if (!pattern) return false;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return false;
    FcChar8* path = nullptr;
    int faceIndex = 0;
    const bool found = FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path;
    // path points into match, so it is copied before match is destroyed.
    if (found) {
        *file = reinterpret_cast<const char*>(path);
        if (FcPatternGetInteger(match, FC_INDEX, 0, &faceIndex) != FcResultMatch) faceIndex = 0;
        *index = faceIndex;
    }
    FcPatternDestroy(match);
    return found;
}
