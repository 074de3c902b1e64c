// "dat\spellname.txt" and "en\dat\spellname.txt" from
// content/text/spellnames.txt: the name of every spell card at every
// difficulty, one Shift-JIS line each in entry order.
#include <array>
#include <string>
#include <vector>

#include "bosses/spell_cards/spell_records.h"
#include "content_english.h"
#include "content_sjis.h"
#include "content_source.h"
#include "generator.h"
#include "text_fit.h"

namespace {

// Where the game shows a name: the spell banner and the records' spell view.
struct NameSpace {
    int pixelSize, width;
};
// Pixel size and width of each place. An English name has to fit all of them, and the first one it
// does not fit is reported.
constexpr NameSpace kNameSpaces[] = {{20, 410}, {24, 540}};

// Checks one name in one language: first that it can be encoded, then its byte length, then for
// English its drawn width. sjis may be filled even when the result is false.
bool EncodeName(const std::string& path, const SourceLine& line, const std::string& label, std::string_view text,
                GameLanguage language, std::string& sjis, SourceErrors& errors) {
    std::string problem;
    if (!EncodeSjis(text, sjis, problem)) {
        errors.Report(path, line.number, label + ": " + problem);
        return false;
    }
    // The length is counted in Shift-JIS bytes: 23 two-byte characters and one single-byte
    // character make 47. The message states the limit as text, so it must follow
    // kSpellNameMaxBytes.
    if (sjis.empty() || sjis.size() > static_cast<size_t>(kSpellNameMaxBytes)) {
        errors.Report(path, line.number,
                      label + " is " + std::to_string(sjis.size()) + " bytes in Shift-JIS; a name holds 1 to 47");
        return false;
    }
    if (language != kLanguageEnglish) return true;
    for (const NameSpace& space : kNameSpaces) {
        problem = FitProblem(language, space.pixelSize, space.width, std::string(text));
        if (!problem.empty()) {
            errors.Report(path, line.number, label + " " + problem);
            return false;
        }
    }
    return true;
}

}  // namespace

bool GenerateSpellNames(const GenContext& ctx) {
    const std::filesystem::path source = ctx.content / "text" / "spellnames.txt";
    const std::string path = source.string();
    SourceErrors errors;
    std::vector<SourceLine> lines;
    if (!ReadSourceLines(source, false, lines, errors)) return false;
    std::vector<BilingualRecord> records;
    PairEnglish(lines, path, "en:", nullptr, false, records, errors);

    std::array<std::array<std::string, kSpellNameEntries>, kLanguageCount> names;
    std::array<int, kSpellNameEntries> givenAt{};
    for (const BilingualRecord& record : records) {
        const SourceLine& line = record.line;
        std::string_view text = Trim(line.text);
        size_t colon = text.find(':');
        // Without a colon the key stays empty and fails the size test below, which comes first in
        // its condition so that key[0] and key[1] are read only when both exist.
        std::vector<std::string> key =
            colon == std::string_view::npos ? std::vector<std::string>{} : SplitWords(text.substr(0, colon));
        long long card = -1, difficulty = -1;
        if (key.size() != 2 || !ParseInteger(key[0], card) || !ParseInteger(key[1], difficulty) || card < 0 ||
            card >= kSpellCards || difficulty < 0 || difficulty >= kSpellDifficulties) {
            errors.Report(path, line.number, "expected 'CARD DIFFICULTY: name' with CARD 0..6 and DIFFICULTY 0..5");
            continue;
        }
        // Entries run through all difficulties of a card before the next card: with six
        // difficulties, card 3 difficulty 2 is entry 3 * 6 + 2 = 20.
        const int entry = static_cast<int>(card * kSpellDifficulties + difficulty);
        const std::string label = "card " + std::to_string(card) + " difficulty " + std::to_string(difficulty);
        if (givenAt[entry] != 0) {
            errors.Report(path, line.number, label + " is already given at line " + std::to_string(givenAt[entry]));
            continue;
        }
        givenAt[entry] = line.number;  // a bad name is reported once, not again as missing
        // The result is ignored because a refusal is already in errors, which is tested before
        // anything is written. The English name is checked even if this one fails.
        EncodeName(path, line, label, Trim(text.substr(colon + 1)), kLanguageJapanese, names[kLanguageJapanese][entry],
                   errors);
        if (record.english.number != 0)
            EncodeName(path, record.english, label + " (English)", record.english.text, kLanguageEnglish,
                       names[kLanguageEnglish][entry], errors);
    }
    // Every combination needs a name, since a line's position is all that identifies it in the
    // output. Division and remainder undo the numbering: entry 20 is card 20 / 6 = 3, difficulty
    // 20 % 6 = 2.
    for (int entry = 0; entry < kSpellNameEntries; ++entry) {
        if (givenAt[entry] == 0)
            errors.Report(path, "card " + std::to_string(entry / kSpellDifficulties) + " difficulty " +
                                    std::to_string(entry % kSpellDifficulties) + " has no name");
    }
    // errors belongs to this call alone, so any report at all stops it, before either language's
    // file is written.
    if (errors.Count() != 0) return false;

    for (int language = 0; language < kLanguageCount; ++language) {
        std::string file;
        // Each entry yields one line even if its name is empty, which keeps the lines of both
        // languages in step.
        for (const std::string& name : names[language]) file += name + "\r\n";
        if (!WriteOutputFile(ctx, LocalizedPath("dat\\spellname.txt", GameLanguage(language)), file)) return false;
    }
    return true;
}
