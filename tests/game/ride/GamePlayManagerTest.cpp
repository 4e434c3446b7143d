/*
 * Runs a ride chosen in the menu from its first frame to the way out: level, bike and outfits are
 * picked from static selection values, then pause, resume, the result panels and the scene changes
 * are tried. MenuRideScene fills the manager's lists and keeps it inactive until ride() has
 * written the selection, since the first frame reads it. Much of the state is static or global,
 * such as the score, time scale, volume and the next flag, so tests set it to a wrong value first
 * to show who restores it.
 */
#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/ads/mediation/adapters/AdsManagerMainMenu.h"
#include "game/progress/GameMenuManager.h"
#include "game/ride/Checkpoint.h"
#include "game/ride/GamePlayManager.h"
#include "game/ride/Motorcycle_Controller.h"
#include "tests/game/menus/AdStandIns.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <string>

namespace {

// Levels and outfits count from 1 and bikes from 0. Mode 1 uses levels and SpawnPoint, while the
// other modes tried here, 0 and 2, use levels1 and SpawnPoint1. Player 1 gets a bike from
// BikesMale; 2 and 0 go to BikesFemale.
struct Selection {
    int mode, level, player, bike, maleOutfit, femaleOutfit;
};

// A menu ride scene of ten levels per mode, four bikes per rider and the rider textures, as the menu's
// selection finds it.
struct MenuRideScene {
    MenuRideScene() : ads(rt) {
        EXPECT_TRUE(rt.useProfile("tests/game/menus/fixtures/profile.yaml"));
        rt.make("MenuAds")->addComponent<AdsManagerMainMenu>();
        GameObject* object = rt.make("GamePlayManager");
        // Stays inactive so that it does not wake before its lists are filled and a selection is
        // made.
        object->setActive(false);
        manager = object->addComponent<GamePlayManager>();
        for (int i = 0; i < 10; ++i) {
            manager->levels.push_back(hidden("Mode1Level" + std::to_string(i + 1)));
            manager->levels1.push_back(hidden("Mode2Level" + std::to_string(i + 1)));
            // The place tells the list and the entry apart: x is ten times the index, and y is 1
            // for the first mode's points and 2 for the second's.
            manager->SpawnPoint.push_back(spawn("Mode1Spawn", {10.0f * i, 1.0f, 0.0f}));
            manager->SpawnPoint1.push_back(spawn("Mode2Spawn", {10.0f * i, 2.0f, 0.0f}));
        }
        for (int b = 0; b < 4; ++b) {
            manager->BikesMale.push_back(rt.make("MaleBike" + std::to_string(b)));
            manager->BikesFemale.push_back(rt.make("FemaleBike" + std::to_string(b)));
        }
        manager->MaleMaterialShirt = Material::create();
        manager->MaleMaterialHelmet = Material::create();
        manager->FeMaleMaterialShirt = Material::create();
        for (int t = 0; t < 4; ++t) {
            manager->MaleTexturesShirt.push_back(Texture2D::create(1, 1));
            manager->MaleTexturesHelmet.push_back(Texture2D::create(1, 1));
            // There are three female shirts against four male ones, so a femaleOutfit above 3 has
            // no entry.
            if (t < 3) manager->FeMaleTexturesShirt.push_back(Texture2D::create(1, 1));
        }
        manager->pausePannal = hidden("PausePanel");
        manager->completepanal = hidden("CompletePanel");
        manager->failPanal = hidden("FailPanel");
        manager->controls = hidden("Controls");
        manager->cinmaCam = rt.make("CinemaCamera");
    }
    GameObject* hidden(const std::string& name) {
        GameObject* o = rt.make(name);
        o->setActive(false);
        return o;
    }
    // Turned by 30 degrees so that a bike which took over the spawn point's rotation would show up
    // against the identity that is expected.
    Transform* spawn(const std::string& name, Vector3 position) {
        Transform* t = &rt.make(name)->transform();
        t->setPositionAndRotation(position, glm::angleAxis(glm::radians(30.0f), Vectors::up));
        return t;
    }
    // The selection must be written before the manager is activated. The one frame afterwards
    // builds the level and the bike.
    void ride(const Selection& s) {
        GameMenuManager::modeNum = s.mode;
        GameMenuManager::levelNum = s.level;
        GameMenuManager::player = s.player;
        GameMenuManager::bikenum = s.bike;
        GameMenuManager::maleriders = s.maleOutfit;
        GameMenuManager::femaleriders = s.femaleOutfit;
        manager->gameObject().setActive(true);
        rt.stepFrames(1);
    }
    void rideLevelOne() { ride({1, 1, 1, 0, 1, 1}); }

