/*
 * Turns a replay's bytes into a list of per-stage expectations and compares a played stage with
 * one of them. ReadReplayCheckPlan eats the bytes from front to back: the header, then the
 * practice block or stage table, then each stage's data. Every read shortens the same view, so the
 * order of reads is the file's layout. Run counts are checked before they are used to read input.
 * ReplayStageDifference later needs only the finished check and the play state.
 */
#include "records/replay_check.h"

#include <cstring>
#include <utility>

namespace {

// Returns false so that a caller can store the reason and fail in one statement; problem must not
// be null.
bool Refuse(std::string* problem, std::string text) {
    *problem = std::move(text);
    return false;
}

// Copies with memcpy because the view's data may not be aligned for T. When too few bytes remain,
// both the view and the value stay as they were.
template <typename T>
bool Take(std::string_view& bytes, T& value) {
    if (bytes.size() < sizeof value) return false;
    std::memcpy(&value, bytes.data(), sizeof value);
    bytes.remove_prefix(sizeof value);
    return true;
}

// The stage's input: its header and runs; false when they are not all there.
bool TakeInput(std::string_view& bytes, int32_t expectedRuns, int64_t& frames, std::string* problem,
               int stage) {
    StageInputHeader header;
    const std::string where = "stage " + std::to_string(stage);
    if (!Take(bytes, header)) return Refuse(problem, where + ": its input is cut short");
    // The run count is stored twice, in the stage's own header and in the table or practice block;
    // the two must agree.
    if (header.runCount != expectedRuns)
        return Refuse(problem, where + ": its input holds " + std::to_string(header.runCount) +
                                   " runs, the table says " + std::to_string(expectedRuns));
    // The division counts whole runs only, so a partial run at the end does not help. After this
    // check Take cannot fail in the loop, which is why its result is ignored there.
    if (bytes.size() / sizeof(InputRun) < static_cast<size_t>(expectedRuns))
        return Refuse(problem, where + ": its input is cut short");
    frames = 0;
    for (int32_t i = 0; i < expectedRuns; ++i) {
        InputRun run;
        Take(bytes, run);
        // Each run covers count frames: runs of 3 and 5 add up to 8 recorded frames.
        frames += run.count;
    }
    return true;
}

// Joins a score pair into one number: high 3 and low 4500 give 300004500. The product is widened
// first, since a high part of 22 would already overflow 32 bits.
std::string Pair(int32_t high, int32_t low) { return std::to_string(int64_t{high} * 100000000 + low); }

}  // namespace

