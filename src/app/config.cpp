#include "app/config.h"

#include <climits>
#include <string>
#include <string_view>

#include <unistd.h>

#include "app/ini_file.h"
#include "kit/kit.h"
#include "kit/paths.h"
#include "kit/text_encoding.h"

GameConfigRecord GameConfig;

namespace {

constexpr char kButtonLetters[] = "ABCXYZLREM";
constexpr uint32_t kDefaultButtons[5] = {0x10, 0x20, 0x40, 0x80, 0x1000};
constexpr const char* kShotTypeWords[] = {"normal", "slow", "anti"};
constexpr const char* kSptDrawWords[] = {"chara", "alter", "option"};
constexpr const char* kBoolWords[] = {"false", "true"};

// atoi-like: blanks, a sign, digits; anything else ends the number (no digits
// give 0). Saturates instead of overflowing on absurdly long numbers.
long LeadingInteger(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r' ||
                            s[i] == '\v' || s[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    long value = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        if (value > (LONG_MAX - 9) / 10) {
            value = LONG_MAX;
            break;
        }
        value = value * 10 + (s[i] - '0');
    }
    return negative ? -value : value;
}

template <size_t N>
int WordIndex(const std::string& value, const char* const (&words)[N]) {
    for (size_t i = 0; i < N; ++i)
        if (value == words[i]) return static_cast<int>(i);
    return -1;
}

std::string ConfigPath() { return NativePath(kConfigFile); }

// Reads the keys in their fixed order. The first refused value takes its
// default and ends the reading; later keys keep what `config` already holds.
// True when every key was accepted.
bool ReadConfigValues(const ProfileFile& ini, GameConfigRecord& config) {
    auto read = [&](const char* key, const char* missing) {
        return ini.Get(kConfigSection, key).value_or(missing);
    };
    auto number = [&](const char* key, const char* missing, long low, long high, long* out) {
        *out = LeadingInteger(read(key, missing));
        return *out >= low && *out <= high;
    };
    long v = 0;
    if (!number("windowSize", "-1", 0, 4, &v)) return config.windowSize = 3, false;
    config.windowSize = static_cast<uint8_t>(v);
    if (!number("screenType", "-1", 0, 2, &v)) return config.screenType = 0, false;
    config.screenType = static_cast<uint8_t>(v);
    int w = WordIndex(read("shotType", "Error"), kShotTypeWords);
    if (w < 0) return config.shotType = 0, false;
    config.shotType = static_cast<uint8_t>(w);
    if (!number("shotTrans", "0", 1, 10, &v)) return config.shotTrans = 8, false;
    config.shotTrans = static_cast<uint8_t>(v);
    if ((w = WordIndex(read("shotDraw", "Error"), kBoolWords)) < 0) return config.shotDraw = 0, false;
    config.shotDraw = static_cast<uint8_t>(w);
    if ((w = WordIndex(read("sptDraw", "Error"), kSptDrawWords)) < 0) return config.sptDraw = 0, false;
    config.sptDraw = static_cast<uint8_t>(w);
    if ((w = WordIndex(read("skipFrame", "Error"), kBoolWords)) < 0) return config.skipFrame = 0, false;
    config.skipFrame = static_cast<uint8_t>(w);
    if (!number("SE", "-1", 1, 100, &v)) return config.seVolume = 100, false;
    config.seVolume = static_cast<uint8_t>(v);
    if (!number("BGM", "-1", 1, 100, &v)) return config.bgmVolume = 80, false;
    config.bgmVolume = static_cast<uint8_t>(v);
    uint32_t buttons[5];
    for (int i = 0; i < 5; ++i) {
        std::string key = "button" + std::to_string(i);
        std::string value = read(key.c_str(), "I");
        buttons[i] = ButtonLetterMask(value.empty() ? '\0' : value[0]);
        if (buttons[i] == 0) {
            for (int j = 0; j < 5; ++j) config.buttons[j] = kDefaultButtons[j];
            return false;
        }
    }
    for (int i = 0; i < 5; ++i) config.buttons[i] = buttons[i];
    return true;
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
    }();
    if (!ini.Save(path)) return SaveOutcome::kWriteFailed;
    return outcome;
}

int Box(const char* titleUtf8, const char* textUtf8, KitMessageKind kind) {
    return ShowMessageBox(Utf8ToSjis(titleUtf8), Utf8ToSjis(textUtf8), kind);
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

    if (GameConfig.screenType == 0) {
        GameConfig.fullScreen =
            Box("起動オプション", "フルスクリーンで起動しますか？", kMessageQuestion) == 1 ? 1 : 0;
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
        Box("起動オプション", "設定はオプションから変更できます。", kMessageInfo);
    }

    WindowSizeFor(GameConfig.windowSize, &GameConfig.width, &GameConfig.height);
    return true;
}

bool SaveConfig() { return WriteConfigFile(GameConfig) == SaveOutcome::kSaved; }

bool ApplyScreenMode() {
    SetWindowTitle("Orrandel");
    GameConfigRecord& c = GameConfig;
    if (c.fullScreen) {
        bool set = false;
        for (int depth : {32, 16, 8}) {
            if (SetScreenMode(c.fullScreenWidth, c.fullScreenHeight, depth, 60) == 0) {
                set = true;
                break;
            }
        }
        if (!set) return false;
        c.width = c.fullScreenWidth;
        c.height = c.fullScreenHeight;
    } else {
        bool set = false;
        for (int depth : {32, 16, 8}) {
            if (SetScreenMode(c.width, c.height, depth, 60) == 0) {
                set = true;
                break;
            }
            if (SetScreenMode(640, 480, depth, 60) == 0) {
                c.width = 640;
                c.height = 480;
                set = true;
                break;
            }
        }
        if (!set) return false;
    }
    if (SetWindowMode(!c.fullScreen) != 0) {
        Box("", "ウィンドウモードの変更に失敗しました。\n解像度や色数が対応していない可能性があります。",
            kMessageInfo);
    }
    return true;
}
