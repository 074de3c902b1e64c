// The page carries the fonts the desktop's fontconfig chose for the game's
// faces, as /fonts/FACE.ttf (or .otf, .ttc) with every character of the face
// name but letters and digits made '_' (web/package-data.sh); an unknown face
// gets any of them.
#include <filesystem>
#include <system_error>

#include "kit/text/font_lookup.h"

namespace {

constexpr const char* kFontFolder = "/fonts";

std::string FileNameFor(const std::string& face) {
    std::string name = face;
    for (char& c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) c = '_';
    return name;
}

}  // namespace

bool FindFontFile(const std::string& utf8Face, std::string* file, int* index) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const char* extension : {".ttf", ".otf", ".ttc"}) {
        const fs::path named = fs::path(kFontFolder) / (FileNameFor(utf8Face) + extension);
        if (!utf8Face.empty() && fs::is_regular_file(named, ec)) {
            *file = named.string();
            *index = 0;
            return true;
        }
    }
    std::string first;
    for (const fs::directory_entry& entry : fs::directory_iterator(kFontFolder, ec))
        if (entry.is_regular_file(ec) && (first.empty() || entry.path().string() < first)) first = entry.path().string();
    if (first.empty()) return false;
    *file = first;
    *index = 0;
    return true;
}
