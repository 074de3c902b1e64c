#include "app/config.h"

#include <climits>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include <unistd.h>

#include "app/data/game_texts.h"
#include "app/ini_file.h"
#include "app/scene.h"
#include "app/language.h"
#include "kit/kit.h"
#include "kit/system/paths.h"
#include "kit/text/text_encoding.h"

GameConfigRecord GameConfig;

namespace {

constexpr char kButtonLetters[] = "ABCXYZLREM";
constexpr uint32_t kDefaultButtons[5] = {0x10, 0x20, 0x40, 0x80, 0x1000};
constexpr const char* kShotTypeWords[] = {"normal", "slow", "anti"};
constexpr const char* kSptDrawWords[] = {"chara", "alter", "option"};
constexpr const char* kBoolWords[] = {"false", "true"};
constexpr const char* kScalingWords[] = {"smooth", "whole"};

// atoi-like: blanks, a sign, digits; anything else ends the number.
// Saturates instead of overflowing on absurdly long numbers. False when there
// is no digit at all (such a value was always refused: it read as 0).
bool LeadingInteger(std::string_view s, long* out) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r' ||
                            s[i] == '\v' || s[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    long value = 0;
    const size_t firstDigit = i;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        if (value > (LONG_MAX - 9) / 10) {
            value = LONG_MAX;
            break;
        }
        value = value * 10 + (s[i] - '0');
    }
    *out = negative ? -value : value;
    return i > firstDigit;
}

std::string ConfigPath() { return NativePath(kConfigFile); }

// Reads the keys in their fixed order. A refused value takes its repair
// value and the reading goes on, so one damaged key never costs the others;
// a missing key keeps what `config` holds (the built-in default at start-up).
// Every value the options screens can save is accepted: 0 for the volumes
// (silent) and shotTrans 0..9 as the display panel cycles it, besides the
// 1..10 of older files. The five buttons are one set: a missing or refused
// letter resets all five, so no two buttons can end up sharing a key.
// True when every key was present and accepted.
bool ReadConfigValues(const ProfileFile& ini, GameConfigRecord& config) {
    auto read = [&](const char* key) { return ini.Get(kConfigSection, key); };
    bool allAccepted = true;
    auto number = [&](const char* key, long low, long high, uint8_t repair, uint8_t* out) {
        const std::optional<std::string> text = read(key);
        long v = 0;
        if (!text) {
            allAccepted = false;
        } else if (LeadingInteger(*text, &v) && v >= low && v <= high) {
            *out = static_cast<uint8_t>(v);
        } else {
            *out = repair;
            allAccepted = false;
        }
    };
    auto word = [&](const char* key, const auto& words, uint8_t* out) {
        const std::optional<std::string> text = read(key);
        int found = -1;
        for (size_t i = 0; text && i < std::size(words); ++i)
            if (*text == words[i]) found = static_cast<int>(i);
        if (found >= 0) *out = static_cast<uint8_t>(found);
        else if (text) *out = 0;
        allAccepted = allAccepted && found >= 0;
    };
    number("windowSize", 0, 4, 3, &config.windowSize);
    number("screenType", 0, 2, 0, &config.screenType);
    word("shotType", kShotTypeWords, &config.shotType);
    number("shotTrans", 0, 10, 8, &config.shotTrans);
    word("shotDraw", kBoolWords, &config.shotDraw);
    word("sptDraw", kSptDrawWords, &config.sptDraw);
    word("skipFrame", kBoolWords, &config.skipFrame);
    number("SE", 0, 100, 100, &config.seVolume);
    number("BGM", 0, 100, 80, &config.bgmVolume);
    uint32_t buttons[5];
    for (int i = 0; i < 5; ++i) {
        const std::string key = "button" + std::to_string(i);
        const std::string value = read(key.c_str()).value_or("");
        buttons[i] = ButtonLetterMask(value.empty() ? '\0' : value[0]);
        if (buttons[i] == 0) {
            for (int j = 0; j < 5; ++j) config.buttons[j] = kDefaultButtons[j];
            return false;
        }
    }
    for (int i = 0; i < 5; ++i) config.buttons[i] = buttons[i];
    return allAccepted;
}

