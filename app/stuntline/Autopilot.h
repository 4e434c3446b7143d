#pragma once
#include "app/stuntline/GateWatch.h"
#include "app/stuntline/TrackAhead.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <string>

class Runtime;
class bikeController;
class InputController;

// Rides a framework level with no one at the controls: taps through the start gate, then throttles, brakes
// and leans through the scene's InputController. It reads the bike's pose and what a rider sees ahead: the
// ground, the obstacles on it and over it, and how the gates move; it brakes where flying off an edge would
// meet a roof, waits for gates, and leans in the air to land along the ground. It keeps to the public
// controls a player's on-screen buttons use.
class Autopilot final : public EngineModule {
public:
    enum class Outcome { Riding, Complete, GameOver, Quit };

    struct Settings {
        // Game seconds without a metre of progress after which it gives up.
        float giveUpSeconds = 45.0f;
        int framesBetweenTaps = 4;
        Vector2 tapAt{640.0f, 360.0f};
    };

    explicit Autopilot(Settings settings);
    ~Autopilot() override;
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;

    // Adds the autopilot to the runtime's modules, or returns the one already there.
    static Autopilot& install(Runtime& runtime);
    static Autopilot& install(Runtime& runtime, Settings settings);

    Outcome outcome() const { return outcome_; }
    bool rideEnded() const { return outcome_ != Outcome::Riding; }
    // "complete", "gameover" or "quit" once the ride has ended, "" while it goes on.
    std::string outcomeName() const;
    // The scene the ride ended in.
    const std::string& scene() const { return scene_; }
    // Why the ride was given up, once its outcome is Quit.
    std::string giveUpReason() const;
    int ridesEnded() const { return ridesEnded_; }

    void beforeUpdate() override;

private:
    void end(Outcome outcome);
    bool findBike();
    void startRide();
    void tapThroughGate();
    void ride();
    void throttle(float speed, float allowed);
    void lean(float pitchError);
    bool stalled();
    float pitchDegrees() const;
    // The ground's slope where the bike's flight meets it, in degrees, nose up positive.
    float landingSlope() const;

    Settings settings_;
    Outcome outcome_ = Outcome::Riding;
    std::string scene_;
    int ridesEnded_ = 0;
    Ref<bikeController> bike_;
    Ref<InputController> input_;
    int frame_ = 0;
    float bestX_ = 0.0f;
    float bestXTime_ = 0.0f;
    TrackAhead track_;
    GateWatch gates_;
};
