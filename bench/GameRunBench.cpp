// The shipped game as a player or a script starts it: the headless demo ride, drawn offscreen with its
// screenshots, against the same ride drawn by nobody; ninety seconds of drawn rides; a scene1 ride against
// its start-up. Reports the wall time and the peak resident memory of the whole process (goal: 200 MiB for
// the drawn runs).
#include "bench/GameProcess.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr double peakRssGoalMiB = 200.0;

void gameRun(benchmark::State& state, const std::vector<std::string>& args, double goalMiB) {
    double peak = 0.0;
    for (auto _ : state) {
        const GameProcess run = runGame(args);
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
