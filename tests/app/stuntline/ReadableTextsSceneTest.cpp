// Every label of the splash, the rides' panels and the loading screens reads against what it is drawn on
// (the main menus' screens are read as MenuScreens plays them).
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "game/progress/GameMenuManager.h"
#include "game/ride/GamePlayManager.h"
#include "tests/support/TestRuntime.h"
#include "tests/support/TextContrast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ReadableTexts : public ::testing::Test {
protected:
    void load(const std::string& flow, const std::string& scene) {
        ASSERT_TRUE(rt.useProfile("assets/profiles/" + flow + ".yaml"));
        Screen::setResolution(1280, 720, false);
        ASSERT_TRUE(SceneManager::loadScene(scene));
        rt.stepSeconds(1.0);
    }
    // Shows the object at `path` for a moment, reads the screen and hides the object again.
    void expectReadableWith(const std::string& path) {
        GameObject* shown = rt.object(path);
        ASSERT_NE(shown, nullptr) << path;
        shown->setActive(true);
        rt.stepSeconds(0.5);
        expectReadable(path);
        shown->setActive(false);
        rt.stepFrames(1);
    }
    // Something under `root` is read, and nothing on the screen falls short.
    void expectReadable(const std::string& root) {
        bool readUnderRoot = false;
        for (const TextContrast::Reading& r : TextContrast::readings())
            readUnderRoot = readUnderRoot || r.path.starts_with(root);
        EXPECT_TRUE(readUnderRoot) << "no label of " << root << " is on the screen";
        EXPECT_EQ(TextContrast::failures(), "") << root;
    }

    TestRuntime rt;
};

}  // namespace

TEST_F(ReadableTexts, TheSplashsLoadingWords) {
    load("panel", "Startup");
    expectReadable("Canvas/LoadingText");
}

TEST_F(ReadableTexts, EveryPanelOfTheMenuRide) {
    GameMenuManager::modeNum = 1;
    GameMenuManager::levelNum = 1;
    load("panel", "scene1");
    for (const char* panel : {"RideCanvas/controls", "RideCanvas/PausePanal", "RideCanvas/CompletePanal", "RideCanvas/FailPanal"})
        expectReadableWith(panel);
}

TEST_F(ReadableTexts, EveryOverlayOfTheFrameworkRide) {
    load("framework", "AirportLevel_1");
    for (const char* overlay :
         {"IngameUI/TutorialMenu", "IngameUI/HUD", "IngameUI/ResumeMenu", "IngameUI/GameOverMenu"})
        expectReadableWith(overlay);
    rt.object("IngameUI/LevelCompleteMenu/Card/buttonGroup")->setActive(true);
    expectReadableWith("IngameUI/LevelCompleteMenu");
}

TEST_F(ReadableTexts, TheLoadingScreensOfBothMenus) {
    load("panel", "MainMenu");
    expectReadableWith("Canvas/Loading");
    load("framework", "MainMenu");
    expectReadableWith("Canvas/Loading");
}
