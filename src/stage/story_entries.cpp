/*
 * Numbers dialogues from 0: with two stages, character 2 gets 4 and 5.
 */
#include "stage/story_entries.h"

int StageDialogueEntry(int character, int stage, int stageCount) {
    if (character < 2) return character + 2 * (stage - 1);
    return 2 * stageCount + (stage - 1);
}
