// "dat\spellname.txt" from content/text/spellnames.txt: the name of every
// spell card at every difficulty, one Shift-JIS line each in entry order.
#include <array>
#include <string>
#include <vector>

#include "bosses/spell_cards/spell_records.h"
#include "content_sjis.h"
#include "content_source.h"
#include "generator.h"

bool GenerateSpellNames(const GenContext& ctx) {
    const std::filesystem::path source = ctx.content / "text" / "spellnames.txt";
    const std::string path = source.string();
    SourceErrors errors;
    std::vector<SourceLine> lines;
    if (!ReadSourceLines(source, false, lines, errors)) return false;

    std::array<std::string, kSpellNameEntries> names;
    std::array<int, kSpellNameEntries> givenAt{};
    for (const SourceLine& line : lines) {
        std::string_view text = Trim(line.text);
        size_t colon = text.find(':');
        std::vector<std::string> key =
            colon == std::string_view::npos ? std::vector<std::string>{} : SplitWords(text.substr(0, colon));
        long long card = -1, difficulty = -1;
        if (key.size() != 2 || !ParseInteger(key[0], card) || !ParseInteger(key[1], difficulty) || card < 0 ||
            card >= kSpellCards || difficulty < 0 || difficulty >= kSpellDifficulties) {
            errors.Report(path, line.number, "expected 'CARD DIFFICULTY: name' with CARD 0..6 and DIFFICULTY 0..5");
            continue;
        }
        const int entry = static_cast<int>(card * kSpellDifficulties + difficulty);
        const std::string label = "card " + std::to_string(card) + " difficulty " + std::to_string(difficulty);
        if (givenAt[entry] != 0) {
            errors.Report(path, line.number, label + " is already given at line " + std::to_string(givenAt[entry]));
            continue;
        }
        givenAt[entry] = line.number;  // a bad name is reported once, not again as missing
        std::string sjis, problem;
        if (!EncodeSjis(Trim(text.substr(colon + 1)), sjis, problem)) {
            errors.Report(path, line.number, label + ": " + problem);
            continue;
        }
        if (sjis.empty() || sjis.size() > static_cast<size_t>(kSpellNameMaxBytes)) {
            errors.Report(path, line.number,
                          label + " is " + std::to_string(sjis.size()) +
                              " bytes in Shift-JIS; a name holds 1 to 47");
            continue;
        }
        names[entry] = sjis;
    }
    for (int entry = 0; entry < kSpellNameEntries; ++entry) {
        if (givenAt[entry] == 0)
            errors.Report(path, "card " + std::to_string(entry / kSpellDifficulties) + " difficulty " +
                                    std::to_string(entry % kSpellDifficulties) + " has no name");
    }
    if (errors.Count() != 0) return false;

    std::string file;
    for (const std::string& name : names) file += name + "\r\n";
    return WriteOutputFile(ctx, "dat\\spellname.txt", file);
}
