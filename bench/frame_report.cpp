// The frame report: side by side in one run,
// - the busiest frames the game draws (Sollvane's three cards and Lavirre's
//   last card at Overdrive, a full list of every bullet graphic): draw calls
//   and time per frame with the software GL driver at 1, 2 and 4 threads;
// - replay verification of a whole two-stage game, in times real time, with
//   and without the program's start-up;
// - the frame pacing of the real loop in a real window on a virtual X
//   display (Xvfb): the spread of the times between presented frames.
//
// Run from the build folder: ./bench_frame_report [--threads 1,2,4]
//   [--scenes a,b] [--verify-runs 5] [--pacing-frames 600] [--shots DIR]
//   [--skip-busy] [--skip-verify] [--skip-pacing]
// (ORRANDEL_RUN_DIR names the generated run folder, else ./run beside it.)
// Times are wall times on a shared machine: read the medians; the busy
// frames' slowest are also given as the 99th percentile, and "all cpu" is
// the processor time of every thread for the draw (steadier under load).
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "frames/busy_child.h"
#include "frames/child_process.h"
#include "frames/pacing_child.h"
#include "frames/verify_speed.h"

namespace {

namespace fs = std::filesystem;

// Takes the list by value, so the sort leaves the caller's order alone. The rank p% of the way
// from the first to the last index is rounded to the nearest one: 600 values at p 99 give 593.01,
// so index 593, and four values at p 50 give index 2, the upper of the middle two. p 0 is the
// minimum, p 100 the maximum, and an empty list gives 0.
double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p / 100.0 * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

// Splits at commas and drops empty items: "1,,4" gives "1" and "4", and an empty text gives an
// empty list.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) out.push_back(item);
    return out;
}

// What the command line can change, with the defaults. An empty scenes list stands for every scene
// of BusyScenes(), an empty shots path for no pictures.
struct Options {
    std::vector<int> threads = {1, 2, 4};
    std::vector<std::string> scenes;
    int verifyRuns = 5;
    int pacingFrames = 600;
    std::string shots;
    bool busy = true, verify = true, pacing = true;
};

fs::path RunFolder() {
    if (const char* dir = std::getenv("ORRANDEL_RUN_DIR")) return fs::absolute(dir);
    return ProgramFolder() / "run";
}

// --- busy frames -----------------------------------------------------------

struct BusyFigures {
    // True only if the child ended with 0 and at least one frame line was read; otherwise the
    // figures are not printed.
    bool ok = false;
    int frames = 0;
    double callsMedian = 0, callsMax = 0;
    double frameMedian = 0, frameP99 = 0, frameMax = 0;  // ms, update + draw
    double drawMedian = 0, drawCpuMedian = 0, updateMedian = 0;  // ms
    double drawAllCpuMedian = 0;  // ms of every thread's processor time
};

// Measures one scene at one thread count in a fresh process of this same program, since llvmpipe
// takes LP_NUM_THREADS from the environment when the driver starts. The figures come back as text
// lines on the child's output.
BusyFigures RunBusy(const std::string& scene, int threads, const fs::path& folder, const std::string& shots) {
    // The order of the arguments matters: main looks for --child-busy as the first one, the scene
    // as the second and --shots as the third.
    const std::string line = "LP_NUM_THREADS=" + std::to_string(threads) + " " +
                             Quoted((ProgramFolder() / "bench_frame_report").string()) + " --child-busy " +
                             Quoted(scene) + (shots.empty() ? "" : " --shots " + Quoted(shots));
    const ProcessResult r = RunCommand(line, folder);
    BusyFigures f;
    std::vector<double> update, draw, cpu, calls, frame, all;
    std::stringstream in(r.output);
    for (std::string l; std::getline(in, l);) {
        double u = 0, d = 0, c = 0, p = 0;
        long long n = 0;
        // A frame line is "F" and five numbers: update, draw, the draw's processor time, draw
        // calls, and the processor time of all threads. Lines that do not give all five are
        // skipped, so other output of the child does no harm. Times are divided by 1000 to give
        // milliseconds.
        if (std::sscanf(l.c_str(), "F %lf %lf %lf %lld %lf", &u, &d, &c, &n, &p) != 5) continue;
        all.push_back(p / 1000);
        update.push_back(u / 1000);
        draw.push_back(d / 1000);
        cpu.push_back(c / 1000);
        calls.push_back(static_cast<double>(n));
        // Summed frame by frame, so that the percentiles are those of whole frames; the medians of
        // update and draw need not add up to the median here.
        frame.push_back((u + d) / 1000);
    }
    f.ok = r.exitCode == 0 && !frame.empty();
    f.frames = static_cast<int>(frame.size());
    f.callsMedian = Percentile(calls, 50);
    f.callsMax = Percentile(calls, 100);
    f.frameMedian = Percentile(frame, 50);
    f.frameP99 = Percentile(frame, 99);
    f.frameMax = Percentile(frame, 100);
    f.drawMedian = Percentile(draw, 50);
    f.drawCpuMedian = Percentile(cpu, 50);
    f.updateMedian = Percentile(update, 50);
    f.drawAllCpuMedian = Percentile(all, 50);
    return f;
}

