// config.ini: reading, repairing a refused value, writing.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/config.h"
#include "app/ini_file.h"
#include "app/language.h"
#include "startup_test_support.h"

namespace {

using apptest::LogTail;
using apptest::ReadFile;
using apptest::ScratchDir;

// Says that settings can be changed from the options. Its presence in the log is how these tests
// tell that a load had to complete or repair the file.
const char* const kNotice = "設定はオプションから変更できます。";

// Binary mode keeps the bytes exactly as given, which the comparisons of whole files rely on. The
// stream closes on return, so the text is on disk before LoadConfig reads it.
void WriteConfig(const std::string& text) {
    std::ofstream out("config.ini", std::ios::binary);
    out << text;
}

// Reads the file afresh instead of looking at GameConfig, so it shows what was really stored. The
// marker for an absent key keeps it apart from a key with an empty value.
std::string Value(const char* key) {
    ProfileFile ini;
    ini.Load("config.ini");
    return ini.Get("config", key).value_or("<missing>");
}

// Every key with a non-default value.
const char* const kCustomFile =
    "[config]\nwindowSize=2\nscreenType=2\nshotType=slow\nshotDraw=false\nshotTrans=3\n"
    "sptDraw=option\nskipFrame=true\nSE=40\nBGM=30\n"
    "button0=B\nbutton1=A\nbutton2=M\nbutton3=L\nbutton4=R\nscaling=whole\nvsync=true\nlanguage=ja\n";

class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        apptest::UseHeadlessKit();  // questions answer No, notices go to the log
        GameConfig = GameConfigRecord{};
    }
    void TearDown() override { GameConfig = GameConfigRecord{}; }
    ScratchDir dir;
    apptest::ScopedLocale locale{nullptr, nullptr, "C.UTF-8"};  // an English locale
};

TEST_F(ConfigTest, NoFileAsksWritesDefaultsAndTellsOnce) {
    LogTail log;
    ASSERT_TRUE(LoadConfig());
    EXPECT_TRUE(log.Has("フルスクリーンで起動しますか？")) << log.Text();
    EXPECT_TRUE(log.Has(kNotice));
    EXPECT_EQ(GameConfig.fullScreen, 0);
    EXPECT_EQ(GameConfig.width, 800);
    EXPECT_EQ(GameConfig.height, 600);
    EXPECT_EQ(ReadFile("config.ini"),
              "[config]\nwindowSize=3\nscreenType=0\nshotType=normal\nshotDraw=true\n"
              "shotTrans=8\nsptDraw=chara\nskipFrame=false\nSE=100\nBGM=80\n"
              "button0=A\nbutton1=B\nbutton2=C\nbutton3=X\nbutton4=E\nscaling=smooth\nvsync=false\n"
              "language=en\n");

    LogTail second;
    GameConfig = GameConfigRecord{};
    ASSERT_TRUE(LoadConfig());
    EXPECT_TRUE(second.Has("フルスクリーンで起動しますか？"));
    EXPECT_FALSE(second.Has(kNotice));
}

TEST_F(ConfigTest, AValidFileIsReadWhollyAndLeftAsItIs) {
    std::string text = std::string("; my settings\n") + kCustomFile;
    WriteConfig(text);
    LogTail log;
    ASSERT_TRUE(LoadConfig());
    EXPECT_FALSE(log.Has(kNotice));
    EXPECT_FALSE(log.Has("フルスクリーンで起動しますか？")) << "screenType 2 does not ask";
    EXPECT_EQ(ReadFile("config.ini"), text);
    const GameConfigRecord& c = GameConfig;
    EXPECT_EQ(c.windowSize, 2);
    EXPECT_EQ(c.width, 640);
    EXPECT_EQ(c.height, 480);
    EXPECT_EQ(c.screenType, 2);
    EXPECT_EQ(c.fullScreen, 0);
    EXPECT_EQ(c.shotType, 1);
    EXPECT_EQ(c.shotDraw, 0);
    EXPECT_EQ(c.shotTrans, 3);
    EXPECT_EQ(c.sptDraw, 2);
    EXPECT_EQ(c.skipFrame, 1);
    EXPECT_EQ(c.seVolume, 40);
    EXPECT_EQ(c.bgmVolume, 30);
    EXPECT_EQ(c.buttons[0], 0x20u);
    EXPECT_EQ(c.buttons[1], 0x10u);
    EXPECT_EQ(c.buttons[2], 0x2000u);
    EXPECT_EQ(c.buttons[3], 0x400u);
    EXPECT_EQ(c.buttons[4], 0x800u);
    EXPECT_EQ(c.scaling, 1);
    EXPECT_EQ(c.vsync, 1);
}

