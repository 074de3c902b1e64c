// For the targets that run whole stages: the game's generated data (the run
// directory the run script names in ORRANDEL_FUZZ_CONTENT) linked into the
// working directory file by file, and the kit started headless with the text
// table, the packs, the pictures (never uploaded), the models and the fonts,
// once per process.
#pragma once

// Aborts when the content is not there or does not load.
void StartGameContent();
