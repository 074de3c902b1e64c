// The panel, notices, banners and tally drawn with the generated pictures:
// a few pixel checks, and the screens written as PNG files to look at
// (ORRANDEL_BUILD_DIR, else /tmp, as info_*.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/assets/fonts.h"
#include "app/assets/picture_table.h"
#include "app/play_state.h"
#include "app/assets/special_images.h"
#include "app/data/text_table.h"
#include "kit/kit.h"
#include "picture_session.h"
#include "objects/tasks/task_list.h"
#include "records/score_file.h"
#include "stage/global_info.h"
#include "stage/info_panel.h"
#include "stage/information.h"
#include "stage/tally_panel.h"

namespace {

// Each test draws on two pictures made by SetUp: screen_, 800 x 600, and field_, the 440 x 560
// playing field that FieldOntoScreen lays over it. Pixel checks compare two read-outs with Diff.
// Save writes screen_ alone, so anything drawn on the field has to be copied over first.
class InfoPictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() { stagetest::PictureSession::Start(true); }
    static void TearDownTestSuite() { stagetest::PictureSession::End(); }
    void SetUp() override {
        ScoreData = DefaultScoreData();
        screen_ = MakeScreenImage(800, 600, false);
        field_ = MakeScreenImage(440, 560, false);
        ASSERT_NE(screen_, -1);
        ASSERT_NE(field_, -1);
    }
    // Runs even when SetUp stopped at a failed ASSERT, hence the tests for -1. The draw target
    // moves off the pictures before they are deleted.
    void TearDown() override {
        SetDrawTarget(kBackBuffer);
        if (screen_ != -1) DeleteImage(screen_);
        if (field_ != -1) DeleteImage(field_);
        ScoreData = DefaultScoreData();
    }

    static PlayStateRecord SamplePlay() {
        PlayStateRecord p;
        p.difficulty = 3;
        p.character = 0;
        p.scoreHigh = 1;
        p.scoreLow = 23456789;  // 123,456,789
        p.extendIndex = 5;
        p.releaseCount = 3;
        p.gauge = 36000;  // 72 %: above Tessaly's threshold
        p.lives = 9;
        p.bombs = 0;
        p.gaugeItems = 12000;
        p.itemValue = 120;
        p.graze = 345;
        return p;
    }

    // Leaves screen_ as the draw target. The panel paints its own background, which the tests
    // count on when they draw one panel over another.
    void Panel(const PlayStateRecord& p, uint32_t fieldGauge) {
        SetDrawTarget(screen_);
        ResetClipRect();
        DrawInfoPanel(p, fieldGauge, 20, 0);
    }
    // The field picture: a dusky grey with a few stripes, so blends show.
    void ClearField() {
        // The blend mode is set back first, since earlier drawing may have left another one on;
        // the base colour then covers the old picture whole.
        SetDrawTarget(field_);
        SetBlendMode(kBlendNone, 255);
        DrawRectangle(0, 0, 440, 560, MakeColor(60, 70, 90), true);
        for (int y = 0; y < 560; y += 80) DrawRectangle(0, y, 440, y + 40, MakeColor(80, 90, 110), true);
    }
    // The field picture copied beside the panel, as the stage does.
    void FieldOntoScreen() {
        SetDrawTarget(screen_);
        // The field has a 10-pixel margin on each side that must not show: the picture covers 340
        // to 780 by 20 to 580, the clip lets through 350 to 770 by 30 to 570. It is lifted
        // afterwards so later drawing can reach the whole screen.
        SetClipRect(350, 30, 770, 570);
        SetBlendMode(kBlendNone, 255);
        DrawImage(340, 20, field_, false);
        ResetClipRect();
    }
    std::string Pixels(KitImage image) {
        std::string rgba;
        int w = 0, h = 0;
        EXPECT_EQ(ReadImagePixels(image, &rgba, &w, &h), 0);
        return rgba;
    }
    // Counts the pixels that differ in red, green or blue; alpha is left out. x2 and y2 are not
    // included, and the rectangle must lie inside both pictures. width is that of the whole
    // picture: at width 800, point (220, 270) starts at byte (270 x 800 + 220) x 4 = 864880.
    static int Diff(const std::string& a, const std::string& b, int width, int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) {
                size_t at = (size_t(y) * size_t(width) + size_t(x)) * 4;
                n += std::memcmp(&a[at], &b[at], 3) != 0;
            }
        return n;
    }
    void Save(const char* name) {
        const char* dir = std::getenv("ORRANDEL_BUILD_DIR");
        SaveImagePng(screen_, std::string(dir ? dir : "/tmp") + "/" + name);
    }

    // Sets the age directly, so a notice can be drawn at a chosen moment of its life without
    // stepping it there.
    static Information* Notice(TaskList& list, int32_t kind, int32_t value, int32_t elapsed) {
        Information* n = Spawn<Information>(list, kind, value);
        n->elapsed = elapsed;
        return n;
    }
    static GlobalInfo* Banner(TaskList& list, int32_t kind, int32_t value, int32_t elapsed) {
        GlobalInfo* g = Spawn<GlobalInfo>(list, kind, value);
        g->elapsed = elapsed;
        return g;
    }

    KitImage screen_ = -1, field_ = -1;
};

