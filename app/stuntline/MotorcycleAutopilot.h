#pragma once
#include "app/stuntline/TrackLoops.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"

#include <string>
#include <unordered_map>

class Motorcycle_Controller;
class Rigidbody;
class Runtime;

// Rides the menu ride "scene1" with no one at the controls. It holds the touch layer's virtual axes as
// a player's thumbs would: "Vertical" up for throttle, "Horizontal" to lean back or forward so that the
// bike lands on the slope ahead, reading the bike's pose and the track by ray casts; it rides a loop-the-loop
// flat out. It starts when the intro shot hands over to the controls. After a crash it takes the failed panel's
// revive offer, a few times a ride at most.
class MotorcycleAutopilot final : public EngineModule {
public:
    enum class Outcome { Riding, Complete, GaveUp };

    struct Settings {
        // Unscaled seconds without a metre of progress after which it gives up: they run on while the
        // failed panel stops the game's clock.
        float giveUpSeconds = 40.0f;
        int mostRevives = 5;
        // Unscaled seconds between a crash and the tap on the revive button.
        float secondsBeforeRevive = 1.0f;
    };

    explicit MotorcycleAutopilot(Settings settings);

    static MotorcycleAutopilot& install(Runtime& runtime);
    static MotorcycleAutopilot& install(Runtime& runtime, Settings settings);

    Outcome outcome() const { return outcome_; }
    // Why it gave up, for the run's report; empty otherwise.
    const std::string& giveUpReason() const { return giveUpReason_; }

    void beforeUpdate() override;

private:
    void newRide();
    void startRide();
    void ride();
    void afterCrash();
    void giveUp(const std::string& reason);
    bool stalled();
    void hold(float throttle, float lean);
    bool grounded(const Rigidbody& wheel) const;
    float pitchDegrees() const;
    // The ground's slope where the bike's flight meets it, in degrees, nose up positive.
    float landingSlope() const;
    float groundAt(float x) const;

    Settings settings_;
    Outcome outcome_ = Outcome::Riding;
    Ref<Motorcycle_Controller> bike_;
    std::string giveUpReason_;
    int revives_ = 0;
    double crashedAt_ = -1.0;
    int sceneHandle_ = -1;
    float bestX_ = 0.0f;
    // Unscaled time of the last metre gained; negative until the ride's controls first show.
    double progressAt_ = -1.0;
    TrackLoops loops_;
    mutable std::unordered_map<int, float> ground_;
};
