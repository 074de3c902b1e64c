// Which entry of the story pack a run reads: the game and the content
// generator number the dialogues with this one function.
#pragma once

// The game's stages: a normal game plays them in order.
constexpr int kStageCount = 2;

// Tessaly's and Pelliwen's dialogues are entries character + 2 x (stage - 1);
// Morrit, who joined later, reads entries of her own after all of theirs,
// 2 x stageCount + (stage - 1), so that no run reads another's.
int StageDialogueEntry(int character, int stage, int stageCount = kStageCount);
