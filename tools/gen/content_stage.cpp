/*
 * Compiles a stage's text script into fixed-size binary records for the spawner and gathers facts
 * about it, such as its boss ids and dialogue events. Each line passes through three steps in
 * ParseStageScript: frame and time order, then the record kind with its name or number, then the
 * key=value pairs. The second step sets the use bits that decide which keys the third accepts. A
 * bad line is reported and dropped while parsing continues, so one run shows the errors of many
 * lines. The packed bytes are set only when the whole script passed.
 */
#include "content_stage.h"

#include <cstdint>
#include <cstring>
#include <map>

#include "content_bytes.h"
#include "content_pack.h"

namespace {

// Bit set naming the record fields an enemy class reads. The key loop in ParseStageScript refuses
// a key whose bit is missing, so a script cannot set a value that would have no effect.
enum Uses : unsigned {
    kUseX = 1,
    kUseY = 2,
    kUseParamByte = 4,  // read as a byte
    // A class has this bit or kUseParamByte, not both; the bit chooses which range applies to
    // param=.
    kUseParamBool = 8,  // tested against 0 or 1
    kUseFlag = 16,
    // Used in place of kUseY: lane= and y= are written to the same record field.
    kUseLane = 32,      // the low byte of y picks a lane
};

// What a script may say about one enemy class: its script name, the id written to the record, its
// permitted keys and the highest lane. laneMax matters only together with kUseLane.
struct EnemyClass {
    const char* name;
    uint16_t id;
    unsigned uses;
    int laneMax;
};

constexpr unsigned kXY = kUseX | kUseY;
// For example, Elf1 takes x=, lane=0..16 and flag=, but y= or param= on it is an error.
const EnemyClass kEnemies[] = {
    {"Elf1", 1001, kUseX | kUseLane | kUseFlag, 16},
    {"Crow1", 1002, kXY | kUseParamByte, 0},
    {"Kedama1", 1003, kXY | kUseParamByte | kUseFlag, 0},
    {"OoKedama1", 1004, kXY | kUseFlag, 0},
    {"Ghost1", 1005, kXY | kUseParamBool | kUseFlag, 0},
    {"Spirit1", 1006, kXY | kUseParamBool | kUseFlag, 0},
    {"DragonFly1", 1007, kXY | kUseFlag, 0},
    {"Tengu1", 1008, kXY | kUseFlag, 0},
    {"DragonFly2", 2001, kXY | kUseParamBool, 0},
    {"Kedama2", 2002, kXY | kUseParamByte | kUseFlag, 0},
    {"Crow2", 2003, kXY | kUseFlag, 0},
    {"Kedama3", 2004, kXY | kUseParamByte | kUseFlag, 0},
    {"Ghost2", 2005, kXY | kUseParamBool | kUseFlag, 0},
    {"Spirit2", 2006, kXY | kUseFlag, 0},
    {"Elf2", 2007, kXY | kUseParamByte | kUseFlag, 0},
    {"Elf2Generator", 2008, kXY | kUseParamByte | kUseFlag, 0},
    {"Kedama2Generator", 2009, kUseX | kUseLane | kUseParamByte | kUseFlag, 255},
    {"Tengu2", 2010, kXY | kUseParamBool | kUseFlag, 0},
    {"Kasya1", 2011, kXY, 0},
    {"Dummy2_2", 2012, kXY | kUseFlag, 0},
    {"Dummy2_5", 2015, kXY | kUseFlag, 0},
    {"Dummy1", 9001, kXY, 0},
    {"Dummy2", 9002, kUseX, 0},
    {"Dummy3", 9003, kXY, 0},
    {"Dummy4", 9004, kXY, 0},
    {"Dummy5", 9005, kXY | kUseFlag, 0},
};

// Pairs a script word with the id stored in the record. Ids must not be negative, because Lookup
// returns -1 for an unknown word.
struct Named {
    const char* name;
    int id;
};
const Named kBosses[] = {{"Trebbit1", 1}, {"Sollvane1", 2}, {"Quorrel1", 3}, {"Lavirre1", 4}};
const Named kEvents[] = {{"dialogue", 0}, {"camera", 1}};
const Named kBombs[] = {{"bullets", 0}, {"enemies", 2}};
const Named kEnds[] = {{"clear", 0}, {"fade", 1}};
const char* const kDifficulties[] = {"easy", "simple", "normal", "hard", "lunatic", "overdrive"};

// Notice kinds that show or do something (the others live for no frame).
bool KnownNoticeKind(long long k) {
    // Kinds 6 and 15..89 fall into the gaps, so 'info 6' is refused.
    return (k >= 0 && k <= 5) || (k >= 7 && k <= 14) || (k >= 90 && k <= 92) || (k >= 100 && k <= 102) ||
           k == 110 || k == 120 || k == 200;
}

template <size_t N>
int Lookup(const Named (&table)[N], const std::string& name) {
    for (const Named& n : table)
        if (name == n.name) return n.id;
    return -1;
}

// Joins the names for an error message; kEnds gives "clear, fade".
template <size_t N>
std::string Choices(const Named (&table)[N]) {
    std::string s;
    for (const Named& n : table) s += (s.empty() ? "" : ", ") + std::string(n.name);
    return s;
}

// Accepts a name in any ASCII letter case or its index as a number: "Hard" and "3" both give 3.
// Anything else gives -1.
int DifficultyNumber(const std::string& text) {
    std::string lower;
    for (char c : text) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (int i = 0; i < 6; ++i)
        if (lower == kDifficulties[i]) return i;
    long long n;
    if (ParseInteger(text, n) && n >= 0 && n <= 5) return static_cast<int>(n);
    return -1;
}

// One spawner record before packing. The defaults are what a script gets when it omits a key: zero
// fields, and rule 0, which sets no difficulty limit.
struct Record {
    int32_t kind = 0;
    uint32_t frame = 0;
    uint16_t id = 0;
    int32_t x = 0, y = 0, param = 0, rule = 0;
    uint8_t flag = 0;
};

// Field order and padding are the binary layout: 4+4+2+2 bytes, four 4-byte integers, then 1+3,
// which makes the 32 of kSpawnRecordBytes. A changed field means changing both.
std::string Encode(const Record& r) {
    ByteWriter w;
    w.I32(r.kind);
    w.U32(r.frame);
    w.U16(r.id);
    w.Zeros(2);
    w.I32(r.x);
    w.I32(r.y);
    w.I32(r.param);
    w.I32(r.rule);
    w.U8(r.flag);
    w.Zeros(3);
    return w.Bytes();
}

}  // namespace

