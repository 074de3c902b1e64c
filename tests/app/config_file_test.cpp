// config.ini: reading with the first-refusal rule, repairing, writing.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/config.h"
#include "app/ini_file.h"
#include "startup_test_support.h"

namespace {

using apptest::LogTail;
using apptest::ReadFile;
using apptest::ScratchDir;

const char* const kNotice = "設定はオプションから変更できます。";

void WriteConfig(const std::string& text) {
    std::ofstream out("config.ini", std::ios::binary);
    out << text;
}

std::string Value(const char* key) {
    ProfileFile ini;
    ini.Load("config.ini");
    return ini.Get("config", key).value_or("<missing>");
}

// Every key with a non-default value.
const char* const kCustomFile =
    "[config]\nwindowSize=2\nscreenType=2\nshotType=slow\nshotDraw=false\nshotTrans=3\n"
    "sptDraw=option\nskipFrame=true\nSE=40\nBGM=30\n"
    "button0=B\nbutton1=A\nbutton2=M\nbutton3=L\nbutton4=R\n";

class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        apptest::UseHeadlessKit();  // questions answer No, notices go to the log
        GameConfig = GameConfigRecord{};
    }
    void TearDown() override { GameConfig = GameConfigRecord{}; }
    ScratchDir dir;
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
              "button0=A\nbutton1=B\nbutton2=C\nbutton3=X\nbutton4=E\n");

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
}

TEST_F(ConfigTest, ScreenTypeOneIsFullScreenWithoutAsking) {
    WriteConfig(std::string(kCustomFile).replace(std::string(kCustomFile).find("screenType=2"), 12,
                                                 "screenType=1"));
    LogTail log;
    ASSERT_TRUE(LoadConfig());
    EXPECT_EQ(GameConfig.fullScreen, 1);
    EXPECT_FALSE(log.Has("フルスクリーンで起動しますか？"));
}

// One refused value: it takes its default, every later key keeps its built-in
// default although the file holds other values, and the file is rewritten.
struct RepairCase {
    const char* name;
    const char* key;    // the refused key
    const char* value;  // its value in the file
    const char* repaired;  // what the rewritten file holds for it
    int firstKeptDefault;  // index in kKeys of the first key read no more
};


void ExpectDefaultsFrom(int index, const GameConfigRecord& c) {
    GameConfigRecord d;
    for (int i = index; i < 10; ++i) {
        switch (i) {
            case 0: EXPECT_EQ(c.windowSize, d.windowSize); break;
            case 1: EXPECT_EQ(c.screenType, d.screenType); break;
            case 2: EXPECT_EQ(c.shotType, d.shotType); break;
            case 3: EXPECT_EQ(c.shotTrans, d.shotTrans); break;
            case 4: EXPECT_EQ(c.shotDraw, d.shotDraw); break;
            case 5: EXPECT_EQ(c.sptDraw, d.sptDraw); break;
            case 6: EXPECT_EQ(c.skipFrame, d.skipFrame); break;
            case 7: EXPECT_EQ(c.seVolume, d.seVolume); break;
            case 8: EXPECT_EQ(c.bgmVolume, d.bgmVolume); break;
            case 9:
                for (int b = 0; b < 5; ++b) EXPECT_EQ(c.buttons[b], d.buttons[b]) << "button" << b;
                break;
        }
    }
}

