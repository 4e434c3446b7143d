// Each flow as its player meets it, through the shipped binary. Frame time: the flow's busiest level ridden by
// the autopilot in a 1280×720 window on SDL's offscreen driver, drawn by this machine's GL; the median and the
// 99th percentile of 600 frames after the level's first second (its loading), against the same ride headless
// with nothing drawn. Memory: the peak resident memory of the headless demo from build index 0 to a finished
// ride, against the same start-up stopped after its first frame.
#include "bench/GameProcess.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int loadingFrames = 60;
constexpr int measuredFrames = 600;
constexpr double frameGoalMs = 16.7;
constexpr double peakRssGoalMiB = 200.0;

// The level with the most drawn objects in each flow.
std::vector<std::string> busiestLevel(const std::string& flow) {
    if (flow == "panel") return {"--flow", "panel", "--scene", "scene1", "--mode", "2", "--level", "10"};
    return {"--flow", "framework", "--scene", "WaterLevel_20"};
}

// The measured frames' times in milliseconds, sorted; empty when the run failed. Each run is made once and
// serves both its median and its percentile.
const std::vector<double>& frameTimes(const std::string& flow, bool drawn) {
    static std::map<std::pair<std::string, bool>, std::vector<double>> runs;
    const auto key = std::make_pair(flow, drawn);
    if (const auto it = runs.find(key); it != runs.end()) return it->second;
    const std::string file = (std::filesystem::temp_directory_path() / "stuntline-bench-frames.txt").string();
    std::vector<std::string> args = busiestLevel(flow);
    args.insert(args.end(),
                {"--autoplay", "--frames", std::to_string(loadingFrames + measuredFrames), "--frame-times", file});
    if (!drawn) args.push_back("--headless");
    std::vector<double> times;
    if (runGame(args, {"SDL_VIDEODRIVER=offscreen"}).ok) {
        std::ifstream in(file);
        for (double ms = 0.0; in >> ms;) times.push_back(ms);
    }
    std::filesystem::remove(file);
    if (times.size() == static_cast<size_t>(loadingFrames + measuredFrames)) {
        times.erase(times.begin(), times.begin() + loadingFrames);
        std::ranges::sort(times);
    } else {
        times.clear();
    }
    return runs[key] = times;
}

// The frame time below which `share` of the measured frames fall.
void frameFigure(benchmark::State& state, const std::string& flow, bool drawn, double share) {
    for (auto _ : state) {
        const std::vector<double>& times = frameTimes(flow, drawn);
        if (times.empty()) {
            state.SkipWithError("the ride did not run its frames (no GL for an offscreen window?)");
            return;
        }
        state.counters["figure"] = times[static_cast<size_t>(share * static_cast<double>(times.size() - 1))];
    }
    if (drawn && share == 0.5) state.counters["goal"] = frameGoalMs;
    state.SetLabel("ms");
}

// The demo a display-less start plays: the autopilot from the consent screen to a finished ride.
void peakRssFigure(benchmark::State& state, const std::string& flow, bool wholeRun) {
    std::vector<std::string> args{"--headless", "--flow", flow};
    if (!wholeRun) args.insert(args.end(), {"--frames", "1"});
    for (auto _ : state) {
        const GameProcess run = runGame(args);
        if (!run.ok) state.SkipWithError("the game run failed");
        state.counters["figure"] = run.peakRssMiB;
    }
    if (wholeRun) state.counters["goal"] = peakRssGoalMiB;
    state.SetLabel("MiB");
}

void BM_WholeGame_PanelFrameMedian(benchmark::State& s) { frameFigure(s, "panel", true, 0.5); }
void BM_WholeGame_PanelFrameMedian_Reference(benchmark::State& s) { frameFigure(s, "panel", false, 0.5); }
void BM_WholeGame_PanelFrameP99(benchmark::State& s) { frameFigure(s, "panel", true, 0.99); }
void BM_WholeGame_PanelFrameP99_Reference(benchmark::State& s) { frameFigure(s, "panel", false, 0.99); }
void BM_WholeGame_FrameworkFrameMedian(benchmark::State& s) { frameFigure(s, "framework", true, 0.5); }
void BM_WholeGame_FrameworkFrameMedian_Reference(benchmark::State& s) { frameFigure(s, "framework", false, 0.5); }
void BM_WholeGame_FrameworkFrameP99(benchmark::State& s) { frameFigure(s, "framework", true, 0.99); }
void BM_WholeGame_FrameworkFrameP99_Reference(benchmark::State& s) { frameFigure(s, "framework", false, 0.99); }
void BM_WholeGame_PanelPeakRss(benchmark::State& s) { peakRssFigure(s, "panel", true); }
void BM_WholeGame_PanelPeakRss_Reference(benchmark::State& s) { peakRssFigure(s, "panel", false); }
void BM_WholeGame_FrameworkPeakRss(benchmark::State& s) { peakRssFigure(s, "framework", true); }
void BM_WholeGame_FrameworkPeakRss_Reference(benchmark::State& s) { peakRssFigure(s, "framework", false); }

#define WHOLE_GAME_BENCHMARK(name) BENCHMARK(name)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime()
WHOLE_GAME_BENCHMARK(BM_WholeGame_PanelFrameMedian);
WHOLE_GAME_BENCHMARK(BM_WholeGame_PanelFrameMedian_Reference);
WHOLE_GAME_BENCHMARK(BM_WholeGame_PanelFrameP99);
WHOLE_GAME_BENCHMARK(BM_WholeGame_PanelFrameP99_Reference);
WHOLE_GAME_BENCHMARK(BM_WholeGame_FrameworkFrameMedian);
WHOLE_GAME_BENCHMARK(BM_WholeGame_FrameworkFrameMedian_Reference);
WHOLE_GAME_BENCHMARK(BM_WholeGame_FrameworkFrameP99);
WHOLE_GAME_BENCHMARK(BM_WholeGame_FrameworkFrameP99_Reference);
WHOLE_GAME_BENCHMARK(BM_WholeGame_PanelPeakRss);
WHOLE_GAME_BENCHMARK(BM_WholeGame_PanelPeakRss_Reference);
WHOLE_GAME_BENCHMARK(BM_WholeGame_FrameworkPeakRss);
WHOLE_GAME_BENCHMARK(BM_WholeGame_FrameworkPeakRss_Reference);

}  // namespace
