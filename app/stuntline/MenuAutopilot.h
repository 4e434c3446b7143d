#pragma once
#include "engine/core/EngineModule.h"

#include <string>
#include <vector>

class Runtime;
class Scene;
struct RunOptions;

// Accepts the consent screen, then picks a ride in either "MainMenu" as a player would: taps the menu's buttons by
// name, one at a time, each once it shows and the panels before it have settled. In the panel menu it answers the
// start's prompts (welcome, rate, daily reward) and takes the mode, level, bike and rider asked for on the command line
// (opening a locked level with its skip markers first); in the framework menus it takes the first character, the
// asked level of the Airport world (the first unless told) and touch steering. After a ride it picks the level after
// the one ridden. With `keepGoing` it also rides on from the result: NEXT on the panel flow's (its menu then opens on
// the level grid), MAIN MENU on the framework's score card, a retry after a lost ride.
class MenuAutopilot final : public EngineModule {
public:
    struct Choice {
        bool framework = false;
        int mode = 1, level = 1, bike = 0;
        bool female = false;
        bool keepGoing = false;
        static Choice from(const RunOptions& options);
    };

    struct Settings {
        // Unscaled seconds between two taps: the panels' slides take less.
        double settleSeconds = 0.8;
        // A prompt that may not show (the rate prompt once rated) is passed over after this long.
        double optionalWaitSeconds = 1.5;
        double longestWaitSeconds = 15.0;
    };

    MenuAutopilot(Choice choice, Settings settings);

    static MenuAutopilot& install(Runtime& runtime, Choice choice);

    // The buttons tapped so far, in order, over every visit to the menu.
    const std::vector<std::string>& taps() const { return tapped_; }
    bool gaveUp() const { return !gaveUpWaitingFor_.empty(); }
    // "gave up waiting for BUTTON" once it gave up, "" before.
    std::string giveUpReason() const;

    void beforeUpdate() override;

private:
    enum class Kind { Tap, Optional, OpenLevel };
    struct Step {
        Kind kind;
        std::string button;
    };

    static std::vector<Step> menuPrompts();
    std::vector<Step> panelPlan() const;
    std::vector<Step> panelNextPlan() const;
    std::vector<Step> frameworkPlan() const;
    std::vector<Step> consentPlan() const;
    void enterMenu(const std::string& scene, double now);
    void followRide(const Scene& scene, double now);
    void rideOn(double now);
    void aimAfterRide();
    bool perform(const Step& step);
    bool openPanelLevel();
    void tapped(const std::string& button);
    void wait(const Step& step, double now);

    Choice choice_;
    Settings settings_;
    // The ride the menu is to start: the asked one, then the one after each ride.
    int mode_ = 1, level_ = 1;
    std::string frameworkLevel_;
    // The last ride's scene ("AirportLevel_3", "scene1"), until the menu has aimed past it.
    std::string ridden_;
    int riddenHandle_ = -1;
    double resultSince_ = -1.0;
    bool leftResult_ = false;
    std::vector<Step> plan_;
    size_t next_ = 0;
    bool inMenu_ = false;
    std::string gaveUpWaitingFor_;
    double dueAt_ = 0.0;
    std::vector<std::string> tapped_;
};
