#pragma once
#include <optional>
#include <string>

// The game's command line.
struct RunOptions {
    std::string flow;   // panel | framework; empty: panel
    std::string scene;  // a name or a build index
    bool headless = false;
    bool autoplay = false;
    bool keepGoing = false;
    std::string inputFile;
    std::string recordFile;
    std::string frameTimesFile;
    std::optional<int> frames;
    std::optional<double> seconds;
    std::optional<double> splashSeconds;
    std::string untilScene;
    int fps = 60;
    std::string screenshotDir;
    double screenshotEvery = 0.0;
    std::string reportFile;  // "-" is stdout
    std::string buttonsFile;
    std::string dataDir;
    std::string platform = "android";
    std::string adsSandbox;
    std::string timeService;  // empty: the shipped address
    std::string caFile;       // empty: the system's certificate authorities
    unsigned seed = 1;
    bool seedGiven = false;
    std::string logLevel;  // empty: info, or warning for the headless demo
    std::optional<int> mode, level, bike;
    std::string rider;

    // Parses argv; returns an exit code to leave with at once (0 after --help, 2 on bad usage), or nothing.
    static std::optional<int> parse(int argc, char** argv, RunOptions& out);
};
