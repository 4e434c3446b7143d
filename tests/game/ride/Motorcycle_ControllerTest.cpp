/*
 * Rides, crashes, flips and rebuilds a motorcycle, checking what the controller makes of input,
 * physics and body angle. Tests that need real motion put a template bike on flat ground, while
 * scoring, engine pitch and lean use a bike with kinematic parts whose angle is set by hand. A
 * third setup lays out button pictures for touch and tilt. Input is applied first and takes effect
 * in the frames stepped afterwards, so the checks follow a step. Score, crash and control are
 * static members of the controller, shared by whatever bikes exist.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Rotation.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/GameMenuManager.h"
#include "game/ride/BodyTrigger.h"
#include "game/ride/CameraFollow2D.h"
#include "game/ride/Checkpoint.h"
#include "tests/game/ride/MotorcycleTrack.h"

#include <gtest/gtest.h>

using namespace MotorcycleTrack;

namespace {

// Flat ground, camera and ride flow for tests with real physics. The bike is left null, because
// each test picks its own spawn height and may change the bike before the first frame.
class MotorcycleRide : public ::testing::Test {
protected:
    MotorcycleRide() : rt(options()) {
        nameRideLayers();
        flatGround();
        camera = mainCamera();
        flow = rideFlow();
    }

    // Folds the 0 to 360 Euler angle into -180 to 180, so a small tilt either way stays small: 350
    // becomes -10. Without this a slight forward dip would read as nearly a full turn.
    float bodyAngle() const {
        const float z = bike->body->transform().eulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }

    TestRuntime rt;
    CameraController* camera = nullptr;
    GamePlayManager* flow = nullptr;
    Motorcycle_Controller* bike = nullptr;
};

}  // namespace

TEST_F(MotorcycleRide, ThrottleOnAFlatTrackRidesForwardUpright) {
    bike = spawn({0.0f, 0.05f, 0.0f});
    rt.stepSeconds(1.0);
    // Measured after a second of settling, so the drop onto the wheels does not count towards the
    // distance ridden.
    const float startX = bike->body->position().x;
    Input::setVirtualAxis("Vertical", 1.0f);
    float worstTilt = 0.0f;
    // Stepping one frame at a time catches the largest tilt on the way; a check after the loop
    // would miss a wheelie that had already come down.
    for (int i = 0; i < 200; ++i) {
        rt.stepFrames(1);
        worstTilt = std::max(worstTilt, std::abs(bodyAngle()));
    }
    EXPECT_GT(bike->body->position().x - startX, 5.0f);
    EXPECT_GT(bike->body->velocity().x, 2.5f);
    EXPECT_LT(worstTilt, 30.0f);
    EXPECT_FALSE(Motorcycle_Controller::crash);
    EXPECT_TRUE(Motorcycle_Controller::isControllable);
    EXPECT_EQ(camera->target.get(), &bike->body->transform());
}

TEST_F(MotorcycleRide, AHardCrashCutsTheRiderLooseOnce) {
    bike = spawn({0.0f, 2.5f, 0.0f});
    bike->transform().setRotation(Rotation::euler(0.0f, 0.0f, 180.0f));
    // The crash clears the bike's joint references, as the checks below show, so the hand's
    // transform and the hips' body are fetched while the joints can still be reached.
    Transform* leftHand = &bike->leftHand->transform();
    Rigidbody* hips = bike->hips->getComponent<Rigidbody>();
    rt.stepSeconds(1.5);

    EXPECT_TRUE(Motorcycle_Controller::crash);
    EXPECT_TRUE(Motorcycle_Controller::crashed);
    EXPECT_FALSE(Motorcycle_Controller::isControllable);
    EXPECT_TRUE(flow->failPanal->activeSelf());
    EXPECT_FALSE(bike->leftHand || bike->rightHand || bike->leftFoot || bike->rightFoot || bike->hips);
    EXPECT_EQ(camera->target.get(), leftHand);
    EXPECT_FALSE(Physics::getIgnoreLayerCollision(8, 9));
    EXPECT_EQ(bike->body->constraints(), RigidbodyConstraints::None);
    EXPECT_EQ(hips->constraints(), 56) << "only the bike's own parts lose their constraints";

    // Hides the panel and throws the loose rider downwards again. If a second impact were handled
    // as a new crash, the panel would come back.
    flow->failPanal->setActive(false);
    hips->setVelocity({0.0f, -5.0f, 0.0f});
    rt.stepSeconds(1.0);
    EXPECT_FALSE(flow->failPanal->activeSelf()) << "one crash per motorcycle";
}

namespace {

// A motorcycle whose parts are held still, so a test can set the body's angle and read what follows.
class HeldMotorcycle : public ::testing::Test {
protected:
    // The root stays inactive until its fields are filled, so the controller first wakes with its
    // body, rear wheel and hips in place. The parts are kinematic, which keeps gravity and joint
    // forces from disturbing the angles a test sets.
    HeldMotorcycle() {
        GameObject* root = rt.make("Motorcycle");
        root->setActive(false);
        bike = root->addComponent<Motorcycle_Controller>();
        bike->body = part(root, "Body");
        bike->rearWheel = part(root, "RearWheel");
        engine = bike->body->gameObject().addComponent<AudioSource>();
        GameObject* rider = rt.make("Hips");
        rider->addComponent<Rigidbody>()->setIsKinematic(true);
        bike->hips = rider->addComponent<ConfigurableJoint>();
        bike->leanBackwardTargetPosition = {-1.0f, 0.0f, 0.0f};
        bike->leanForwardTargetPosition = {1.0f, 0.0f, 0.0f};
        bike->leanSpeed = 5.0f;
        scoreText = GameObject::createUI("score text")->addComponent<Text>();
        backflip = rt.make("backflip particle")->addComponent<ParticleSystem>();
        frontflip = rt.make("frontflip particle")->addComponent<ParticleSystem>();
        // Both effects start stopped and empty, so the particles counted later come from loops
        // alone.
        for (ParticleSystem* p : {backflip, frontflip}) {
            p->stop();
            p->clear();
        }
        root->setActive(true);
        rt.stepFrames(1);
    }
    static Rigidbody* part(GameObject* root, const std::string& name) {
        GameObject* o = GameObject::create(name);
        o->transform().setParent(&root->transform(), false);
        auto* body = o->addComponent<Rigidbody>();
        body->setIsKinematic(true);
        return body;
    }
    // Sets the angle directly and runs one frame, so the controller sees each listed angle once
    // and nothing in between.
    void tiltTo(float z) {
        bike->body->transform().setRotation(Rotation::euler(0.0f, 0.0f, z));
        rt.stepFrames(1);
    }

    TestRuntime rt;
    Motorcycle_Controller* bike = nullptr;
    AudioSource* engine = nullptr;
    Text* scoreText = nullptr;
    ParticleSystem* backflip = nullptr;
    ParticleSystem* frontflip = nullptr;
};

}  // namespace

// A loop counts when the body has been upside down, here at 215, and then comes round: up past 320
// for a backwards loop worth 100, or down to a small angle for a forwards loop worth 150. In the
// first case 215 arms the loop, 330 scores it and the last angle, 10, adds nothing more.
TEST_F(HeldMotorcycle, LoopsScoreOnceEachWayAfterBeingUpsideDown) {
    struct Case {
        const char* what;
        std::vector<float> angles;
        int score;
    } cases[] = {
        {"backwards loop", {0, 90, 180, 215, 270, 330, 10}, 100},
        {"forwards loop", {0, 340, 300, 215, 150, 90, 20}, 150},
        {"215 twice, then back", {0, 90, 215, 200, 215, 250, 330}, 100},
        {"upside down, never round", {0, 90, 215, 180, 100}, 0},
        {"past 320 without being upside down", {0, 300, 330, 350}, 0},
        {"two backwards loops", {0, 215, 330, 90, 215, 330}, 200},
    };
    for (const Case& c : cases) {
        // The cases share one bike, so the score and the half-done flip are cleared here;
        // otherwise a case that ends upside down, such as the one stopping at 100, would hand its
        // flip to the next.
        Motorcycle_Controller::score = 0;
        bike->flip = false;
        for (float z : c.angles) tiltTo(z);
        EXPECT_EQ(Motorcycle_Controller::score, c.score) << c.what;
        // A case without points has no new label text to expect, since the label may still show an
        // earlier score.
        if (c.score > 0) {
            EXPECT_EQ(scoreText->text(), "SCORE : " + std::to_string(c.score)) << c.what;
        }
    }
    // Particles add up over the whole table: one backwards loop in the first case, one in the
    // third and two in the last make 4, against a single forwards loop.
    EXPECT_EQ(backflip->particleCount(), 4);
    EXPECT_EQ(frontflip->particleCount(), 1);
}

TEST_F(HeldMotorcycle, NoLoopPointsOnceControlIsGone) {
    Motorcycle_Controller::isControllable = false;
    // The same 0, 215, 330 sequence earns 100 in the table above, so the zero here is due to the
    // lost control alone.
    for (float z : {0.0f, 215.0f, 330.0f}) tiltTo(z);
    EXPECT_EQ(Motorcycle_Controller::score, 0);
}

TEST_F(HeldMotorcycle, EnginePitchSettlesJustBelowOneOnAStillWheelAndFallsToHalfWithoutThrottle) {
    Input::setVirtualAxis("Vertical", 1.0f);
    rt.stepFrames(30);
    // The expected pitch is 1 - 2/60, about 0.967, which ties this check to the default frame step
    // of 1/60 second. The audio source has to carry the same value as the controller's field.
    EXPECT_NEAR(bike->pitch, 1.0f - 2.0f / 60.0f, 1e-4f);
    EXPECT_FLOAT_EQ(engine->pitch(), bike->pitch);
    Input::clearVirtualAxis("Vertical");
    rt.stepFrames(30);
    EXPECT_FLOAT_EQ(bike->pitch, 0.5f);
    EXPECT_FLOAT_EQ(engine->pitch(), 0.5f);
}

TEST_F(HeldMotorcycle, LeanMovesTheHipsTargetAndStaysWhenReleased) {
    Input::setVirtualAxis("Horizontal", -1.0f);
    rt.stepFrames(1);
    const float afterOne = bike->hips->targetPosition().x;
    // At leanSpeed 5 and 1/60 second a frame, the first step from 0 towards -1 covers 5/60, about
    // 0.083.
    EXPECT_NEAR(afterOne, -5.0f / 60.0f, 1e-4f);
    rt.stepFrames(60);
    const float leaned = bike->hips->targetPosition().x;
    EXPECT_LT(leaned, -0.9f);
    Input::clearVirtualAxis("Horizontal");
    rt.stepFrames(30);
    // Exact equality is meant: with the axis released the target must not drift back to the centre
    // at all.
    EXPECT_FLOAT_EQ(bike->hips->targetPosition().x, leaned);
    Input::setVirtualAxis("Horizontal", 1.0f);
    rt.stepFrames(120);
    EXPECT_GT(bike->hips->targetPosition().x, 0.9f);
}

// The button cases leave both axes at 0, so the flag can only come from the button. In each case
// leftORright must agree with the two lean flags.
TEST_F(HeldMotorcycle, AxesAndJoystickButtonsSetTheInputFlags) {
    struct Case {
        float h, v;
        KeyCode button;
        bool accelerate, brake, left, right;
    } cases[] = {
        {0, 1, KeyCode::None, true, false, false, false},
        {0, -1, KeyCode::None, false, true, false, false},
        {-1, 0, KeyCode::None, false, false, true, false},
        {1, 0, KeyCode::None, false, false, false, true},
        {0, 0, KeyCode::JoystickButton2, true, false, false, false},
        {0, 0, KeyCode::JoystickButton1, false, true, false, false},
    };
    for (const Case& c : cases) {
        Input::setVirtualAxis("Horizontal", c.h);
        Input::setVirtualAxis("Vertical", c.v);
        if (c.button != KeyCode::None) rt.pressKey(c.button);
        rt.stepFrames(1);
        EXPECT_EQ(bike->accelerate, c.accelerate) << c.h << " " << c.v;
        EXPECT_EQ(bike->brake, c.brake) << c.h << " " << c.v;
        EXPECT_EQ(bike->left, c.left) << c.h << " " << c.v;
        EXPECT_EQ(bike->right, c.right) << c.h << " " << c.v;
        EXPECT_EQ(bike->leftORright, c.left || c.right);
        if (c.button != KeyCode::None) rt.releaseKey(c.button);
        // One more frame after the release lets the button count as up before the next case is
        // read.
        rt.stepFrames(1);
    }
}

namespace {

// The ride track with a start point and one checkpoint that knows the bike template.
class MotorcycleRespawn : public MotorcycleRide {
protected:
    // The base fixture has already built the ground, camera and ride flow by now. The player and
    // bike numbers are static, so they are set before the checkpoint and bike exist instead of
    // keeping what an earlier test left.
    MotorcycleRespawn() {
        GameMenuManager::player = 1;
        GameMenuManager::bikenum = 0;
        start = box("Start", "StartSpawnPoint", {0.0f, 0.05f, 0.0f}, {0.1f, 0.1f, 0.1f}, true);
        GameObject* point = box("CheckPoint1", "Checkpoint", {3.0f, 1.0f, 0.0f}, {0.5f, 4.0f, 4.0f}, true);
        point->addComponent<Checkpoint>()->BikePlayersMale = {motorcycleTemplate()};
        bike = spawn(start->transform().position());
        rt.stepSeconds(0.5);
    }
    // Looks the motorcycles up afresh on each call, because a respawn replaces the object and
    // leaves the fixture's bike pointer stale.
    std::vector<GameObject*> bikes() const { return GameObject::findGameObjectsWithTag("Motorcycle"); }

    GameObject* start = nullptr;
};

}  // namespace

TEST_F(MotorcycleRespawn, CWhileRidingRebuildsTheBikeAtTheLastCheckpointWithItsScore) {
    Motorcycle_Controller::score = 150;
    Input::setVirtualAxis("Vertical", 1.0f);
    // The checkpoint's trigger spans x 2.75 to 3.25, so reaching 5 means the body has gone through
    // it. The 300-frame cap ends the loop if the bike gets stuck, and the assert below then
    // reports it.
    for (int i = 0; i < 300 && bike->body->position().x < 5.0f; ++i) rt.stepFrames(1);
    ASSERT_GT(bike->body->position().x, 5.0f);
    EXPECT_EQ(Checkpoint::lastPoint->gameObject().name(), "CheckPoint1");
    // The score was 150 at the checkpoint and is raised to 400 afterwards, so getting 150 back
    // proves that the checkpoint's score is restored and not merely left alone.
    Motorcycle_Controller::score = 400;
    // Kept only to compare addresses; the object may be gone after the respawn and must not be
    // read through this pointer.
    const GameObject* crashedBike = &bike->gameObject();

    rt.pressKey(KeyCode::C);
    rt.stepFrames(1);
    EXPECT_TRUE(rt.log().contains("hahaha"));
    EXPECT_EQ(Motorcycle_Controller::score, 150);
    // The score is back after the first frame, but the swap of bikes is checked after a second
    // one, when just one tagged motorcycle may remain.
    rt.stepFrames(1);
    ASSERT_EQ(bikes().size(), 1u);
    EXPECT_NE(bikes()[0], crashedBike);
    EXPECT_NEAR(bikes()[0]->transform().position().x, 3.0f, 1e-4f);
}

TEST_F(MotorcycleRespawn, BeforeAnyCheckpointTheBikeIsRebuiltAtTheStart) {
    // Moves the bike away from the start first; otherwise a bike that was never rebuilt would pass
    // the position check.
    bike->transform().setPosition({-5.0f, 0.05f, 0.0f});
    rt.pressKey(KeyCode::C);
    rt.stepFrames(2);
    ASSERT_EQ(bikes().size(), 1u);
    EXPECT_EQ(bikes()[0]->transform().position(), start->transform().position());
}

TEST_F(MotorcycleRespawn, AFingerOnTheScreenAsksForARespawnButNotOnTheControlsNorAMouseClick) {
    GameObject* canvas = GameObject::createUI("Canvas");
    canvas->addComponent<Canvas>();
    GameObject* pedal = GameObject::createUI("Throttle");
    pedal->transform().setParent(&canvas->transform(), false);
    auto* rect = static_cast<RectTransform*>(&pedal->transform());
    // Anchored to the bottom left corner, the 200 by 200 picture centred on (100, 100) covers 0 to
    // 200 both ways. A finger at (100, 100) lands on it, while (700, 400) is bare view.
    rect->setAnchorMin({0.0f, 0.0f});
    rect->setAnchorMax({0.0f, 0.0f});
    rect->setSizeDelta({200.0f, 200.0f});
    rect->setAnchoredPosition({100.0f, 100.0f});
    pedal->addComponent<Image>();
    rt.stepFrames(1);

    const GameObject* riding = &bike->gameObject();
    // A whole touch: pressed for one frame, then lifted, with two frames for a rebuild to finish
    // before the bikes are looked up.
    const auto fingerTap = [&](Vector2 at) {
        rt.runtime().module<InputSystem>().touch(1, TouchPhase::Began, at);
        rt.stepFrames(1);
        rt.runtime().module<InputSystem>().touch(1, TouchPhase::Ended, at);
        rt.stepFrames(2);
    };
    // The two touches that must do nothing come first, while riding still names the live bike; the
    // last one replaces it.
    fingerTap({100.0f, 100.0f});
    EXPECT_EQ(bikes()[0], riding) << "a finger on the controls";
    rt.tapAt({700.0f, 400.0f});
    rt.stepFrames(3);
    EXPECT_EQ(bikes()[0], riding) << "a mouse click on the bare view";
    fingerTap({700.0f, 400.0f});
    ASSERT_EQ(bikes().size(), 1u);
    EXPECT_NE(bikes()[0], riding);
}

TEST_F(MotorcycleRespawn, RResetsTheScoreOnlyAfterACrash) {
    Motorcycle_Controller::score = 300;
    rt.pressKey(KeyCode::R);
    rt.stepFrames(1);
    // The key has to be let go here, or the press after the crash would not count as a new one.
    rt.releaseKey(KeyCode::R);
    EXPECT_EQ(Motorcycle_Controller::score, 300);
    Motorcycle_Controller::crash = true;
    rt.stepFrames(1);
    rt.pressKey(KeyCode::R);
    rt.stepFrames(1);
    EXPECT_EQ(Motorcycle_Controller::score, 0);
}

TEST_F(MotorcycleRide, TheGroundProbeOnlyCountsGroundTaggedFloors) {
    // The deck is 1 high and centred at 0.5, so its top is at 1.0 and the second bike starts 0.05
    // above it. It has a floor under it just like the first, which leaves the tag to make the
    // difference.
    box("Deck", "Untagged", {50.0f, 0.5f, 0.0f}, {10.0f, 1.0f, 4.0f});
    bike = spawn({0.0f, 0.05f, 0.0f});
    Motorcycle_Controller* onDeck = spawn({50.0f, 1.05f, 0.0f});
    rt.stepSeconds(0.5);
    EXPECT_TRUE(bike->onGround);
    EXPECT_EQ(bike->hit.collider->gameObject().name(), "Ground");
    EXPECT_FALSE(onDeck->onGround);
    bike->transform().setPosition({0.0f, 30.0f, 0.0f});
    // Each body is raised by the same amount, so the parts keep their spacing while the bike is
    // lifted out of reach of the ground.
    for (Rigidbody* part : bike->gameObject().getComponentsInChildren<Rigidbody>())
        part->setPosition(part->position() + Vector3{0.0f, 30.0f, 0.0f});
    rt.stepFrames(2);
    EXPECT_FALSE(bike->onGround);
}

TEST_F(MotorcycleRide, BrakingTurnsTheRearWheelBackAndTheDriveStopsWithControl) {
    bike = spawn({0.0f, 0.05f, 0.0f});
    rt.stepSeconds(0.5);
    Input::setVirtualAxis("Vertical", -1.0f);
    rt.stepSeconds(0.5);
    EXPECT_LT(bike->body->velocity().x, -0.1f) << "the brake is also the reverse";
    Input::setVirtualAxis("Vertical", 1.0f);
    Motorcycle_Controller::isControllable = false;
    const float spin = bike->rearWheel->angularVelocity().z;
    rt.stepSeconds(0.5);
    // Rolling towards +X means turning negatively about Z, so a working throttle would pull this
    // spin down. Staying above the earlier value, less 0.5 of slack, shows that the held throttle
    // no longer drives the wheel.
    EXPECT_GE(bike->rearWheel->angularVelocity().z, spin - 0.5f) << "no drive without control";
}

// Runs without the fixture, so no layer names are set. The bike's parts sit on layers 8 and 9, and
// those numbers must be used for the collision rules without logging an error.
TEST(MotorcycleLayers, WithoutLayerNamesTheLayersOfTheBikesPartsStandIn) {
    TestRuntime rt(options());
    spawn({0.0f, 0.05f, 0.0f});
    rt.stepFrames(1);
    EXPECT_TRUE(Physics::getIgnoreLayerCollision(8, 9));
    EXPECT_TRUE(Physics::getIgnoreLayerCollision(8, 8));
    EXPECT_EQ(rt.log().count(LogLevel::Error), 0);
}

// The same upside-down drop as in the 3D crash, but with is2D set before the first frame. Here the
// 2D follower gets the hand, the main camera controller keeps the body as its target, and the
// body's constraints stay at 56 instead of being cleared.
TEST_F(MotorcycleRide, In2DTheFollowerTakesTheRiderAndTheBikeKeepsItsConstraints) {
    auto* follow2D = camera->gameObject().addComponent<CameraFollow2D>();
    bike = spawn({0.0f, 2.5f, 0.0f});
    bike->is2D = true;
    bike->transform().setRotation(Rotation::euler(0.0f, 0.0f, 180.0f));
    Transform* leftHand = &bike->leftHand->transform();
    rt.stepSeconds(1.5);
    ASSERT_TRUE(Motorcycle_Controller::crashed);
    EXPECT_EQ(follow2D->target.get(), leftHand);
    EXPECT_EQ(camera->target.get(), &bike->body->transform());
    EXPECT_EQ(bike->body->constraints(), 56);
    rt.stepFrames(1);
    EXPECT_NEAR(camera->transform().position().x, leftHand->position().x, 1e-4f);
}

namespace {

// The mobile layout: four button pictures under "mobile buttons", from the bottom left to the right.
class MobileControls : public ::testing::Test {
protected:
    // The pictures stand at x 100, 250, 400 and 550, each 100 wide, so they never overlap. They
    // are built before the controller is added, so they are there to be found by name, and the two
    // mobile flags are set before its first frame.
    MobileControls() {
        GameObject* canvas = GameObject::createUI("Canvas");
        canvas->addComponent<Canvas>();
        GameObject* buttons = GameObject::createUI("mobile buttons");
        buttons->transform().setParent(&canvas->transform(), false);
        auto* area = static_cast<RectTransform*>(&buttons->transform());
        // Stretches the group over the whole canvas, so the pictures' bottom left anchors match
        // the corner of the screen and touch positions can be given in the same numbers.
        area->setAnchorMin({0.0f, 0.0f});
        area->setAnchorMax({1.0f, 1.0f});
        area->setSizeDelta({0.0f, 0.0f});
        const char* names[] = {"left", "right", "brake", "throttle"};
        for (int i = 0; i < 4; ++i) picture(buttons, names[i], 100.0f + 150.0f * static_cast<float>(i));
        Screen::setOrientation(ScreenOrientation::LandscapeLeft);
        bike = rt.make("Motorcycle")->addComponent<Motorcycle_Controller>();
        bike->forMobile = true;
        bike->usingAccelerometer = true;
        rt.stepFrames(1);
    }
    static void picture(GameObject* parent, const char* name, float x) {
        GameObject* o = GameObject::createUI(name);
        o->transform().setParent(&parent->transform(), false);
        auto* rect = static_cast<RectTransform*>(&o->transform());
        rect->setAnchorMin({0.0f, 0.0f});
        rect->setAnchorMax({0.0f, 0.0f});
        rect->setSizeDelta({100.0f, 100.0f});
        rect->setAnchoredPosition({x, 100.0f});
        o->addComponent<Image>();
    }
    InputSystem& input() { return rt.runtime().module<InputSystem>(); }

    TestRuntime rt;
    Motorcycle_Controller* bike = nullptr;
};

}  // namespace

TEST_F(MobileControls, FingersOnTheButtonPicturesDriveAndLeanAndLiftedOnesDoNot) {
    ASSERT_TRUE(bike->throttleTexture && bike->brakeTexture && bike->leftTexture && bike->rightTexture);
    // Finger 1 lands on the throttle at 550 and finger 2 on the left button at 100. Later finger 2
    // slides to 250, the right button, without lifting, so the flags have to follow where a finger
    // is now and not where it went down.
    input().touch(1, TouchPhase::Began, {550.0f, 100.0f});
    input().touch(2, TouchPhase::Began, {100.0f, 100.0f});
    rt.stepFrames(1);
    EXPECT_TRUE(bike->accelerate);
    EXPECT_TRUE(bike->left);
    EXPECT_TRUE(bike->leftORright);
    EXPECT_FALSE(bike->brake || bike->right);
    input().touch(1, TouchPhase::Ended, {550.0f, 100.0f});
    input().touch(2, TouchPhase::Moved, {250.0f, 100.0f});
    rt.stepFrames(1);
    EXPECT_FALSE(bike->accelerate);
    EXPECT_TRUE(bike->right);
    EXPECT_FALSE(bike->left);
}

// A positive tilt leans left and a negative one right. The dead zone ends somewhere between 0.05,
// which does nothing, and 0.2, which leans; in portrait even 0.5 is ignored.
TEST_F(MobileControls, TiltLeansOnlyInLandscapeAndPastASmallDeadZone) {
    struct Case {
        ScreenOrientation orientation;
        float tilt;
        bool left, right;
    } cases[] = {
        {ScreenOrientation::LandscapeLeft, 0.2f, true, false},
        {ScreenOrientation::LandscapeRight, -0.2f, false, true},
        {ScreenOrientation::LandscapeLeft, 0.05f, false, false},
        {ScreenOrientation::Portrait, 0.5f, false, false},
    };
    for (const Case& c : cases) {
        Screen::setOrientation(c.orientation);
        input().setAcceleration({c.tilt, 0.0f, -1.0f});
        rt.stepFrames(1);
        EXPECT_EQ(bike->left, c.left) << c.tilt;
        EXPECT_EQ(bike->right, c.right) << c.tilt;
        EXPECT_EQ(bike->leftORright, c.left || c.right) << c.tilt;
    }
}

// With no layer names and the bike's parts on layer 0, ignoring the bike's own layer would stop
// everything on the default layer from colliding. The pair (0, 0) must therefore stay on, and the
// log names the layer that was not found.
TEST(MotorcycleLayers, ABikeOnTheDefaultLayerWithoutLayerNamesLeavesTheWorldColliding) {
    TestRuntime rt(options());
    GameObject* root = rt.make("Motorcycle");
    root->setActive(false);
    auto* bike = root->addComponent<Motorcycle_Controller>();
    bike->body = rt.make("Body")->addComponent<Rigidbody>();
    root->setActive(true);
    rt.stepFrames(1);
    EXPECT_FALSE(Physics::getIgnoreLayerCollision(0, 0));
    EXPECT_TRUE(rt.log().contains("Motorcycle_Controller: no physics layer named \"Motorcycle\""));
}