// Nine lives are eight in reserve, more than the box holds: one icon and the
// count, nothing past the box's edge. Four in reserve still fit as icons. No
// bombs show none; the bomb row is the bare background then.
TEST_F(InfoPictures, PanelIconsAndScreens) {
    PlayStateRecord p = SamplePlay();
    Panel(p, 30000);
    Save("info_panel_field.png");
    const std::string full = Pixels(screen_);

    PlayStateRecord q = p;
    q.lives = 1;
    q.bombs = 1;
    q.gauge = 20000;  // 40 %: dim bar
    q.extendIndex = 7;
    q.scoreHigh = 0;
    q.scoreLow = 1200;
    Panel(q, 0);
    Save("info_panel_plain.png");
    const std::string plain = Pixels(screen_);

    // The bare background to compare with: a difference of 0 in a rectangle means the panel shows
    // nothing of its own there.
    SetDrawTarget(screen_);
    SetBlendMode(kBlendNone, 255);
    DrawImage(0, 0, Picture("img\\stage_back.png"), false);
    const std::string back = Pixels(screen_);

    // Lives: slot 0 drawn only with 2 or more lives; the count beside it.
    EXPECT_GT(Diff(full, back, 800, 220, 270, 245, 295), 50);
    EXPECT_GT(Diff(full, back, 800, 248, 270, 292, 295), 30);
    EXPECT_EQ(Diff(full, back, 800, 320, 270, 340, 295), 0);
    EXPECT_EQ(Diff(plain, back, 800, 220, 270, 340, 295), 0);
    // Five lives are four in reserve. Icons sit 25 pixels apart from x 220, so slot 3 covers 295
    // to 320, and the strip from 320 to 340 lies past the box.
    PlayStateRecord four = p;
    four.lives = 5;
    Panel(four, 30000);
    const std::string fourIcons = Pixels(screen_);
    for (int i = 0; i < kPanelIconRoom; ++i) EXPECT_GT(Diff(fourIcons, back, 800, 220 + 25 * i, 270, 245 + 25 * i, 295), 50);
    EXPECT_EQ(Diff(fourIcons, back, 800, 320, 270, 340, 295), 0);
    // Bombs: none with 0 bombs, one with 1.
    EXPECT_EQ(Diff(full, back, 800, 220, 308, 340, 333), 0);
    // Bombs are shown in full, with none held back as for lives: one bomb fills slot 0 and leaves
    // the rest bare.
    EXPECT_GT(Diff(plain, back, 800, 220, 308, 245, 333), 50);
    EXPECT_EQ(Diff(plain, back, 800, 245, 308, 340, 333), 0);
}

