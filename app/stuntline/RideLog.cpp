/*
 * Builds a list of rides from the game's start, complete and end events, with only the last one
 * open to change. An end event fixes the outcome but leaves the ride followed, so refresh() keeps
 * copying late figures into it. A Single scene load stops that, and the next start adds a new
 * ride.
 */
#include "app/stuntline/RideLog.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/base/Kiv.h"
#include "game/base/KivEvents.h"
#include "game/ride/GameEnd.h"
#include "game/ride/INGameUI.h"

#include <cmath>

namespace {

// Nearest multiple of step: 83.4567 with step 0.001 gives 83.457.
double rounded(double value, double step) { return std::round(value / step) * step; }

}  // namespace

RideLog::RideLog(Scenes& scenes) : scenes_(scenes) {
    KivEvents::OnGameStart.subscribe(this, &RideLog::onGameStart);
    KivEvents::OnGameComplete.subscribe(this, &RideLog::onGameComplete);
    KivEvents::OnGameEnd.subscribe(this, &RideLog::onGameEnd);
    scenes_.sceneLoaded.subscribe(this, &RideLog::onSceneLoaded);
}

// The subscriptions hold this log's address, so all four must go with it; scenes_ has to outlive
// the log.
RideLog::~RideLog() {
    KivEvents::OnGameStart.unsubscribe(this, &RideLog::onGameStart);
    KivEvents::OnGameComplete.unsubscribe(this, &RideLog::onGameComplete);
    KivEvents::OnGameEnd.unsubscribe(this, &RideLog::onGameEnd);
    scenes_.sceneLoaded.unsubscribe(this, &RideLog::onSceneLoaded);
}

// Points into rides_, so a push_back may leave it dangling.
RideLog::Ride* RideLog::current() {
    if (rides_.empty() || !rides_.back().following) return nullptr;
    return &rides_.back();
}

// The tutorial may raise the start more than once; one scene holds one ride.
void RideLog::onGameStart(const Sender&, const EventArgs&) {
    if (current()) return;
    Ride ride;
    ride.scene = SceneManager::getActiveScene().name();
    rides_.push_back(ride);
}

void RideLog::onSceneLoaded(Scene&, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single && current()) {
        if (current()->outcome.empty()) current()->outcome = "quit";
        current()->following = false;
    }
}

void RideLog::end(const std::string& outcome) {
    // An end with no start before it still gets a ride, so current() is not null below.
    if (!current()) onGameStart(Sender{}, EventArgs{});
    Ride& ride = *current();
    // The first outcome stands: "gameover" after "complete" changes nothing.
    if (!ride.outcome.empty()) return;
    ride.outcome = outcome;
    if (!firstEnd_) firstEnd_ = Time::unscaledTime();
    refresh();
}

// end() would add a ride if none were followed, hence the check first.
void RideLog::quit() {
    if (Ride* ride = current(); ride && ride->outcome.empty()) end("quit");
}

// The score card fills its figures a frame or more after the finish, so they are read until the scene goes.
void RideLog::refresh() {
    Ride* ride = current();
    if (!ride) return;
    ride->respawns = Kiv::RetryCountLeft;
    if (ride->outcome.empty()) return;
    ride->raceTime = INGameUI::currentRaceTime;
    if (!card_) card_ = Object::findObjectOfType<GameEnd>();
    if (card_) {
        ride->raceScore = card_->RaceScore;
        ride->earnedCurrency = card_->EarnedCurrency;
    }
}

nlohmann::json RideLog::toJson() const {
    nlohmann::json all = nlohmann::json::array();
    for (const Ride& r : rides_)
        all.push_back({{"scene", r.scene},
                       {"outcome", r.outcome.empty() ? "quit" : r.outcome},
                       {"race_time", rounded(r.raceTime, 0.001)},
                       {"race_score", r.raceScore},
                       {"earned_currency", r.earnedCurrency},
                       {"respawns", r.respawns}});
    return all;
}