void ReportBusy(const Options& o, const fs::path& folder) {
    std::vector<std::string> scenes = o.scenes;
    if (scenes.empty())
        for (const BusyScene& s : BusyScenes()) scenes.push_back(s.name);
    std::printf("Busiest frames (every measured frame drawn and presented; ms are wall times per frame)\n");
    std::printf("%-20s %3s %6s %6s | %7s %7s %7s | %7s %8s %8s %7s\n", "scene", "LP", "calls", "max", "frame",
                "p99", "max", "draw", "draw cpu", "all cpu", "update");
    for (const std::string& scene : scenes) {
        for (size_t i = 0; i < o.threads.size(); ++i) {
            // The pictures are the same at every thread count: shots once.
            const BusyFigures f = RunBusy(scene, o.threads[i], folder, i == 0 ? o.shots : "");
            // A failed combination gets its own row and the table goes on with the next one.
            if (!f.ok) {
                std::printf("%-20s %3d  failed\n", scene.c_str(), o.threads[i]);
                continue;
            }
            std::printf("%-20s %3d %6.0f %6.0f | %7.2f %7.2f %7.2f | %7.2f %8.2f %8.2f %7.3f\n", scene.c_str(),
                        o.threads[i], f.callsMedian, f.callsMax, f.frameMedian, f.frameP99, f.frameMax,
                        f.drawMedian, f.drawCpuMedian, f.drawAllCpuMedian, f.updateMedian);
            // Shows each row as soon as it is measured, also when the output goes to a pipe or a
            // file and is buffered in blocks.
            std::fflush(stdout);
        }
    }
}

// --- verification ----------------------------------------------------------

void ReportVerify(const Options& o, const fs::path& folder) {
    const fs::path runner = ProgramFolder() / "orrandel-headless";
    std::string message;
    // The replay is made once, and every run below verifies that same one. A failure ends only
    // this section; main still goes on to the pacing.
    if (!verify_speed::MakeReplay(runner, folder, &message)) {
        std::printf("Replay verification: %s\n", message.c_str());
        return;
    }
    std::vector<double> play, whole, playCpu, wholeCpu;
    double game = 0;
    for (int i = 0; i < o.verifyRuns; ++i) {
        const verify_speed::VerifyRun v = verify_speed::Verify(runner, folder);
        // One failed run drops the whole section, including the runs already timed.
        if (!v.ok) {
            std::printf("Replay verification: %s\n", v.message.c_str());
            return;
        }
        game = v.gameSeconds;
        play.push_back(v.playTimes);
        whole.push_back(v.wholeTimes);
        playCpu.push_back(v.playCpuTimes);
        wholeCpu.push_back(v.wholeCpuTimes);
    }
    std::printf("\nReplay verification of both stages (%.1f s of play), median of %d runs\n", game, o.verifyRuns);
    std::printf("  play alone:         %6.0f times real time (runs %.0f..%.0f); by its thread's processor time %.0f\n",
                Percentile(play, 50), Percentile(play, 0), Percentile(play, 100), Percentile(playCpu, 50));
    std::printf("  start-up included:  %6.0f times real time (runs %.0f..%.0f); by the process's processor time %.0f\n",
                Percentile(whole, 50), Percentile(whole, 0), Percentile(whole, 100), Percentile(wholeCpu, 50));
}

// --- pacing ----------------------------------------------------------------

