/*
 * Plays the two shipped main menus, the "framework" and the "panel" flow, by tapping named buttons
 * and pressing the back key, then compares what is on the screen with the list of screens
 * expected. A test calls start() first, which loads the flow's profile and its MainMenu scene, and
 * then moves on with tap() and back(). Both of these end in settle(), which lets the screens come
 * to rest and checks the button layout and the label contrast, so the walks through the menus test
 * these too. Contrast failures gather in one set during a test and are reported in TearDown().
 * Values that the menu must find when it opens, such as prompt flags or level progress, are set
 * before start().
 */
#include "app/stuntline/BackKey.h"
#include "app/stuntline/ScreenButtons.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/ads/mediation/AdLoadWarning.h"
#include "game/menus/Menus.h"
#include "game/progress/GameMenuManager.h"
#include "game/progress/PlayerProgress.h"
#include "tests/support/TestRuntime.h"
#include "tests/support/TextContrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;
// The size start() uses by default. onScreen() measures against these fixed numbers, while the
// layout checks ask Screen for the real size, so tests in other windows compare rectangles and not
// onScreen() lists. The parameterised tests also scale their pixel tolerances from this width.
constexpr float screenWidth = 1280.0f, screenHeight = 720.0f;
constexpr float bottomBanner = 50.0f;  // a banner's height in screen pixels, across the bottom of the screen

// A shipped main menu played as a player plays it: taps on buttons by name, the back key, and a look at
// which of the canvas's screens are on the screen after each step.
class MenuScreens : public ::testing::Test {
protected:
    // A failed ASSERT in this helper leaves only the helper, not the test that called it, so the
    // first failure in a log is the one to look at. The first screen has its texts read here, but
    // its buttons are not laid against each other until the first settle().
    void start(const std::string& flow, int width = 1280, int height = 720) {
        ASSERT_TRUE(rt.useProfile("assets/profiles/" + flow + ".yaml"));
        rt.runtime().addModule(std::make_unique<BackKey>());
        Screen::setResolution(width, height, false);  // a window of that size, which the menu keeps
        ASSERT_TRUE(SceneManager::loadScene("MainMenu"));
        rt.stepSeconds(1.0);
        readTexts();
    }
    // The button may be given by its bare name or by its path. When it is not showing, the ASSERT
    // returns before settle(), so no time passes and the test goes on from the same screen.
    void tap(const std::string& button) {
        ASSERT_TRUE(ScreenButtons::tap(button)) << button << " is not showing";
        settle();
    }
    void back() {
        // The key is held for two frames and then let go, so each call is one complete press and
        // the next back() starts from a released key.
        rt.pressKey(KeyCode::Escape);
        rt.stepFrames(2);
        rt.releaseKey(KeyCode::Escape);
        settle();
    }
    void settle() {
        // The wait comes before the checks because screens slide in and out: measured half way, a
        // button could seem to overlap another or reach out of the screen.
        rt.stepSeconds(0.8);
        expectButtonsLaidOut();
        readTexts();
    }
    void readTexts() {
        std::istringstream lines(TextContrast::failures());
        // A set, because the same screen is read again on each return to it; a label that fails on
        // five visits is still reported once.
        for (std::string line; std::getline(lines, line);) unreadable.insert(line);
    }
    // Every label of every screen visited reads against what it is drawn on.
    void TearDown() override {
        // Joined into one string and compared with the empty one, so a failure prints the whole
        // list at once.
        std::string all;
        for (const std::string& line : unreadable) all += line + "\n";
        EXPECT_EQ(all, "");
    }

