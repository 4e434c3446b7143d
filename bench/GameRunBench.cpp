// The shipped game as a player or a script starts it: the headless demo ride, drawn offscreen with its
// screenshots, against the same ride drawn by nobody; ninety seconds of drawn rides; a scene1 ride against
// its start-up. Reports the wall time and the peak resident memory of the whole process (goal: 200 MiB for
// the drawn runs).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double peakRssGoalMiB = 200.0;

struct Run {
    bool ok = false;
    double peakRssMiB = 0.0;
};

Run runGame(std::vector<std::string> args) {
    const std::string data = (std::filesystem::temp_directory_path() / "stuntline-bench-run").string();
    std::filesystem::remove_all(data);
    args.insert(args.begin(), STUNTLINE_GAME_BINARY);
    args.insert(args.end(), {"--data-dir", data});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    Run run;
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        run.ok = wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        run.peakRssMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
    posix_spawn_file_actions_destroy(&files);
    std::filesystem::remove_all(data);
    return run;
}

void gameRun(benchmark::State& state, const std::vector<std::string>& args, double goalMiB) {
    double peak = 0.0;
    for (auto _ : state) {
        const Run run = runGame(args);
        if (!run.ok) state.SkipWithError("the game run failed");
        peak = std::max(peak, run.peakRssMiB);
    }
    state.counters["peak_rss_MiB"] = peak;
    if (goalMiB > 0.0) state.counters["rss_goal_MiB"] = goalMiB;
}

// The demo a display-less start gives: the autopilot's ride with a picture every 5 s, drawn offscreen.
void BM_HeadlessDemoRun(benchmark::State& state) { gameRun(state, {"--headless"}, peakRssGoalMiB); }
void BM_HeadlessDemoRun_Reference(benchmark::State& state) {
    gameRun(state, {"--headless", "--flow", "framework", "--autoplay"}, 0.0);
}
// Ninety seconds of rides one after another, drawn, with a picture every second.
void BM_KeepGoingDrawnRun(benchmark::State& state) {
    const std::string pictures = (std::filesystem::temp_directory_path() / "stuntline-bench-pictures").string();
    std::filesystem::remove_all(pictures);
    gameRun(state, {"--headless", "--autoplay", "--keep-going", "--seconds", "90", "--screenshot-dir", pictures},
            peakRssGoalMiB);
    std::filesystem::remove_all(pictures);
}
// The whole process of a scene1 ride, start-up included, against its start-up alone (one frame).
void BM_Scene1RideProcess(benchmark::State& state) {
    gameRun(state, {"--headless", "--flow", "panel", "--scene", "scene1", "--mode", "1", "--level", "10", "--autoplay"},
            0.0);
}
void BM_Scene1RideProcess_Reference(benchmark::State& state) {
    gameRun(state,
            {"--headless", "--flow", "panel", "--scene", "scene1", "--mode", "1", "--level", "10", "--frames", "1"},
            0.0);
}

BENCHMARK(BM_HeadlessDemoRun)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_HeadlessDemoRun_Reference)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_KeepGoingDrawnRun)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_Scene1RideProcess)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->Iterations(1)
    ->UseRealTime()
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Scene1RideProcess_Reference)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->Iterations(1)
    ->UseRealTime()
    ->ReportAggregatesOnly(true);

}  // namespace
