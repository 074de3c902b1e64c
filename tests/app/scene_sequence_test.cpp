// The scene sequence: scene codes, exit codes, log lines and the closed window.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/config.h"
#include "app/scene_sequence.h"
#include "startup_test_support.h"

namespace {

using apptest::KitSession;
using apptest::LogTail;

// What a fake scene does, chosen per scene code.
struct FakePlan {
    // Must be set in a plan whose frames run, as calling an empty std::function throws. It is
    // handed the scene so that it can go by frameCount.
    std::function<int(Scene_Base&)> update;  // the Update result for the frame
    bool initOk = true;
    bool finalizeOk = true;
};

// Writes each step of its life to the journal as its code and a word, such as "1 init". The
// destructor writes too, so the journal must outlive the scene.
class FakeScene : public Scene_Base {
public:
    FakeScene(int code, FakePlan plan, std::vector<std::string>* journal)
        : code_(code), plan_(std::move(plan)), journal_(journal) {}
    ~FakeScene() override { Note("destroy"); }
    bool Init(uint8_t skipFrame) override {
        // This override does not call the base Init, so it sets the loop's fields itself.
        ResetLoopFields(skipFrame);
        Note("init");
        return plan_.initOk;
    }
    bool Finalize() override {
        Note("finalize");
        return plan_.finalizeOk;
    }
    int Update() override { return plan_.update(*this); }
    void Draw() override {}

private:
    void Note(const char* what) { journal_->push_back(std::to_string(code_) + " " + what); }
    int code_;
    FakePlan plan_;
    std::vector<std::string>* journal_;
};

// Update returning `result` on frame `frame` and 0 before.
FakePlan ReturnsOnFrame(int frame, int result) {
    FakePlan plan;
    // Captured by value, because the parameters are gone when the scene calls this.
    plan.update = [=](Scene_Base& s) { return s.frameCount == frame ? result : 0; };
    return plan;
}

class SceneSequenceTest : public KitSession {
protected:
    // Runs the sequence from the title, code 1 in the plans. A code without a plan gets no scene,
    // which is how a failed creation is played.
    int Run(std::vector<std::pair<int, FakePlan>> plans) {
        SceneFactory factory = [&](int code) -> std::unique_ptr<Scene_Base> {
            // A scene that runs through leaves four notes, so a sequence going round for ever is
            // refused its 27th scene.
            if (journal.size() > 100) return nullptr;  // a runaway sequence ends here
            for (auto& [planCode, plan] : plans)
                if (planCode == code) {
                    journal.push_back(std::to_string(code) + " make");
                    // The plan is copied into the scene, so a code that comes up twice starts from
                    // the same plan.
                    return std::make_unique<FakeScene>(code, plan, &journal);
                }
            return nullptr;
        };
        int exitCode = RunSceneSequence(kSceneTitle, factory, lastScene);
        // Read before the reset, which destroys a scene still held and so adds its "destroy" to
        // the journal before the tests look at it.
        leftForShutdown = lastScene != nullptr;
        lastScene.reset();
        return exitCode;
    }
    std::vector<std::string> journal;
    std::unique_ptr<Scene_Base> lastScene;
    bool leftForShutdown = false;
};

// The first line says that the program ends because of an error, the second that the error arose
// inside a scene.
const char* const kErrorLine = "何らかのエラーが発生したため終了します。\n";
const char* const kInnerErrorLine = "シーンの内部でエラーが発生しました。\n";

TEST_F(SceneSequenceTest, ZeroKeepsTheSceneRunningAndQuitEndsWithZero) {
    LogTail log;
    int frames = 0;
    FakePlan plan;
    plan.update = [&](Scene_Base& s) {
        frames = s.frameCount;
        // Here -2 is the quit code; the 39 zeros before it must each keep the scene going.
        return s.frameCount == 40 ? -2 : 0;
    };
    EXPECT_EQ(Run({{1, plan}}), 0);
    EXPECT_EQ(frames, 40);
    EXPECT_EQ(journal, (std::vector<std::string>{"1 make", "1 init", "1 finalize", "1 destroy"}));
    EXPECT_FALSE(leftForShutdown) << "a quit destroys the scene in the sequence";
    // The whole text is compared, so an additional line would fail as well as a lacking one.
    EXPECT_EQ(log.Text(),
              "シーンの初期化を実行します。\nシーンの内容を実行します。\n"
              "シーンの終了処理を実行します。\nシーンが正しく完了しました。\n");
}

TEST_F(SceneSequenceTest, ListedCodesLeadToTheNextSceneAfterFinalize) {
    LogTail log;
    EXPECT_EQ(Run({{1, ReturnsOnFrame(2, 4)}, {4, ReturnsOnFrame(3, 3)}}), -1)
        << "scene 3 has no plan: its creation fails";
    // The title is destroyed before scene 4 is made, so the two never exist together.
    EXPECT_EQ(journal, (std::vector<std::string>{"1 make", "1 init", "1 finalize", "1 destroy",
                                                 "4 make", "4 init", "4 finalize", "4 destroy"}));
    EXPECT_FALSE(log.Has(kErrorLine)) << "a failed creation ends without a log line";
}

struct ErrorCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    int result;            // what the title's Update returns
    bool initOk, finalizeOk;
    bool finalized;        // Finalize was called
    bool errorLine;        // the closing error line was logged
    const char* line;      // another line that must be logged
};