    // The canvas's screens whose middle is inside the screen, in drawing order.
    Names onScreen() const {
        Names shown;
        // Only direct children of the canvas count as screens. The order of the children is kept,
        // and the tests compare it too, so moving a screen before or after its sibling in the
        // scene breaks their expectations.
        for (const Transform* child : rt.object("Canvas")->transform().children()) {
            const auto* rect = dynamic_cast<const RectTransform*>(child);
            if (!rect || !child->gameObject().activeInHierarchy()) continue;
            // A screen that has slid away can still be active, so being active is not enough. Its
            // middle decides: a 1280 wide screen at x = 1280 has its middle at 1920 and is left
            // out, while one at x = 0 has it at 640 and is listed.
            const RectTransform::Rect r = Canvas::screenRectOf(*rect);
            const float x = r.x + r.width * 0.5f, y = r.y + r.height * 0.5f;
            if (x > 0 && x < screenWidth && y > 0 && y < screenHeight) shown.push_back(child->gameObject().name());
        }
        return shown;
    }
    static float width() { return static_cast<float>(Screen::width()); }
    static float height() { return static_cast<float>(Screen::height()); }
    static bool adNoticeUp() {
        return AdLoadWarning::_instance && AdLoadWarning::_instance->gameObject().activeInHierarchy();
    }
    // Tells only whether the object exists and is active along with its parents. One that is
    // active but has slid out of view still counts, so use onScreen() to ask what the player sees.
    // A missing object gives false, which means that an EXPECT_FALSE on a misspelt path passes.
    bool showing(const std::string& path) const {
        GameObject* o = rt.object(path);
        return o && o->activeInHierarchy();
    }

    // Every button a tap can reach, on the menu or on an overlay over it (the ad notice), lies wholly inside
    // the screen, above the strip the bottom banner takes, and overlaps no other such button.
    void expectButtonsLaidOut() const {
        struct Shown {
            std::string name;
            RectTransform::Rect r;
        };
        std::vector<Shown> shown;
        for (Button* b : Object::findObjectsOfType<Button>()) {
            if (!b->gameObject().activeInHierarchy()) continue;
            const auto* rect = dynamic_cast<const RectTransform*>(&b->gameObject().transform());
            if (!rect) continue;
            const RectTransform::Rect r = Canvas::screenRectOf(*rect);
            // Cuts the button down to its visible part, so that the sample points below fall on
            // the screen. A button from x = -40 to 60 is sampled between 0 and 60, at 6, 30 and
            // 54.
            const float left = std::max(r.x, 0.0f), right = std::min(r.x + r.width, width());
            const float bottom = std::max(r.y, 0.0f), top = std::min(r.y + r.height, height());
            if (left >= right || bottom >= top) continue;  // off the screen: slid away
            // A button that a tap still reaches somewhere must not lie partly under another button.
            bool reached = false;
            // Set when another Button answers at one of the sample points. Other controls on top
            // do not count as a cover, though they can still keep this button from being reached.
            const Selectable* coveredBy = nullptr;
            // Nine points, a tenth in from the edges and through the middle, stand for the whole
            // visible part. A cover that lies between them or only over the outer tenth is not
            // noticed here; if it is a reachable button too, the pairwise check below finds it.
            for (float u : {0.1f, 0.5f, 0.9f})
                for (float v : {0.1f, 0.5f, 0.9f}) {
                    const Selectable* at =
                        EventSystem::current().controlAt({left + (right - left) * u, bottom + (top - bottom) * v});
                    reached = reached || at == b;
                    if (at != b && dynamic_cast<const Button*>(at)) coveredBy = at;
                }
            // Must come before the report on covers: a button wholly under another screen is out
            // of play, and only one that is partly reachable counts as badly laid out.
            if (!reached) continue;  // under another screen
            if (coveredBy)
                ADD_FAILURE() << coveredBy->gameObject().path() << " covers part of " << b->gameObject().path();
            // The full rectangle is kept and not the visible part, otherwise the check for
            // reaching out of the screen could never fail.
            shown.push_back({b->gameObject().path(), r});
        }
        for (size_t i = 0; i < shown.size(); ++i) {
            const RectTransform::Rect& a = shown[i].r;
            EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= width() && a.y + a.height <= height())
                << shown[i].name << " reaches out of the screen";
            // Screen y grows upwards from the bottom edge, so a button whose lower edge is exactly
            // at 50 just clears the banner.
            EXPECT_GE(a.y, bottomBanner) << shown[i].name << " lies where the bottom banner shows";
            // Starting at i + 1 compares each pair once and no button with itself.
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const RectTransform::Rect& b = shown[j].r;
                // Strict comparisons let buttons touch: one that ends at x = 100 and one that
                // starts at 100 do not overlap.
                const bool overlap =
                    a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
                EXPECT_FALSE(overlap) << shown[i].name << " overlaps " << shown[j].name;
            }
        }
    }

    // The path must name an object with a RectTransform, since the result is used without a check.
    RectTransform::Rect rectOf(const std::string& path) const {
        return Canvas::screenRectOf(*rt.find<RectTransform>(path));
    }
    // Where the main camera shows an object's middle.
    Vector3 shownAt(const std::string& path) const {
        return Camera::main()->worldToScreenPoint(rt.object(path)->transform().position());
    }
    // Both sides of each part of a 3D model lie on the screen and behind none of these screen rectangles.
    void expectModelShownClearOf(const std::string& model, const Names& parts,
                                 const std::vector<RectTransform::Rect>& clearOf) const {
        ASSERT_NE(Camera::main(), nullptr);
        const RectTransform::Rect screen{0, 0, width(), height()};
        for (const std::string& part : parts) {
            const Transform& t = rt.object(model + "/" + part)->transform();
            // Takes the part to be one unit wide before scaling and steps half of that to either
            // side along the world's x axis. A part with a scale of 0.6 is tested at 0.3 to the
            // left and to the right of its middle; its height is not looked at.
            const float half = t.lossyScale().x * 0.5f;
            for (const float dx : {-half, half}) {
                const Vector3 p = Camera::main()->worldToScreenPoint(t.position() + Vector3{dx, 0, 0});
                EXPECT_TRUE(screen.contains({p.x, p.y})) << model << " " << part << " off the screen";
                for (const RectTransform::Rect& r : clearOf)
                    EXPECT_FALSE(r.contains({p.x, p.y})) << model << " " << part << " behind the screen's UI";
            }
        }
    }

    TestRuntime rt;
    std::set<std::string> unreadable;
};

