#pragma once
#include "engine/core/Ref.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

class CompletePanal;
class Motorcycle_Controller;

// The rides of "scene1" for the report: each from the moment the controls appear to the finish, with the
// race time, the loop score, the coins the complete panel paid, the revives and the selection ridden.
class MenuRideLog {
public:
    // Once a frame.
    void refresh();
    // Ends the current ride, if one is going on, as given up.
    void quit();
    std::optional<double> firstEnd() const { return firstEnd_; }
    nlohmann::json toJson() const;

private:
    struct Ride {
        std::string outcome;  // "" while riding
        float startedAt = 0.0f;
        float raceTime = 0.0f;
        int raceScore = 0;
        int score = 0;
        int coinsBefore = 0;
        int coinsPaid = 0;
        int bikes = 0;
        int mode = 0;
        int level = 0;
        int sceneHandle = 0;
        bool finished = false;
    };

    void start(int sceneHandle);
    void follow(Ride& ride);
    void end(Ride& ride, const std::string& outcome);
    static std::string openOutcome(const Ride& ride);
    Motorcycle_Controller* activeBike();
    const CompletePanal* shownPanel();

    std::vector<Ride> rides_;
    // Kept from frame to frame so that the scene is not searched every frame.
    Ref<Motorcycle_Controller> bike_;
    Ref<CompletePanal> panel_;
    std::optional<double> firstEnd_;
};