// The window's keys come after the older ones: a file written before them
// simply lacks them and takes the defaults, with nothing to repair. A value
// that is there but not one of the words is refused like any other.
bool ReadWindowKeys(const ProfileFile& ini, GameConfigRecord& config) {
    bool accepted = true;
    auto word = [&](const char* key, const auto& words, uint8_t repair, uint8_t* out) {
        const std::optional<std::string> text = ini.Get(kConfigSection, key);
        if (!text) return;
        for (size_t i = 0; i < std::size(words); ++i)
            if (*text == words[i]) return void(*out = static_cast<uint8_t>(i));
        *out = repair;
        accepted = false;
    };
    word("scaling", kScalingWords, 0, &config.scaling);
    word("vsync", kBoolWords, 0, &config.vsync);
    return accepted;
}

enum class LanguageKey { kRead, kMissing, kRefused };

// The language key comes after the older keys, so a file written before it
// existed simply lacks it: the locale then chooses, and nothing was refused.
LanguageKey ReadLanguage(const ProfileFile& ini, GameConfigRecord& config) {
    const std::optional<std::string> text = ini.Get(kConfigSection, "language");
    for (int i = 0; text && i < kLanguageCount; ++i) {
        if (*text == kLanguageWords[i]) {
            config.language = static_cast<uint8_t>(i);
            return LanguageKey::kRead;
        }
    }
    config.language = LocaleLanguage();
    return text ? LanguageKey::kRefused : LanguageKey::kMissing;
}

enum class SaveOutcome { kSaved, kRefused, kWriteFailed };

// Writes the keys in their fixed order into the existing file (other lines
// stay). A value that has no stored form stops the writing; the keys before it
// are still written, as the profile writes of the original one-key-at-a-time
// writer would have left them.
SaveOutcome WriteConfigFile(const GameConfigRecord& config) {
    const std::string path = ConfigPath();
    ProfileFile ini;
    // An existing file that cannot be read is left alone rather than replaced.
    if (!ini.Load(path) && access(path.c_str(), F_OK) == 0) return SaveOutcome::kWriteFailed;
    auto set = [&](const char* key, const std::string& value) { ini.Set(kConfigSection, key, value); };
    SaveOutcome outcome = SaveOutcome::kSaved;
    [&] {
        set("windowSize", std::to_string(config.windowSize));
        set("screenType", std::to_string(config.screenType));
        if (config.shotType > 2) return void(outcome = SaveOutcome::kRefused);
        set("shotType", kShotTypeWords[config.shotType]);
        set("shotDraw", kBoolWords[config.shotDraw ? 1 : 0]);
        set("shotTrans", std::to_string(config.shotTrans));
        if (config.sptDraw > 2) return void(outcome = SaveOutcome::kRefused);
        set("sptDraw", kSptDrawWords[config.sptDraw]);
        set("skipFrame", kBoolWords[config.skipFrame ? 1 : 0]);
        set("SE", std::to_string(config.seVolume));
        set("BGM", std::to_string(config.bgmVolume));
        for (int i = 0; i < 5; ++i) {
            char letter = ButtonMaskLetter(config.buttons[i]);
            if (letter == 0) return void(outcome = SaveOutcome::kRefused);
            set(("button" + std::to_string(i)).c_str(), std::string(1, letter));
        }
        if (config.scaling > 1) return void(outcome = SaveOutcome::kRefused);
        set("scaling", kScalingWords[config.scaling]);
        set("vsync", kBoolWords[config.vsync ? 1 : 0]);
        if (config.language >= kLanguageCount) return void(outcome = SaveOutcome::kRefused);
        set("language", kLanguageWords[config.language]);
    }();
    if (!ini.Save(path)) return SaveOutcome::kWriteFailed;
    return outcome;
}