// The same look at a 4:3, a 16:9 and a large window.
class MenuScreensAt : public MenuScreens, public ::testing::WithParamInterface<std::pair<int, int>> {};

// The two screens the flows come home to. Names are in drawing order, so a prompt over the panel
// title is expected between the two, as in MainMenu, ExitPanel, Coins.
const Names frameworkMain{"MainMenuPanel", "TotalCurrency"};
const Names panelTitle{"MainMenu", "Coins"};

}  // namespace

TEST_F(MenuScreens, FrameworkEveryScreenAndBackWithTheBackKeyAloneToTheQuitPrompt) {
    start("framework");
    EXPECT_EQ(onScreen(), frameworkMain);
    EXPECT_TRUE(showing("Stage/ShowcaseBike"));
    // The store's button is given by its path because the store screen itself, Canvas/Store, has
    // the same name.
    for (const char* screen : {"Canvas/MainMenuPanel/Store", "Credit", "FreeCoins"}) {
        tap(screen);
        EXPECT_NE(onScreen(), frameworkMain) << screen;
        EXPECT_FALSE(showing("Stage/ShowcaseBike")) << screen;
        back();
        EXPECT_EQ(onScreen(), frameworkMain) << "back from " << screen;
    }
    EXPECT_TRUE(showing("Canvas/Store/Balance")) << "the store keeps its own balance";

    tap("Play");
    EXPECT_EQ(onScreen(), (Names{"PlayerSelection", "TotalCurrency"}));
    EXPECT_TRUE(showing("Characters/Character_0"));
    tap("FreeCoin");
    EXPECT_EQ(onScreen(), (Names{"FreeCurrency", "TotalCurrency"}));
    back();
    EXPECT_EQ(onScreen(), (Names{"PlayerSelection", "TotalCurrency"}));
    back();
    EXPECT_EQ(onScreen(), frameworkMain) << "back from the rider screen after free coins";
    EXPECT_FALSE(showing("Characters")) << "the rider leaves with its screen";

    tap("Play");
    tap("Select");
    EXPECT_EQ(onScreen(), Names{"LevelSelection"});
    for (const char* world : {"Airport", "Jungle", "Water", "Sky"}) {
        tap(world);
        // The four grids have different names, so it is enough that exactly one screen is up and
        // that it is not the world list.
        EXPECT_EQ(onScreen().size(), 1u) << world;
        EXPECT_NE(onScreen(), Names{"LevelSelection"}) << world;
        back();
        EXPECT_EQ(onScreen(), Names{"LevelSelection"}) << "back from " << world;
    }
    tap("Airport");
    tap("AirportLevel_1");
    EXPECT_EQ(onScreen(), Names{"ControllerSelection"});
    EXPECT_EQ(Menus::currentMenu, MenuStates::ControllerSelection);
    back();
    EXPECT_EQ(onScreen(), Names{"LevelSelection"}) << "back from steering";
    // The same level is picked a second time on purpose: choosing it once and backing out must not
    // leave the menu unable to open steering again.
    tap("Airport");
    tap("AirportLevel_1");
    EXPECT_EQ(onScreen(), Names{"ControllerSelection"}) << "a level picked again after backing out of steering";
    back();
    EXPECT_EQ(onScreen(), Names{"LevelSelection"});
    back();
    EXPECT_EQ(onScreen(), (Names{"PlayerSelection", "TotalCurrency"}))
        << "the balance slides back in with the worlds' back";
    back();
    EXPECT_EQ(onScreen(), frameworkMain);
    back();
    EXPECT_EQ(onScreen(), Names{"ExitMenu"}) << "back on the main menu asks to quit";
    back();
    EXPECT_EQ(onScreen(), frameworkMain) << "and a second back closes the prompt, balance and all";
    EXPECT_FALSE(Application::isQuitRequested());
}

