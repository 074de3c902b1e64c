/*
 * Turns the play state, and optionally what a watch saw of a stage, into one flat JSON object of
 * numbers plus the boss's class name. Small helpers append each entry to a single string in call
 * order, and the finished text is then handed over to be written to a file. Groups that don't
 * apply are left out instead of being written as zeros, so a reader must test for a key before
 * using it.
 */
#include "headless/state_dump.h"

#include <cstdio>

#include "app/ini_file.h"

std::string PlayStateJson(const PlayStateRecord& p, const StageWatch* watch) {
    std::string json = "{";
    bool first = true;
    // Writes the separator and the key; the caller must append a value straight after. The comma
    // goes before every entry except the first, so optional groups can be skipped without leaving
    // a stray one. Keys are not escaped, so they must be plain text.
    auto name = [&](const char* n) {
        json += first ? "\n  \"" : ",\n  \"";
        json += n;
        json += "\": ";
        first = false;
    };
    // long long holds every uint32_t, so a digest such as 4000000000 stays positive. A bool comes
    // out as 0 or 1.
    auto field = [&](const char* n, long long value) {
        name(n);
        json += std::to_string(value);
    };
    // Three decimals are for reading: 192.5 becomes 192.500, and 192.5001 looks the same. Compare
    // objectsDigest to tell such positions apart.
    auto decimal = [&](const char* n, float value) {
        name(n);
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
        json += text;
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
    field("extraUnlocked", p.extraUnlocked);
    field("practiceSpell", p.practiceSpell);
    // Needs only a watch, not a stage, because Observe takes this digest even when no stage is
    // present.
    if (watch != nullptr) field("randomDigest", watch->randomDigest);
    if (watch != nullptr && watch->seen) {
        const StageWatch& w = *watch;
        field("stageState", w.stageState);
        field("stageFrame", w.stageFrame);
        field("playFrames", w.playFrames);
        field("fieldGauge", w.fieldGauge);
        field("bullets", w.bullets);
        field("maxBullets", w.maxBullets);
        field("beamSegments", w.beamSegments);
        field("maxBeamSegments", w.maxBeamSegments);
        field("rings", w.rings);
        field("maxRings", w.maxRings);
        field("enemies", w.enemies);
        field("maxEnemies", w.maxEnemies);
        field("items", w.items);
        field("maxItems", w.maxItems);
        field("shipHits", w.shipHits);
        name("bossClass");
        json += std::string("\"") + w.bossClass + "\"";
        field("bossesMet", w.bossesMet);
        // An empty class name means no boss was in play at the last observed pass, so the four
        // boss fields are omitted. bossesMet stays outside because it covers the whole run.
        if (w.bossClass[0] != '\0') {
            field("bossAttack", w.bossAttack);
            field("bossPhase", w.bossPhase);
            field("bossHp", w.bossHp);
            field("bossTimer", w.bossTimer);
        }
        field("objects", w.objects);
        field("objectsDigest", w.objectsDigest);
        // Once the ship is gone the watch still holds its old state and position, so these are
        // written only while it was present.
        if (w.shipPresent) {
            field("shipState", w.shipState);
            field("shipStateTimer", w.shipStateTimer);
            decimal("shipX", w.shipX);
            decimal("shipY", w.shipY);
            field("supportB", w.supportB);
        }
    }
    json += "\n}\n";
    return json;
}

// Dumps the global PlayState as it is at the time of the call. The whole text is built before the
// file is touched.
bool WritePlayStateJson(const std::string& nativePath, const StageWatch* watch) {
    return WriteFileReplacing(nativePath, PlayStateJson(PlayState, watch));
}
