// The game executable as a player or a script starts it, timed from the
// process start: to the first state dump of a headless run, to the first
// frame on screen of a window run (--frames 1 says when), and the peak
// resident memory of the whole all-levels scenario run headless. The window
// benchmark runs only where a display is (e.g. under xvfb-run -a).

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/bench_main.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

const std::string kResources = GAME_SOURCE_DIR "/resources";

struct Child {
    pid_t pid = -1;
    int output = -1;  // read end of its standard output, or -1
};

// Starts the game with `args`; its standard output comes through a pipe
// when `readOutput`, else it goes to /dev/null, as its standard error does.
Child start(const std::vector<std::string>& args, bool readOutput) {
    std::vector<char*> argv;
    std::string program = GAME_BINARY;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (std::string& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipeEnds[2] = {-1, -1};
    if (readOutput && pipe(pipeEnds) == 0) {
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    Child child;
    if (posix_spawn(&child.pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) child.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (pipeEnds[1] >= 0) close(pipeEnds[1]);
    child.output = pipeEnds[0];
    return child;
}

// Reads until the first newline; false if the output ends first.
bool readFirstLine(int fd) {
    char c = 0;
    while (read(fd, &c, 1) == 1) {
        if (c == '\n') return true;
    }
    return false;
}

// Waits for the child; its exit status (or -1) and its resource use.
int finish(Child& child, rusage& usage) {
    if (child.output >= 0) {
        // Whatever else it prints is not waited on.
        char buffer[4096];
        while (read(child.output, buffer, sizeof buffer) > 0) {
        }
        close(child.output);
    }
    int status = 0;
    if (wait4(child.pid, &status, 0, &usage) != child.pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string writeScript(const std::string& name, const std::string& text) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path) << text;
    return path.string();
}

void BM_HeadlessStartToFirstDump(benchmark::State& state) {
    const std::string script = writeScript("process_bench_dump.txt", "dump\n");
    for (auto _ : state) {
        const auto begin = Clock::now();
        Child child = start({"--headless", "--script", script, "--resources", kResources}, true);
        const bool dumped = child.pid > 0 && readFirstLine(child.output);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        rusage usage{};
        if (child.pid <= 0 || finish(child, usage) != 0 || !dumped) {
            bench::fail(state, "the headless run did not print its dump and exit with status 0");
            break;
        }
    }
}
BENCHMARK(BM_HeadlessStartToFirstDump)->UseManualTime()->Unit(benchmark::kMillisecond);

// To the line the game prints when its first frame is on screen (--frames);
// `exit_ms` is the time to the process's end, its shutting down included.
void BM_WindowStartToFirstFrame(benchmark::State& state) {
    const std::string store = (std::filesystem::temp_directory_path() / "process_bench_store.txt").string();
    double exitSeconds = 0;
    for (auto _ : state) {
        const auto begin = Clock::now();
        Child child = start({"--frames", "1", "--store", store, "--resources", kResources}, true);
        const bool presented = child.pid > 0 && readFirstLine(child.output);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        rusage usage{};
        const int status = child.pid > 0 ? finish(child, usage) : -1;
        exitSeconds += std::chrono::duration<double>(Clock::now() - begin).count();
        if (status != 0 || !presented) {
            bench::fail(state, "the window run did not show its first frame and exit with status 0");
            break;
        }
    }
    state.counters["exit_ms"] = benchmark::Counter(exitSeconds * 1000, benchmark::Counter::kAvgIterations);
}

void BM_AllLevelsPeakMemory(benchmark::State& state) {
    const std::string script = GAME_SOURCE_DIR "/tests/scenarios/all_levels.txt";
    long peakKilobytes = 0;
    for (auto _ : state) {
        const auto begin = Clock::now();
        Child child = start({"--headless", "--script", script, "--resources", kResources}, false);
        rusage usage{};
        const int status = child.pid > 0 ? finish(child, usage) : -1;
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        if (status != 0) {
            bench::fail(state, "the all-levels run did not exit with status 0");
            break;
        }
        peakKilobytes = std::max(peakKilobytes, usage.ru_maxrss);
    }
    state.counters["peak_rss_MB"] = static_cast<double>(peakKilobytes) / 1024.0;
}
BENCHMARK(BM_AllLevelsPeakMemory)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const char* display = std::getenv("DISPLAY");
    if (display && *display) {
        benchmark::RegisterBenchmark("BM_WindowStartToFirstFrame", BM_WindowStartToFirstFrame)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    } else {
        std::fprintf(stderr, "process_bench: no DISPLAY, so no window benchmark (run it under xvfb-run -a)\n");
    }
    return bench::runBenchmarks(argc, argv);
}