class ConfigRepairTest : public ConfigTest, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(ConfigRepairTest, RefusedValueStopsTheReading) {
    const RepairCase& r = GetParam();
    std::string text = kCustomFile;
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
    ExpectDefaultsFrom(r.firstKeptDefault, GameConfig);
    // The rewrite stores what is now in memory, e.g. the built-in SE.
    EXPECT_EQ(Value("SE"), std::to_string(GameConfig.seVolume));
    EXPECT_EQ(Value("button0"), std::string(1, ButtonMaskLetter(GameConfig.buttons[0])));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigRepairTest,
    ::testing::Values(
        RepairCase{"WindowSize7", "windowSize", "7", "3", 1},
        RepairCase{"ScreenTypeNegative", "screenType", "-1", "0", 2},
        RepairCase{"ShotTypeCapital", "shotType", "Slow", "normal", 3},
        RepairCase{"ShotTrans0", "shotTrans", "0", "8", 4},
        RepairCase{"ShotTrans11", "shotTrans", "11", "8", 4},
        RepairCase{"ShotDrawCapitalTrue", "shotDraw", "True", "false", 5},
        RepairCase{"SptDrawUnknown", "sptDraw", "both", "chara", 6},
        RepairCase{"SkipFrameNumber", "skipFrame", "1", "false", 7},
        RepairCase{"SE0", "SE", "0", "100", 8},
        RepairCase{"BGM101", "BGM", "101", "80", 9},
        RepairCase{"LowercaseButton", "button2", "c", "C", 9},
        RepairCase{"EmptyButton", "button4", "", "E", 9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigTest, WindowSizeOutOfRangeGives800x600) {
    WriteConfig("[config]\nwindowSize=7\n");
    ASSERT_TRUE(LoadConfig());
    EXPECT_EQ(GameConfig.width, 800);
    EXPECT_EQ(GameConfig.height, 600);
    EXPECT_EQ(Value("windowSize"), "3");
}

TEST_F(ConfigTest, NumbersUseTheLeadingInteger) {
    WriteConfig(std::string(kCustomFile).replace(std::string(kCustomFile).find("SE=40"), 5, "SE= 55abc"));
    ASSERT_TRUE(LoadConfig());
    EXPECT_EQ(GameConfig.seVolume, 55);
    EXPECT_EQ(GameConfig.bgmVolume, 30);
}

TEST_F(ConfigTest, DamagedFilesAreRepairedWithoutLosingTheirOtherLines) {
    const char raw[] = "\x00\xff\xfe[conf\x01ig\r\nwindowSize\n==\n";
    std::string junk(raw, sizeof raw - 1);
    junk += std::string(200000, 'x') + "\n[config\n";
    for (const std::string& text : {junk, std::string("windowSize=2\n"), std::string("[other]\nSE=5\n"),
                                    std::string("[config]\nwindowSize=") + std::string(100000, '9')}) {
        GameConfig = GameConfigRecord{};
        WriteConfig(text);
        ASSERT_TRUE(LoadConfig());
        EXPECT_EQ(GameConfig.width, 800);
        std::string written = ReadFile("config.ini");
        EXPECT_NE(written.find("button4=E"), std::string::npos);
        if (text.size() < 1000) {
            EXPECT_NE(written.find(text.substr(0, text.find('\n'))), std::string::npos);
        }
    }
}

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
    GameConfig.seVolume = 0;  // the options screen may store it; reading refuses it later
    EXPECT_TRUE(SaveConfig());
    EXPECT_EQ(Value("SE"), "0");
}

TEST_F(ConfigTest, SaveKeepsTheOldFileWhenItCannotWrite) {
    WriteConfig(kCustomFile);
    std::filesystem::create_directory("config.ini.tmp");  // the temporary name is taken
    GameConfig.seVolume = 7;
    EXPECT_FALSE(SaveConfig());
    EXPECT_EQ(ReadFile("config.ini"), kCustomFile);
}

TEST(WindowSize, Table) {
    const int expected[][2] = {{320, 240}, {512, 384}, {640, 480}, {800, 600}, {960, 720}, {800, 600}};
    for (int size = 0; size <= 5; ++size) {
        int32_t w = 0, h = 0;
        WindowSizeFor(size, &w, &h);
        EXPECT_EQ(w, expected[size][0]);
        EXPECT_EQ(h, expected[size][1]);
    }
}

// Before the kit starts, a mode it can never make (wider than any back buffer)
// is refused, which drives the fall-backs.
TEST(ApplyScreenMode, FallsBackTo640x480OrFails) {
    struct Case {
        bool fullScreen;
        int width, height, fullWidth, fullHeight;
        bool ok;
        int expectedWidth, expectedHeight;
    };
    const Case cases[] = {
        {false, 960, 720, 640, 480, true, 960, 720},
        {false, 100000, 600, 640, 480, true, 640, 480},
        {true, 800, 600, 1024, 768, true, 1024, 768},
        {true, 800, 600, 100000, 768, false, 800, 600},
    };
    apptest::UseHeadlessKit();
    for (const Case& c : cases) {
        GameConfig = GameConfigRecord{};
        GameConfig.fullScreen = c.fullScreen;
        GameConfig.width = c.width;
        GameConfig.height = c.height;
        GameConfig.fullScreenWidth = c.fullWidth;
        GameConfig.fullScreenHeight = c.fullHeight;
        EXPECT_EQ(ApplyScreenMode(), c.ok) << c.width << " " << c.fullWidth;
        EXPECT_EQ(GameConfig.width, c.expectedWidth);
        EXPECT_EQ(GameConfig.height, c.expectedHeight);
    }
    GameConfig = GameConfigRecord{};
    SetScreenMode(800, 600, 32, 60);
    SetWindowMode(true);
}

}  // namespace
