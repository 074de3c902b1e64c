/*
 * Checks speaker and dialogue sources and turns a dialogue into two record arrays, one per
 * language. ParseSpeakers must fill the speaker table first, because ParseDialogue looks up the
 * name of a 'say' line in it to build the record's parameter. ParseDialogue pairs lines with their
 * English, fills a Command for a line and copies its code and parameter to an English twin, so the
 * two arrays stay in step. BoxLines checks and encodes the box text of either language. Bad lines
 * are reported and skipped, and the arrays are built only when nothing was reported.
 */
#include "content_story.h"

#include <functional>

#include "content_bytes.h"
#include "content_pack.h"
#include "content_english.h"
#include "content_sjis.h"
#include "text_fit.h"
#include "stage/story_entries.h"

namespace {

// The index is the character number that 'for' lines yield, so changing the order changes which
// run a dialogue belongs to.
const char* const kCharacterNames[kCharacters] = {"Tessaly", "Pelliwen", "Morrit"};

struct Command {
    uint16_t code = 0;
    std::string line1, line2;  // Shift-JIS
    uint16_t param = 0;
};

// Passed to PairEnglish: these lines must have English, and an English line after any other
// command is reported.
bool IsSay(const SourceLine& line) { return Trim(line.text).substr(0, 4) == "say "; }

// The one or two lines of a box ("line one [| line two]") in Shift-JIS; the
// English ones must fit the box in the English font.
bool BoxLines(std::string_view rest, GameLanguage language, std::string& line1, std::string& line2,
              const std::function<void(const std::string&)>& fail) {
    size_t bar2 = rest.find('|');
    std::string_view first = Trim(rest.substr(0, bar2));
    // Without a bar the second line is empty, which is allowed. A further '|' inside it would mean
    // a third line.
    std::string_view second = bar2 == std::string_view::npos ? std::string_view() : Trim(rest.substr(bar2 + 1));
    if (second.find('|') != std::string_view::npos) {
        fail("a box holds two lines");
        return false;
    }
    if (first.empty()) {
        fail("the first line of a box is empty");
        return false;
    }
    for (int i = 0; i < 2; ++i) {
        std::string& out = i == 0 ? line1 : line2;
        const std::string_view text = i == 0 ? first : second;
        std::string problem;
        if (!EncodeSjis(text, out, problem)) {
            fail(problem);
            return false;
        }
        // One byte is kept for the closing NUL: 31 full-width characters take 62 bytes and pass,
        // 32 take 64 and fail.
        if (out.size() >= kDialogueLineBytes) {
            fail("line " + std::to_string(i + 1) + " is " + std::to_string(out.size()) +
                 " bytes in Shift-JIS; a box line holds at most 63");
            return false;
        }
        // Japanese lines are held by the byte limit alone; English is also measured in pixels.
        if (language == kLanguageEnglish) {
            problem = FitProblem(language, kDialogueFontSize, kDialogueBoxWidth, std::string(text));
            if (!problem.empty()) {
                fail("English line " + std::to_string(i + 1) + " " + problem);
                return false;
            }
        }
    }
    return true;
}

std::string Encode(const Command& c) {
    // The fields must add up to kDialogueRecordBytes: 2 + 64 + 64 + 2 = 132.
    ByteWriter w;
    w.U16(c.code);
    w.Field(c.line1, kDialogueLineBytes);
    w.Field(c.line2, kDialogueLineBytes);
    w.U16(c.param);
    return w.Bytes();
}

}  // namespace

int StoryEntry(int character, int stage, int stageCount) { return StageDialogueEntry(character, stage, stageCount); }

const char* CharacterName(int character) {
    return character >= 0 && character < kCharacters ? kCharacterNames[character] : "?";
}

bool ParseSpeakers(const std::filesystem::path& source, SpeakerTable& speakers, SourceErrors& errors) {
    const std::string path = source.string();
    const int before = errors.Count();
    std::vector<SourceLine> lines;
    ReadSourceLines(source, true, lines, errors);
    // The reverse of speakers, from group to name, so a group claimed twice can be reported with
    // its first owner.
    std::map<int, std::string> groups;
    for (const SourceLine& line : lines) {
        std::vector<std::string> words = SplitWords(line.text);
        long long group;
        if (words.size() != 2 || !ParseInteger(words[1], group)) {
            errors.Report(path, line.number, "expected 'NAME GROUP'");
            continue;
        }
        if (group < 0 || group > 15) {
            errors.Report(path, line.number, "group " + words[1] + " has no name plate (0..15)");
            continue;
        }
        if (speakers.count(words[0])) {
            errors.Report(path, line.number, "speaker '" + words[0] + "' is given twice");
            continue;
        }
        if (groups.count(static_cast<int>(group))) {
            errors.Report(path, line.number, "group " + words[1] + " already belongs to " + groups[group]);
            continue;
        }
        // Adds to the caller's table without clearing it, and lines accepted before an error stay
        // in it.
        speakers[words[0]] = static_cast<int>(group);
        groups[static_cast<int>(group)] = words[0];
    }
    return errors.Count() == before;
}

