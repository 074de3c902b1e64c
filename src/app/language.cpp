/*
 * Picks a language from the locale variables and maps game paths to the files of a language.
 */
#include "app/language.h"

#include <cstdlib>
#include <cstring>

#include "app/config.h"

GameLanguage LocaleLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || value[0] == '\0') continue;
        // The character after "ja" must end the language code, so "ja_JP" matches but "jav" does
        // not.
        const bool japanese = std::strncmp(value, "ja", 2) == 0 && (value[2] == '\0' || value[2] == '_' ||
                                                                    value[2] == '.' || value[2] == '@');
        return japanese ? kLanguageJapanese : kLanguageEnglish;
    }
    return kLanguageEnglish;
}

std::string LocalizedPath(const char* gamePath, GameLanguage language) {
    if (language == kLanguageEnglish) return std::string("en\\") + gamePath;
    return gamePath;
}

std::string LocalizedPath(const char* gamePath) {
    // Any stored value other than English counts as Japanese.
    return LocalizedPath(gamePath, GameConfig.language == kLanguageEnglish ? kLanguageEnglish : kLanguageJapanese);
}
