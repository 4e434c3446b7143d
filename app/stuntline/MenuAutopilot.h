#pragma once
#include "engine/core/EngineModule.h"

#include <string>
#include <vector>

class Runtime;
struct RunOptions;

// Accepts the consent screen, then picks a ride in either "MainMenu" as a player would: taps the menu's buttons by
// name, one at a time, each once it shows and the panels before it have settled. In the panel menu it answers the
// start's prompts (welcome, rate, daily reward) and takes the mode, level, bike and rider asked for on the command line
// (opening a locked level with its skip markers first); in the framework menus it takes the first character, the
// Airport world and the asked level (the first unless told), touch steering, and on every later visit the level after
// the one before.
class MenuAutopilot final : public EngineModule {
public:
    struct Choice {
        bool framework = false;
        int mode = 1, level = 1, bike = 0;
        bool female = false;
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
    bool gaveUp() const { return gaveUp_; }

    void beforeUpdate() override;

private:
    enum class Kind { Tap, Optional, OpenLevel };
    struct Step {
        Kind kind;
        std::string button;
    };

    static std::vector<Step> menuPrompts();
    std::vector<Step> panelPlan() const;
    std::vector<Step> frameworkPlan() const;
    std::vector<Step> consentPlan() const;
    void enterMenu(const std::string& scene, double now);
    bool perform(const Step& step);
    bool openPanelLevel();
    void tapped(const std::string& button);
    void wait(const Step& step, double now);

    Choice choice_;
    Settings settings_;
    std::vector<Step> plan_;
    size_t next_ = 0;
    int visits_ = 0;
    bool inMenu_ = false;
    bool gaveUp_ = false;
    double dueAt_ = 0.0;
    std::vector<std::string> tapped_;
};
