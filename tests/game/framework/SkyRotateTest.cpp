/*
 * Steps frames and checks small scenery components: a turning sky, a scrolling texture, moving and
 * drifting objects, and one that stores the camera's field of view.
 */
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/Random_movement.h"
#include "game/framework/SkyRotate.h"
#include "game/framework/changeMaterial.h"
#include "game/framework/cullFixer.h"
#include "game/framework/mivngscript.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

TEST(SkyRotate, TurnsTheSkyByItsRateAndWrapsPastAFullTurn) {
    TestRuntime rt;
    auto* sky = rt.make("Sky")->addComponent<SkyRotate>();
    sky->skyMaterial = Material::create();
    sky->Speed = 60.0f;
    sky->counter = 350.0f;
    rt.stepFrames(6);  // 350 + 6 degrees, set one frame behind
    EXPECT_NEAR(sky->skyMaterial->getFloat("_Rotation"), 355.0f, 1e-3f);
    // Eleven frames in all take the counter from 350 past 360, where it starts again near 0.
    rt.stepFrames(5);
    EXPECT_LT(sky->counter, 10.0f);
}

TEST(SkyRotate, ScrollingMovingAndDriftingScenery) {
    TestRuntime rt;
    GameObject* water = rt.make("Water");
    auto* renderer = water->addComponent<MeshRenderer>();
    renderer->setMaterial(Material::create());
    water->addComponent<changeMaterial>();
    GameObject* cloud = rt.make("Cloud");
    cloud->addComponent<mivngscript>();
    GameObject* fish = rt.make("Fish");
    fish->addComponent<Random_movement>();
    rt.stepFrames(30);
    // The offset follows the total time and is not added up frame by frame.
    EXPECT_NEAR(renderer->material()->mainTextureOffset().x, -2.0f * Time::time(), 1e-4f);
    EXPECT_EQ(cloud->transform().position(), Vector3(0.0f, 0.0f, 30.0f));
    const Vector3 drift = fish->transform().position();
    EXPECT_NEAR(drift.y, 0.0f, 1e-5f);  // level: turned about the up axis only
    // The drift covers 1/20 of a unit per 0.02 s step, so 0.5 s makes 25 steps and 1.25 units. The
    // full distance is reached only in a straight line, and 0.06 allows for one step more or less.
    EXPECT_NEAR(glm::length(drift), float(Time::fixedTime() / 0.02) / 20.0f, 0.06f);
}

TEST(SkyRotate, TheCullFixerRemembersTheMainCamerasView) {
    TestRuntime rt;
    GameObject* camera = rt.make("Camera");
    camera->setTag("MainCamera");
    camera->addComponent<Camera>()->setFieldOfView(42.0f);
    auto* fixer = rt.make("Fixer")->addComponent<cullFixer>();
    // The view is read by the end of the first frame, so the camera is tagged and set up before
    // it.
    rt.stepFrames(1);
    EXPECT_EQ(fixer->originalFieldOfView, 42.0f);
}
