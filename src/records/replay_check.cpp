/*
 * Turns a replay's bytes into a list of expected results, then compares the play state with one
 * entry of it. ReadReplayCheckPlan lets ReadReplayContents check and locate everything, then sums
 * each stage's input runs and copies the values the run should show at that stage's end.
 * ReplayStageDifference is to be called right after a stage ends, before the play state moves on.
 */
#include "records/replay_check.h"

#include <cstring>

#include "records/replay_reader.h"

namespace {

// The high part counts units of 100000000: high 2 and low 345 give 200000345. The 64-bit product
// keeps large high parts from overflowing.
std::string Pair(int32_t high, int32_t low) { return std::to_string(int64_t{high} * 100000000 + low); }

}  // namespace

bool ReadReplayCheckPlan(std::string_view bytes, ReplayCheckPlan& plan, std::string* problem) {
    ReplayContents contents;
    ReplayFault fault;
    // On failure the plan stays untouched, and problem must point to a string.
    if (!ReadReplayContents(bytes, contents, &fault)) {
        *problem = fault.reason;
        return false;
    }
    ReplayCheckPlan p;
    p.header = contents.header;
    const bool practice = contents.header.playMode == 1;
    for (int i = 0; i < contents.stageCount; ++i) {
        const ReplayStageData& s = contents.stages[i];
        ReplayStageCheck c;
        c.stage = s.stage;
        for (int32_t r = 0; r < s.runCount; ++r) {
            InputRun run;
            // Copied out with memcpy because a run may lie at any alignment within the file's
            // bytes.
            std::memcpy(&run, bytes.data() + s.runsOffset + sizeof run * static_cast<size_t>(r), sizeof run);
            c.recordedFrames += run.count;
        }
        if (i + 1 < contents.stageCount) {
            c.hasNext = true;
            // The next stage's starting snapshot serves as this stage's expected end state.
            c.next = contents.stages[i + 1].snapshot;
        }
        if (!practice) {
            c.hasStageScore = true;
            // Stages count from 1, the table from 0.
            c.stageScoreLow = contents.table.stageScoreLow[s.stage - 1];
            c.stageScoreHigh = contents.table.stageScoreHigh[s.stage - 1];
        }
        p.stages.push_back(c);
    }
    // back() needs at least one stage in the list. A practice has just this final score to check,
    // as it gets no stage score.
    ReplayStageCheck& last = p.stages.back();
    last.last = true;
    last.finalScoreLow = practice ? contents.practice.finalScoreLow : contents.table.finalScoreLow;
    last.finalScoreHigh = practice ? contents.practice.finalScoreHigh : contents.table.finalScoreHigh;
    plan = p;
    return true;
}

std::string ReplayStageDifference(const ReplayStageCheck& c, const PlayStateRecord& s) {
    auto differs = [](const char* name, int64_t got, int64_t want) {
        return std::string(name) + " " + std::to_string(got) + ", the replay has " + std::to_string(want);
    };
    auto pairDiffers = [](const char* name, int32_t gotHigh, int32_t gotLow, int32_t wantHigh, int32_t wantLow) {
        return std::string(name) + " " + Pair(gotHigh, gotLow) + ", the replay has " + Pair(wantHigh, wantLow);
    };
    // The first mismatch ends the comparison, so the order of these tests decides which field is
    // reported. The snapshot's stageStartTime is not compared.
    if (c.hasNext) {
        const StageSnapshot& n = c.next;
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
    // The last stage of a full game passes both this test and the stage score test above.
    if (c.last && (s.scoreHigh != c.finalScoreHigh || s.scoreLow != c.finalScoreLow))
        return pairDiffers("final score", s.scoreHigh, s.scoreLow, c.finalScoreHigh, c.finalScoreLow);
    return "";
}
