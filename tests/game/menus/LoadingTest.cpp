/*
 * Drives the Loading component from its first showing to the change of scene. Showing resets the
 * display and appends the headers, then after a second the scene named by "LevelName" starts
 * loading and its progress feeds the fill, the percentage and the header. Some tests call
 * showProgress() directly to check the mapping without a real load. The others store a level name,
 * show the screen and step time, including with display parts missing and with a name that cannot
 * be loaded.
 */
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/Loading.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

class LoadingScreen : public ::testing::Test {
protected:
    LoadingScreen() {
        EXPECT_TRUE(rt.useProfile("tests/game/menus/fixtures/loading_profile.yaml"));
        // A known scene to start from, so that both a finished load and a refused one can be told
        // from the active scene's name.
        SceneManager::loadScene("Boot");
        rt.stepFrames(1);
        GameObject* object = rt.make("Loading");
        // Stays inactive until show(), so a test can store the level name or drop display parts
        // before the component is enabled.
        object->setActive(false);
        loading = object->addComponent<Loading>();
        loading->progressBallImage = rt.make("Ball")->addComponent<Image>();
        loading->loadinTextCount = rt.make("Percent")->addComponent<Text>();
        loading->loadingHeader = rt.make("Header")->addComponent<Text>();
    }
    void show() { loading->gameObject().setActive(true); }
    std::string activeScene() const { return SceneManager::getActiveScene().name(); }

    TestRuntime rt;
    Loading* loading = nullptr;
};

}  // namespace

TEST_F(LoadingScreen, ShowingStartsAtOnePercentWithTheSixHeaders) {
    // A leftover fill, so that the zero below can only come from the showing itself.
    loading->progressBallImage->setFillAmount(0.5f);
    show();
    EXPECT_EQ(loading->loadinTextCount->text(), "1%");
    EXPECT_EQ(loading->progressBallImage->fillAmount(), 0.0f);
    EXPECT_EQ(loading->loadingStrings, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...",
                                                                 "Loading....", "Loading....."}));
}

TEST_F(LoadingScreen, ProgressMapsToFillPercentAndHeader) {
    show();
    // Progress of 0.9 counts as complete, so the fill is progress / 0.9 with a ceiling of 1. For
    // 0.54 that gives 0.6, hence "60%" and entry 3 of the six headers; for 1.0 the quotient is
    // above 1 and is held at 1, which also keeps the header on the last entry.
    struct Case {
        float progress, fill;
        const char* percent;
        const char* header;
    } cases[] = {{0.0f, 0.0f, "0%", "Loading"},
                 {0.54f, 0.6f, "60%", "Loading..."},
                 {0.9f, 1.0f, "100%", "Loading....."},
                 {1.0f, 1.0f, "100%", "Loading....."}};
    for (const Case& c : cases) {
        loading->showProgress(c.progress);
        EXPECT_NEAR(loading->progressBallImage->fillAmount(), c.fill, 1e-5) << c.progress;
        EXPECT_EQ(loading->loadinTextCount->text(), c.percent) << c.progress;
        EXPECT_EQ(loading->loadingHeader->text(), c.header) << c.progress;
    }
}

TEST_F(LoadingScreen, ASecondShowingAppendsTheHeadersAgainAndTheDotsRunTwice) {
    show();
    loading->gameObject().setActive(false);
    show();
    ASSERT_EQ(loading->loadingStrings.size(), 12u);
    // The list is now twelve long, so the same progress picks a different entry. 0.3 is a third of
    // the way and gives entry 4, "Loading....", 0.54 gives entry 7, the "Loading." of the second
    // run, and 0.9 gives the last one.
    struct Case {
        float progress;
        const char* header;
    } cases[] = {{0.3f, "Loading...."}, {0.54f, "Loading."}, {0.9f, "Loading....."}};
    for (const Case& c : cases) {
        loading->showProgress(c.progress);
        EXPECT_EQ(loading->loadingHeader->text(), c.header) << c.progress;
    }
}

TEST_F(LoadingScreen, LoadsTheStoredLevelASecondAfterShowing) {
    PlayerPrefs::setString("LevelName", "AirportLevel_1");
    show();
    rt.stepSeconds(0.95);
    EXPECT_EQ(loading->async, nullptr) << "nothing loads in the first second";
    // Steps to the very frame on which the load begins, so that the percentage below is measured
    // from a fixed point; the limit of ten keeps a load that does not start from looping forever.
    for (int frame = 0; frame < 10 && !loading->async; ++frame) rt.stepFrames(1);
    ASSERT_NE(loading->async, nullptr);
    rt.stepFrames(1);
    EXPECT_EQ(loading->loadinTextCount->text(), "33%") << "a third of the way to 0.9";
    rt.stepFrames(6);
    EXPECT_EQ(activeScene(), "AirportLevel_1");
}

TEST_F(LoadingScreen, LoadsWithoutHeaderPercentOrPicture) {
    PlayerPrefs::setString("LevelName", "AirportLevel_1");
    // The picture and header go first while the text stays, so the percentage must be worked out
    // without the picture: 0.6 / 0.9 is 66.7 percent, rounded to 67.
    loading->loadingHeader = nullptr;
    loading->progressBallImage = nullptr;
    show();
    loading->showProgress(0.6f);
    EXPECT_EQ(loading->loadinTextCount->text(), "67%") << "the fill the picture would show";
    // With the last display part gone too, the load must still run to its end.
    loading->loadinTextCount = nullptr;
    rt.stepSeconds(1.3);
    EXPECT_EQ(activeScene(), "AirportLevel_1");
}

TEST_F(LoadingScreen, AnUnknownLevelIsReportedAndTheScreenStays) {
    PlayerPrefs::setString("LevelName", "SkyLevel_4");
    show();
    rt.stepSeconds(1.5);
    EXPECT_TRUE(rt.log().contains("the level scene 'SkyLevel_4' cannot be loaded"));
    EXPECT_EQ(activeScene(), "Boot");
    // Still the value set on showing, since a refused load reports no progress.
    EXPECT_EQ(loading->loadinTextCount->text(), "1%");
}
