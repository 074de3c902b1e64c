/*
 * Reads the current language's text file into one map from name to text and answers lookups from
 * it. Loading empties the map before reading, so a failed read leaves every name answering "".
 * Pointers handed out by GameText point into the map and go stale at the next load.
 */
#include "app/data/game_texts.h"

#include <string>
#include <unordered_map>

#include "app/language.h"
#include "kit/system/file_read.h"
#include "kit/system/paths.h"

namespace {

struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using TextMap = std::unordered_map<std::string, std::string, NameHash, std::equal_to<>>;

TextMap& Texts() {
    static TextMap& texts = *new TextMap;
    return texts;
}

}  // namespace

bool LoadGameTexts() {
    TextMap& texts = Texts();
    texts.clear();
    std::string bytes;
    if (!ReadWholeFile(NativePath(LocalizedPath("dat\\texts.dat")), &bytes)) return false;
    std::string* last = nullptr;
    for (size_t start = 0; start < bytes.size();) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string_view line(bytes.data() + start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty() && line[0] == '\t') {
            // After "a<TAB>b", the line "<TAB>c" makes the text of a "b\nc"; with no text before
            // it, the line is dropped.
            if (last) (*last += '\n') += line.substr(1);
            continue;
        }
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos || tab == 0) {
            last = nullptr;
            continue;
        }
        // A repeated name replaces the earlier text. The pointer survives later insertions, since
        // rehashing does not move the map's elements.
        last = &(texts[std::string(line.substr(0, tab))] = std::string(line.substr(tab + 1)));
    }
    return true;
}

const char* GameText(std::string_view name) {
    const TextMap& texts = Texts();
    auto it = texts.find(name);
    return it == texts.end() ? "" : it->second.c_str();
}