// Takes the ids of kBosses, the same ones ParseStageScript collects in bossIds.
int BossConversations(int bossId) {
    switch (bossId) {
        case 2: return 3;  // Sollvane1: before it enters, on arrival, after its defeat
        case 4: return 2;  // Lavirre1: after its first attack, after its defeat
        default: return 0; // the mid-bosses never talk
    }
}

bool ParseStageScript(const std::filesystem::path& source, StageScript& script, SourceErrors& errors) {
    const std::string path = source.string();
    // Success is judged by the change in this count, so errors from earlier files do not matter
    // and an unreadable file is noticed without checking ReadSourceLines' result.
    const int before = errors.Count();
    std::vector<SourceLine> lines;
    ReadSourceLines(source, true, lines, errors);

    std::vector<std::string> records;
    // Starting at -1 lets the first record use frame 0.
    long long lastFrame = -1;
    int lastFrameLine = 0;
    bool hasFade = false;
    script = StageScript{};

    for (const SourceLine& line : lines) {
        auto fail = [&](const std::string& message) { errors.Report(path, line.number, message); };
        std::vector<std::string> words = SplitWords(line.text);
        Record r;
        long long frame;
        if (words.size() < 2 || !ParseInteger(words[0], frame)) {
            fail("expected 'FRAME KIND ...', e.g. '120 enemy Kedama1 x=100 y=-20'");
            continue;
        }
        if (frame < 0 || frame > INT32_MAX) {
            fail("frame " + words[0] + " is out of range");
            continue;
        }
        // Equal frames pass, so several records may share a frame; they keep their order in the
        // script.
        if (frame < lastFrame) {
            fail("frame " + words[0] + " comes after frame " + std::to_string(lastFrame) + " (line " +
                 std::to_string(lastFrameLine) + "); records must be in time order or the spawner skips them");
            continue;
        }
        r.frame = static_cast<uint32_t>(frame);

        const std::string& kind = words[1];
        const std::string what = words.size() > 2 ? words[2] : "";
        // Index of the first key=value word: after FRAME KIND WHAT, or one earlier for
        // 'background', which has no WHAT.
        size_t firstKey = 3;
        unsigned uses = 0;  // which keys this record takes
        int laneMax = 0;
        bool everyDifficulty = false;
        bool needsWhat = true;
        bool bad = false;

        if (kind == "enemy") {
            r.kind = 0;
            const EnemyClass* found = nullptr;
            for (const EnemyClass& e : kEnemies)
                if (what == e.name) found = &e;
            if (!found) {
                fail("unknown enemy class '" + what + "'");
                continue;
            }
            r.id = found->id;
            uses = found->uses;
            laneMax = found->laneMax;
        } else if (kind == "boss" || kind == "event" || kind == "bomb" || kind == "end") {
            int id = kind == "boss"    ? Lookup(kBosses, what)
                     : kind == "event" ? Lookup(kEvents, what)
                     : kind == "bomb"  ? Lookup(kBombs, what)
                                       : Lookup(kEnds, what);
            if (id < 0) {
                std::string choices = kind == "boss"    ? Choices(kBosses)
                                      : kind == "event" ? Choices(kEvents)
                                      : kind == "bomb"  ? Choices(kBombs)
                                                        : Choices(kEnds);
                fail("unknown " + kind + " '" + what + "' (one of " + choices + ")");
                continue;
            }
            r.kind = kind == "boss" ? 1 : kind == "event" ? 2 : kind == "bomb" ? 3 : 4;
            r.id = static_cast<uint16_t>(id);
            // Makes the key loop refuse min= and below= for boss, event and end records.
            everyDifficulty = kind != "bomb";
            if (kind == "boss") script.bossIds.push_back(id);
            if (kind == "event" && id == 0) ++script.dialogueEvents;
            if (kind == "event" && id == 1) ++script.cameraEvents;
            if (kind == "end" && id == 1) hasFade = true;
        } else if (kind == "info" || kind == "global") {
            long long id;
            bool known = ParseInteger(what, id) &&
                         (kind == "info" ? KnownNoticeKind(id) : (id >= 1 && id <= 5));
            if (!known) {
                fail(kind == "info" ? "unknown notice kind '" + what + "'"
                                    : "banner kind '" + what + "' is outside 1..5");
                continue;
            }
            // Kinds 5 and 6 are tested again in the key loop, where they make value= acceptable.
            r.kind = kind == "info" ? 5 : 6;
            r.id = static_cast<uint16_t>(id);
            // The stage-title notices (100..102) ignore the value.
            if (!(kind == "info" && id >= 100 && id <= 102)) uses = kUseX;
        } else if (kind == "background") {
            r.kind = 8;
            needsWhat = false;
            firstKey = 2;
        } else {
            fail("unknown record kind '" + kind + "' (enemy, boss, event, bomb, end, info, global, background)");
            continue;
        }
        if (needsWhat && what.empty()) {
            fail("'" + kind + "' needs to say what it creates");
            continue;
        }

        // Keys already met on this line. Looking up a missing key inserts false, so the tests
        // below work on the stored value and not on presence.
        std::map<std::string, bool> seen;
        for (size_t i = firstKey; i < words.size() && !bad; ++i) {
            const std::string& word = words[i];
            size_t eq = word.find('=');
            std::string key = word.substr(0, eq);
            std::string value = eq == std::string::npos ? "" : word.substr(eq + 1);
            if (eq == std::string::npos || value.empty()) {
                fail("expected key=value, found '" + word + "'");
                bad = true;
                break;
            }
            if (seen[key]) {
                fail("'" + key + "' is given twice");
                bad = true;
                break;
            }
            seen[key] = true;
            if (key == "min" || key == "below") {
                if (everyDifficulty) {
                    fail("a " + kind + " record must run on every difficulty");
                    bad = true;
                    break;
                }
                // Both keys share the single rule field, so a second one would overwrite the
                // first.
                if (seen["min"] && seen["below"]) {
                    fail("give either min= or below=, not both");
                    bad = true;
                    break;
                }
                int d = DifficultyNumber(value);
                // below=Easy would become -0, which equals 0 and would mean every difficulty
                // instead of none.
                if (d < 0 || (key == "below" && d == 0)) {
                    fail("'" + value + "' is not a difficulty for " + key +
                         "= (Easy, Simple, Normal, Hard, Lunatic, Overdrive; below=Easy never runs)");
                    bad = true;
                    break;
                }
                // The sign carries the direction: min=Hard stores 3, below=Normal stores -2.
                // min=Easy stores 0, the same as giving no limit.
                r.rule = key == "min" ? d : -d;
                continue;
            }
            long long n;
            if (!ParseInteger(value, n)) {
                fail("'" + key + "' needs a whole number, found '" + value + "'");
                bad = true;
                break;
            }
            struct KeyRule {
                const char* key;
                unsigned use;
                long long lo, hi;
            };
            // Built for each key because the lane limit depends on the enemy class. The two param
            // rows differ in their use bit, and the class's own bit selects one.
            const KeyRule rules[] = {
                {"x", kUseX, -420, 840},          {"y", kUseY, -540, 1080},
                {"param", kUseParamByte, 0, 255}, {"param", kUseParamBool, 0, 1},
                {"flag", kUseFlag, 0, 1},         {"lane", kUseLane, 0, laneMax},
            };
            const KeyRule* rule = nullptr;
            for (const KeyRule& k : rules)
                if (key == k.key && (uses & k.use)) rule = &k;
            // Notices and banners carry their number in x, written value=.
            if (key == "value" && r.kind >= 5 && r.kind <= 6 && (uses & kUseX)) {
                // The comparison is made in 64 bits, before the narrowing cast could change the
                // number.
                if (n < INT32_MIN || n > INT32_MAX) {
                    fail("value " + value + " does not fit in 32 bits");
                    bad = true;
                    break;
                }
                r.x = static_cast<int32_t>(n);
                continue;
            }
            // Notices and banners do have kUseX, so a plain x= would find a rule; the second test
            // still refuses it. Past this point only enemy records remain.
            if (!rule || (r.kind != 0 && key != "value")) {
                fail("a " + (r.kind == 0 ? what : kind) + " record takes no '" + key + "'");
                bad = true;
                break;
            }
            // Both ends are allowed: with Elf1, lane=16 passes and lane=17 fails.
            if (n < rule->lo || n > rule->hi) {
                fail(key + "=" + value + " is outside " + std::to_string(rule->lo) + ".." + std::to_string(rule->hi));
                bad = true;
                break;
            }
            if (key == "x") r.x = static_cast<int32_t>(n);
            else if (key == "y" || key == "lane") r.y = static_cast<int32_t>(n);
            else if (key == "param") r.param = static_cast<int32_t>(n);
            else if (key == "flag") r.flag = static_cast<uint8_t>(n);
        }
        if (bad) continue;
        // Updated for accepted records only, so a rejected line with a mistyped frame does not
        // make the following lines look out of order.
        lastFrame = frame;
        lastFrameLine = line.number;
        records.push_back(Encode(r));
    }
    // Checked only when nothing else failed, since the missing fade may be on a line that was
    // already reported.
    if (errors.Count() == before && !hasFade)
        errors.Report(path, "no 'end fade' record: the stage would never end");
    if (errors.Count() != before) return false;
    // On failure bytes stays empty, although the counters and bossIds may hold what was read so
    // far.
    script.bytes = RecordArray(kSpawnRecordBytes, records);
    return true;
}