// The Sky world has no levels to ride: it says so, and its grid shows every level locked, whatever the
// other worlds' progress opens, with nothing there to tap.
TEST_F(MenuScreens, FrameworkSkyWorldShowsEveryLevelLockedAndComingSoon) {
    // Entries 0 to 5 open the cells 1 to 6, which is why the end of this test finds Airport's
    // level 6 open and level 7 locked. Without this progress, locked Sky cells would prove
    // nothing.
    for (int level = 0; level <= 5; ++level) PlayerProgress::frameworkLevel(level).set(1);
    start("framework");
    tap("Play");
    tap("Select");
    EXPECT_TRUE(showing("Canvas/LevelSelection/Sky/ComingSoon"));
    EXPECT_FALSE(showing("Canvas/LevelSelection/Airport/ComingSoon"));
    tap("Sky");
    EXPECT_TRUE(showing("Canvas/SkyLevels/ComingSoon"));
    for (int level = 1; level <= 20; ++level) {
        const std::string cell = "Canvas/SkyLevels/Grid/SkyLevel_" + std::to_string(level);
        ASSERT_TRUE(showing(cell)) << level;
        EXPECT_TRUE(showing(cell + "/Lock")) << level;
    }
    // Looks through every button in the scene, not just the grid's cells, and lets only the back
    // button be active under the Sky screen.
    for (Button* b : Object::findObjectsOfType<Button>())
        EXPECT_FALSE(b->gameObject().activeInHierarchy() &&
                     b->gameObject().transform().isChildOf(rt.object("Canvas/SkyLevels")->transform()) &&
                     b->gameObject().name() != "SkyLevelBack")
            << b->gameObject().path() << " takes taps";
    back();
    tap("Airport");
    EXPECT_FALSE(showing("Canvas/AirportMenu/Grid/AirportLevel_6/Lock")) << "the other worlds open as before";
    EXPECT_TRUE(showing("Canvas/AirportMenu/Grid/AirportLevel_7/Lock"));
}

