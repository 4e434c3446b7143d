// Runs every benchmark, then prints each figure as a ratio to its reference from the same run
// (a benchmark "X" is paired with "X_Reference") and against its goal, if it has one: counter "goal_ns", or
// "goal_ratio", a bound on the ratio to the reference.
// A counter "per" divides the time of one iteration into a figure per item. A benchmark that measures
// something other than its own time gives it as counter "figure" (with "goal"), its unit as its label.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

struct Figure {
    double ns = 0.0;
    double goal = 0.0;
    double goalRatio = 0.0;
    std::string unit = "ns";
};

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            Figure& f = figures_[baseName(run.benchmark_name())];
            f.ns = run.GetAdjustedRealTime() * nanosecondsPer(run.time_unit);
            if (const auto it = run.counters.find("goal_ns"); it != run.counters.end()) f.goal = it->second;
            if (const auto it = run.counters.find("goal_ratio"); it != run.counters.end()) f.goalRatio = it->second;
            // A figure per item: the time of one iteration over "per" items.
            if (const auto it = run.counters.find("per"); it != run.counters.end() && it->second > 0)
                f.ns /= it->second;
            if (const auto it = run.counters.find("figure"); it != run.counters.end()) {
                f.ns = it->second;
                f.unit = run.report_label;
                if (const auto goal = run.counters.find("goal"); goal != run.counters.end()) f.goal = goal->second;
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-48s %14s %14s %8s %12s\n", "figure", "measured", "reference", "ratio", "goal");
        for (const auto& [name, f] : figures_) {
            if (name.size() > 10 && name.compare(name.size() - 10, 10, "_Reference") == 0) continue;
            const auto ref = figures_.find(name + "_Reference");
            const double refNs = ref == figures_.end() ? 0.0 : ref->second.ns;
            const double goal = f.goalRatio > 0 ? f.goalRatio * refNs : f.goal;
            const char* unit = f.unit.c_str();
            std::printf("%-48s %11.1f %-3s", name.c_str(), f.ns, unit);
            refNs > 0 ? std::printf("%11.1f %-3s%7.2fx ", refNs, unit, f.ns / refNs)
                      : std::printf("%14s %8s ", "-", "-");
            goal > 0 ? std::printf("<= %6.*f %s %s\n", goal < 100 ? 1 : 0, goal, unit, f.ns <= goal ? "met" : "MISSED")
                     : std::printf("%12s\n", "-");
        }
    }

private:
    static std::string baseName(std::string name) {
        for (const char* suffix : {"_median", "/repeats", "/iterations:"}) {
            const auto at = name.find(suffix);
            if (at != std::string::npos) name = name.substr(0, at);
        }
        if (const auto slash = name.find("/real_time"); slash != std::string::npos) name = name.substr(0, slash);
        return name;
    }
    static double nanosecondsPer(benchmark::TimeUnit unit) {
        switch (unit) {
            case benchmark::kNanosecond: return 1.0;
            case benchmark::kMicrosecond: return 1e3;
            case benchmark::kMillisecond: return 1e6;
            case benchmark::kSecond: return 1e9;
        }
        return 1.0;
    }
    std::map<std::string, Figure> figures_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