// A message box of two named texts.
int Box(const char* title, const char* text, KitMessageKind kind) {
    return ShowMessageBox(GameText(title), GameText(text), kind);
}

}  // namespace

uint32_t ButtonLetterMask(char letter) {
    for (int i = 0; kButtonLetters[i] != '\0'; ++i)
        if (kButtonLetters[i] == letter) return 0x10u << i;
    return 0;
}

char ButtonMaskLetter(uint32_t mask) {
    for (int i = 0; kButtonLetters[i] != '\0'; ++i)
        if ((0x10u << i) == mask) return kButtonLetters[i];
    return 0;
}

void WindowSizeFor(int windowSize, int32_t* width, int32_t* height) {
    static constexpr int32_t kSizes[5][2] = {{320, 240}, {512, 384}, {640, 480}, {800, 600}, {960, 720}};
    int i = (windowSize >= 0 && windowSize <= 4) ? windowSize : 3;
    *width = kSizes[i][0];
    *height = kSizes[i][1];
}

bool LoadConfig() {
    ProfileFile ini;
    ini.Load(ConfigPath());  // a missing file reads as all keys missing
    bool allAccepted = ReadConfigValues(ini, GameConfig);
    if (!ReadWindowKeys(ini, GameConfig)) allAccepted = false;
    const LanguageKey language = ReadLanguage(ini, GameConfig);
    if (language == LanguageKey::kRefused) allAccepted = false;

    if (GameConfig.screenType == 0) {
        GameConfig.fullScreen =
            Box("box.options", "box.fullscreen", kMessageQuestion) == 1 ? 1 : 0;
    } else {
        GameConfig.fullScreen = GameConfig.screenType == 1 ? 1 : 0;
    }

    if (!allAccepted) {
        SaveOutcome outcome = WriteConfigFile(GameConfig);
        if (outcome == SaveOutcome::kRefused) return false;
        // A read-only folder should not keep the game from starting: the
        // settings in memory are sound, only the repair could not be stored.
        if (outcome == SaveOutcome::kWriteFailed)
            LogLine(Utf8ToSjis("config.ini を書き込めませんでした。\n"));
        Box("box.options", "box.notice", kMessageInfo);
    } else if (language == LanguageKey::kMissing) {
        // An older file: the language the locale chose is stored beside its
        // keys without a word to the player.
        if (WriteConfigFile(GameConfig) == SaveOutcome::kWriteFailed)
            LogLine(Utf8ToSjis("config.ini を書き込めませんでした。\n"));
    }

    WindowSizeFor(GameConfig.windowSize, &GameConfig.width, &GameConfig.height);
    return true;
}

uint8_t LanguageOfConfigFile() {
    ProfileFile ini;
    ini.Load(ConfigPath());
    GameConfigRecord config;
    ReadLanguage(ini, config);
    return config.language;
}

bool SaveConfig() { return WriteConfigFile(GameConfig) == SaveOutcome::kSaved; }

bool ApplyScreenMode() {
    SetWindowTitle("Orrandel");
    GameConfigRecord& c = GameConfig;
    // The screen is the game's own picture, copied to it pixel for pixel and
    // scaled once into the window: the same in a window of any size and in
    // full screen.
    bool screen = false;
    for (int depth : {32, 16, 8}) {
        if (SetScreenMode(kGameScreenWidth, kGameScreenHeight, depth, 60) == 0) {
            screen = true;
            break;
        }
    }
    if (!screen) return false;
    // The window's size at the start, and after full screen.
    if (SetWindowSize(c.width, c.height) != 0) {
        if (SetWindowSize(640, 480) != 0) return false;
        c.width = 640;
        c.height = 480;
    }
    SetScreenScaling(c.scaling == 1 ? kScaleWhole : kScaleSmooth);
    SetVsync(c.vsync != 0);  // a driver that refuses it keeps presenting at once
    if (SetWindowMode(!c.fullScreen) != 0) Box("", "box.window_mode", kMessageInfo);
    return true;
}
