// Native-ad panels in the shipped scenes as a player sees them, drawn offscreen: the splash's two slots and a
// ride's level-complete panel. With STUNTLINE_SHOTS set to a folder, each test also leaves its frame there.
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/ads/native/NativeAdTest.h"
#include "game/ads/promo/MyGifHandler.h"
#include "game/ads/promo/PromoCache.h"
#include "game/progress/GameMenuManager.h"
#include "game/ride/GamePlayManager.h"
#include "game/startup/Corvaniclocal.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/render/OffscreenFrame.h"
#include "tests/game/ads/mediation/MediationRig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

using ZemAdSdk::AdIDs;
using ZemAdSdk::CorvaneAds;
using Rect = RectTransform::Rect;

namespace {

// Facebook native ads always fill and everything else stays empty, so a native ad on screen can
// only be Facebook's. The frame size must agree with the 1280 by 720 limits in
// expectClearOfButtons().
TestRuntime::Options drawing() {
    TestRuntime::Options o =
        MediationRig::options("defaults: {fill: 0, latency: 0.1}\nnetworks:\n  fb:\n    native: {fill: 1}\n");
    o.render.backend = RenderBackend::Offscreen;
    o.render.width = 1280;
    o.render.height = 720;
    return o;
}

// The comparisons are strict, so rectangles that merely touch do not overlap: with a from 0 to 100
// and b starting at 100, 100 < 100 is false.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Dereferences the RectTransform without a check, so the object must have one.
Rect rectOf(const GameObject& o) { return Canvas::screenRectOf(*o.getComponent<RectTransform>()); }

class NativeAdScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a graphics context there is no frame to read. GTEST_SKIP leaves SetUp at once
        // and the test body does not run.
        if (!rt.runtime().module<RenderSystem>().hasContext()) GTEST_SKIP() << OffscreenFrame::skipReason;
        // The two placements get different identifiers, so the text of a sandbox ad tells which of
        // them was requested.
        AdIDs::FBNativeID_Custom = "splash-custom";
        AdIDs::FBNativeSucessID_Custom = "success-custom";
    }

    // Steps a frame before reading, so the picture includes changes made since the last step.
    std::shared_ptr<Texture2D> draw() {
        rt.stepFrames(1);
        return rt.runtime().module<RenderSystem>().readFrame();
    }

    // Some waits depend on real time, such as a download from the local server, and not only on
    // game time. Each frame therefore also sleeps 300 microseconds, which makes at least 0.6 s for
    // 2000 frames. The condition is evaluated once more at the end, so it must bear repeated
    // calls.
    bool stepUntil(const std::function<bool()>& done, int frames = 2000) {
        for (int i = 0; i < frames && !done(); ++i) {
            rt.stepFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return done();
    }

    static void keep(const Texture2D& shot, const std::string& name) {
        // Writes nothing unless the variable is set, so ordinary runs leave no pictures behind.
        if (const char* folder = std::getenv("STUNTLINE_SHOTS"))
            PromoCache::write(std::string(folder) + "/" + name + ".png", shot.encodeToPNG());
    }

    // The panel lies on the screen and over no button but its own.
    void expectClearOfButtons(const GameObject& panel) {
        const Rect r = rectOf(panel);
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= 1280 && r.y + r.height <= 720) << panel.path();
        int others = 0;
        for (Button* b : Object::findObjectsOfType<Button>()) {
            // Buttons inside the panel naturally lie over it. Those without a RectTransform have
            // no screen rectangle, and rectOf() would fail on them.
            if (b->transform().isChildOf(panel.transform()) || !b->getComponent<RectTransform>()) continue;
            ++others;
            EXPECT_FALSE(overlap(r, rectOf(b->gameObject()))) << panel.path() << " covers " << b->gameObject().path();
        }
        // Guards against an empty pass: if no other button were found, the loop would have
        // compared nothing.
        EXPECT_GT(others, 0) << panel.path();
    }

    TestRuntime rt{drawing()};
};

}  // namespace

