#pragma once
#include "app/stuntline-ads/SimulatorScript.h"
#include "engine/core/Application.h"
#include "platform/ads/SandboxProfile.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

class AdSandbox;
class Runtime;
class SimulatorOutput;

// Runs a script of ad requests on the game's own ad managers, made as the start-up makes them, under a
// configuration document and on the sandbox networks, headless at 60 frames a second of a fixed clock.
class MediationSimulator {
public:
    struct Options {
        std::string configFile;  // empty: every field of the store at its default
        bool plain = false;      // the document is XML, not encrypted
        SandboxProfile profile = SandboxProfile::builtIn();
        RuntimePlatform platform = RuntimePlatform::Android;
        std::string assetsDir = "assets";
    };

    explicit MediationSimulator(Options options);
    ~MediationSimulator();
    MediationSimulator(const MediationSimulator&) = delete;
    MediationSimulator& operator=(const MediationSimulator&) = delete;

    // Writes the run's JSON lines to `out`. False, with `error`, when the document cannot be used or the ad
    // managers cannot be made.
    bool run(const std::vector<SimulatorScript::Command>& commands, std::ostream& out, std::string& error);

private:
    bool setUp(std::string& error);
    bool applyDocument(std::string& error);
    bool enterStartupScene(std::string& error);
    bool makeAdManagers(std::string& error);
    void execute(const SimulatorScript::Command& command);
    void stepFrames(long frames);

    Options options_;
    std::string dataFolder_;
    std::unique_ptr<Runtime> runtime_;
    AdSandbox* sandbox_ = nullptr;
    std::unique_ptr<SimulatorOutput> output_;
};