TEST_F(ConfigTest, ScreenTypeOneIsFullScreenWithoutAsking) {
    // 12 is the length of "screenType=2", so just that setting is exchanged and the rest of the
    // file stays valid.
    WriteConfig(std::string(kCustomFile).replace(std::string(kCustomFile).find("screenType=2"), 12,
                                                 "screenType=1"));
    LogTail log;
    ASSERT_TRUE(LoadConfig());
    EXPECT_EQ(GameConfig.fullScreen, 1);
    EXPECT_FALSE(log.Has("フルスクリーンで起動しますか？"));
}

// One refused value: it takes its default, every other key keeps the value of
// the file, and the file is rewritten with the notice. A refused button letter
// resets the five buttons, which are one set.
struct RepairCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    const char* key;       // the refused key
    const char* value;     // its value in the file
    const char* repaired;  // what the rewritten file holds for it
};

// kCustomFile as read, with the refused key (or the five buttons) at its default.
void ExpectCustomExcept(const char* key, const GameConfigRecord& c) {
    const std::string k = key;
    GameConfigRecord d;
    auto expect = [&](const char* name, int actual, int custom, int fallback) {
        EXPECT_EQ(actual, k == name ? fallback : custom) << name;
    };
    expect("windowSize", c.windowSize, 2, 3);
    expect("screenType", c.screenType, 2, 0);
    expect("shotType", c.shotType, 1, 0);
    expect("shotDraw", c.shotDraw, 0, 0);
    expect("shotTrans", c.shotTrans, 3, 8);
    expect("sptDraw", c.sptDraw, 2, 0);
    expect("skipFrame", c.skipFrame, 1, 0);
    expect("SE", c.seVolume, 40, 100);
    expect("BGM", c.bgmVolume, 30, 80);
    const uint32_t custom[5] = {0x20, 0x10, 0x2000, 0x400, 0x800};
    const bool button = k.rfind("button", 0) == 0;
    for (int b = 0; b < 5; ++b) EXPECT_EQ(c.buttons[b], button ? d.buttons[b] : custom[b]) << "button" << b;
    expect("scaling", c.scaling, 1, 0);
    expect("vsync", c.vsync, 1, 0);
}

// Inherits the fixture's resets and adds the table row as the test's parameter.
class ConfigRepairTest : public ConfigTest, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(ConfigRepairTest, RefusedValueTakesItsDefaultAndTheOthersAreRead) {
    const RepairCase& r = GetParam();
    std::string text = kCustomFile;
    // The newline in front makes the key match only at the start of a line. The search for the
    // line's end begins one further on, past that newline. For SE with 101, "\nSE=40" becomes
    // "\nSE=101" and the lines around it are untouched.
    std::string line = std::string("\n") + r.key + "=";
    size_t at = text.find(line);
    ASSERT_NE(at, std::string::npos);
    size_t end = text.find('\n', at + 1);
    text.replace(at + line.size(), end - at - line.size(), r.value);
    WriteConfig(text);