// A 4:3 window keeps every button of the screens on the way to a level whole on the screen (each step
// checks the buttons it reaches).
TEST_F(MenuScreens, PanelButtonsStayOnA4By3Window) {
    start("panel", 1024, 768);
    for (const char* button : {"StartButton", "BikePlay", "Mode1"}) tap(button);
}

TEST_F(MenuScreens, FrameworkButtonsStayOnA4By3Window) {
    start("framework", 1024, 768);
    for (const char* button : {"Play", "Select", "Airport"}) tap(button);
}

TEST_F(MenuScreens, FrameworkEveryPopUpOpensAndCloses) {
    start("framework");
    tap("Exit");
    EXPECT_EQ(onScreen(), Names{"ExitMenu"});
    tap("No");
    EXPECT_EQ(onScreen(), frameworkMain);

    tap("Canvas/MainMenuPanel/Store");
    tap("EngineBuy");  // a fresh install cannot pay for it
    EXPECT_EQ(onScreen(), (Names{"TotalCurrency", "InsufficientPopUp"}));
    tap("ok");
    EXPECT_EQ(onScreen(), (Names{"TotalCurrency", "Store"}));
    back();

    tap("Play");
    tap("Next");
    tap("Select");  // the second rider is for sale and the purse is empty
    EXPECT_EQ(onScreen(), (Names{"InsufficientFundPopUp", "TotalCurrency"}));
    tap("backToplayerMenu");
    EXPECT_EQ(onScreen(), (Names{"PlayerSelection", "TotalCurrency"}));
    // Fills the purse while the rider screen is open; the same tap on Select then has to lead to
    // the purchase prompt instead of the short-of-funds one.
    PlayerPrefs::setInt("TotalCurrency", 5000);
    tap("Select");
    EXPECT_EQ(onScreen(), (Names{"PurchacePopUp", "TotalCurrency"}));
    tap("PNo");
    EXPECT_EQ(onScreen(), (Names{"PlayerSelection", "TotalCurrency"}));

    // Returns to the first rider, which can be selected without paying, so the walk can go on to
    // the worlds.
    tap("Previous");
    tap("Select");
    tap("Airport");
    tap("VideoUnlock");
    EXPECT_EQ(onScreen(), Names{"VideoUnlockPanel"});
    tap("backToLevelSelection");
    EXPECT_EQ(onScreen(), Names{"AirportMenu"});
}

TEST_F(MenuScreens, FrameworkBackClosesEveryPopUpAndThenLeadsToTheQuitPrompt) {
    start("framework");
    tap("Canvas/MainMenuPanel/Store");
    tap("EngineBuy");
    back();
    EXPECT_EQ(onScreen(), (Names{"TotalCurrency", "Store"})) << "back closes the short-of-coins pop-up only";
    back();
    EXPECT_EQ(onScreen(), frameworkMain);

    tap("Play");
    tap("Next");
    tap("Select");
    EXPECT_EQ(onScreen(), (Names{"InsufficientFundPopUp", "TotalCurrency"}));
    back();
    EXPECT_EQ(onScreen(), (Names{"PlayerSelection", "TotalCurrency"}));
    PlayerPrefs::setInt("TotalCurrency", 5000);
    tap("Select");
    EXPECT_EQ(onScreen(), (Names{"PurchacePopUp", "TotalCurrency"}));
    back();
    EXPECT_EQ(onScreen(), (Names{"PlayerSelection", "TotalCurrency"}));
    EXPECT_NE(PlayerPrefs::getInt("Player_Pucharse_status_of_1"), 1) << "back is no, never yes";

    tap("Previous");
    tap("Select");
    tap("Airport");
    tap("VideoUnlock");
    EXPECT_EQ(onScreen(), Names{"VideoUnlockPanel"});
    back();
    EXPECT_EQ(onScreen(), Names{"AirportMenu"});
    // Each pass presses back once, so the list is the path home in order: worlds, riders, main
    // menu, quit prompt.
    for (const Names& expected :
         {Names{"LevelSelection"}, Names{"PlayerSelection", "TotalCurrency"}, frameworkMain, Names{"ExitMenu"}}) {
        back();
        EXPECT_EQ(onScreen(), expected);
    }
    EXPECT_FALSE(Application::isQuitRequested());
}