// WithParamInterface adds GetParam without a second Test base, which the fixture already has.
class SceneErrorTest : public SceneSequenceTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(SceneErrorTest, EndsWithMinusOne) {
    const ErrorCase& c = GetParam();
    LogTail log;
    FakePlan plan = ReturnsOnFrame(3, c.result);
    plan.initOk = c.initOk;
    plan.finalizeOk = c.finalizeOk;
    EXPECT_EQ(Run({{1, plan}}), -1);
    bool finalized = false;
    for (const std::string& e : journal) finalized = finalized || e == "1 finalize";
    EXPECT_EQ(finalized, c.finalized);
    EXPECT_EQ(log.Has(kErrorLine), c.errorLine);
    EXPECT_TRUE(log.Has(c.line)) << log.Text();
    // Whichever step fails, the scene must still be destroyed, and last of all.
    EXPECT_EQ(journal.back(), "1 destroy");
}

// Unlisted codes are finalized and logged as complete before the error line, while -1 from Update
// skips Finalize. InitFails carries the quit code on purpose: if its frames ran all the same, the
// run would end with 0 and not -1. A failed Init or Finalize logs its own line without the closing
// one.
INSTANTIATE_TEST_SUITE_P(
    Codes, SceneErrorTest,
    ::testing::Values(
        ErrorCase{"Unlisted5", 5, true, true, true, true, "シーンが正しく完了しました。\n"},
        ErrorCase{"Unlisted42", 42, true, true, true, true, "シーンが正しく完了しました。\n"},
        ErrorCase{"MinusOne", -1, true, true, false, true, kInnerErrorLine},
        ErrorCase{"InitFails", -2, false, true, true, false, "シーンの初期化でエラーが発生しました。\n"},
        ErrorCase{"FinalizeFails", 4, true, false, true, false,
                  "シーンの終了処理でエラーが発生しました。\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneSequenceTest, ClosingTheWindowFinalizesAndEndsWithZero) {
    LogTail log;
    FakePlan plan;
    plan.update = [](Scene_Base& s) {
        // Update goes on returning 0, so only the close request can end this run.
        if (s.frameCount == 3) RequestClose();
        return 0;
    };
    EXPECT_EQ(Run({{1, plan}}), 0);
    // Finalised by the sequence; destroyed only at shutdown (here: after Run).
    EXPECT_EQ(journal, (std::vector<std::string>{"1 make", "1 init", "1 finalize", "1 destroy"}));
    // Unlike after a quit, the scene is handed back in lastScene, already finalized but still
    // alive.
    EXPECT_TRUE(leftForShutdown);
    EXPECT_TRUE(log.Has("シーンが正しく完了しました。\n"));
    EXPECT_FALSE(log.Has(kErrorLine));
}

// Every scene code has its scene; the error codes have none.
TEST(GameScenes, EachSceneCodeMakesItsScene) {
    for (int code : {kSceneTitle, kSceneStage, kSceneReplay, kSceneRecord, kSceneResult, kSceneEnding, kSceneMusicRoom,
                     kSceneSpellPractice})
        EXPECT_NE(MakeGameScene(code), nullptr) << code;
    // The cast gives the list a single type, which a braced list in a range-for needs.
    for (int code : {0, -1, 5, 10, int(kSceneQuit)}) EXPECT_EQ(MakeGameScene(code), nullptr) << code;
    CurrentStage = nullptr;  // the stage it made is gone
}

}  // namespace
