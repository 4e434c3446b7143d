// The shipped menu-ride bikes on pieces of track the track writer draws, ridden with scripted input. Off a flip
// jump a rider lands on his wheels whether he leans back or not, and leaning back lands the nose higher; into a
// loop-the-loop at full throttle the fastest bike rides round with its rider up.
#include "engine/assets/PrefabLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/ride/Motorcycle_Controller.h"
#include "tests/support/TestRuntime.h"
#include "tools/menuride/MenuTrack.h"

#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <string>

namespace {

constexpr float radiansToDegrees = 180.0f / 3.14159265f;

// Throttle to an approach speed, then from `leanFrom` metres before the lip lean back (the "Horizontal" axis
// at -1) until the wheels are down again; a negative `leanFrom` never leans.
struct Riding {
    float approachSpeed = 12.0f;
    float leanFrom = -1.0f;
    bool throttleInTheAir = true;
};

struct Flight {
    float takeOffSpeed = 0.0f;
    float takeOffDegrees = 0.0f;  // the body's pitch, nose up positive
    float takeOffSpin = 0.0f;     // rad/s, nose up positive
    float seconds = 0.0f;
    float turnedDegrees = 0.0f;  // from take-off to landing
    float landingDegrees = 0.0f;
    int score = 0;
    bool landed = false;
    bool crashed = false;
};

// The bike of a shipped template at the start of a track the track writer draws from the start.
class TrackRide {
public:
    TrackRide(TestRuntime& rt, const std::function<void(MenuTrack&)>& draw, const std::string& bikeName) : rt_(rt) {
        EXPECT_TRUE(rt.useProfile("assets/profiles/panel.yaml"));
        rt.runtime().module<InputSystem>();
        MenuTrack track("Piece", {{0.45f, 0.62f, 0.3f}, {0.45f, 0.32f, 0.2f}, {0.2f, 0.85f, 0.95f}});
        draw(track);
        SceneNode root("Piece");
        for (const SceneNode& o : track.objects()) root.child(o);
        YAML::Node scene;
        scene["objects"].push_back(root.node());
        const std::string path = rt.dataDir() + "/kicker.yaml";
        std::ofstream(path) << scene;
        EXPECT_TRUE(rt.loadScene(path));
        lipX_ = firstEdge(track.spawn()[0]);
        std::string why;
        const GameObject* bikeTemplate = rt.runtime().module<PrefabLibrary>().load(bikeName, why);
        EXPECT_NE(bikeTemplate, nullptr) << why;
        if (!bikeTemplate) return;
        const auto spawn = track.spawn();
        GameObject* bike = Object::instantiate(*bikeTemplate, {spawn[0], spawn[1], spawn[2]}, Vectors::identity);
        for (Rigidbody* b : bike->getComponentsInChildren<Rigidbody>()) {
            const std::string& name = b->gameObject().name();
            if (name == "Body") body_ = b;
            if (name == "RearWheel") rearWheel_ = b;
            if (name == "FrontWheel") frontWheel_ = b;
        }
    }

    Flight ride(const Riding& riding) {
        Flight f;
        if (!body_ || !rearWheel_ || !frontWheel_) return f;
        float turned = 0.0f, lastPitch = pitch();
        int airborne = 0, sinceLanding = 0;
        for (int frame = 0; frame < 60 * 30 && !Motorcycle_Controller::crash && sinceLanding < 120; ++frame) {
            const bool leaning = riding.leanFrom >= 0.0f && body_->position().x > lipX_ - riding.leanFrom && !f.landed;
            const bool slow = body_->velocity().x < riding.approachSpeed;
            Input::setVirtualAxis("Vertical", (leaning && riding.throttleInTheAir) || slow ? 1.0f : 0.0f);
            Input::setVirtualAxis("Horizontal", leaning ? -1.0f : 0.0f);
            rt_.stepFrames(1);
            const float now = pitch();
            turned += std::remainder(now - lastPitch, 360.0f);
            lastPitch = now;
            if (f.landed) {
                ++sinceLanding;
                continue;
            }
            const bool wheelsUp = !down(*rearWheel_) && !down(*frontWheel_);
            if (wheelsUp && ++airborne == 1) {
                f.takeOffSpeed = glm::length(body_->velocity());
                f.takeOffDegrees = now;
                f.takeOffSpin = body_->angularVelocity().z;
                turned = 0.0f;
            } else if (!wheelsUp && airborne > 0) {
                // A wheel off the ground for a few frames on the run-up is no flight.
                if (airborne < 20) {
                    airborne = 0;
                    continue;
                }
                f.landed = true;
                f.seconds = static_cast<float>(airborne) / 60.0f;
                f.turnedDegrees = turned;
                f.landingDegrees = now;
            }
        }
        Input::clearVirtualAxis("Vertical");
        Input::clearVirtualAxis("Horizontal");
        f.crashed = Motorcycle_Controller::crash;
        f.score = Motorcycle_Controller::score;
        return f;
    }

