// A returning player's start-up, as the shipped game runs it: from process launch to the first frame of the main
// menu (`stuntline --headless --flow panel --until-scene MainMenu --splash-seconds 0`: the consent already given,
// the splash's timers cut to nothing so that only the work is timed; no frame waits for the network). Against
// the same process stopping after its first frame.
#include "bench/GameProcess.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string& dataFolder() {
    static const std::string folder = (std::filesystem::temp_directory_path() / "stuntline-bench-start-up").string();
    return folder;
}

bool launch(std::vector<std::string> args) {
    args.insert(args.end(), {"--headless", "--flow", "panel", "--data-dir", dataFolder()});
    return spawnGame(std::move(args)).ok;
}

// The first run accepts the consent screen, as the player did once.
void startUps(benchmark::State& state, const std::vector<std::string>& args) {
    std::filesystem::remove_all(dataFolder());
    if (!launch({"--autoplay", "--until-scene", "MainMenu"})) return state.SkipWithError("the first run failed");
    for (auto _ : state)
        if (!launch(args)) state.SkipWithError("the game run failed");
    std::filesystem::remove_all(dataFolder());
}

void BM_StartUpToMainMenu(benchmark::State& state) {
    startUps(state, {"--until-scene", "MainMenu", "--splash-seconds", "0"});
}
void BM_StartUpToMainMenu_Reference(benchmark::State& state) { startUps(state, {"--frames", "1"}); }

BENCHMARK(BM_StartUpToMainMenu)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->UseRealTime()
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_StartUpToMainMenu_Reference)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->UseRealTime()
    ->ReportAggregatesOnly(true);

}  // namespace