// Starts Xvfb on a free display; 0 when none could be started.
pid_t StartVirtualDisplay(int* display) {
    for (int d = 90; d < 120; ++d) {
        // Either a socket or a lock file marks the number as taken. Only the first free number
        // from 90 to 119 is tried.
        if (fs::exists("/tmp/.X11-unix/X" + std::to_string(d)) || fs::exists("/tmp/.X" + std::to_string(d) + "-lock"))
            continue;
        const pid_t pid = fork();
        if (pid == 0) {
            const std::string name = ":" + std::to_string(d);
            // Keeps the server's own messages out of the report.
            freopen("/dev/null", "w", stderr);
            execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            // Reached only when execlp fails. _exit leaves the stdio buffers alone; exit would
            // print the report text still buffered from the parent a second time.
            _exit(127);
        }
        if (pid < 0) return 0;
        // Waits up to 100 times 50 ms, 5 seconds, for the server's socket to appear. If Xvfb is
        // not installed the child ends with 127 and the wait runs out.
        for (int i = 0; i < 100; ++i) {
            if (fs::exists("/tmp/.X11-unix/X" + std::to_string(d))) {
                *display = d;
                return pid;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // Until waitpid collects the child its pid cannot be given to another process, so the
        // signal is rightly aimed even if the child has already ended.
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return 0;
    }
    return 0;
}

void ReportPacing(const Options& o, const fs::path& folder) {
    int display = 0;
    const pid_t xvfb = StartVirtualDisplay(&display);
    std::printf("\nFrame pacing of the real loop (a window on Xvfb, LP_NUM_THREADS=2, %d frames)\n", o.pacingFrames);
    if (xvfb == 0) {
        std::printf("  skipped: no Xvfb (install the xvfb package)\n");
        return;
    }
    const std::string line = "DISPLAY=:" + std::to_string(display) + " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "
                             "LP_NUM_THREADS=2 " + Quoted((ProgramFolder() / "bench_frame_report").string()) +
                             " --child-pacing " + std::to_string(o.pacingFrames);
    const ProcessResult r = RunCommand(line, folder);
    // The server must outlive the child, whose window is on it, and is stopped here before the
    // returns below, so that no path leaves it running.
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    std::vector<double> times;
    std::stringstream in(r.output);
    for (std::string l; std::getline(in, l);) {
        double t = 0;
        // A "T" line holds the moment of one frame, not a duration; the gaps are worked out below,
        // in milliseconds.
        if (std::sscanf(l.c_str(), "T %lf", &t) == 1) times.push_back(t / 1000);
    }
    // The first second is the driver compiling its shaders.
    std::vector<double> gaps;
    // The first gap kept is from frame 60 to frame 61, about 1.04 s in at 17 ms a frame. With the
    // smallest allowed count, 100 frames, 39 gaps remain.
    for (size_t i = 61; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
    if (r.exitCode != 0 || gaps.size() < 10) {
        std::printf("  failed (exit code %d)\n", r.exitCode);
        return;
    }
    double sum = 0, squares = 0;
    int within = 0;
    for (double g : gaps) {
        sum += g;
        squares += g * g;
        // Counts gaps from 15 to 19 ms, both ends included.
        within += std::fabs(g - 17.0) <= 2.0 ? 1 : 0;
    }
    const double n = static_cast<double>(gaps.size());
    const double mean = sum / n;
    // The deviation is the root of the mean square less the squared mean. For nearly equal gaps
    // rounding can make that difference slightly negative, hence the lower bound of 0 before the
    // root.
    std::printf("  frame to frame, ms: median %.2f, mean %.2f, sd %.2f; p1 %.2f, p99 %.2f; min %.2f, max %.2f\n",
                Percentile(gaps, 50), mean, std::sqrt(std::max(0.0, squares / n - mean * mean)),
                Percentile(gaps, 1), Percentile(gaps, 99), Percentile(gaps, 0), Percentile(gaps, 100));
    std::printf("  %.1f%% of frames within 2 ms of the 17 ms period; %.2f frames a second\n", 100.0 * within / n,
                1000.0 / mean);
}

bool ParseOptions(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the option's value and moves i past it, so the loop does not read it as an option.
        // A missing value gives an empty string.
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--threads") {
            // The given list replaces the default 1, 2, 4 instead of adding to it.
            o->threads.clear();
            for (const std::string& t : Split(next())) o->threads.push_back(std::atoi(t.c_str()));
        } else if (a == "--scenes") {
            o->scenes = Split(next());
        } else if (a == "--verify-runs") {
            // At least one run, also for a value that is no number, which atoi turns into 0.
            o->verifyRuns = std::max(1, std::atoi(next().c_str()));
        } else if (a == "--pacing-frames") {
            // The lower bound leaves enough frames after the first 61 for ReportPacing, which
            // needs 10 gaps.
            o->pacingFrames = std::max(100, std::atoi(next().c_str()));
        } else if (a == "--shots") {
            // Made absolute here, against the folder the user started the program from, because
            // the path is handed to a child run for another folder.
            o->shots = fs::absolute(next()).string();
        } else if (a == "--skip-busy") {
            o->busy = false;
        } else if (a == "--skip-verify") {
            o->verify = false;
        } else if (a == "--skip-pacing") {
            o->pacing = false;
        } else {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // The child modes come before everything else: a child must neither parse the report's options
    // nor copy the run folder and start reports of its own.
    if (argc >= 3 && std::strcmp(argv[1], "--child-busy") == 0)
        return RunBusyChild(argv[2], argc >= 5 && std::strcmp(argv[3], "--shots") == 0 ? argv[4] : "");
    if (argc >= 3 && std::strcmp(argv[1], "--child-pacing") == 0) return RunPacingChild(std::atoi(argv[2]));

    Options o;
    if (!ParseOptions(argc, argv, &o)) return 2;
    if (!o.shots.empty()) fs::create_directories(o.shots);
    // The process id in the name keeps reports that run at the same time apart. All three sections
    // work in this copy rather than in the run folder itself.
    const fs::path folder = fs::temp_directory_path() / ("orrandel_frame_report_" + std::to_string(getpid()));
    if (!CopyRunFolder(RunFolder(), folder)) {
        std::fprintf(stderr, "cannot copy the run folder %s\n", RunFolder().c_str());
        return 1;
    }
    if (o.busy) ReportBusy(o, folder);
    if (o.verify) ReportVerify(o, folder);
    if (o.pacing) ReportPacing(o, folder);
    // With an error code remove_all does not throw on a file it cannot delete, so a leftover
    // folder does not spoil a finished report.
    std::error_code error;
    fs::remove_all(folder, error);
    // Also 0 when a section printed a failure: the exit code tells only of bad options (2) or a
    // failed copy (1).
    return 0;
}
