#include "engine/input/Input.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Rigidbody.h"
#include "game/ride/BodyTrigger.h"
#include "tests/game/ride/MotorcycleTrack.h"

#include <gtest/gtest.h>

using namespace MotorcycleTrack;

namespace {

class MotorcycleRide : public ::testing::Test {
protected:
    MotorcycleRide() : rt(options()) {
        nameRideLayers();
        flatGround();
        camera = mainCamera();
        flow = rideFlow();
        ball("Ball", {-10.0f, 0.5f, 0.0f});
    }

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
    const float startX = bike->body->position().x;
    Input::setVirtualAxis("Vertical", 1.0f);
    float worstTilt = 0.0f;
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

    flow->failPanal->setActive(false);
    hips->setVelocity({0.0f, -5.0f, 0.0f});
    rt.stepSeconds(1.0);
    EXPECT_FALSE(flow->failPanal->activeSelf()) << "one crash per motorcycle";
}
