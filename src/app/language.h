// The language the player reads: every text and every picture with words in
// it exists in Japanese and in English. The Japanese files keep their own
// paths; the English ones lie at the same paths under "en\".
#pragma once

#include <cstdint>
#include <string>

enum GameLanguage : uint8_t { kLanguageJapanese = 0, kLanguageEnglish = 1 };
constexpr int kLanguageCount = 2;

// The words config.ini stores, by language.
constexpr const char* kLanguageWords[kLanguageCount] = {"ja", "en"};

// The language of the user's locale: the first of LC_ALL, LC_MESSAGES and
// LANG that is set and not empty decides; Japanese when it names Japanese
// ("ja", "ja_JP.UTF-8"), English otherwise (also when none is set).
GameLanguage LocaleLanguage();

// The game path of a file with words in it, in the current language
// (GameConfig.language): the path itself for Japanese, "en\" + path for English.
std::string LocalizedPath(const char* gamePath);
std::string LocalizedPath(const char* gamePath, GameLanguage language);