// The start-up shows the left slot's native ad and, two seconds later, the right slot's GIF; each lengthens
// the splash, 16 s and 5 s.
TEST_F(NativeAdScreen, TheSplashShowsANativeAdLeftAndAGifRightAndWaitsLongerForThem) {
    // The streaming folder lies in the runtime's own data directory, so the test does not use a
    // shared location.
    const std::string streaming = rt.dataDir() + "/streaming";
    std::filesystem::create_directories(streaming);
    Application::settings().streamingAssetsPath = streaming;
    ASSERT_TRUE(rt.useProfile("assets/profiles/panel.yaml"));
    ASSERT_TRUE(SceneManager::loadScene(1));
    rt.stepFrames(2);
    // The rig runs on this fixture's runtime and so on the profile from drawing(), not on the
    // rig's default one; that is why Facebook native ads fill here.
    MediationRig ads{rt};
    LoopbackServer server;
    // Serves the promo pictures from the source tree over the loopback address, so the GIF takes
    // the normal download path without an outside network.
    server.routes().set_mount_point("/", TestRuntime::sourcePath("assets/promo"));
    server.start();
    CorvaneAds::isBackFilledEnabled = true;
    CorvaneAds::arlistgif = {server.url("/gif/com.stuntline.promo.rally.gif")};
    auto* gifs = rt.make("Gifs")->addComponent<MyGifHandler>();
    // The GIF has to be in memory before the splash asks for its ads, or the right slot would have
    // nothing to play.
    ASSERT_TRUE(stepUntil([&] { return !gifs->IsEmpty(); }));
    CorvaneAds::setdata_orderstring(6, "fb");
    CorvaneAds::FBSplashFill = true;
    CorvaneAds::FBloadingFill = true;

    auto* splash = rt.find<Corvaniclocal>("Main Camera");
    ASSERT_NE(splash, nullptr);
    // Remembers the starting value because only the added time is checked: 16 + 5 = 21 seconds,
    // whatever the scene itself is set to.
    const float scenetime = splash->scenetime;
    splash->laodfbantivead();
    auto* left = rt.find<NativeAdTest>("Canvas/FBNativeMedium");
    auto* right = rt.find<NativeAdTest>("Canvas/FBNativeSmall");
    GameObject* gif = rt.object("Canvas/FBNativeSmall/GifSplash");
    // Waits for both slots together, since the GIF follows the native ad two seconds later.
    ASSERT_TRUE(stepUntil([&] { return left->nativeAdLoaded && gif->activeSelf(); }, 600));
    rt.stepFrames(30);
    const auto shot = draw();
    keep(*shot, "houseads-native-splash");

    EXPECT_FLOAT_EQ(splash->scenetime - scenetime, 16.0f + 5.0f);
    EXPECT_EQ(left->advertiserName->text(), "Sandbox advertiser (fb native)");
    EXPECT_TRUE(right->gameObject().activeSelf());
    // Each slot is checked against the buttons; the two slots are then compared with each other,
    // and the left one with the loading bar, which the button search need not find.
    for (const NativeAdTest* slot : {left, right}) expectClearOfButtons(slot->gameObject());
    EXPECT_FALSE(overlap(rectOf(left->gameObject()), rectOf(right->gameObject())));
    EXPECT_FALSE(overlap(rectOf(left->gameObject()), rectOf(*rt.object("Canvas/LoadingBar"))));
    // The call to action's green, and the GIF playing where the right slot is.
    const Rect action = rectOf(left->callToActionButton->gameObject());
    // Samples six pixels in from the button's left edge at half its height, away from the middle.
    // Color takes parts from 0 to 1, so the byte values are divided by 255.
    EXPECT_TRUE(pixelNear(*shot, static_cast<int>(action.x + 6), static_cast<int>(action.y + action.height / 2),
                          Color{0x23 / 255.0f, 0x82 / 255.0f, 0x3A / 255.0f, 1}));
    const Rect gifRect = rectOf(*gif);
    // A negative check: any colour clearly different from this near-black passes, so the result
    // does not hang on which frame of the GIF is showing.
    EXPECT_FALSE(pixelNear(*shot, static_cast<int>(gifRect.x + gifRect.width / 2),
                           static_cast<int>(gifRect.y + gifRect.height / 2), Color{0.09f, 0.09f, 0.11f, 1}, 0.02f));
}

// The level-complete panel of the menu ride fills its native ad in the margin beside its card.
TEST_F(NativeAdScreen, TheLevelCompletePanelShowsItsNativeAdBesideItsCard) {
    ASSERT_TRUE(rt.useProfile("assets/profiles/panel.yaml"));
    // Matches the size of the offscreen frame, since the panel's limits and the sampled pixel are
    // both given in those units.
    Screen::setResolution(1280, 720, true);
    // These are static and are set before the scene is loaded, so the ride finds its selection
    // already made.
    GameMenuManager::modeNum = 1;
    GameMenuManager::levelNum = 1;
    GameMenuManager::player = 1;
    SceneManager::loadScene("scene1");
    // Loading is not finished when loadScene returns; the ride counts as ready once its controls
    // exist.
    ASSERT_TRUE(stepUntil([] { return GameObject::find("controls") != nullptr; }, 600));
    MediationRig ads{rt};
    NativeAdTest::native_Start = true;
    // Index 7 is the order that the mediator reads for the "Panal" tag.
    CorvaneAds::setdata_orderstring(7, "fb");
    CorvaneAds::FBSucessFill = true;

    // Ends the level through the manager directly, so no ride has to be played to open the panel.
    Object::findObjectOfType<GamePlayManager>()->Completed();
    auto* native = rt.find<NativeAdTest>("RideCanvas/CompletePanal/NativeAd");
    ASSERT_NE(native, nullptr);
    ASSERT_TRUE(stepUntil([&] { return native->nativeAdLoaded; }, 600));
    rt.stepSeconds(4.0);
    const auto shot = draw();
    keep(*shot, "houseads-native-result-panel");

    // The text names the placement set in SetUp(), which proves that the panel asked for the
    // success identifier and not the splash one.
    EXPECT_EQ(native->body->text(), "A sandbox native ad for placement success-custom");
    expectClearOfButtons(native->gameObject());
    const Rect action = rectOf(native->callToActionButton->gameObject());
    EXPECT_TRUE(pixelNear(*shot, static_cast<int>(action.x + 6), static_cast<int>(action.y + action.height / 2),
                          Color{0x23 / 255.0f, 0x82 / 255.0f, 0x3A / 255.0f, 1}));
}

