#include "app/stuntline/MenuAutopilot.h"

#include "app/stuntline/RunOptions.h"
#include "app/stuntline/ScreenButtons.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "platform/ads/AdSandbox.h"

#include <algorithm>

namespace {

constexpr const char* menuScene = "MainMenu";
constexpr const char* consentScene = "Consent";
constexpr int gridSize = 10;

bool showing(const std::string& name) {
    const GameObject* object = GameObject::find(name);
    return object && object->activeInHierarchy();
}

// A full-screen ad covers the menu until it closes.
bool adOnScreen() {
    const auto* sandbox = Runtime::current().findModule<AdSandbox>();
    return sandbox && !sandbox->showing().empty();
}

std::string gridName(int mode, const std::string& part, int level) {
    return "M" + std::to_string(mode) + part + "_" + std::to_string(level);
}

}  // namespace

MenuAutopilot::Choice MenuAutopilot::Choice::from(const RunOptions& options) {
    Choice choice;
    choice.framework = options.flow == "framework";
    choice.mode = options.mode.value_or(1);
    choice.level = options.level.value_or(1);
    choice.bike = options.bike.value_or(0);
    choice.female = options.rider == "female";
    return choice;
}

MenuAutopilot::MenuAutopilot(Choice choice, Settings settings) : choice_(choice), settings_(settings) {}

MenuAutopilot& MenuAutopilot::install(Runtime& runtime, Choice choice) {
    return runtime.addModule(std::make_unique<MenuAutopilot>(choice, Settings{}));
}

std::vector<MenuAutopilot::Step> MenuAutopilot::panelPlan() const {
    std::vector<Step> plan = menuPrompts();
    plan.push_back({Kind::Tap, "StartButton"});
    if (choice_.female) plan.push_back({Kind::Tap, "FemaleUse_1"});
    for (int i = 0; i < choice_.bike; ++i) plan.push_back({Kind::Tap, "BikeNext"});
    plan.push_back({Kind::Tap, "BikePlay"});
    plan.push_back({Kind::Tap, "Mode" + std::to_string(choice_.mode)});
    plan.push_back({Kind::OpenLevel, gridName(choice_.mode, "Level", choice_.level)});
    plan.push_back({Kind::Tap, gridName(choice_.mode, "Level", choice_.level)});
    return plan;
}

// The prompts a menu start may open, answered as a player would: the first-run welcome, the rate prompts
// (later), the daily reward (claimed when ready, then closed).
std::vector<MenuAutopilot::Step> MenuAutopilot::menuPrompts() {
    return {{Kind::Optional, "WelcomeOk"},
            {Kind::Optional, "RateMeLater"},
            {Kind::Optional, "DailyClaim"},
            {Kind::Optional, "DailyOk"},
            {Kind::Optional, "RateLater"}};
}

// Each visit rides on: the asked level first, then the one after it, which the last ride has opened.
std::vector<MenuAutopilot::Step> MenuAutopilot::frameworkPlan() const {
    return {{Kind::Tap, "Play"},
            {Kind::Tap, "Select"},
            {Kind::Tap, "Airport"},
            {Kind::Tap, "AirportLevel_" + std::to_string(choice_.level + visits_ - 1)},
            {Kind::Tap, "TouchMode"}};
}

// The consent screen of a fresh install is accepted as a player does: tick the box, then accept.
std::vector<MenuAutopilot::Step> MenuAutopilot::consentPlan() const {
    return {{Kind::Tap, "TickBox"}, {Kind::Tap, "AcceptButton"}};
}

void MenuAutopilot::beforeUpdate() {
    if (gaveUp_) return;
    const std::string scene = SceneManager::getActiveScene().name();
    if (scene != menuScene && scene != consentScene) {
        inMenu_ = false;
        return;
    }
    const double now = Time::unscaledTime();
    if (!inMenu_) enterMenu(scene, now);
    // A player waits for the ad to go, then for the menu under it to settle.
    if (adOnScreen()) dueAt_ = std::max(dueAt_, now + settings_.settleSeconds);
    if (next_ >= plan_.size() || now < dueAt_) return;
    const Step& step = plan_[next_];
    if (perform(step)) {
        ++next_;
        dueAt_ = now + settings_.settleSeconds;
        return;
    }
    wait(step, now);
}

// Every visit plans afresh: the menu's start resets its selection.
void MenuAutopilot::enterMenu(const std::string& scene, double now) {
    inMenu_ = true;
    if (scene == consentScene) {
        plan_ = consentPlan();
    } else {
        ++visits_;
        plan_ = choice_.framework ? frameworkPlan() : panelPlan();
    }
    next_ = 0;
    dueAt_ = now + settings_.settleSeconds;
}

bool MenuAutopilot::perform(const Step& step) {
    if (step.kind == Kind::OpenLevel) return openPanelLevel();
    if (!ScreenButtons::tap(step.button)) return false;
    tapped(step.button);
    return true;
}

void MenuAutopilot::tapped(const std::string& button) {
    Debug::log("menu autopilot: tapped " + button);
    tapped_.push_back(button);
}

// A locked level is opened the way a player opens it: the skip marker on the newest open level, once per
// level, until the wanted one is open. Its button takes taps from the menu's next start, so the menu is
// entered again.
bool MenuAutopilot::openPanelLevel() {
    const GameObject* level = GameObject::find(plan_[next_].button);
    const Button* button = level ? level->getComponent<Button>() : nullptr;
    if (!button || button->isInteractable()) return true;
    if (showing(gridName(choice_.mode, "Lock", choice_.level))) {
        for (int marker = 1; marker <= gridSize; ++marker) {
            const std::string name = gridName(choice_.mode, "Skip", marker);
            if (!showing(name)) continue;
            if (ScreenButtons::tap(name)) tapped(name);
            dueAt_ = Time::unscaledTime() + settings_.settleSeconds;
            break;
        }
        return false;
    }
    Debug::log("menu autopilot: " + plan_[next_].button + " is open; entering the menu again");
    SceneManager::loadScene(menuScene);
    inMenu_ = false;
    return false;
}

void MenuAutopilot::wait(const Step& step, double now) {
    const double waited = now - dueAt_;
    if (step.kind == Kind::Optional && waited > settings_.optionalWaitSeconds) {
        ++next_;
        return;
    }
    if (waited <= settings_.longestWaitSeconds) return;
    Debug::logWarning("menu autopilot: gave up waiting for " + step.button);
    gaveUp_ = true;
}
