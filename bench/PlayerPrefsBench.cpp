#include "engine/core/PreferenceStore.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~BenchFolder() { fs::remove_all(path_); }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    std::string file(const char* name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

// One committed and synced transaction per call.
void BM_PreferenceStoreDurableSetInt(benchmark::State& state) {
    const BenchFolder folder;
    PreferenceStore store(folder.file("prefs.db"));
    int value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store.setInt("TotalCoins", ++value));
}
BENCHMARK(BM_PreferenceStoreDurableSetInt)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PreferenceStoreGetInt(benchmark::State& state) {
    const BenchFolder folder;
    PreferenceStore store(folder.file("prefs.db"));
    for (int i = 0; i < 100; ++i) store.setInt("Level_" + std::to_string(i), i);
    for (auto _ : state) benchmark::DoNotOptimize(store.getInt("Level_42"));
}
BENCHMARK(BM_PreferenceStoreGetInt)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