    // Full throttle and no lean until the bike is `past` metres along, crashes or `seconds` run out.
    bool fullThrottle(float past, float seconds) {
        Input::setVirtualAxis("Vertical", 1.0f);
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) && !Motorcycle_Controller::crash; ++frame) {
            rt_.stepFrames(1);
            if (body_->position().x > past) break;
        }
        Input::clearVirtualAxis("Vertical");
        return body_->position().x > past;
    }

private:
    float pitch() const { return std::remainder(body_->transform().eulerAngles().z, 360.0f); }

    // A wheel is down when ground lies within a hair of its tyre, whichever way.
    static bool down(const Rigidbody& wheel) {
        for (int i = 0; i < 12; ++i) {
            const float a = static_cast<float>(i) * 3.14159265f / 6.0f;
            RaycastHit hit;
            if (Physics::raycast(wheel.position(), {std::cos(a), std::sin(a), 0.0f}, hit, 0.42f) && hit.collider &&
                hit.collider->gameObject().compareTag("Ground"))
                return true;
        }
        return false;
    }

    // The first place past `x` where the ground ends or falls away by more than a metre: the lip.
    static float firstEdge(float x) {
        const auto groundAt = [](float at) {
            RaycastHit hit;
            return Physics::raycast({at, 50.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit, 100.0f) ? hit.point.y : -50.0f;
        };
        for (float last = groundAt(x); x < 500.0f; x += 0.05f) {
            const float here = groundAt(x + 0.05f);
            if (here < last - 1.0f) return x;
            last = here;
        }
        return x;
    }

    TestRuntime& rt_;
    float lipX_ = 0.0f;
    Rigidbody* body_ = nullptr;
    Rigidbody* rearWheel_ = nullptr;
    Rigidbody* frontWheel_ = nullptr;
};

}  // namespace

// The easiest and the hardest flip jump the levels draw, at speeds from a cautious approach to a fast one.
TEST(FlipJump, ARiderLandsOnHisWheelsLeaningBackOrNotAndLeaningLandsTheNoseHigher) {
    struct Jump {
        float rise, width;
    };
    for (const Jump jump : {Jump{2.2f, 6.6f}, Jump{3.1f, 9.0f}})
        for (const float speed : {9.0f, 12.0f, 15.0f}) {
            SCOPED_TRACE("kicker " + std::to_string(jump.rise) + " m at " + std::to_string(speed) + " m/s");
            Flight flights[2];
            for (const bool lean : {false, true}) {
                TestRuntime rt;
                TrackRide kicker(
                    rt,
                    [&](MenuTrack& t) {
                        t.flat(60.0f);
                        t.flipJump(jump.rise, jump.width);
                        t.flat(30.0f);
                    },
                    "panel/bike_male_0");
                Riding riding;
                riding.approachSpeed = speed;
                riding.leanFrom = lean ? 3.0f : -1.0f;
                const Flight& f = flights[lean] = kicker.ride(riding);
                EXPECT_TRUE(f.landed) << (lean ? "leaning" : "upright");
                EXPECT_FALSE(f.crashed) << (lean ? "leaning" : "upright") << ", landed at " << f.landingDegrees
                                        << " degrees";
                EXPECT_GT(f.seconds, 0.8f) << "a flight over the pit";
                EXPECT_EQ(f.score, 0) << "no loop in so short a flight";
            }
            EXPECT_GT(flights[1].turnedDegrees, flights[0].turnedDegrees + 2.0f)
                << "leaning back lifts the nose in the air: " << flights[1].turnedDegrees << " against "
                << flights[0].turnedDegrees << " degrees";
        }
}

// Down the run-in the levels give a loop, from a short run-up and from long ones that bring the fastest bike to
// its top speed, where the load at the loop's foot is highest.
TEST(LoopTheLoop, AtFullThrottleEveryBikeRidesRoundWithItsRiderUp) {
    for (const char* bike : {"panel/bike_male_0", "panel/bike_male_3"})
        for (const float runUp : {30.0f, 90.0f, 150.0f}) {
            SCOPED_TRACE(std::string(bike) + " after " + std::to_string(runUp) + " m");
            TestRuntime rt;
            // The track starts 12 m behind the bike: the loop ends 20 m past the run-up.
            const float beyond = runUp + 30.0f;
            TrackRide ride(
                rt,
                [&](MenuTrack& t) {
                    t.flat(runUp);
                    t.slope(20.0f, -3.0f);
                    t.loop(4.5f);
                    t.flat(40.0f);
                },
                bike);
            EXPECT_TRUE(ride.fullThrottle(beyond, 30.0f)) << "through the loop and on";
            EXPECT_FALSE(Motorcycle_Controller::crash);
            EXPECT_EQ(Motorcycle_Controller::score, 100) << "once round, nose up";
        }
}