    LogTail log;
    ASSERT_TRUE(LoadConfig());
    EXPECT_TRUE(log.Has(kNotice));
    EXPECT_EQ(Value(r.key), r.repaired);
    ExpectCustomExcept(r.key, GameConfig);
    // The rewrite stores what is now in memory.
    EXPECT_EQ(Value("SE"), std::to_string(GameConfig.seVolume));
    // Converts the mask in memory back to its letter, so the file and GameConfig are compared in
    // the same form.
    EXPECT_EQ(Value("button0"), std::string(1, ButtonMaskLetter(GameConfig.buttons[0])));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigRepairTest,
    ::testing::Values(
        RepairCase{"WindowSize7", "windowSize", "7", "3"},
        RepairCase{"ScreenTypeNegative", "screenType", "-1", "0"},
        RepairCase{"ShotTypeCapital", "shotType", "Slow", "normal"},
        RepairCase{"ShotTransNegative", "shotTrans", "-1", "8"},
        RepairCase{"ShotTrans11", "shotTrans", "11", "8"},
        RepairCase{"ShotTransEmpty", "shotTrans", "", "8"},
        RepairCase{"ShotDrawCapitalTrue", "shotDraw", "True", "false"},
        RepairCase{"SptDrawUnknown", "sptDraw", "both", "chara"},
        RepairCase{"SkipFrameNumber", "skipFrame", "1", "false"},
        RepairCase{"SE101", "SE", "101", "100"},
        RepairCase{"SENotANumber", "SE", "loud", "100"},
        RepairCase{"BGMNegative", "BGM", "-5", "80"},
        RepairCase{"LowercaseButton", "button2", "c", "C"},
        RepairCase{"EmptyButton", "button4", "", "E"},
        RepairCase{"ScalingCapital", "scaling", "Whole", "smooth"},
        RepairCase{"ScalingNumber", "scaling", "2", "smooth"},
        RepairCase{"VsyncNumber", "vsync", "1", "false"},
        RepairCase{"VsyncEmpty", "vsync", "", "false"},
        RepairCase{"LanguageUnknown", "language", "fr", "en"},
        RepairCase{"LanguageCapital", "language", "JA", "en"},
        RepairCase{"LanguageEmpty", "language", "", "en"}),
    [](const auto& info) { return std::string(info.param.name); });

// A key that is missing keeps its built-in default (a refused one takes its
// repair value, which differs only for shotDraw), and the rewrite completes
// the file.
TEST_F(ConfigTest, MissingKeysKeepTheirDefaults) {
    // SE and button4 are the only values here that differ from the defaults, so they show that
    // present keys are still read while the missing ones are filled in.
    WriteConfig("[config]\nSE=40\nbutton0=A\nbutton1=B\nbutton2=C\nbutton3=X\nbutton4=M\n");
    LogTail log;
    ASSERT_TRUE(LoadConfig());
    EXPECT_TRUE(log.Has(kNotice));
    GameConfigRecord expected;
    expected.seVolume = 40;
    expected.buttons[4] = 0x2000;
    const GameConfigRecord& c = GameConfig;
    EXPECT_EQ(c.windowSize, expected.windowSize);
    EXPECT_EQ(c.shotDraw, 1);
    EXPECT_EQ(c.shotTrans, expected.shotTrans);
    EXPECT_EQ(c.bgmVolume, expected.bgmVolume);
    EXPECT_EQ(c.seVolume, 40);
    EXPECT_EQ(c.buttons[4], 0x2000u);
    EXPECT_EQ(Value("shotDraw"), "true");
    EXPECT_EQ(Value("BGM"), "80");
    EXPECT_EQ(Value("SE"), "40");
}

