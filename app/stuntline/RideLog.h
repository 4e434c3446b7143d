#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Scenes.h"
#include "engine/core/Sender.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

// The rides of a run, for the report: each framework ride from its start to its end, with the race time,
// the score card's figures and the respawns used. A ride keeps following its scene until that scene goes.
class GameEnd;

class RideLog {
public:
    explicit RideLog(Scenes& scenes);
    ~RideLog();
    RideLog(const RideLog&) = delete;
    RideLog& operator=(const RideLog&) = delete;

    // Once a frame: copies the live figures of the current ride.
    void refresh();
    // Ends the current ride, if one is going on, as given up.
    void quit();
    // Unscaled time at which the first ride ended.
    std::optional<double> firstEnd() const { return firstEnd_; }
    nlohmann::json toJson() const;

private:
    struct Ride {
        std::string scene;
        std::string outcome;  // "" while riding
        float raceTime = 0.0f;
        float raceScore = 0.0f;
        int earnedCurrency = 0;
        int respawns = 0;
        bool following = true;
    };

    void onGameStart(const Sender&, const EventArgs&);
    void onGameComplete(const Sender&, const EventArgs&) { end("complete"); }
    void onGameEnd(const Sender&, const EventArgs&) { end("gameover"); }
    void onSceneLoaded(Scene& scene, LoadSceneMode mode);
    void end(const std::string& outcome);
    Ride* current();

    Scenes& scenes_;
    std::vector<Ride> rides_;
    std::optional<double> firstEnd_;
    // The ride's score card, looked up until it shows and kept while its scene lasts.
    Ref<GameEnd> card_;
};