// Every native panel the scenes place lies on a 4:3, a 16:9 and a large screen and over none of the buttons of
// the screen it shows on, nor of the overlays that stay up beside it.
TEST(NativeAdPlacements, EveryPanelLiesOnTheScreenClearOfItsScreensButtons) {
    // A case names a scene, the native panels in it and further objects whose buttons stay visible
    // beside those panels but lie outside their parent.
    struct Case {
        const char* scene;
        std::vector<const char*> panels;
        std::vector<const char*> alsoShown;
    } cases[] = {
        {"assets/scenes/startup/Startup.yaml", {"Canvas/FBNativeMedium", "Canvas/FBNativeSmall"}, {}},
        {"assets/scenes/panel/MainMenu.yaml", {"Canvas/ExitPanel/NativeAd", "Canvas/Loading/NativeAd"}, {}},
        {"assets/scenes/framework/MainMenu.yaml", {"Canvas/ExitMenu/NativeAd", "Canvas/Loading/NativeAd"}, {}},
        {"assets/scenes/panel/scene1.yaml",
         {"RideCanvas/PausePanal/NativeAd", "RideCanvas/CompletePanal/NativeAd", "RideCanvas/FailPanal/NativeAd"},
         {"RideCanvas/controls"}},
        // The framework ride's HUD (its pause button, its pedals) hides under each of its menus.
        {"tests/game/ride/fixtures/HudLevel.yaml",
         {"IngameUI/ResumeMenu/NativeAd", "IngameUI/LevelCompleteMenu/NativeAd", "IngameUI/GameOverMenu/NativeAd"},
         {}},
    };
    // Three sizes times five scenes give fifteen layouts. The first entry is written as a
    // std::pair to fix the type that the other braces convert to.
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {1920, 1080}})
        for (const Case& c : cases) {
            // A new runtime for each layout keeps objects of one scene from being measured in the
            // next. Nothing is drawn, as only rectangles are compared.
            TestRuntime rt;
            Screen::setResolution(width, height, true);
            ASSERT_TRUE(rt.useProfile("assets/profiles/panel.yaml"));
            ASSERT_TRUE(rt.loadScene(c.scene)) << c.scene;
            for (const char* name : c.panels) {
                const std::string path = std::to_string(width) + "x" + std::to_string(height) + " " + name;
                GameObject* panel = rt.object(name);
                // The null test comes first, so a missing panel is reported with its size and name
                // and not dereferenced. A failed ASSERT ends the whole test, including the layouts
                // still to come.
                ASSERT_TRUE(panel && panel->getComponent<NativeAdTest>()) << path;
                ASSERT_TRUE(panel->transform().find(NativeAdTest::gifChildName)) << path;
                const Rect r = rectOf(*panel);
                // The limits follow the current size here and not a fixed one. The width must be
                // above 0, because a collapsed panel would fit on any screen.
                EXPECT_TRUE(r.width > 0 && r.x >= 0 && r.y >= 0 && r.x + r.width <= static_cast<float>(width) &&
                            r.y + r.height <= static_cast<float>(height))
                    << path << " reaches out of the screen";
                // Starts from the panel's parent, the screen it belongs to, so buttons of
                // unrelated screens do not count against it.
                std::vector<Button*> buttons =
                    panel->transform().parent()->gameObject().getComponentsInChildren<Button>(true);
                for (const char* other : c.alsoShown) {
                    // Adds the buttons that share the display with the panel, such as the ride's
                    // controls under its pause menu.
                    const auto more = rt.object(other)->getComponentsInChildren<Button>(true);
                    buttons.insert(buttons.end(), more.begin(), more.end());
                }
                for (const Button* b : buttons) {
                    // Leaves out the panel's own buttons and those inside any other native panel,
                    // so only the screen's own buttons are compared.
                    if (b->transform().isChildOf(panel->transform()) || b->getComponentInParent<NativeAdTest>())
                        continue;
                    EXPECT_FALSE(overlap(r, rectOf(b->gameObject()))) << path << " covers " << b->gameObject().path();
                }
            }
        }
}
