#pragma once
#include "app/stuntline/RunOptions.h"
#include "platform/ads/SandboxProfile.h"

#include <fstream>
#include <memory>
#include <optional>
#include <string>

class Autopilot;
class MenuAutopilot;
class MenuRideLog;
class MotorcycleAutopilot;
class RideLog;
class Runtime;
class RunReport;

// Sets the engine up from the command line (clock, input, physics, audio, rendering, the autopilot), runs
// frames until a stop condition, and reports.
class GameRunner {
public:
    explicit GameRunner(RunOptions options);
    ~GameRunner();
    // The process exit code: 0 done, 1 a handled failure (one line on stderr).
    int run();
    // run() in its three steps, for benchmarks that time the frames alone. start() gives 0 when ready to play.
    int start();
    void play();
    int end();
    int framesRun() const { return framesRun_; }
    const RunReport& report() const { return *report_; }

private:
    bool readAdsProfile(std::string& error);
    bool configure(std::string& error);
    void chooseDefaultJob();
    void installModules();
    bool useProfile(std::string& error);
    bool startScene(std::string& error);
    std::string profileName() const;
    std::string screenshotFolder() const;
    void frame();
    void noteGiveUps();
    bool shouldStop() const;
    std::optional<double> firstRideEnd() const;
    void finish();
    void noteIgnoredOptions() const;
    void printSummary() const;

    RunOptions options_;
    SandboxProfile adsProfile_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<RideLog> rides_;
    std::unique_ptr<MenuRideLog> menuRides_;
    std::unique_ptr<RunReport> report_;
    Autopilot* autopilot_ = nullptr;
    MotorcycleAutopilot* menuPilot_ = nullptr;
    MenuAutopilot* menuAutopilot_ = nullptr;
    bool windowed_ = false;
    int framesRun_ = 0;
    // --frame-times: each frame's milliseconds of work, the wait for the next frame left out.
    std::ofstream frameTimes_;
    // The scene of --until-scene has had a frame.
    bool reachedUntilScene_ = false;
    // Under the autopilot, a scene that cannot be loaded ends the run: no ride would ever come.
    std::string failure_;
    // The menu ride's autopilot gave up on a ride: the run fails, though --keep-going rides on.
    std::string gaveUp_;
};