// Whatever the options and display panels can store loads back as it was
// stored, with no repair: silent volumes, and every opacity step the display
// panel cycles through (0..9) besides the 10 older files may hold.
TEST_F(ConfigTest, EverySavableSettingLoadsAtTheNextStart) {
    struct Case {
        uint8_t se, bgm, shotTrans, scaling = 0, vsync = 0;
    };
    std::vector<Case> cases = {{0, 0, 8}, {0, 100, 0}, {100, 0, 10}, {1, 1, 1}, {50, 50, 8, 1, 0}, {50, 50, 8, 0, 1},
                               {50, 50, 8, 1, 1}};
    for (uint8_t t = 0; t <= 10; ++t) cases.push_back({50, 50, t});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "SE " << int(c.se) << " BGM " << int(c.bgm) << " shotTrans "
                                          << int(c.shotTrans));
        GameConfig = GameConfigRecord{};
        GameConfig.screenType = 2;
        GameConfig.seVolume = c.se;
        GameConfig.bgmVolume = c.bgm;
        GameConfig.shotTrans = c.shotTrans;
        GameConfig.buttons[0] = 0x2000;  // a key after the volumes
        GameConfig.scaling = c.scaling;
        GameConfig.vsync = c.vsync;
        ASSERT_TRUE(SaveConfig());
        const std::string saved = ReadFile("config.ini");

        GameConfig = GameConfigRecord{};
        LogTail log;
        ASSERT_TRUE(LoadConfig());
        EXPECT_FALSE(log.Has(kNotice));
        EXPECT_EQ(ReadFile("config.ini"), saved);
        EXPECT_EQ(GameConfig.seVolume, c.se);
        EXPECT_EQ(GameConfig.bgmVolume, c.bgm);
        EXPECT_EQ(GameConfig.shotTrans, c.shotTrans);
        EXPECT_EQ(GameConfig.buttons[0], 0x2000u);
        EXPECT_EQ(GameConfig.scaling, c.scaling);
        EXPECT_EQ(GameConfig.vsync, c.vsync);
    }
}

// A file from before the window's keys: every other key is read, scaling
// and vsync take their defaults, and nothing needs repairing or rewriting.
TEST_F(ConfigTest, AFileFromBeforeTheWindowKeysLoadsTheirDefaults) {
    std::string older = kCustomFile;
    older.erase(older.find("scaling=whole\n"), std::string("scaling=whole\nvsync=true\n").size());
    WriteConfig(older);
    LogTail log;
    ASSERT_TRUE(LoadConfig());
    EXPECT_FALSE(log.Has(kNotice));
    EXPECT_EQ(GameConfig.scaling, 0);
    EXPECT_EQ(GameConfig.vsync, 0);
    EXPECT_EQ(GameConfig.seVolume, 40);
    EXPECT_EQ(ReadFile("config.ini"), older);
    // Saved, they join the end of the section: the file's own lines stay where
    // they were (a file written afresh has them before the language).
    ASSERT_TRUE(SaveConfig());
    const std::string saved = ReadFile("config.ini");
    EXPECT_NE(saved.find("button4=R\nlanguage=ja\nscaling=smooth\nvsync=false\n"), std::string::npos) << saved;
}

// A file from before the language setting: every older key is read, the
// locale picks the language, and the key is added after the others without
// the notice (nothing was wrong with the file).
TEST_F(ConfigTest, AnOlderFileWithoutTheLanguageLoadsAndGainsIt) {
    std::string older = kCustomFile;
    older.erase(older.find("language=ja\n"));
    for (const char* lang : {"ja_JP.UTF-8", "en_GB.UTF-8"}) {
        SCOPED_TRACE(lang);
        apptest::ScopedLocale japanese(nullptr, nullptr, lang);
        GameConfig = GameConfigRecord{};
        WriteConfig(older);
        LogTail log;
        ASSERT_TRUE(LoadConfig());
        EXPECT_FALSE(log.Has(kNotice));
        ExpectCustomExcept("", GameConfig);
        const char* word = lang[0] == 'j' ? "ja" : "en";
        EXPECT_EQ(GameConfig.language, lang[0] == 'j' ? 0 : 1);
        EXPECT_EQ(ReadFile("config.ini"), older + "language=" + word + "\n");
        EXPECT_EQ(LanguageOfConfigFile(), GameConfig.language);
    }
}