TEST_F(MenuScreens, PanelEveryScreenAndBackWithTheBackKeyAloneToTheQuitPrompt) {
    start("panel");
    EXPECT_EQ(onScreen(), panelTitle) << "no rate prompt over the title at start";
    tap("StartButton");
    EXPECT_EQ(onScreen(), (Names{"BikeMenu", "Coins"}));
    tap("FemaleUse_1");
    EXPECT_FALSE(showing("Canvas/BikeMenu/Panel/MaleMarkers")) << "one rider's marker at a time";
    EXPECT_TRUE(showing("Canvas/BikeMenu/Panel/FemaleMarkers/FemaleSelected_1"));
    tap("BikePlay");
    EXPECT_EQ(onScreen(), (Names{"ModeMenu", "Coins"}));
    for (const char* mode : {"Mode1", "Mode2"}) {
        tap(mode);
        // The fifth character of the mode's name is its number, so "Mode2" expects
        // LevelSelection2.
        EXPECT_EQ(onScreen(), (Names{std::string("LevelSelection") + mode[4], "Coins"}));
        back();
        EXPECT_EQ(onScreen(), (Names{"ModeMenu", "Coins"})) << "back from " << mode;
    }
    back();
    EXPECT_EQ(onScreen(), (Names{"BikeMenu", "Coins"}));
    back();
    EXPECT_EQ(onScreen(), panelTitle);
    back();
    EXPECT_EQ(onScreen(), (Names{"MainMenu", "ExitPanel", "Coins"})) << "back on the title asks to quit";
    back();
    EXPECT_EQ(onScreen(), panelTitle);
    EXPECT_FALSE(Application::isQuitRequested());
}

// A fresh install opens the welcome, the rate prompt and the daily reward over the title; the back key
// answers each as its only, later or close button does (the reward itself only by its CLAIM).
TEST_F(MenuScreens, PanelFirstRunPromptsGiveWayToTheBackKey) {
    using ZemAdSdk::CorvaneAds;
    CorvaneAds::AD_WellcomeRewardFlag = CorvaneAds::RatePanelMainD = CorvaneAds::AD_DailyRewardFlag = true;
    start("panel");
    for (const char* prompt : {"WelcomeOk", "RateMeLater"}) {
        // The prompts must come in this order, as each is looked for only after the one before it
        // was closed. Once closed, a prompt may be either gone or merely inactive.
        ASSERT_TRUE(GameObject::find(prompt) && GameObject::find(prompt)->activeInHierarchy()) << prompt;
        back();
        EXPECT_FALSE(GameObject::find(prompt) && GameObject::find(prompt)->activeInHierarchy()) << prompt;
    }
    tap("DailyClaim");
    back();
    EXPECT_EQ(onScreen(), panelTitle);
    EXPECT_FALSE(Application::isQuitRequested());
}

// The daily reward's look closes the menu's screens; the bike screen still opens with its rider choice.
TEST_F(MenuScreens, PanelRiderChoiceIsOnTheBikeScreenAfterTheDailyReward) {
    ZemAdSdk::CorvaneAds::AD_DailyRewardFlag = true;
    start("panel");
    tap("DailyClaim");
    tap("DailyOk");
    tap("StartButton");
    EXPECT_EQ(onScreen(), (Names{"BikeMenu", "Coins"}));
    tap("MaleUse_2");
    EXPECT_TRUE(showing("Canvas/BikeMenu/Panel/MaleMarkers/MaleSelected_2"));
}

