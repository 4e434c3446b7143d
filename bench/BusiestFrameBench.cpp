// The CPU time of one frame, engine and game, headless with no drawing, in the busiest scene of each flow:
// the scene1 ride of the panel flow (one scene holding all twenty levels with their props, bikes and panels;
// level 10, the longest) and the framework flow's WaterLevel_20 (the most colliders of its sixty levels). Each
// against the same run standing still for as many frames. CPU rather than wall time: the figure a phone's
// budget is spent from, and steadier on a shared machine.
#include "bench/TimedRide.h"

#include <ctime>
#include <map>

namespace {

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// One run as the game plays it, its frames timed by the CPU they take.
int playForCpu(benchmark::State& state, const RunOptions& options) {
    std::filesystem::remove_all(options.dataDir);
    GameRunner runner(options);
    if (runner.start() != 0) state.SkipWithError("the game did not start");
    const double before = threadCpuSeconds();
    runner.play();
    state.SetIterationTime(threadCpuSeconds() - before);
    return runner.framesRun();
}

void cpuPerFrame(benchmark::State& state, RunOptions options, bool riding) {
    static std::map<std::string, int> framesOfRide;
    int& frames = framesOfRide[options.flow + options.scene];
    if (frames == 0) frames = framesOfOneRun(options);
    options.autoplay = riding;
    if (!riding) options.frames = frames;
    double total = 0.0;
    for (auto _ : state) total += playForCpu(state, options);
    state.counters["per"] = total / static_cast<double>(state.iterations());
}

RunOptions panelBusiest() { return sceneOneRun(1, 10); }
RunOptions frameworkBusiest() { return headlessRun("framework", "WaterLevel_20"); }

void BM_PanelBusiestFrameCpu(benchmark::State& state) { cpuPerFrame(state, panelBusiest(), true); }
void BM_PanelBusiestFrameCpu_Reference(benchmark::State& state) { cpuPerFrame(state, panelBusiest(), false); }
void BM_FrameworkBusiestFrameCpu(benchmark::State& state) { cpuPerFrame(state, frameworkBusiest(), true); }
void BM_FrameworkBusiestFrameCpu_Reference(benchmark::State& state) { cpuPerFrame(state, frameworkBusiest(), false); }

BENCHMARK(BM_PanelBusiestFrameCpu)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PanelBusiestFrameCpu_Reference)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameworkBusiestFrameCpu)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameworkBusiestFrameCpu_Reference)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
