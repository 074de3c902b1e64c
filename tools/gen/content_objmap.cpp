/*
 * Turns object lines into binary records in source order, after checking each line's base, model
 * name and five numbers. ParseObjectMap remembers the current group's base and the last line of
 * each group already left, which is how it refuses a base that comes back later. A bad line is
 * reported and skipped without touching that group state. The output is assigned only when this
 * call added no error.
 */
#include "content_objmap.h"

#include <cstdio>
#include <map>
#include <vector>

#include "content_bytes.h"
#include "content_pack.h"

namespace {

// Ids must not be 0, because the parser uses 0 for a name that matched nothing.
struct Model {
    const char* name;
    int id;
};
const Model kModels[] = {{"tree", 1},  {"billboard", 2}, {"rice1", 3},
                         {"rice2", 4}, {"rice3", 5},     {"stall", 6}};

struct Column {
    const char* name;
    float lo, hi;
};
// Order matters: entry i checks source word 2 + i, and the values go into the record in the same
// order.
const Column kColumns[] = {
    {"x", -6000, 6000}, {"y", -2000, 4000}, {"z", -5000, 5000}, {"scale", 0.01f, 20}, {"spread", 0, 5000},
};

std::string Fmt(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

bool ParseObjectMap(const std::filesystem::path& source, std::string& bytes, SourceErrors& errors) {
    const std::string path = source.string();
    const int before = errors.Count();
    std::vector<SourceLine> lines;
    ReadSourceLines(source, true, lines, errors);

    std::vector<std::string> records;
    std::map<long long, int> groupEnded;  // base -> line where its group was left
    long long currentBase = -1;
    int currentLine = 0;

    for (const SourceLine& line : lines) {
        auto fail = [&](const std::string& message) { errors.Report(path, line.number, message); };
        std::vector<std::string> w = SplitWords(line.text);
        long long base;
        if (w.size() != 7 || !ParseInteger(w[0], base)) {
            fail("expected 'BASE MODEL X Y Z SCALE SPREAD'");
            continue;
        }
        // Bases 1 and 101 are separate groups, so the sequence 1, 101, 1 is refused just like 1,
        // 2, 1.
        if (!((base >= 1 && base <= 3) || (base >= 101 && base <= 103))) {
            fail("base " + w[0] + " is not a ground base (1..3, or 101..103 for the event row)");
            continue;
        }
        int model = 0;
        for (const Model& m : kModels)
            if (w[1] == m.name) model = m.id;
        if (model == 0) {
            fail("unknown object '" + w[1] + "' (tree, billboard, rice1, rice2, rice3, stall)");
            continue;
        }
        float v[5];
        // A 'continue' in the inner loop would only move to the next column, so this flag carries
        // the failure out and a line gets one message at most.
        bool ok = true;
        for (int i = 0; i < 5 && ok; ++i) {
            const Column& c = kColumns[i];
            if (!ParseFloat(w[2 + i], v[i])) {
                fail(std::string(c.name) + " '" + w[2 + i] + "' is not a number");
                ok = false;
            } else if (v[i] < c.lo || v[i] > c.hi) {
                fail(std::string(c.name) + " " + w[2 + i] + " is outside " + Fmt(c.lo) + ".." + Fmt(c.hi));
                ok = false;
            }
        }
        if (!ok) continue;
        if (base != currentBase) {
            auto ended = groupEnded.find(base);
            if (ended != groupEnded.end()) {
                fail("base " + w[0] + " objects were left at line " + std::to_string(ended->second) +
                     "; keep each base's objects together");
                continue;
            }
            // Before the first object currentBase is -1 and there is no group to close.
            if (currentBase >= 0) groupEnded[currentBase] = currentLine;
            currentBase = base;
        }
        currentLine = line.number;

        ByteWriter r;
        // 2 + 2 + 4 + 5 * 4 = 28 bytes, which must match kObjectMapRecordBytes. The two zero bytes
        // put the model at offset 4.
        r.U16(static_cast<uint16_t>(base));
        r.Zeros(2);
        r.I32(model);
        for (float f : v) r.F32(f);
        records.push_back(r.Bytes());
    }
    if (errors.Count() != before) return false;
    // A map without objects is accepted and yields just the 8-byte header with a count of 0.
    bytes = RecordArray(kObjectMapRecordBytes, records);
    return true;
}