// On the bike screen a player sees both riders in the outfits the cards pick, clear of the cards, the bike's
// stats and the arrows, and the bike between its arrows, at 4:3, 16:9 and in a large window alike.
TEST_P(MenuScreensAt, PanelBikeScreenShowsTheRidersClearOfItsPanelsAndTheBikeBetweenItsArrows) {
    start("panel", GetParam().first, GetParam().second);
    tap("StartButton");
    const std::string carousel = "Canvas/BikeMenu/Carousel/";
    const RectTransform::Rect prev = rectOf(carousel + "BikePrev"), next = rectOf(carousel + "BikeNext");
    // Only the first bike's stats card is listed, as this test never leaves the first bike.
    const std::vector<RectTransform::Rect> clearOf{rectOf("Canvas/BikeMenu/Panel"), rectOf(carousel + "BikeValues_0"),
                                                   prev, next};
    for (const char* rider : {"Showroom/MaleRider", "Showroom/FemaleRider"})
        expectModelShownClearOf(rider, {"Helmet", "Shirt", "Legs"}, clearOf);
    const float bike = shownAt("Showroom/Bike_0").x;
    EXPECT_GT(bike, prev.x + prev.width);
    EXPECT_LT(bike, next.x);
    // Measured from the outer edges of the two arrows. The tolerance grows with the window: 32
    // pixels at 1024 wide, 40 at 1280 and 60 at 1920.
    EXPECT_NEAR(bike, (prev.x + next.x + next.width) / 2, 40.0f * width() / screenWidth)
        << "the bike in the middle of its arrows";
}

// On the rider screen the rider stands on its stand in the middle of the room right of the info panel.
TEST_P(MenuScreensAt, FrameworkRiderStandsInTheRoomTheInfoPanelLeaves) {
    start("framework", GetParam().first, GetParam().second);
    tap("Play");
    const RectTransform::Rect info = rectOf("Canvas/PlayerSelection/InfoPanel");
    expectModelShownClearOf("Characters/Character_0", {"Helmet", "Jacket", "Legs"},
                            {info, rectOf("Canvas/PlayerSelection/PlayerSelectionBack")});
    // The room runs from the info panel's right edge to the window's: a panel ending at 400 in a
    // 1280 wide window puts its middle at 840.
    const float rider = shownAt("Characters/Character_0").x, room = (info.x + info.width + width()) / 2;
    EXPECT_NEAR(rider, room, 20.0f * width() / screenWidth) << "the rider in the middle of the room";
    EXPECT_NEAR(shownAt("Characters/Stand").x, rider, 2.0f) << "on its stand";
}