// The first start (no file, or no language in it) follows the locale: the
// first of LC_ALL, LC_MESSAGES and LANG that is set and not empty.
TEST(LocaleLanguage, FirstSetVariableDecidesAndOnlyJapaneseGivesJapanese) {
    struct Case {
        const char *all, *messages, *lang;
        GameLanguage expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, kLanguageEnglish},
        {nullptr, nullptr, "ja_JP.UTF-8", kLanguageJapanese},
        {nullptr, nullptr, "ja", kLanguageJapanese},
        {nullptr, nullptr, "ja_JP.eucJP", kLanguageJapanese},
        {nullptr, nullptr, "C", kLanguageEnglish},
        {nullptr, nullptr, "de_DE.UTF-8", kLanguageEnglish},
        {nullptr, nullptr, "jam", kLanguageEnglish},  // not Japanese, just starts the same
        {nullptr, "ja_JP.UTF-8", "en_US.UTF-8", kLanguageJapanese},
        {nullptr, "en_US.UTF-8", "ja_JP.UTF-8", kLanguageEnglish},
        {"C", "ja_JP.UTF-8", "ja_JP.UTF-8", kLanguageEnglish},
        {"ja_JP.UTF-8", "C", "C", kLanguageJapanese},
        {"", "", "ja_JP.UTF-8", kLanguageJapanese},  // empty counts as not set
    };
    for (const Case& c : cases) {
        apptest::ScopedLocale locale(c.all, c.messages, c.lang);
        EXPECT_EQ(LocaleLanguage(), c.expected) << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-")
                                                << " " << (c.lang ? c.lang : "-");
    }
}

TEST_F(ConfigTest, LanguageOfConfigFileFollowsTheFileOrTheLocale) {
    EXPECT_EQ(LanguageOfConfigFile(), kLanguageEnglish) << "no file";
    WriteConfig("[config]\nlanguage=ja\n");
    EXPECT_EQ(LanguageOfConfigFile(), kLanguageJapanese);
    WriteConfig("[config]\nlanguage=jp\n");
    EXPECT_EQ(LanguageOfConfigFile(), kLanguageEnglish) << "a bad value";
    apptest::ScopedLocale japanese(nullptr, nullptr, "ja_JP.UTF-8");
    EXPECT_EQ(LanguageOfConfigFile(), kLanguageJapanese);
}

// 7 is replaced by 3, and the pixel size must follow the repaired value, not the refused one.
TEST_F(ConfigTest, WindowSizeOutOfRangeGives800x600) {
    WriteConfig("[config]\nwindowSize=7\n");
    ASSERT_TRUE(LoadConfig());
    EXPECT_EQ(GameConfig.width, 800);
    EXPECT_EQ(GameConfig.height, 600);
    EXPECT_EQ(Value("windowSize"), "3");
}

// The blank before the number is skipped and reading stops at the first letter, giving 55. A value
// with no leading number, such as "loud", is refused instead. BGM, the next key, must be
// unaffected.
TEST_F(ConfigTest, NumbersUseTheLeadingInteger) {
    WriteConfig(std::string(kCustomFile).replace(std::string(kCustomFile).find("SE=40"), 5, "SE= 55abc"));
    ASSERT_TRUE(LoadConfig());
    EXPECT_EQ(GameConfig.seVolume, 55);
    EXPECT_EQ(GameConfig.bgmVolume, 30);
}

TEST_F(ConfigTest, DamagedFilesAreRepairedWithoutLosingTheirOtherLines) {
    const char raw[] = "\x00\xff\xfe[conf\x01ig\r\nwindowSize\n==\n";
    // The text starts with a zero byte, so its length has to be given; a plain C string would end
    // there. The minus one leaves out the terminator.
    std::string junk(raw, sizeof raw - 1);
    junk += std::string(200000, 'x') + "\n[config\n";
    // Besides the junk: a key before any section, a file with only a foreign section, and a number
    // far too long for an integer.
    for (const std::string& text : {junk, std::string("windowSize=2\n"), std::string("[other]\nSE=5\n"),
                                    std::string("[config]\nwindowSize=") + std::string(100000, '9')}) {
        GameConfig = GameConfigRecord{};
        WriteConfig(text);
        ASSERT_TRUE(LoadConfig());
        // For the second text this also shows that windowSize=2 outside [config] is ignored, as it
        // would give a width of 640.
        EXPECT_EQ(GameConfig.width, 800);
        std::string written = ReadFile("config.ini");
        // button4 is the last key written, so finding it means the rewrite ran to the end.
        EXPECT_NE(written.find("button4=E"), std::string::npos);
        // Applies to the two short texts, whose first lines, "windowSize=2" and "[other]", must
        // survive the rewrite.
        if (text.size() < 1000) {
            EXPECT_NE(written.find(text.substr(0, text.find('\n'))), std::string::npos);
        }
    }
}

