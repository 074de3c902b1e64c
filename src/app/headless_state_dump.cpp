/*
 * Turns the play-state record into JSON text, one integer per line in a fixed order, and hands
 * that text to the replacing file write.
 */
#include "app/headless_state_dump.h"

#include "app/ini_file.h"

std::string PlayStateJson(const PlayStateRecord& p) {
    std::string json = "{";
    bool first = true;
    // The separator goes before an entry rather than after it, so the last one gets no trailing
    // comma, which JSON forbids. With difficulty 2 the first call adds a line break and
    // "difficulty": 2, and the next call starts with a comma. Names go in unescaped, so they must
    // hold no quotes or backslashes.
    auto field = [&](const char* name, long long value) {
        json += first ? "\n  \"" : ",\n  \"";
        json += name;
        json += "\": ";
        json += std::to_string(value);
        first = false;
    };
    field("difficulty", p.difficulty);
    field("character", p.character);
    field("scoreHigh", p.scoreHigh);
    field("scoreLow", p.scoreLow);
    field("stageScoreHigh", p.stageScoreHigh);
    field("stageScoreLow", p.stageScoreLow);
    field("inputCursor", p.inputCursor);
    field("extendIndex", p.extendIndex);
    field("releaseCount", p.releaseCount);
    field("gauge", p.gauge);
    field("lives", p.lives);
    field("bombs", p.bombs);
    field("stage", p.stage);
    field("playMode", p.playMode);
    field("graze", p.graze);
    field("gaugeItems", p.gaugeItems);
    field("itemValue", p.itemValue);
    field("enemiesDestroyed", p.enemiesDestroyed);
    field("grazeAll", p.grazeAll);
    field("gaugeItemsAll", p.gaugeItemsAll);
    field("itemValueAll", p.itemValueAll);
    field("enemiesDestroyedAll", p.enemiesDestroyedAll);
    field("spellsEnded", p.spellsEnded);
    field("spellsCaptured", p.spellsCaptured);
    field("spellsTimedOut", p.spellsTimedOut);
    field("itemsCollected", p.itemsCollected);
    field("itemsSpawned", p.itemsSpawned);
    field("bombsUsed", p.bombsUsed);
    field("misses", p.misses);
    field("bombsAtMisses", p.bombsAtMisses);
    field("stageStartTime", p.stageStartTime);
    field("replaySavable", p.replaySavable);
    field("replaySlot", p.replaySlot);
    field("replayWriteFailed", p.replayWriteFailed);
    json += "\n}\n";
    return json;
}

// Takes PlayState as it stands at the call; the result is that of the file write.
bool WritePlayStateJson(const std::string& nativePath) {
    return WriteFileReplacing(nativePath, PlayStateJson(PlayState));
}