TEST_F(InfoPictures, NoticesOnTheField) {
    const PlayStateRecord p = SamplePlay();
    struct Scene {
        const char* file;
        struct N {
            int32_t kind, value, elapsed;
        } notices[3];
        // Needed because entries left out are zero, and kind 0 is a notice of its own.
        int count;
    };
    const Scene scenes[] = {
        {"info_notice_text_result_music.png", {{2, 700, 60}, {8, 1234567, 40}, {110, 1, 100}}, 3},
        {"info_notice_cutin.png", {{5, 2, 70}}, 1},
        {"info_notice_cutin4.png", {{5, 4, 120}}, 1},
        {"info_notice_card0.png", {{120, 0, 100}, {110, 8, 40}}, 2},
        {"info_notice_card1_enter.png", {{120, 1, 20}, {11, 99999999, 30}}, 2},
        {"info_notice_stage_title.png", {{101, 0, 115}, {0, 100, 10}}, 2},
    };
    for (const Scene& s : scenes) {
        SCOPED_TRACE(s.file);
        TaskList notices(10, 256);
        for (int i = 0; i < s.count; ++i) Notice(notices, s.notices[i].kind, s.notices[i].value, s.notices[i].elapsed);
        Panel(p, 0);
        ClearField();
        const std::string before = Pixels(field_);
        SetDrawTarget(field_);
        DrawNotices(notices);
        EXPECT_GT(Diff(Pixels(field_), before, 440, 0, 0, 440, 560), 500);
        FieldOntoScreen();
        Save(s.file);
    }
}

TEST_F(InfoPictures, BannersAndTally) {
    PlayStateRecord p = SamplePlay();
    p.misses = 2;
    p.bombsUsed = 13;
    p.itemsCollected = 408;
    p.itemValueAll = 2375;
    p.graze = 12345;
    p.stage = 1;
    struct Shot {
        const char* file;
        int32_t kind, elapsed;
    };
    // Kinds 2 and 4 live 100 frames, kinds 1, 3 and 5 live 120, so kind 4 at 85 is near its end
    // and kind 1 at 6 has just begun.
    const Shot shots[] = {{"info_banner_captured.png", 1, 45}, {"info_banner_failed.png", 2, 40},
                          {"info_banner_timeout.png", 3, 50}, {"info_banner_failed4_leaving.png", 4, 85},
                          {"info_banner_last.png", 5, 55},     {"info_banner_captured_enter.png", 1, 6}};
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.file);
        TaskList infos(3, 256);
        Banner(infos, s.kind, 4560000, s.elapsed);
        Panel(p, 0);
        ClearField();
        FieldOntoScreen();
        // Banners go straight on the screen, not on the field picture, so the field is copied over
        // before this read-out; otherwise the copy itself would count as a difference.
        const std::string before = Pixels(screen_);
        SetDrawTarget(screen_);
        DrawBanners(infos);
        EXPECT_GT(Diff(Pixels(screen_), before, 800, 0, 0, 800, 600), 2000);
        Save(s.file);
    }

    // The tally pictures are only written out to be looked at; no pixels are checked.
    for (int stage : {1, 2}) {
        p.stage = uint16_t(stage);
        Panel(p, 0);
        ClearField();
        SetDrawTarget(field_);
        DrawTallyPanel(400, 0, p);
        FieldOntoScreen();
        Save(stage == 1 ? "info_tally_stage1.png" : "info_tally_stage2.png");
    }
    // Part-way: the headings are in, the left columns still fading.
    p.stage = 1;
    Panel(p, 0);
    ClearField();
    SetDrawTarget(field_);
    DrawTallyPanel(250, 0, p);
    FieldOntoScreen();
    Save("info_tally_filling.png");
}

}  // namespace
