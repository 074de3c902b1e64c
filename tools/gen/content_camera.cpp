/*
 * Compiles a camera script into an array of fixed-size command records. ParseCameraScript makes
 * one pass with a small state machine: the current part decides which commands are legal, and
 * batchOpen tells whether a change may leave out its duration. A bad line is reported and skipped,
 * so one run can show several errors. The output bytes are assigned only when this call added
 * none.
 */
#include "content_camera.h"

#include <cstdio>
#include <vector>

#include "content_bytes.h"
#include "content_pack.h"

namespace {

// Ties a script word to the code stored in the record. The range applies to absolute targets; 'by'
// amounts are not held to it.
struct Quantity {
    const char* name;
    int code;
    float lo, hi;  // allowed targets
};
const Quantity kQuantities[] = {
    {"camx", 0, -4000, 4000},     {"camy", 1, -1000, 4000},    {"speed", 10, 0, 200},
    {"yaw", 20, -360, 360},       {"pitch", 21, -90, 90},      {"roll", 22, -360, 360},
    {"fog-red", 30, 0, 255},      {"fog-green", 31, 0, 255},   {"fog-blue", 32, 0, 255},
    {"brightness", 35, 0, 255},   {"fog-start", 40, 0, 10000}, {"fog-end", 41, 0, 10000},
};
constexpr int kBaseCode = 50, kHoldCode = 60, kStopCode = 61;

// Four 4-byte fields make 16 bytes, which must stay equal to kCameraRecordBytes: RecordArray
// writes that size without comparing it to the records.
std::string Encode(int code, float value, int absolute, int frames) {
    ByteWriter w;
    w.I32(code);
    w.F32(value);
    w.I32(absolute);
    w.I32(frames);
    return w.Bytes();
}

std::string Fmt(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

bool ParseCameraScript(const std::filesystem::path& source, std::string& bytes, std::vector<int>& holdLines,
                       SourceErrors& errors) {
    const std::string path = source.string();
    // The error list may already hold problems from other sources, so success means that the count
    // did not grow during this call.
    const int before = errors.Count();
    std::vector<SourceLine> lines;
    ReadSourceLines(source, true, lines, errors);

    enum class Part { Setup, Timed, Stopped } part = Part::Setup;
    bool batchOpen = false;
    int stoppedAt = 0;
    std::vector<std::string> records;

    for (const SourceLine& line : lines) {
        auto fail = [&](const std::string& message) { errors.Report(path, line.number, message); };
        std::vector<std::string> w = SplitWords(line.text);
        if (part == Part::Stopped) {
            fail("never runs: the camera stops for good at line " + std::to_string(stoppedAt));
            continue;
        }
        const std::string& verb = w[0];
        if (verb == "stop" || verb == "hold") {
            if (w.size() != 1) {
                fail("'" + verb + "' takes nothing more");
                continue;
            }
            if (verb == "hold" && part == Part::Setup) {
                fail("'hold' does nothing in a set-up block (end it with 'stop' first)");
                continue;
            }
            // A duration of 1 makes each its own batch: a command without one
            // would join the batch before it (and cut it short) or, with no
            // batch open, be passed over.
            records.push_back(Encode(verb == "stop" ? kStopCode : kHoldCode, 0, 0, 1));
            // Appended as parsing goes and not cleared first, so the list can be filled even when
            // a later line makes the call fail.
            if (verb == "hold") holdLines.push_back(line.number);
            // The meaning of 'stop' depends on the part: in a set-up block it opens the timed
            // part, and in the timed part it ends the script, after which any further line is an
            // error.
            if (verb == "stop" && part == Part::Timed) {
                part = Part::Stopped;
                stoppedAt = line.number;
            } else if (verb == "stop") {
                part = Part::Timed;
            }
            batchOpen = false;
            continue;
        }
        if (verb == "base") {
            long long id;
            if (w.size() != 2 || !ParseInteger(w[1], id) || id < 1 || id > 3) {
                fail("expected 'base N' with a ground base 1..3");
                continue;
            }
            // The ground base travels in the frames field; value and absolute flag stay 0.
            records.push_back(Encode(kBaseCode, 0, 0, static_cast<int>(id)));
            // Back in set-up, the next 'stop' leads to the timed part again instead of ending the
            // script.
            part = Part::Setup;
            batchOpen = false;
            continue;
        }
        const Quantity* q = nullptr;
        for (const Quantity& k : kQuantities)
            if (verb == k.name) q = &k;
        if (!q) {
            fail("unknown camera command '" + verb + "'");
            continue;
        }
        // QUANTITY [to|by] VALUE [over N]
        size_t i = 1;
        bool absolute = true;
        // The index moves on only when the word is there: "yaw by 90 over 60" leaves i at 2 and
        // "yaw 90" leaves it at 1, both on the value.
        if (i < w.size() && (w[i] == "to" || w[i] == "by")) absolute = w[i++] == "to";
        float value;
        if (i >= w.size() || !ParseFloat(w[i], value)) {
            fail("expected '" + verb + " [to|by] VALUE [over FRAMES]'");
            continue;
        }
        ++i;
        long long frames = 0;
        if (i < w.size()) {
            // Requiring i + 2 == w.size() makes 'over N' the last two words: for "yaw to 90 over
            // 60", i is 3 and the size 5.
            if (w[i] != "over" || i + 2 != w.size() || !ParseInteger(w[i + 1], frames) || frames < 1 ||
                frames > 100000) {
                fail("expected 'over FRAMES' with 1..100000 frames at the end");
                continue;
            }
        }
        // A relative change is exempt because no running value is kept here to add it to.
        if (absolute && (value < q->lo || value > q->hi)) {
            fail(verb + " " + Fmt(value) + " is outside " + Fmt(q->lo) + ".." + Fmt(q->hi));
            continue;
        }
        if (part == Part::Setup) {
            if (!absolute || frames != 0) {
                fail("a set-up block takes plain values ('" + verb + " VALUE'); it has no 'by' or 'over'");
                continue;
            }
        } else if (frames == 0 && !batchOpen) {
            fail("no batch to join: give the first change after a start, hold or base its 'over FRAMES'");
            continue;
        }
        if (part == Part::Timed && frames != 0) batchOpen = true;
        // Zero frames means no duration of its own. In the timed part, "yaw to 90 over 60" then
        // "pitch to 10" stores 60 and 0, and the second joins the first.
        records.push_back(Encode(q->code, value, absolute ? 1 : 0, static_cast<int>(frames)));
    }
    if (errors.Count() != before) return false;
    // Tested after the error check, so a script whose lines all failed is not also called empty.
    if (records.empty()) {
        errors.Report(path, "the camera script is empty");
        return false;
    }
    bytes = RecordArray(kCameraRecordBytes, records);
    return true;
}