    TestRuntime rt;
    AdStandIns ads;
    GamePlayManager* manager = nullptr;
};

class MenuRide : public ::testing::Test {
protected:
    void rideLevelOne() { scene.rideLevelOne(); }
    std::string activeScene() const { return SceneManager::getActiveScene().name(); }

    // Declared first because the references below bind to its members. The last one refers to the
    // pointer itself, so it follows the scene's current manager.
    MenuRideScene scene;
    TestRuntime& rt = scene.rt;
    AdStandIns& ads = scene.ads;
    GamePlayManager*& manager = scene.manager;
};

}  // namespace

TEST(MenuRideStart, ARideStartsWithNoScoreFromTheRideBefore) {
    MenuRideScene scene;
    Motorcycle_Controller::score = 250;
    Checkpoint::scoreAtLastPoint = 100;
    scene.rideLevelOne();
    EXPECT_EQ(Motorcycle_Controller::score, 0);
    EXPECT_EQ(Checkpoint::scoreAtLastPoint, 0);
}

// In the first case level 3 is index 2, hence x = 20 and y = 1, with BikesMale[2] and male outfit
// index 3. Mode 0 in the last case goes to the second mode's lists, hence y = 2.
TEST(MenuRideStart, TheFirstFrameBuildsTheSelectedLevelBikeAndRider) {
    struct Case {
        Selection selection;
        const char* level;
        const char* bike;
        Vector3 at;
    } cases[] = {{{1, 3, 1, 2, 4, 1}, "Mode1Level3", "MaleBike2", {20.0f, 1.0f, 0.0f}},
                 {{2, 10, 2, 0, 1, 3}, "Mode2Level10", "FemaleBike0", {90.0f, 2.0f, 0.0f}},
                 {{0, 1, 1, 3, 2, 2}, "Mode2Level1", "MaleBike3", {0.0f, 2.0f, 0.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        MenuRideScene scene;
        TestRuntime& rt = scene.rt;
        GamePlayManager* manager = scene.manager;
        // The next flag, the volume and the time scale all start out wrong, so the checks below
        // prove that the first frame sets them.
        GameMenuManager::next = true;
        AudioListener::setVolume(0.2f);
        Time::setTimeScale(0.0f);
        scene.ride(c.selection);

        // Both lists are walked, so a level switched on in the other mode's list would fail as
        // well.
        for (const auto& level : manager->levels)
            EXPECT_EQ(level->activeSelf(), level->name() == c.level) << level->name();
        for (const auto& level : manager->levels1)
            EXPECT_EQ(level->activeSelf(), level->name() == c.level) << level->name();
        GameObject* bike = rt.object(std::string(c.bike) + "(Clone)");
        ASSERT_NE(bike, nullptr);
        EXPECT_EQ(bike->transform().position(), c.at);
        EXPECT_EQ(bike->transform().rotation(), Vectors::identity) << "upright whatever way the spawn point faces";
        // Both riders' outfits are applied whichever rider was chosen, so each case checks the
        // male and the female textures.
        const size_t male = static_cast<size_t>(c.selection.maleOutfit - 1);
        EXPECT_EQ(manager->MaleMaterialShirt->mainTexture(), manager->MaleTexturesShirt[male]);
        EXPECT_EQ(manager->MaleMaterialHelmet->mainTexture(), manager->MaleTexturesHelmet[male]);
        EXPECT_EQ(manager->FeMaleMaterialShirt->mainTexture(),
                  manager->FeMaleTexturesShirt[static_cast<size_t>(c.selection.femaleOutfit - 1)]);
        EXPECT_FLOAT_EQ(AudioListener::volume(), 0.6f);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_FALSE(GameMenuManager::next);
        EXPECT_EQ(QualitySettings::vSyncCount(), 0);
        EXPECT_EQ(QualitySettings::antiAliasing(), 0);
        EXPECT_EQ(Screen::sleepTimeout(), Screen::NeverSleep);
        EXPECT_EQ(rt.log().count(LogLevel::Error), 0);
    }
}

// A rate equal to the target is left alone, and any other goes to 60, not to the target: 45
// against 30 ends at 60, while 30 against 30 stays at 30.
TEST_F(MenuRide, AFrameRateTargetOtherThanTheScenesGoesToSixty) {
    struct Case {
        int current, target, after;
    } cases[] = {{-1, 60, 60}, {60, 60, 60}, {30, 60, 60}, {30, 30, 30}, {45, 30, 60}, {-1, 30, 60}};
    for (const Case& c : cases) {
        Application::setTargetFrameRate(c.current);
        GameObject* object = rt.make("Manager");
        GamePlayManager* other = object->addComponent<GamePlayManager>();
        other->target = c.target;
        rt.stepFrames(1);
        EXPECT_EQ(Application::targetFrameRate(), c.after) << c.current << " against " << c.target;
        // Removed so that the next case has just its own manager at work; the scene's own one
        // stays inactive here.
        Object::destroy(object);
    }
}

TEST_F(MenuRide, ASelectionTheSceneHasNoEntryForIsReportedAndBuildsNothing) {
    // Level 0 and the outfits of 0 become index -1, player 0 falls to the female bikes, and bike 4
    // is past the last index, 3.
    scene.ride({1, 0, 0, 4, 0, 0});  // the defaults of a ride started without the menu, and a fifth bike
    EXPECT_EQ(rt.object("MaleBike0(Clone)"), nullptr);
    EXPECT_EQ(rt.object("FemaleBike0(Clone)"), nullptr);
    for (const auto& level : manager->levels) EXPECT_FALSE(level->activeSelf());
    EXPECT_EQ(manager->MaleMaterialShirt->mainTexture(), nullptr);
    EXPECT_GE(rt.log().count(LogLevel::Error), 4);
    EXPECT_TRUE(rt.log().contains("GamePlayManager: levels has no entry -1"));
    EXPECT_TRUE(rt.log().contains("GamePlayManager: BikesFemale has no entry 4"));
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.6f) << "the rest of the first frame still runs";
}

TEST_F(MenuRide, PauseStopsTimeAndSoundAndAsksForTheSelectionAdInRealTime) {
    rideLevelOne();
    manager->Pause();
    EXPECT_TRUE(manager->pausePannal->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    // Time scale is 0 here, so a wait in game time would never end. The request arriving after 1.1
    // seconds shows that it counts real time.
    rt.stepSeconds(1.1);
    EXPECT_EQ(ads.requests("Load_Instertitial_Selection_Ad"), 1);
}

TEST_F(MenuRide, ResumeComesBackAtTheRideVolumeTakesTheBigBannerDownAndAsksForTheSmartBanner) {
    ZemAdSdk::CorvaneAds::AdmobFill = true;
    rideLevelOne();
    AudioListener::setVolume(0.3f);
    // Both ways of resuming must do the same, so each gets its own pause. The log is cleared after
    // the pause, so the banner request found below comes from this resume.
    for (const bool shortName : {true, false}) {
        manager->Pause();
        AdCallingHelper::PanelActivate = true;
        rt.log().clear();
        shortName ? manager->res() : manager->resume();
        EXPECT_FALSE(manager->pausePannal->activeSelf());
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_FLOAT_EQ(AudioListener::volume(), 0.6f) << "not the 0.3 from before the pause";
        EXPECT_FALSE(AdCallingHelper::PanelActivate);
        EXPECT_TRUE(rt.log().contains("request to smart banner"));
    }
}

TEST_F(MenuRide, TheIntroHandsOverAndTheResultPanelsOpen) {
    rideLevelOne();
    manager->startGame();
    EXPECT_FALSE(manager->cinmaCam->activeSelf());
    EXPECT_TRUE(manager->controls->activeSelf());
    manager->levelFailed();
    EXPECT_TRUE(manager->failPanal->activeSelf());

    // The panel waits two seconds of game time. It is still closed after 1.9, the second at time
    // scale 0 adds nothing, and 0.2 more brings the total to 2.1.
    manager->levelCompleted();
    rt.stepSeconds(1.9);
    EXPECT_FALSE(manager->completepanal->activeSelf());
    Time::setTimeScale(0.0f);
    rt.stepSeconds(1.0);
    EXPECT_FALSE(manager->completepanal->activeSelf()) << "game time stands still";
    Time::setTimeScale(1.0f);
    rt.stepSeconds(0.2);
    EXPECT_TRUE(manager->completepanal->activeSelf());
}

TEST_F(MenuRide, RestartAndHomeChangeScenesAndTakeTheBigBannerDown) {
    rideLevelOne();
    GameMenuManager::next = true;
    AdCallingHelper::PanelActivate = true;
    manager->Restart();
    EXPECT_FALSE(AdCallingHelper::PanelActivate);
    // Scene changes take effect with the next frame, so the active scene is read after a step.
    rt.stepFrames(1);
    EXPECT_EQ(activeScene(), "scene1");
    EXPECT_TRUE(GameMenuManager::next) << "only home and the ride's start clear it";

    AdCallingHelper::PanelActivate = true;
    // Home is called on a manager made in the new scene before it has had a frame, so the cleared
    // flag comes from Home and not from a ride's start.
    rt.make("GamePlayManager")->addComponent<GamePlayManager>()->Home();
    EXPECT_FALSE(GameMenuManager::next);
    EXPECT_FALSE(AdCallingHelper::PanelActivate);
    rt.stepFrames(1);
    EXPECT_EQ(activeScene(), "MainMenu");
}

// The wait is 0.02 seconds and a frame lasts about 0.0167, so one frame falls short and three more
// are plenty. Time scale is 0 beforehand to show that Next restores it and does not leave its own
// wait standing.
TEST_F(MenuRide, NextMarksTheMenuRestoresTimeAndLoadsItAfterAFiftiethOfASecond) {
    rideLevelOne();
    Time::setTimeScale(0.0f);
    AdCallingHelper::PanelActivate = true;
    manager->Next();
    EXPECT_TRUE(GameMenuManager::next);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(AdCallingHelper::PanelActivate);
    rt.stepFrames(1);
    EXPECT_NE(activeScene(), "MainMenu") << "a sixtieth of a second is not yet enough";
    rt.stepFrames(3);
    EXPECT_EQ(activeScene(), "MainMenu");
    EXPECT_TRUE(GameMenuManager::next);
}

// Next has a load on its way when Home is called. Four frames, about 0.067 seconds, outlast its
// 0.02-second wait, so the flag is read after that load would have come due and must still be
// false.
TEST_F(MenuRide, HomeSoonAfterNextStillEndsInTheMenuWithNextCleared) {
    rideLevelOne();
    manager->Next();
    manager->Home();
    rt.stepFrames(4);
    EXPECT_EQ(activeScene(), "MainMenu");
    EXPECT_FALSE(GameMenuManager::next);
}
