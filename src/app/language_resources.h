// Switching the language while the game runs: everything with words in it
// is loaded again in the new language, so no screen shows the two mixed.
#pragma once

#include <cstdint>

// The font face the program fonts are made with in a language, and the face
// that draws what that one lacks ("" when it lacks nothing the texts use).
const char* LanguageFontFace(uint8_t language);
const char* LanguageFallbackFace(uint8_t language);
// Makes the fonts created from now on those of the language.
void UseLanguageFaces(uint8_t language);

enum class LanguageSwitch { kSwitched, kKeptOld, kBroken };
// Makes `language` the current one and reloads the texts, the spell-card
// names, the dialogues and, once they exist, the program fonts and the
// pictures with words in them. When something cannot be loaded the old
// language is restored and reloaded (kKeptOld); kBroken when even that fails.
LanguageSwitch SwitchLanguage(uint8_t language);
