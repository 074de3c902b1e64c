#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/assets/fonts.h"
#include "app/input.h"
#include "app/assets/picture_table.h"
#include "kit/kit.h"
#include "picture_session.h"
#include "kit/text/text_encoding.h"
#include "stage/dialogue.h"
#include "dialogue_test_records.h"

namespace {

// Draws into a field-sized picture with a started headless kit, the
// generated pictures and the program fonts.
class DialogueDrawTest : public ::testing::Test {
protected:
    // One kit session serves the whole suite, so each test's TearDown deletes its picture while
    // the kit is still running.
    static void SetUpTestSuite() { stagetest::PictureSession::Start(false); }
    static void TearDownTestSuite() { stagetest::PictureSession::End(); }
    void SetUp() override {
        field_ = MakeScreenImage(440, 560, false);
        ASSERT_NE(field_, -1);
    }
    void TearDown() override {
        // Render leaves field_ as the draw target, so drawing goes back to the back buffer before
        // the picture is deleted.
        SetDrawTarget(kBackBuffer);
        // A failed ASSERT in SetUp skips the test body but still runs TearDown, so field_ can be
        // -1 here.
        if (field_ != -1) DeleteImage(field_);
    }

    // A mid-grey field with the player's boxes drawn over it.
    std::string Render(const DialoguePlayer& p) {
        SetDrawTarget(field_);
        // The same picture is reused for each render; the unblended fill replaces the last one, so
        // two renders differ only through the player.
        SetBlendMode(kBlendNone, 0);
        DrawRectangle(0, 0, 440, 560, MakeColor(120, 140, 120), true);
        DrawDialogue(p);
        std::string rgba;
        int w = 0, h = 0;
        EXPECT_EQ(ReadImagePixels(field_, &rgba, &w, &h), 0);
        return rgba;
    }
    // Counts differing pixels, with x2 and y2 exclusive. Three of the four bytes are compared, so
    // alpha is ignored; the row width of 440 must match field_.
    static int Diff(const std::string& a, const std::string& b, int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                n += std::memcmp(&a[(static_cast<size_t>(y) * 440 + x) * 4], &b[(static_cast<size_t>(y) * 440 + x) * 4], 3) != 0;
        return n;
    }
    static void SavePng(KitImage image, const char* name) {
        const char* dir = std::getenv("ORRANDEL_BUILD_DIR");
        SaveImagePng(image, std::string(dir ? dir : "/tmp") + "/" + name);
    }

    // A player showing one settled box, filled by the dialogue step itself.
    static DialoguePlayer Box(uint16_t speaker, const char* utf8a, const char* utf8b) {
        using namespace dialoguetest;
        DialoguePlayer p;
        EXPECT_TRUE(Load(p, Encode({{kDialogueSay, Utf8ToSjis(utf8a), Utf8ToSjis(utf8b), speaker}})));
        StartDialogue(p);
        DialogueStep(p, FrameInput{}, nullptr);
        EXPECT_GT(p.current.width1, 0);
        // Beyond the slide-in, which has already settled at timer 40.
        p.timer = 60;
        return p;
    }