bool ParseDialogue(const std::filesystem::path& source, const SpeakerTable& speakers, Dialogue& dialogue,
                   SourceErrors& errors) {
    const std::string path = source.string();
    const int before = errors.Count();
    std::vector<SourceLine> lines;
    ReadSourceLines(source, false, lines, errors);
    std::vector<BilingualRecord> paired;
    PairEnglish(lines, path, "en |", IsSay, false, paired, errors);
    // Starts from an empty result. After a failure the bytes stay empty, though reader and
    // conversations may already be set.
    dialogue = Dialogue{};
    std::vector<std::string> records[kLanguageCount];
    uint16_t lastCode = 0;
    int lastLine = 0;
    bool hasReader = false;

    for (const BilingualRecord& record : paired) {
        const SourceLine& line = record.line;
        auto fail = [&](const std::string& message) { errors.Report(path, line.number, message); };
        Command english;
        std::string_view text = Trim(line.text);
        size_t bar = text.find('|');
        // Only the part before the bar is split, so words of the box text never count as
        // arguments. With no bar, the whole line is taken.
        std::vector<std::string> words = SplitWords(text.substr(0, bar));
        if (words.empty()) {
            fail("expected a command (for, say, clear, card, wait, break, end)");
            continue;
        }
        const std::string& verb = words[0];
        if (bar != std::string_view::npos && verb != "say") {
            fail("only 'say' takes text after '|'");
            continue;
        }
        Command c;
        if (verb == "for") {
            long long stage = 0;
            // Stays -1 for an unknown name or a wrong word count, and the test below reports both
            // the same way.
            int character = -1;
            for (int i = 0; i < kCharacters; ++i)
                if (words.size() == 4 && words[1] == kCharacterNames[i]) character = i;
            if (words.size() != 4 || character < 0 || words[2] != "stage" || !ParseInteger(words[3], stage)) {
                fail("expected 'for CHARACTER stage N' with Tessaly, Pelliwen or Morrit");
                continue;
            }
            // The pack's 32 entries serve as an outer bound, since the number of stages is not
            // passed in.
            if (stage < 1 || stage > static_cast<long long>(kPackMaxEntries)) {
                fail("stage " + words[3] + " has no story entry for " + words[1]);
                continue;
            }
            if (hasReader) {
                fail("line " + std::to_string(dialogue.reader.line) +
                     " already names the run that reads this dialogue; one file per run");
                continue;
            }
            dialogue.reader = {character, static_cast<int>(stage), line.number};
            hasReader = true;
            // 'for' makes no record, so it may stand anywhere in the file, even after the final
            // 'end'.
            continue;
        }
        if (verb == "say") {
            long long expression;
            if (words.size() != 3 || bar == std::string_view::npos || !ParseInteger(words[2], expression)) {
                fail("expected 'say SPEAKER EXPRESSION | line one [| line two]'");
                continue;
            }
            auto speaker = speakers.find(words[1]);
            if (speaker == speakers.end()) {
                fail("unknown speaker '" + words[1] + "' (add it to speakers.txt)");
                continue;
            }
            if (expression < 0 || expression > 9) {
                fail("expression " + words[2] + " is outside 0..9");
                continue;
            }
            if (!BoxLines(text.substr(bar + 1), kLanguageJapanese, c.line1, c.line2, fail)) continue;
            // The English text begins after "en |", so it has the same shape as the Japanese text
            // after its bar. Its complaints carry the English line's number.
            if (record.english.number != 0 &&
                !BoxLines(record.english.text, kLanguageEnglish, english.line1, english.line2,
                          [&](const std::string& message) { errors.Report(path, record.english.number, message); }))
                continue;
            c.code = 20;
            // The expression is a single digit, so the two values stay apart: group 12 with
            // expression 3 gives 123.
            c.param = static_cast<uint16_t>(speaker->second * 10 + expression);
        } else if (verb == "card") {
            long long n;
            if (words.size() != 2 || !ParseInteger(words[1], n) || n < 0 || n > 1) {
                fail("expected 'card 0' or 'card 1'");
                continue;
            }
            c.code = 30;
            c.param = static_cast<uint16_t>(n);
        } else if (verb == "clear" || verb == "wait" || verb == "break" || verb == "end") {
            if (words.size() != 1) {
                fail("'" + verb + "' takes nothing more");
                continue;
            }
            c.code = verb == "clear" ? 21 : verb == "wait" ? 999 : verb == "break" ? 2 : 1;
            // Both close a conversation: two 'break' lines and a final 'end' count as 3.
            if (c.code == 1 || c.code == 2) ++dialogue.conversations;
        } else {
            fail("unknown command '" + verb + "' (for, say, clear, card, wait, break, end)");
            continue;
        }
        // The English record is the same record with the box's English lines.
        english.code = c.code;
        english.param = c.param;
        if (c.code != 20) english.line1 = c.line1, english.line2 = c.line2;
        records[kLanguageJapanese].push_back(Encode(c));
        records[kLanguageEnglish].push_back(Encode(english));
        lastCode = c.code;
        lastLine = line.number;
    }
    // Stops before the whole-file checks, because a refused 'for' or 'end' line would make them
    // report a second, misleading problem.
    if (errors.Count() != before) return false;
    if (!hasReader) {
        errors.Report(path, "no 'for CHARACTER stage N' line: which run reads this dialogue?");
        return false;
    }
    // Past the last record the player starts over at the first one, so the
    // last conversation must close with 'end'.
    if (records[kLanguageJapanese].empty()) {
        errors.Report(path, "the dialogue has no records");
        return false;
    }
    if (lastCode != 1) {
        errors.Report(path, lastLine, "the dialogue must finish with 'end'");
        return false;
    }
    // Both lists got their records in the same pass, so record N is the same command in either
    // language.
    for (int language = 0; language < kLanguageCount; ++language)
        dialogue.bytes[language] = RecordArray(kDialogueRecordBytes, records[language]);
    return true;
}
