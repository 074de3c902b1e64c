/*
 * Runs the kit's logging for real and compares the files it leaves behind. LogLine and
 * ShowMessageBox write log.txt in the working directory through a log that lasts as long as the
 * process, so their tests go through RunInChild: a forked child moves into a temporary folder and
 * logs there, and the parent reads the file once the child has ended. LogFile takes its path and
 * size cap directly, so its tests stay in the test process.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "kit/kit.h"
#include "kit/system/log_file.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/log_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Runs body as a separate run of the program, in the test folder, so that
    // the kit's own log starts afresh.
    void RunInChild(const std::function<void()>& body) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            if (chdir(dir_.c_str()) != 0) _exit(2);
            // A gtest failure inside body stays in the child and is lost, so a body reports
            // trouble by calling _exit with a nonzero code. _exit also flushes no streams, so a
            // line still held in a buffer would be missing from the file.
            body();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0);
    }

    std::string dir_;
};

}  // namespace

TEST_F(LogTest, EachRunStartsTheFileEmptyAndWritesUtf8) {
    const std::string path = dir_ + "/log.txt";
    std::ofstream(path) << "left over from an earlier run\n";

    RunInChild([] {
        // "シーンの初期化を実行します。" in Shift-JIS.
        LogLine("\x83\x56\x81\x5B\x83\x93\x82\xCC\x8F\x89\x8A\xFA\x89\xBB\x82\xF0\x8E\xC0\x8D\x73"
                "\x82\xB5\x82\xDC\x82\xB7\x81\x42\n");
        LogLine("second\n");
    });
    EXPECT_EQ(ReadFile(path), "シーンの初期化を実行します。\nsecond\n");

    // This child is a new run as well, so both earlier lines must go.
    RunInChild([] { LogLine("next run\n"); });
    EXPECT_EQ(ReadFile(path), "next run\n");
}

TEST_F(LogTest, LinesReachTheFileAtOnce) {
    const std::string path = dir_ + "/kit.log";
    LogFile log(path);
    ASSERT_TRUE(log.Append("one\n"));
    EXPECT_EQ(ReadFile(path), "one\n");  // flushed while the file is still open
    ASSERT_TRUE(log.Append("two\n"));
    EXPECT_EQ(ReadFile(path), "one\ntwo\n");

    // A path whose folder doesn't exist shows up as a false Append, not as a failed construction.
    LogFile unwritable(dir_ + "/no/such/folder/log.txt");
    EXPECT_FALSE(unwritable.Append("lost\n"));
}

TEST_F(LogTest, MessageBoxesSwitchedOffAnswerNoAndLog) {
    RunInChild([] {
        KitOptions options;
        options.messageBoxes = false;
        SetKitOptions(options);
        // "エラー" / "終了しますか？"
        const int question = ShowMessageBox("\x83\x47\x83\x89\x81\x5B",
                                            "\x8F\x49\x97\xB9\x82\xB5\x82\xDC\x82\xB7\x82\xA9\x81\x48",
                                            kMessageQuestion);
        const int warning = ShowMessageBox("Title", "Text", kMessageWarning);
        if (question != 0 || warning != 1) _exit(3);
    });
    EXPECT_EQ(ReadFile(dir_ + "/log.txt"), "エラー: 終了しますか？\nTitle: Text\n");
}

TEST_F(LogTest, AFullLogStartsOverSayingSo) {
    const std::string path = dir_ + "/kit.log";
    LogFile log(path, 100);
    const std::string line = "a line of thirty bytes, here.\n";
    ASSERT_EQ(line.size(), 30u);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(log.Append(line));
    EXPECT_EQ(ReadFile(path).size(), 90u);
    ASSERT_TRUE(log.Append(line));  // 120 would be past the cap
    const std::string notice = "ログが 100 バイトに達したため、ここから書き直しました。\n";
    EXPECT_EQ(ReadFile(path), notice + line);
    // Never past the cap by more than the line that starts it over.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(log.Append(line));
        // The notice is 81 bytes, so a restarted log holds 111, already over the cap but under the
        // 181 allowed here. Without further restarts it would reach 201 after three more lines.
        EXPECT_LE(ReadFile(path).size(), 100u + notice.size());
    }
    const std::string text = ReadFile(path);
    EXPECT_EQ(text.rfind(notice, 0), 0u) << text;
}