    KitImage field_ = -1;
};

TEST_F(DialogueDrawTest, BoxNamePlateAndTextLandOnTheirSide) {
    const DialoguePlayer left = Box(10, "風が変わったわね。", "この先に何かいる。");
    const std::string shown = Render(left);
    SavePng(field_, "dialogue_left.png");
    DialoguePlayer hidden = left;
    hidden.current.expression = 7;
    const std::string noPlate = Render(hidden);
    DialoguePlayer empty = left;
    empty.current.hasText = 0;
    const std::string bare = Render(empty);

    // Box at y 430: plate (80x40, at its own size) at (140, 434), lines from y 476.
    EXPECT_GT(Diff(shown, noPlate, 140, 434, 220, 474), 1500) << "the plate, as large as its cell";
    EXPECT_EQ(Diff(shown, noPlate, 0, 0, 440, 560), Diff(shown, noPlate, 140, 434, 220, 474)) << "only the plate differs";
    EXPECT_GT(Diff(noPlate, bare, 140, 476, 300, 512), 100) << "text";
    EXPECT_GT(Diff(noPlate, bare, 10, 440, 140, 530), 100) << "backdrop";
    EXPECT_EQ(Diff(noPlate, bare, 0, 0, 440, 240), 0) << "nothing above the speaker";
    EXPECT_EQ(Diff(noPlate, bare, 200, 0, 440, 430), 0) << "nothing above the box beside her";

    // A right-hand speaker's plate ends at x 300 (Trebbit's, 140 wide).
    const DialoguePlayer right = Box(50, "迷い込んだのは", "そちらでしょう？");
    const std::string rightShown = Render(right);
    SavePng(field_, "dialogue_right.png");
    DialoguePlayer rightHidden = right;
    rightHidden.current.expression = 9;
    const std::string rightNoPlate = Render(rightHidden);
    EXPECT_GT(Diff(rightShown, rightNoPlate, 230, 448, 300, 468), 40);
    // (Digit 9 shows another face above the box.)
    EXPECT_EQ(Diff(rightShown, rightNoPlate, 0, 430, 440, 560), Diff(rightShown, rightNoPlate, 160, 434, 300, 474));
}

// The speaker's portrait stands above her box on its side, with the face of
// the box's expression; the digits that hide the plate show the first faces,
// and a speaker without a portrait (the fairy) shows none.
TEST_F(DialogueDrawTest, PortraitsStandOnTheSpeakersSide) {
    DialoguePlayer empty = Box(10, "一行目", "二行目");
    empty.current.hasText = 0;
    const std::string bare = Render(empty);
    const DialoguePlayer left = Box(10, "一行目", "二行目");
    const std::string leftShown = Render(left);
    EXPECT_GT(Diff(leftShown, bare, 10, 290, 160, 430), 3000) << "her bust at the left";
    EXPECT_EQ(Diff(leftShown, bare, 280, 0, 440, 430), 0);
    DialoguePlayer beaten = left;
    beaten.current.expression = 3;
    const std::string beatenShown = Render(beaten);
    SavePng(field_, "dialogue_left_beaten.png");
    EXPECT_GT(Diff(beatenShown, leftShown, 10, 330, 160, 430), 30) << "another face";
    DialoguePlayer plateless = left;
    plateless.current.expression = 7;
    EXPECT_EQ(Diff(Render(plateless), leftShown, 0, 0, 440, 434), 0) << "digit 7 shows face 0";

    const DialoguePlayer right = Box(50, "一行目", "二行目");
    const std::string rightShown = Render(right);
    SavePng(field_, "dialogue_right_portrait.png");
    EXPECT_GT(Diff(rightShown, bare, 280, 290, 430, 430), 3000) << "her bust at the right";
    EXPECT_EQ(Diff(rightShown, bare, 0, 0, 240, 430), 0);

    const std::string fairy = Render(Box(90, "一行目", "二行目"));
    EXPECT_EQ(Diff(fairy, bare, 0, 0, 440, 430), 0) << "no portrait";
}

TEST_F(DialogueDrawTest, SlidingBoxesFadeInAndOut) {
    DialoguePlayer onlyCurrent = Box(90, "一行目", "二行目");
    DialoguePlayer onlyPrevious = onlyCurrent;
    onlyPrevious.previous = onlyPrevious.current;
    onlyPrevious.current.hasText = 0;
    DialoguePlayer none = onlyPrevious;
    none.previous.hasText = 0;
    const std::string bare = Render(none);
    struct Case {
        int timer;
        bool current, previous;  // visible at all
    };
    // The new box shows from frame 21, the old one until frame 19.
    const Case cases[] = {{0, false, true}, {10, false, true}, {19, false, true},
                          {20, false, false}, {21, true, false}, {30, true, false}};
    for (const Case& c : cases) {
        onlyCurrent.timer = onlyPrevious.timer = static_cast<uint16_t>(c.timer);
        EXPECT_EQ(Diff(Render(onlyCurrent), bare, 0, 0, 440, 560) > 0, c.current) << "timer " << c.timer;
        EXPECT_EQ(Diff(Render(onlyPrevious), bare, 0, 0, 440, 560) > 0, c.previous) << "timer " << c.timer;
    }
    // Half way in: the new box stands 20 pixels lower than where it settles.
    DialoguePlayer both = onlyCurrent;
    both.previous = both.current;
    both.timer = 30;
    const std::string sliding = Render(both);
    SavePng(field_, "dialogue_slide.png");
    both.timer = 40;
    const std::string settled = Render(both);
    EXPECT_EQ(Diff(sliding, bare, 0, 0, 440, 449), 0);
    EXPECT_GT(Diff(settled, bare, 0, 440, 440, 449), 0);

    // A speaker's portrait fades with her box: half way in, half as strong.
    DialoguePlayer speaker = Box(10, "一行目", "二行目");
    DialoguePlayer gone = speaker;
    gone.current.hasText = 0;
    const std::string none2 = Render(gone);
    const std::string full = Render(speaker);
    speaker.timer = 30;
    const std::string half = Render(speaker);
    auto change = [&](const std::string& a) {
        double sum = 0;
        for (int y = 240; y < 430; ++y)
            for (int x = 0; x < 200; ++x)
                for (int k = 0; k < 3; ++k) {
                    const size_t at = (static_cast<size_t>(y) * 440 + x) * 4 + k;
                    sum += std::abs(int(uint8_t(a[at])) - int(uint8_t(none2[at])));
                }
        return sum;
    };
    const double ratio = change(half) / change(full);
    EXPECT_GT(ratio, 0.3);
    EXPECT_LT(ratio, 0.7);
}

}  // namespace
