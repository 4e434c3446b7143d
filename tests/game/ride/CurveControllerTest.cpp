/*
 * Checks the controller that bends the world through global shader values and rolls the camera to
 * match. The fixture wakes it with known end values and a two-second period, and the tests then
 * follow the targets, the eased curve and the shader globals over time.
 */
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "game/ride/CurveController.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

class WorldBend : public ::testing::Test {
protected:
    // The object stays inactive while its fields are set, so that waking sees these values and not
    // the defaults. The tagged camera is made earlier because the controller looks it up for
    // camTrans.
    WorldBend() {
        GameObject* camera = rt.make("Main Camera");
        camera->setTag("MainCamera");
        camera->addComponent<Camera>();
        camera->transform().setLocalEulerAngles({10.0f, 20.0f, 0.0f});
        GameObject* o = rt.make("Curve");
        o->setActive(false);
        curve = o->addComponent<CurveController>();
        curve->EndX = 0.001f;
        curve->EndY = 0.0005f;
        curve->TimeToChange = 2.0f;
        curve->SpeedToChange = 1.0f;
        curve->Distance = 40.0f;
        curve->canUpdate = false;
        o->setActive(true);
    }
    TestRuntime rt;
    CurveController* curve = nullptr;
};

}  // namespace

// EndY is given as 0.0005 but aimed at as -0.0005. On waking the shader already holds the targets,
// while CurveX still sits at the random start.
TEST_F(WorldBend, WakesFromASmallRandomBendAimingAtTheEndValues) {
    EXPECT_LE(std::abs(curve->startX), 0.002f);
    EXPECT_LE(std::abs(curve->startY), 0.002f);
    EXPECT_FLOAT_EQ(curve->CurveX, curve->startX);
    EXPECT_FLOAT_EQ(curve->TargetX, 0.001f);
    EXPECT_FLOAT_EQ(curve->TargetY, -0.0005f);
    EXPECT_FLOAT_EQ(Shader::getGlobalFloat("_CurvatureX"), 0.001f);
    EXPECT_FLOAT_EQ(Shader::getGlobalFloat("_CurvatureY"), -0.0005f);
    EXPECT_FLOAT_EQ(Shader::getGlobalFloat("_Dist"), 40.0f);
    EXPECT_EQ(CurveController::Static.get(), curve);
    const Vector3 camera = curve->camTrans->localEulerAngles();
    EXPECT_NEAR(camera.x, 10.0f, 1e-3f);
    EXPECT_NEAR(camera.y, 20.0f, 1e-3f);
}

// The checks fall at 1.9, 2.1, 4.1, 7.9 and 8.1 seconds, on either side of the two-second periods.
// Y has flipped three times by 7.9, and at 8.1 both have flipped. The targets flip even though
// canUpdate is false.
TEST_F(WorldBend, XFlipsEveryFourPeriodsAndYEveryPeriod) {
    struct Step {
        double seconds;
        float x, y;
    } steps[] = {{1.9, 0.001f, -0.0005f},
                 {0.2, 0.001f, 0.0005f},
                 {2.0, 0.001f, -0.0005f},
                 {3.8, 0.001f, 0.0005f},
                 {0.2, -0.001f, -0.0005f}};
    double elapsed = 0.0;
    for (const Step& s : steps) {
        rt.stepSeconds(s.seconds);
        elapsed += s.seconds;
        EXPECT_FLOAT_EQ(curve->TargetX, s.x) << elapsed;
        EXPECT_FLOAT_EQ(curve->TargetY, s.y) << elapsed;
    }
}

TEST_F(WorldBend, WhileUpdatingTheBendEasesTowardsItsTargetAndTheCameraRollsWithIt) {
    curve->canUpdate = true;
    rt.stepSeconds(1.5);
    EXPECT_GT(curve->CurveX, curve->startX);
    EXPECT_FLOAT_EQ(Shader::getGlobalFloat("_CurvatureX"), curve->CurveX);
    EXPECT_FLOAT_EQ(Shader::getGlobalFloat("_CurvatureY"), curve->CurveY);
    float roll = curve->camTrans->localEulerAngles().z;
    // Euler angles read from 0 to 360, so a roll of -1 comes back as 359 and is unwrapped before
    // comparing. A bend of 0.001 should give 2 degrees.
    if (roll > 180.0f) roll -= 360.0f;
    EXPECT_NEAR(roll, curve->CurveX * 2000.0f, 0.3f);
}
