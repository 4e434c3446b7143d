#include "app/stuntline/MenuAutopilot.h"

#include "app/stuntline/Autopilot.h"
#include "app/stuntline/MotorcycleAutopilot.h"
#include "app/stuntline/RunOptions.h"
#include "app/stuntline/ScreenButtons.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/menus/LevelName.h"
#include "game/progress/GameMenuManager.h"
#include "platform/ads/AdSandbox.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr const char* menuScene = "MainMenu";
constexpr const char* consentScene = "Consent";
constexpr const char* menuRideScene = "scene1";
constexpr int gridSize = 10;
constexpr int panelModes = 2;
constexpr int worldSize = 20;

// The framework's worlds in the order a player takes them: the menu's button, the level scenes' prefix.
struct World {
    const char* button;
    const char* prefix;
};
constexpr World worlds[] = {{"Airport", "AirportLevel"}, {"Jungle", "ForestLevel"}, {"Water", "WaterLevel"}};

const World* worldOf(const std::string& levelScene) {
    const std::string prefix = LevelName::prefix(levelScene);
    for (const World& world : worlds)
        if (prefix == world.prefix) return &world;
    return nullptr;
}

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
    choice.keepGoing = options.keepGoing;
    return choice;
}

MenuAutopilot::MenuAutopilot(Choice choice, Settings settings)
    : choice_(choice),
      settings_(settings),
      mode_(choice.mode),
      level_(choice.level),
      frameworkLevel_(LevelName::join(worlds[0].prefix, choice.level)) {}

MenuAutopilot& MenuAutopilot::install(Runtime& runtime, Choice choice) {
    return runtime.addModule(std::make_unique<MenuAutopilot>(choice, Settings{}));
}

std::vector<MenuAutopilot::Step> MenuAutopilot::panelPlan() const {
    std::vector<Step> plan = menuPrompts();
    plan.push_back({Kind::Tap, "StartButton"});
    if (choice_.female) plan.push_back({Kind::Tap, "FemaleUse_1"});
    for (int i = 0; i < choice_.bike; ++i) plan.push_back({Kind::Tap, "BikeNext"});
    plan.push_back({Kind::Tap, "BikePlay"});
    plan.push_back({Kind::Tap, "Mode" + std::to_string(mode_)});
    plan.push_back({Kind::OpenLevel, gridName(mode_, "Level", level_)});
    plan.push_back({Kind::Tap, gridName(mode_, "Level", level_)});
    return plan;
}

// After NEXT the menu opens on the grid of the mode just ridden; the last level's next is the other mode's first.
std::vector<MenuAutopilot::Step> MenuAutopilot::panelNextPlan() const {
    std::vector<Step> plan = menuPrompts();
    if (mode_ != GameMenuManager::modeNum) {
        plan.push_back({Kind::Tap, "GridBack" + std::to_string(GameMenuManager::modeNum)});
        plan.push_back({Kind::Tap, "Mode" + std::to_string(mode_)});
    }
    plan.push_back({Kind::OpenLevel, gridName(mode_, "Level", level_)});
    plan.push_back({Kind::Tap, gridName(mode_, "Level", level_)});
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

std::vector<MenuAutopilot::Step> MenuAutopilot::frameworkPlan() const {
    const World* world = worldOf(frameworkLevel_);
    return {{Kind::Tap, "Play"},
            {Kind::Tap, "Select"},
            {Kind::Tap, world ? world->button : worlds[0].button},
            {Kind::Tap, frameworkLevel_},
            {Kind::Tap, "TouchMode"}};
}

// The consent screen of a fresh install is accepted as a player does: tick the box, then accept.
std::vector<MenuAutopilot::Step> MenuAutopilot::consentPlan() const {
    return {{Kind::Tap, "TickBox"}, {Kind::Tap, "AcceptButton"}};
}

void MenuAutopilot::beforeUpdate() {
    if (gaveUp()) return;
    const Scene& active = SceneManager::getActiveScene();
    const std::string scene = active.name();
    const double now = Time::unscaledTime();
    if (scene != menuScene && scene != consentScene) {
        inMenu_ = false;
        followRide(active, now);
        return;
    }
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
        aimAfterRide();
        const bool onGrid = GameMenuManager::next && !choice_.framework;
        plan_ = choice_.framework ? frameworkPlan() : onGrid ? panelNextPlan() : panelPlan();
    }
    next_ = 0;
    dueAt_ = now + settings_.settleSeconds;
}

// A scene other than the menus is a ride; with keepGoing its result is left for the next ride.
void MenuAutopilot::followRide(const Scene& scene, double now) {
    if (scene.handle() != riddenHandle_) {
        riddenHandle_ = scene.handle();
        ridden_ = scene.name();
        resultSince_ = -1.0;
        leftResult_ = false;
    }
    if (choice_.keepGoing) rideOn(now);
}

// The result's way on, once it has settled: NEXT, MAIN MENU after a finished ride, a retry after a lost one,
// and a restart from the pause panel when the ride's autopilot gave up on it.
void MenuAutopilot::rideOn(double now) {
    if (leftResult_) return;
    std::string button;
    for (const char* way : {"Next", "MainMenu", "Retry"})
        if (showing(way)) button = way;
    const auto* rider = Runtime::current().findModule<Autopilot>();
    const auto* menuRider = Runtime::current().findModule<MotorcycleAutopilot>();
    const bool gaveUp = (rider && rider->outcome() == Autopilot::Outcome::Quit) ||
                        (menuRider && menuRider->outcome() == MotorcycleAutopilot::Outcome::GaveUp);
    if (button.empty() && gaveUp) button = showing("Restart") ? "Restart" : "Pause";
    if (button.empty()) {
        resultSince_ = -1.0;
        return;
    }
    if (resultSince_ < 0.0) resultSince_ = now;
    if (now - resultSince_ < settings_.settleSeconds || !ScreenButtons::tap(button)) return;
    tapped(button);
    resultSince_ = -1.0;
    leftResult_ = button != "Pause";
}

// The ride after the last one: the next level of its grid or world, past the last the first of the next.
void MenuAutopilot::aimAfterRide() {
    if (ridden_ == menuRideScene && GameMenuManager::levelNum >= 1) {
        mode_ = GameMenuManager::modeNum;
        level_ = GameMenuManager::levelNum + 1;
        if (level_ > gridSize) {
            level_ = 1;
            mode_ = mode_ % panelModes + 1;
        }
    } else if (const World* world = worldOf(ridden_); world && LevelName::number(ridden_)) {
        int level = *LevelName::number(ridden_) + 1;
        if (level > worldSize) {
            level = 1;
            world = &worlds[(world - std::begin(worlds) + 1) % std::size(worlds)];
        }
        frameworkLevel_ = LevelName::join(world->prefix, level);
    }
    ridden_.clear();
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
    if (showing(gridName(mode_, "Lock", level_))) {
        for (int marker = 1; marker <= gridSize; ++marker) {
            const std::string name = gridName(mode_, "Skip", marker);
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

std::string MenuAutopilot::giveUpReason() const { return gaveUp() ? "gave up waiting for " + gaveUpWaitingFor_ : ""; }

void MenuAutopilot::wait(const Step& step, double now) {
    const double waited = now - dueAt_;
    if (step.kind == Kind::Optional && waited > settings_.optionalWaitSeconds) {
        ++next_;
        return;
    }
    if (waited <= settings_.longestWaitSeconds) return;
    gaveUpWaitingFor_ = step.button;
    Debug::logWarning("menu autopilot: " + giveUpReason());
}
