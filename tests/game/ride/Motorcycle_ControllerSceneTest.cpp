/*
 * Loads the whole motorcycle track from its YAML scene and checks it at rest, where the values
 * stored in the scene must have reached the components, and under full throttle, where the level's
 * triggers must lead to the finish. The fixture sets the static mode, level and player numbers
 * before loading, then lets the scene settle for half a second. Both tests work on the motorcycle
 * found by its tag.
 */
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Shader.h"
#include "game/progress/GameMenuManager.h"
#include "game/ride/BodyTrigger.h"
#include "game/ride/Checkpoint.h"
#include "game/ride/CurveController.h"
#include "game/ride/Motorcycle_Controller.h"
#include "game/ride/triggerscript.h"
#include "game/ride/watchVideoToResume.h"
#include "tests/game/ride/MotorcycleTrack.h"

#include <gtest/gtest.h>

using namespace MotorcycleTrack;

namespace {

class TrackScene : public ::testing::Test {
protected:
    TrackScene() : rt(options()) {
        nameRideLayers();
        GameMenuManager::modeNum = 1;
        GameMenuManager::levelNum = 1;
        GameMenuManager::player = 1;
        // GoogleTest's ASSERT macros cannot be used in a constructor, so a failed load is recorded
        // and the test body still runs. That is why both tests assert on bike before they touch
        // it.
        EXPECT_TRUE(rt.loadScene("tests/fixtures/ride/scenes/motorcycle_track.yaml"));
        rt.stepSeconds(0.5);
        GameObject* built = GameObject::findWithTag("Motorcycle");
        bike = built ? built->getComponent<Motorcycle_Controller>() : nullptr;
    }
    // The ride flow's outfit textures are not part of this level.
    int errorsOfTheRide() {
        int n = 0;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test: an error that mentions "GamePlayManager:" further along still counts.
        for (const auto& line : rt.log().lines())
            n += line.level == LogLevel::Error && line.text.rfind("GamePlayManager:", 0) != 0 ? 1 : 0;
        return n;
    }

    TestRuntime rt;
    Motorcycle_Controller* bike = nullptr;
};

}  // namespace

TEST_F(TrackScene, TheSceneSetsTheTrackPiecesFields) {
    ASSERT_TRUE(bike);
    EXPECT_FLOAT_EQ(bike->speed, 60.0f);
    EXPECT_EQ(bike->leanForwardTargetPosition, Vector3(0.2f, 0.0f, 0.0f));
    EXPECT_TRUE(bike->hips && bike->leftHand && bike->rearWheel);
    auto* checkpoint = rt.find<Checkpoint>("Level1/CheckPoint1");
    EXPECT_EQ(checkpoint->activatedColor, Color(0.0f, 0.5f, 1.0f, 1.0f));
    EXPECT_EQ(Checkpoint::moto.get(), checkpoint->BikePlayersMale[0].get());
    EXPECT_EQ(rt.find<triggerscript>("Level1/fireopener")->fireOpeners[0].get(), rt.object("Level1/Fire"));
    EXPECT_EQ(rt.find<watchVideoToResume>("FailPanel/WatchVideo")->failAd.get(), rt.object("FailAd"));
    EXPECT_FLOAT_EQ(CurveController::Static->TimeToChange, 3.0f);
    EXPECT_FLOAT_EQ(Shader::getGlobalFloat("_Dist"), 25.0f);
    EXPECT_EQ(errorsOfTheRide(), 0);
}

TEST_F(TrackScene, ThrottleRidesPastTheCheckpointAndCoinToTheFinish) {
    ASSERT_TRUE(bike);
    Input::setVirtualAxis("Vertical", 1.0f);
    rt.stepSeconds(10.0);
    EXPECT_EQ(Checkpoint::lastPoint.get(), &rt.object("Level1/CheckPoint1")->transform());
    EXPECT_FALSE(rt.object("Level1/default")->activeSelf());
    EXPECT_TRUE(rt.object("Level1/CoinSparkle")->activeSelf());
    EXPECT_TRUE(rt.object("Level1/Fire")->activeSelf());
    // Finishing and crashing both end control, so the finish is told apart by crash staying false
    // and by which of the two panels is showing.
    EXPECT_TRUE(BodyTrigger::finish);
    EXPECT_FALSE(Motorcycle_Controller::crash);
    EXPECT_FALSE(Motorcycle_Controller::isControllable);
    EXPECT_TRUE(rt.object("CompletePanel")->activeSelf());
    EXPECT_FALSE(rt.object("FailPanel")->activeSelf());
}