// Saving goes through the keys in file order and stops with false at the first value that has no
// text form, leaving the earlier keys on disk. shotType 3 has no word, and the mask 0x3 has no
// letter.
TEST_F(ConfigTest, SaveStopsAtAValueWithoutAStoredForm) {
    GameConfig.shotType = 3;
    EXPECT_FALSE(SaveConfig());
    EXPECT_EQ(Value("screenType"), "0") << "keys before it are written";
    EXPECT_EQ(Value("shotType"), "<missing>");

    GameConfig = GameConfigRecord{};
    GameConfig.buttons[3] = 0x3;
    EXPECT_FALSE(SaveConfig());
    EXPECT_EQ(Value("button2"), "C");
    EXPECT_EQ(Value("button3"), "<missing>");

    GameConfig = GameConfigRecord{};
    GameConfig.seVolume = 0;  // the options screen stores it: silent
    EXPECT_TRUE(SaveConfig());
    EXPECT_EQ(Value("SE"), "0");
}

// A directory can't be opened as a file, so occupying the temporary name makes the write fail. The
// old file must then remain byte for byte, without the new volume.
TEST_F(ConfigTest, SaveKeepsTheOldFileWhenItCannotWrite) {
    WriteConfig(kCustomFile);
    std::filesystem::create_directory("config.ini.tmp");  // the temporary name is taken
    GameConfig.seVolume = 7;
    EXPECT_FALSE(SaveConfig());
    EXPECT_EQ(ReadFile("config.ini"), kCustomFile);
}

// Sizes 0 to 4 are the real entries; 5 is out of range and gets the same 800x600 as size 3.
TEST(WindowSize, Table) {
    const int expected[][2] = {{320, 240}, {512, 384}, {640, 480}, {800, 600}, {960, 720}, {800, 600}};
    for (int size = 0; size <= 5; ++size) {
        int32_t w = 0, h = 0;
        WindowSizeFor(size, &w, &h);
        EXPECT_EQ(w, expected[size][0]);
        EXPECT_EQ(h, expected[size][1]);
    }
}

// Before the kit starts, a window size it can never make (wider than any
// window) is refused, which drives the fall-back. The screen is the game's
// 800x600 picture in every case; full screen keeps the window's size for
// coming back, whatever the full-screen size says.
TEST(ApplyScreenMode, TheScreenIsTheGamesPictureAndTheWindowFallsBackTo640x480) {
    struct Case {
        bool fullScreen;
        int width, height, fullWidth, fullHeight;
        int expectedWidth, expectedHeight;
    };
    const Case cases[] = {
        {false, 960, 720, 640, 480, 960, 720},
        {false, 320, 240, 640, 480, 320, 240},
        {false, 100000, 600, 640, 480, 640, 480},
        {true, 800, 600, 1024, 768, 800, 600},
        {true, 800, 600, 100000, 768, 800, 600},
    };
    apptest::UseHeadlessKit();
    for (const Case& c : cases) {
        GameConfig = GameConfigRecord{};
        GameConfig.fullScreen = c.fullScreen;
        GameConfig.width = c.width;
        GameConfig.height = c.height;
        GameConfig.fullScreenWidth = c.fullWidth;
        GameConfig.fullScreenHeight = c.fullHeight;
        EXPECT_TRUE(ApplyScreenMode()) << c.width << " " << c.fullWidth;
        EXPECT_EQ(GameConfig.width, c.expectedWidth);
        EXPECT_EQ(GameConfig.height, c.expectedHeight);
        int w = 0, h = 0;
        GetScreenSize(&w, &h);
        EXPECT_EQ(w, 800);
        EXPECT_EQ(h, 600);
    }
    GameConfig = GameConfigRecord{};
    SetScreenMode(800, 600, 32, 60);
    SetWindowSize(800, 600);
    SetWindowMode(true);
}

}  // namespace
