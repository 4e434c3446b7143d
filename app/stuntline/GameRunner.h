#pragma once
#include "app/stuntline/RunOptions.h"

#include <memory>
#include <string>

class Runtime;
class RunReport;

// Sets the engine up from the command line, runs frames until a stop condition, and reports.
class GameRunner {
public:
    explicit GameRunner(RunOptions options);
    ~GameRunner();
    // The process exit code: 0 done, 1 a handled failure (one line on stderr).
    int run();

private:
    bool configure(std::string& error);
    bool startScene(std::string& error);
    std::string profileName() const;
    bool shouldStop() const;
    void noteUnbuiltOptions() const;
    void printSummary() const;

    RunOptions options_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<RunReport> report_;
    int framesRun_ = 0;
};