// The third argument names each case by its window, such as 1024x768, in place of a bare index, so
// a failure shows the size at once.
INSTANTIATE_TEST_SUITE_P(Windows, MenuScreensAt,
                         ::testing::Values(std::pair{1024, 768}, std::pair{1280, 720}, std::pair{1920, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

TEST_F(MenuScreens, PanelEveryPopUpOpensAndClosesAndTheGridScrolls) {
    start("panel");
    tap("RateButton");
    EXPECT_EQ(onScreen(), (Names{"MainMenu", "RateUsPanel", "Coins"}));
    tap("RateLater");
    EXPECT_EQ(onScreen(), panelTitle);
    // Tapped directly, without the wait in tap(), to catch the notice 0.2 s after the tap.
    // settle() then adds 0.8 s and the last step 0.5 s, so the second look comes 1.5 s in, after
    // the notice's one second.
    ASSERT_TRUE(ScreenButtons::tap("QuitButton"));
    rt.stepSeconds(0.2);
    EXPECT_TRUE(adNoticeUp()) << "the quit prompt's ad is announced";
    expectButtonsLaidOut();
    settle();
    EXPECT_EQ(onScreen(), (Names{"MainMenu", "ExitPanel", "Coins"}));
    rt.stepSeconds(0.5);
    EXPECT_FALSE(adNoticeUp()) << "and the notice goes once the ad is asked for (1 s on)";
    tap("ExitNo");
    EXPECT_EQ(onScreen(), panelTitle);

    // The unlock panel comes on every third opening of the bike screen; its close button 2 s later.
    for (int opening = 1; opening <= 3; ++opening) {
        tap("StartButton");
        EXPECT_EQ(showing("Canvas/BikeMenu/UnlockBikesPanel"), opening == 3) << opening;
        // The third opening stays on the bike screen, because the panel has to be closed there and
        // the ride is chosen from it next.
        if (opening < 3) back();
    }
    rt.stepSeconds(2.0);
    tap("UnlockClose");
    EXPECT_FALSE(showing("Canvas/BikeMenu/UnlockBikesPanel"));

    tap("BikePlay");
    tap("Mode1");
    // The resting place is read from the scene and not written as a number. Scrolling down moves
    // the grid up, so its y must grow, and as many steps up must bring it back exactly.
    const float rest = rt.find<RectTransform>("Canvas/LevelSelection1/Levels")->anchoredPosition().y;
    tap("ScrollDown");
    tap("ScrollDown");
    EXPECT_GT(rt.find<RectTransform>("Canvas/LevelSelection1/Levels")->anchoredPosition().y, rest);
    tap("ScrollUp");
    tap("ScrollUp");
    EXPECT_FLOAT_EQ(rt.find<RectTransform>("Canvas/LevelSelection1/Levels")->anchoredPosition().y, rest);
}

TEST_F(MenuScreens, PanelNextAfterARideOpensTheModesLevelGrid) {
    // Both are set before the scene loads, as a ride would leave them; the mode number picks which
    // grid opens, here LevelSelection2.
    GameMenuManager::next = true;
    GameMenuManager::modeNum = 2;
    start("panel");
    EXPECT_EQ(onScreen(), (Names{"LevelSelection2", "Coins"}));
    back();
    EXPECT_EQ(onScreen(), (Names{"ModeMenu", "Coins"}));
}

TEST_F(MenuScreens, PanelLoadingBarIsFullAsTheRideAppears) {
    start("panel");
    tap("StartButton");
    tap("BikePlay");
    tap("Mode1");
    // tap() would let 0.8 s go by before the first sample, and the loading time and the half-way
    // point below would then be off.
    ASSERT_TRUE(ScreenButtons::tap("M1Level_1"));
    const Image* bar = rt.find<Image>("Canvas/Loading/Bar/Fill");
    ASSERT_NE(bar, nullptr);
    std::vector<float> fills;
    double at = 0.0;
    // Counts a sixtieth of a second for each frame and gives up after 8 s, so a ride that never
    // loads fails the test instead of hanging it.
    for (; at < 8.0 && SceneManager::getActiveScene().name() != "scene1"; at += 1.0 / 60.0) {
        rt.stepFrames(1);
        // The loading screen is looked up anew each frame, because the bar belongs to the menu
        // scene and its pointer must not be read once the ride has replaced that scene.
        if (rt.object("Canvas/Loading")) fills.push_back(bar->fillAmount());
    }
    ASSERT_EQ(SceneManager::getActiveScene().name(), "scene1");
    EXPECT_NEAR(at, 5.0, 0.2) << "the ride comes after the loading wait";
    // Guards the reads from the middle and the end of the list, which would be out of range if it
    // were empty. Five seconds give about 300 samples, so the middle one is taken near 2.5 s,
    // where the bar should stand at 0.5.
    ASSERT_GT(fills.size(), 200u);
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end())) << "the bar never goes back";
    EXPECT_NEAR(fills[fills.size() / 2], 0.5f, 0.05f) << "half way to the ride, half full";
    EXPECT_GE(fills.back(), 0.98f) << "full as the ride appears";
}
