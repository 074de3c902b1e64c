// Notices and result banners: lifetimes by kind, removal once past them, and
// the values the notices change while they live.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kit/kit.h"
#include "objects/tasks/task_list.h"
#include "stage/global_info.h"
#include "stage/information.h"

namespace {

constexpr std::size_t kNode = 256;

int Count(TaskList& list) {
    int n = 0;
    list.ForEach([&](Task&) { ++n; });
    return n;
}

// Frames a notice of this kind stays in its list.
int FramesAlive(int32_t kind, const FrameInput& input = {}) {
    TaskList notices(10, kNode);
    EXPECT_TRUE(CreateInformation(&notices, kind, 0));
    int frames = 0;
    while (Count(notices) > 0 && frames < 1000) {
        StepNotices(notices, input, nullptr);
        ++frames;
    }
    return frames;
}

TEST(InfoNotices, LifetimeByKindAndRemovalAfterIt) {
    struct Case {
        int32_t kind, life;
    };
    const Case cases[] = {{0, 180},   {4, 180},   {91, 180}, {5, 240},   {14, 240},  {90, 240},
                          {120, 240}, {7, 80},    {11, 80},  {12, 120},  {13, 120},  {92, 150},
                          {100, 300}, {102, 300}, {110, 300}, {200, 60}, {6, 0},     {-1, 0},
                          {103, 0},   {121, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(NoticeLifetime(c.kind), c.life);
        // The step that takes elapsed past the lifetime removes the notice.
        EXPECT_EQ(FramesAlive(c.kind), c.life + 1);
    }
}

TEST(InfoNotices, FullListDropsTheNotice) {
    TaskList notices(10, kNode);
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(CreateInformation(&notices, 0, 0));
    EXPECT_FALSE(CreateInformation(&notices, 0, 0));
    EXPECT_FALSE(CreateInformation(nullptr, 0, 0));
    EXPECT_EQ(Count(notices), 9);
}

// The text line's position value: fast in over 19 frames, one a frame, fast out.
TEST(InfoNotices, TextLineValueGrowth) {
    TaskList notices(10, kNode);
    ASSERT_TRUE(CreateInformation(&notices, 2, 0));
    Information* n = static_cast<Information*>(notices.Sentinel()->next);
    std::vector<int32_t> values;
    for (int t = 1; t <= 180; ++t) {
        StepNotices(notices, {}, nullptr);
        values.push_back(n->value);
    }
    EXPECT_EQ(values[0], 58);               // t 1: 61 - 3
    EXPECT_EQ(values[18], 589);             // sum of 61 - 3t for t 1..19
    EXPECT_EQ(values[19], 590);             // then one a frame
    EXPECT_EQ(values[160], 589 + 142);      // t 161: the last frame of the drift
    EXPECT_EQ(values[161] - values[160], 7);  // t 162: 61 - 3 (180 - 162)
    EXPECT_EQ(values[179] - values[178], 61);
}

class RecordingParticles : public NoticeParticles {
public:
    struct Emitted {
        int type;
        float x, y;
        int param;
    };
    void Emit(int type, float x, float y, int param) override { emitted.push_back({type, x, y, param}); }
    std::vector<Emitted> emitted;
};

// Falling pieces: the value gathers sin(t pi / L) x 40 a frame and pays 100
// per piece; the pieces fall from above the field around x 280.
TEST(InfoNotices, FallingPiecesSpendTheGatheredValue) {
    SeedRandom(12345);
    TaskList notices(10, kNode);
    ASSERT_TRUE(CreateInformation(&notices, 90, 0));
    Information* n = static_cast<Information*>(notices.Sentinel()->next);
    RecordingParticles particles;
    int32_t gathered = 0;
    for (int t = 1; t <= 240; ++t) {
        gathered += int32_t(std::sin(float(t) * 3.14159f / 240.0f) * 40.0f);
        StepNotices(notices, {}, &particles);
        if (t < 240) {
            EXPECT_LE(n->value, 100);
            EXPECT_EQ(gathered - 100 * int32_t(particles.emitted.size()), n->value) << t;
        }
    }
    EXPECT_GT(particles.emitted.size(), 40u);
    for (const auto& p : particles.emitted) {
        EXPECT_TRUE(p.type == 41 || p.type == 42);
        EXPECT_FLOAT_EQ(p.y, -80.0f);
        EXPECT_LE(std::abs(p.x - 280.0f), 100.0f);
    }
}

// The chapter pieces and title pieces appear at their frames with their parameters.
TEST(InfoNotices, StageTitlePiecesAtTheirFrames) {
    TaskList notices(10, kNode);
    ASSERT_TRUE(CreateInformation(&notices, 91, 1));
    ASSERT_TRUE(CreateInformation(&notices, 92, 1));
    RecordingParticles particles;
    for (int t = 1; t <= 180; ++t) StepNotices(notices, {}, &particles);
    std::vector<int> chapterParams, titleParams;
    std::vector<float> titleX;
    for (const auto& p : particles.emitted) {
        if (p.type == 43) chapterParams.push_back(p.param);
        if (p.type == 44) {
            titleParams.push_back(p.param);
            titleX.push_back(p.x);
        }
    }
    EXPECT_EQ(chapterParams, (std::vector<int>{0, 3, 2}));
    EXPECT_EQ(titleParams, (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18}));
    // value 1: six characters in the first column, three in the second.
    EXPECT_EQ(titleX, (std::vector<float>{200, 200, 200, 200, 200, 200, 260, 260, 260}));
}

// A title card jumps to its last 40 frames when shot is pressed or switch held.
TEST(InfoNotices, TitleCardCutShortByThePlayer) {
    FrameInput shot;
    shot.pressed = 0x10;
    shot.buttons = 0x10;
    // The pressing step lands on 200; steps to 240 follow and one more removes it.
    EXPECT_EQ(FramesAlive(120, shot), 1 + 40 + 1);
    FrameInput held;
    held.buttons = 0x10;  // shot held but not newly pressed: no effect
    EXPECT_EQ(FramesAlive(120, held), 241);
    FrameInput sw;
    sw.buttons = 0x80;
    EXPECT_EQ(FramesAlive(120, sw), 1 + 40 + 1);

    // Pressed late, the card is not lengthened.
    TaskList notices(10, kNode);
    ASSERT_TRUE(CreateInformation(&notices, 120, 0));
    Information* n = static_cast<Information*>(notices.Sentinel()->next);
    for (int t = 0; t < 220; ++t) StepNotices(notices, {}, nullptr);
    StepNotices(notices, shot, nullptr);
    EXPECT_EQ(n->elapsed, 221);
}

TEST(InfoBanners, LifetimeByKindAndRemovalAfterIt) {
    const int32_t lives[7] = {0, 120, 100, 120, 100, 120, 0};
    for (int32_t kind = 0; kind <= 6; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(GlobalInfoLifetime(kind), lives[kind]);
        TaskList infos(3, kNode);
        ASSERT_TRUE(CreateBanner(&infos, kind, 1000));
        int frames = 0;
        while (Count(infos) > 0 && frames < 500) {
            StepBanners(infos);
            ++frames;
        }
        EXPECT_EQ(frames, lives[kind] + 1);
    }
    TaskList infos(3, kNode);
    EXPECT_TRUE(CreateBanner(&infos, 1, 0));
    EXPECT_TRUE(CreateBanner(&infos, 2, 0));
    EXPECT_FALSE(CreateBanner(&infos, 3, 0));
}

}  // namespace