// Builds into a local plan and assigns it at the end, so a refused file leaves the caller's plan
// untouched. Bytes behind the last stage are ignored.
bool ReadReplayCheckPlan(std::string_view bytes, ReplayCheckPlan& plan, std::string* problem) {
    ReplayCheckPlan p;
    if (!Take(bytes, p.header)) return Refuse(problem, "too short for a replay header");
    if (const char* fault = ReplayHeaderFault(p.header)) {
        std::string text = fault;
        // The fault text is a log line; its line feed would break the message in two.
        if (!text.empty() && text.back() == '\n') text.pop_back();
        return Refuse(problem, "a faulty header (" + text + ")");
    }
    const ReplayHeader& h = p.header;
    if (h.playMode == 1) {
        PracticeBlock block;
        if (!Take(bytes, block)) return Refuse(problem, "cut short in its practice block");
        // The header check lets stages 0 to 3 through, but a practice can only be of stage 1 or 2.
        if (h.stage < 1 || h.stage > kReplayStages) return Refuse(problem, "a practice of no stage");
        if (block.runCount < 0 || block.runCount > kInputRecordRuns)
            return Refuse(problem, "a practice run count of " + std::to_string(block.runCount));
        ReplayStageCheck c;
        c.stage = h.stage;
        c.last = true;
        c.finalScoreLow = block.finalScoreLow;
        c.finalScoreHigh = block.finalScoreHigh;
        if (!TakeInput(bytes, block.runCount, c.recordedFrames, problem, c.stage)) return false;
        p.stages.push_back(c);
    } else {
        StageTable table;
        if (!Take(bytes, table)) return Refuse(problem, "cut short in its stage table");
        // A full game that ended at stage 3 has finished both stages, so 3 becomes 2; stage 1
        // stays 1 and stage 0 is refused.
        const int stages = h.stage < kReplayStages ? h.stage : kReplayStages;
        if (stages < 1) return Refuse(problem, "a full game of no stage");
        std::vector<StageSnapshot> snapshots;
        for (int s = 1; s <= stages; ++s) {
            const int32_t runs = table.runCount[s - 1];
            if (runs < 0 || runs > kInputRecordRuns)
                return Refuse(problem, "stage " + std::to_string(s) + ": a run count of " + std::to_string(runs));
            StageSnapshot snapshot;
            if (!Take(bytes, snapshot))
                return Refuse(problem, "stage " + std::to_string(s) + ": its snapshot is cut short");
            if (!StageSnapshotFits(snapshot))
                return Refuse(problem, "stage " + std::to_string(s) + ": its snapshot holds values the game cannot");
            snapshots.push_back(snapshot);
            ReplayStageCheck c;
            c.stage = s;
            c.hasStageScore = true;
            c.stageScoreLow = table.stageScoreLow[s - 1];
            c.stageScoreHigh = table.stageScoreHigh[s - 1];
            if (!TakeInput(bytes, runs, c.recordedFrames, problem, s)) return false;
            p.stages.push_back(c);
        }
        // A stage's expected end state is the start snapshot of the stage after it: with two
        // stages, the first gets snapshots[1]. The first snapshot has no earlier stage to check,
        // and the last stage gets no next.
        for (size_t i = 0; i + 1 < p.stages.size(); ++i) {
            p.stages[i].hasNext = true;
            p.stages[i].next = snapshots[i + 1];
        }
        // At least one stage exists here, because fewer than one was refused above.
        p.stages.back().last = true;
        p.stages.back().finalScoreLow = table.finalScoreLow;
        p.stages.back().finalScoreHigh = table.finalScoreHigh;
    }
    plan = p;
    return true;
}

// Tests run in a fixed order and the first mismatch is returned. A practice has neither a next
// stage nor a stage score, so only its final score is compared.
std::string ReplayStageDifference(const ReplayStageCheck& c, const PlayStateRecord& s) {
    auto differs = [](const char* name, int64_t got, int64_t want) {
        return std::string(name) + " " + std::to_string(got) + ", the replay has " + std::to_string(want);
    };
    auto pairDiffers = [](const char* name, int32_t gotHigh, int32_t gotLow, int32_t wantHigh, int32_t wantLow) {
        return std::string(name) + " " + Pair(gotHigh, gotLow) + ", the replay has " + Pair(wantHigh, wantLow);
    };
    if (c.hasNext) {
        const StageSnapshot& n = c.next;
        // Both halves are compared as stored; they are joined only for the message.
        if (s.scoreHigh != n.scoreHigh || s.scoreLow != n.scoreLow)
            return pairDiffers("score", s.scoreHigh, s.scoreLow, n.scoreHigh, n.scoreLow);
        if (s.lives != n.lives) return differs("lives", s.lives, n.lives);
        if (s.bombs != n.bombs) return differs("bombs", s.bombs, n.bombs);
        if (s.graze != n.graze) return differs("graze", s.graze, n.graze);
        if (s.gauge != n.gauge) return differs("gauge", s.gauge, n.gauge);
        if (s.gaugeItems != n.gaugeItems) return differs("gauge items", s.gaugeItems, n.gaugeItems);
        if (s.releaseCount != n.releaseCount) return differs("releases", s.releaseCount, n.releaseCount);
        if (s.extendIndex != n.extendIndex) return differs("extends", s.extendIndex, n.extendIndex);
        if (s.enemiesDestroyed != n.enemiesDestroyed)
            return differs("enemies destroyed", s.enemiesDestroyed, n.enemiesDestroyed);
    }
    if (c.hasStageScore && (s.stageScoreHigh != c.stageScoreHigh || s.stageScoreLow != c.stageScoreLow))
        return pairDiffers("stage score", s.stageScoreHigh, s.stageScoreLow, c.stageScoreHigh, c.stageScoreLow);
    if (c.last && (s.scoreHigh != c.finalScoreHigh || s.scoreLow != c.finalScoreLow))
        return pairDiffers("final score", s.scoreHigh, s.scoreLow, c.finalScoreHigh, c.finalScoreLow);
    return "";
}
