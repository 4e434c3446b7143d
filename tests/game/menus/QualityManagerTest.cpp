/*
 * Checks how a quality component applies the global effects flag to a list of components, the main
 * camera and the target frame rate. The fixture gives each of them a known starting state, and
 * start() sets the flag, adds the component and runs the one frame in which it takes effect.
 */
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/base/KivEvents.h"
#include "game/menus/QualityManager.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

class SceneEffects : public ::testing::Test {
protected:
    SceneEffects() {
        GameObject* cameraObject = rt.make("Main Camera");
        cameraObject->setTag("MainCamera");
        camera = cameraObject->addComponent<Camera>();
        // Different from the 4000 set with effects on, so an untouched far plane can be told from
        // a written one.
        camera->setFarClipPlane(300.0f);
        camera->setAllowHDR(true);
        effectA = rt.make("Glow")->addComponent<Text>();
        effectB = rt.make("Fog")->addComponent<Text>();
        // One effect starts on and the other off, so each setting of the flag has something to
        // change.
        effectB->setEnabled(false);
    }
    void start(bool effects) {
        KivEvents::isEffectsEnabled = effects;
        auto* quality = rt.make("Quality")->addComponent<QualityManager>();
        // The empty third reference must be skipped without disturbing the other two.
        quality->Effects = {effectA, effectB, Ref<Behaviour>()};
        rt.stepFrames(1);
    }

    TestRuntime rt;
    Camera* camera = nullptr;
    Behaviour* effectA = nullptr;
    Behaviour* effectB = nullptr;
};

}  // namespace

TEST_F(SceneEffects, EffectsOnEnableEveryEffectTurnOnHdrAndSeeFar) {
    start(true);
    EXPECT_TRUE(effectA->enabled());
    EXPECT_TRUE(effectB->enabled());
    EXPECT_TRUE(camera->allowHDR());
    EXPECT_EQ(camera->farClipPlane(), 4000.0f);
    EXPECT_EQ(Application::targetFrameRate(), 60);
}

TEST_F(SceneEffects, EffectsOffDisableEveryEffectAndHdrButLeaveTheFarPlane) {
    start(false);
    EXPECT_FALSE(effectA->enabled());
    EXPECT_FALSE(effectB->enabled());
    EXPECT_FALSE(camera->allowHDR());
    EXPECT_EQ(camera->farClipPlane(), 300.0f);
    EXPECT_EQ(Application::targetFrameRate(), 60);
}

TEST_F(SceneEffects, ASceneWithoutAMainCameraStillSwitchesItsEffects) {
    // The camera still exists and only loses its tag, so its HDR staying on shows that it is
    // looked up by tag.
    rt.object("Main Camera")->setTag("Untagged");
    start(false);
    EXPECT_FALSE(effectA->enabled());
    EXPECT_TRUE(camera->allowHDR());
}
