#include "app/stuntline/MenuRideLog.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/menus/CompletePanal.h"
#include "game/progress/GameMenuManager.h"
#include "game/ride/BodyTrigger.h"
#include "game/ride/Motorcycle_Controller.h"

#include <cmath>

namespace {

constexpr const char* rideScene = "scene1";

// The intro shot is over once the ride's controls show.
bool controlsShowing() { return GameObject::find("controls") != nullptr; }

// The first `T` in the scene's trees, active or not.
template <class T>
T* sceneComponent(const Scene& scene) {
    for (GameObject* root : scene.rootObjects())
        if (T* found = root->getComponentInChildren<T>(true)) return found;
    return nullptr;
}

}  // namespace

void MenuRideLog::refresh() {
    const Scene& scene = SceneManager::getActiveScene();
    const bool sameScene = !rides_.empty() && rides_.back().sceneHandle == scene.handle();
    if (!sameScene) {
        if (!rides_.empty() && rides_.back().outcome.empty()) end(rides_.back(), openOutcome(rides_.back()));
        if (scene.name() != rideScene || !controlsShowing()) return;
        start(scene.handle());
    }
    follow(rides_.back());
}

void MenuRideLog::start(int sceneHandle) {
    Ride ride;
    ride.sceneHandle = sceneHandle;
    ride.startedAt = Time::time();
    ride.coinsBefore = PlayerPrefs::getInt("TotalCoins");
    ride.mode = GameMenuManager::modeNum;
    ride.level = GameMenuManager::levelNum;
    rides_.push_back(ride);
    bike_ = nullptr;
    panel_ = sceneComponent<CompletePanal>(SceneManager::getActiveScene());
}

// The bike in play: the one kept while it stays active, else the scene's first active one.
Motorcycle_Controller* MenuRideLog::activeBike() {
    if (bike_ && bike_->gameObject().activeInHierarchy()) return bike_.get();
    return Object::findObjectOfType<Motorcycle_Controller>();
}

// The complete panel lies inactive in the scene until the finish; one made later is searched for.
const CompletePanal* MenuRideLog::shownPanel() {
    if (!panel_) return Object::findObjectOfType<CompletePanal>();
    return panel_->gameObject().activeInHierarchy() ? panel_.get() : nullptr;
}

// Every bike after the first is a respawn; the panel pays a frame or more after the finish.
void MenuRideLog::follow(Ride& ride) {
    auto* bike = activeBike();
    if (bike && bike != bike_.get()) {
        ++ride.bikes;
        bike_ = bike;
    }
    const CompletePanal* panel = shownPanel();
    // In a ride only the complete panel pays, and reading the coins is a database query: read while it shows.
    if (panel) ride.coinsPaid = PlayerPrefs::getInt("TotalCoins") - ride.coinsBefore;
    if (panel && ride.level >= 1 && ride.level <= static_cast<int>(panel->levelScores.size()))
        ride.raceScore = panel->levelScores[static_cast<size_t>(ride.level - 1)];
    if (!ride.outcome.empty()) return;
    ride.score = Motorcycle_Controller::score;
    if (BodyTrigger::finish && !Motorcycle_Controller::crash && !ride.finished) {
        ride.finished = true;
        ride.raceTime = Time::time() - ride.startedAt;
    }
    // The ride is over once the complete panel has paid for it.
    if (ride.finished && panel) end(ride, "complete");
}

void MenuRideLog::end(Ride& ride, const std::string& outcome) {
    if (!ride.outcome.empty()) return;
    ride.outcome = outcome;
    if (!ride.finished) ride.raceTime = Time::time() - ride.startedAt;
    if (!firstEnd_) firstEnd_ = Time::unscaledTime();
}

// A ride still open reads as finished, crashed, or left.
std::string MenuRideLog::openOutcome(const Ride& ride) {
    if (ride.finished) return "complete";
    return Motorcycle_Controller::crash ? "failed" : "quit";
}

void MenuRideLog::quit() {
    if (!rides_.empty() && rides_.back().outcome.empty()) end(rides_.back(), openOutcome(rides_.back()));
}

nlohmann::json MenuRideLog::toJson() const {
    nlohmann::json all = nlohmann::json::array();
    for (const Ride& r : rides_) {
        const std::string outcome = r.outcome.empty() ? openOutcome(r) : r.outcome;
        all.push_back({{"scene", rideScene},
                       {"outcome", outcome},
                       {"race_time", std::round(r.raceTime * 1000.0) / 1000.0},
                       {"race_score", r.raceScore},
                       {"earned_currency", r.coinsPaid},
                       {"respawns", r.bikes > 0 ? r.bikes - 1 : 0},
                       {"mode", r.mode},
                       {"level", r.level},
                       {"score", r.score}});
    }
    return all;
}
