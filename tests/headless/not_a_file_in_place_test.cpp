// Something other than a file where a file should be: a directory (it opens
// on this platform and fails its first read), a named pipe nobody writes to
// (a plain open waits for a writer) or a device that never ends (/dev/zero).
// Every reader of a whole file must take its own failure path, the one a
// missing or unreadable file takes: at once, without taking the memory, and
// never letting an exception out.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/data/data_pack.h"
#include "app/data/text_table.h"
#include "app/ini_file.h"
#include "app/menus/text_lines.h"
#include "app/play_state.h"
#include "app/startup_test_support.h"
#include "bosses/spell_cards/spell_records.h"
#include "headless/input_script.h"
#include "headless/verify_replay.h"
#include "kit/kit.h"
#include "kit/system/file_read.h"
#include "kit/system/paths.h"
#include "records/replay_format.h"
#include "records/replay_reader.h"
#include "records/replay_stage_files.h"
#include "records/score_file.h"

namespace {

struct Case {
    const char* path;
    std::function<bool()> failedAsMissing;
};

const Case kCases[] = {
    {"config.ini", [] { return !ProfileFile().Load("config.ini"); }},
    {"dat/string.dat", [] { return !LoadTextTable(); }},
    {"dat/ending_credit.dat",
     [] {
         TextLineRow rows[4];
         return ReadTextLines("dat\\ending_credit.dat", rows, 4) < 0;
     }},
    {"dat/score.dat", [] { return !LoadScore(); }},
    {"dat/spellname.txt",
     [] {
         std::strcpy(SpellNames[0], "kept");
         LoadSpellNames();  // a names file that cannot be read changes nothing
         return std::strcmp(SpellNames[0], "kept") == 0;
     }},
    {"dat/spellresult.dat",
     [] {
         SpellRecords.attempts[0] = 5;
         LoadSpellRecords();  // taken as missing: zero counts, written anew where it can be
         return SpellRecords.attempts[0] == 0;
     }},
    {"dat/stage1_pry",
     [] {
         StageInputHeader header;
         return !ReadStageInputHeader(1, header) && StageInputCount(1) == 0;
     }},
    {"dat/stage.dat",
     [] {
         DataPack pack;
         return !LoadPack(pack, "dat\\stage.dat");
     }},
    {"rpy/tamvel_replay01.rpy",
     [] {
         std::string bytes;
         auto record = std::make_unique<InputRecord>();
         ReplayStageSettings settings;
         PlayState.playMode = 2;
         PlayState.replaySlot = 1;
         PlayState.stage = 1;
         return !ReadReplayFileBytes(NativePath(ReplayFilePath(1)), bytes) && !LoadReplayStage(*record, settings);
     }},
    {"replay.rpy",
     [] {
         HeadlessOptions options;
         options.verifyReplayFile = "replay.rpy";
         return RunReplayVerification(options) == 2;
     }},
    {"model_base/field_main.mqo", [] { return LoadModel("model_base\\field_main.mqo") == -1; }},
    {"model_object/field_rice.x", [] { return LoadModel("model_object\\field_rice.x") == -1; }},
    {"audio/Graze.ogg", [] { return LoadSoundFile("audio\\Graze.ogg") == -1; }},
    {"input.txt",
     [] {
         InputScript script;
         std::string error;
         return !script.Load("input.txt", &error) && error == "input.txt: cannot be read";
     }},
};

enum class InPlace { kDirectory, kPipe, kEndless };

void MakeInPlace(InPlace kind, const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path().empty()
                                            ? std::filesystem::path(".")
                                            : std::filesystem::path(path).parent_path());
    switch (kind) {
        case InPlace::kDirectory: ASSERT_TRUE(std::filesystem::create_directory(path)) << path; break;
        case InPlace::kPipe: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path; break;
        case InPlace::kEndless: ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0) << path; break;
    }
}

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The reader runs in a child process: one that blocks is stopped by the
// alarm, and one that fills memory shows in the child's peak size.
enum ChildExit { kTookFailurePath = 0, kTookOtherPath = 1, kThrew = 2, kTookMemory = 3 };

int RunReader(const Case& c) {
    const pid_t pid = fork();
    if (pid == 0) {
#if !defined(__SANITIZE_ADDRESS__)
        // A reader without a bound fails at this limit rather than taking the machine.
        const rlimit memory{size_t{1} << 30, size_t{1} << 30};
        setrlimit(RLIMIT_AS, &memory);
#endif
        alarm(10);
        const long before = PeakKilobytes();
        int code = kTookOtherPath;
        try {
            code = c.failedAsMissing() ? kTookFailurePath : kTookOtherPath;
        } catch (...) {
            code = kThrew;
        }
        if (code == kTookFailurePath && PeakKilobytes() - before > 64 * 1024) code = kTookMemory;
        _exit(code);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGALRM ? -SIGALRM : -WTERMSIG(status);
    return WEXITSTATUS(status);
}

TEST(NotAFileInPlace, EveryWholeFileReaderTakesItsFailurePathAtOnce) {
    apptest::UseHeadlessKit();
    const std::pair<InPlace, const char*> kinds[] = {
        {InPlace::kDirectory, "a directory"}, {InPlace::kPipe, "a named pipe"}, {InPlace::kEndless, "/dev/zero"}};
    for (auto [kind, kindName] : kinds) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(c.path) + " as " + kindName);
            apptest::ScratchDir dir;
            MakeInPlace(kind, c.path);
            const int result = RunReader(c);
            EXPECT_NE(result, -SIGALRM) << "the reader blocked";
            EXPECT_NE(result, int{kTookMemory}) << "the reader took the memory";
            EXPECT_NE(result, int{kThrew}) << "an exception came out";
            EXPECT_EQ(result, int{kTookFailurePath});
        }
    }
}

TEST(NotAFileInPlace, FileReadsStopAtTheirCapAndRefuseAllButRegularFiles) {
    apptest::ScratchDir dir;
    std::string bytes = "stale";
    EXPECT_FALSE(ReadWholeFile("missing", &bytes, 100));
    EXPECT_TRUE(bytes.empty());
    for (InPlace kind : {InPlace::kDirectory, InPlace::kPipe, InPlace::kEndless}) {
        const std::string path = "other" + std::to_string(static_cast<int>(kind));
        MakeInPlace(kind, path);
        EXPECT_FALSE(ReadWholeFile(path, &bytes, 100)) << path;
        EXPECT_FALSE(ReadFileStart(path, &bytes, 100)) << path;
    }

    // Larger than one read block, with zero bytes inside; through a symlink too.
    std::string content(200000, 'x');
    content[7] = '\0';
    std::ofstream("file", std::ios::binary) << content;
    std::filesystem::create_symlink("file", "link");
    for (const char* path : {"file", "link"}) {
        ASSERT_TRUE(ReadWholeFile(path, &bytes, content.size())) << path;
        EXPECT_EQ(bytes, content);
    }
    // One byte over the cap: refused whole, cut at the cap from the start.
    EXPECT_FALSE(ReadWholeFile("file", &bytes, content.size() - 1));
    EXPECT_TRUE(bytes.empty());
    ASSERT_TRUE(ReadFileStart("file", &bytes, 70000));
    EXPECT_EQ(bytes, content.substr(0, 70000));
    ASSERT_TRUE(ReadFileStart("file", &bytes, 10 * content.size()));
    EXPECT_EQ(bytes, content);

    std::ofstream("empty", std::ios::binary).flush();
    ASSERT_TRUE(ReadWholeFile("empty", &bytes, 0));
    EXPECT_TRUE(bytes.empty());
}

}  // namespace
