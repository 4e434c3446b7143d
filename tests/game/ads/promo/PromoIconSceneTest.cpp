// The promo icons of the shipped menus as a player sees them, drawn offscreen over the demo server's icons:
// mid-slide each lies inside the screen, above a bottom banner, and covers no button, and a tap on it opens
// the game's store page.
// With STUNTLINE_SHOTS set to a folder, the panel menu's frame is left there as a PNG.
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/ads/promo/MiniADdIcon_script.h"
#include "game/ads/promo/PromoCache.h"
#include "platform/android/UrlOpener.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/render/OffscreenFrame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

using ZemAdSdk::CorvaneAds;

namespace {

using Rect = RectTransform::Rect;
// The menus are laid out on a canvas of this size; the screen may be another (the menus set its resolution).
constexpr Vector2 canvas{1280.0f, 720.0f};

Rect rectOf(const GameObject& o) { return Canvas::screenRectOf(*o.getComponent<RectTransform>()); }

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Inside the screen and above the strip a bottom banner takes (50 screen pixels), where a tap meant for the
// icon would reach the banner.
bool inside(const Rect& r) {
    constexpr float bottomBanner = 50.0f;
    return r.x >= 0 && r.y >= bottomBanner && r.x + r.width <= static_cast<float>(Screen::width()) &&
           r.y + r.height <= static_cast<float>(Screen::height());
}

class PromoIconScreen : public ::testing::Test {
protected:
    void SetUp() override {
        if (!frame.ready()) GTEST_SKIP() << OffscreenFrame::skipReason;
        server.routes().set_mount_point("/", TestRuntime::sourcePath("assets/promo"));
        server.start();
        CorvaneAds::isBackFilledEnabled = true;
        for (const char* game : {"rally", "trials", "drift"})
            CorvaneAds::arlist.push_back(server.url(std::string("/icons/com.stuntline.promo.") + game + ".png"));
        UrlOpener::install();
    }

    bool stepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 5000 && !done(); ++i) {
            frame.rt.stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    // Every active button on the screen but the icon's own.
    std::vector<const GameObject*> otherButtons(const GameObject& icon) {
        std::vector<const GameObject*> buttons;
        for (const auto& o : frame.rt.runtime().objects())
            if (o->activeInHierarchy() && o->getComponent<Button>() && !o->transform().isChildOf(icon.transform()) &&
                o.get() != &icon)
                buttons.push_back(o.get());
        return buttons;
    }

    // Steps to the middle of the icon's first slide and checks where it and the incoming picture lie.
    void checkMidSlide(MiniADdIcon_script* icon, const std::string& shotName = "") {
        ASSERT_TRUE(stepUntil([&] { return icon->isNicon; }));
        const float side = icon->gameObject().getComponent<RectTransform>()->sizeDelta().x;
        const auto midSlide = [&] {
            return icon->checktransition &&
                   icon->gameObject().getComponent<RectTransform>()->anchoredPosition().x <= -side / 2;
        };
        for (int frames = 0; frames < 600 && !midSlide(); ++frames) frame.rt.stepFrames(1);
        ASSERT_TRUE(midSlide());
        const auto shot = frame.draw();
        if (const char* folder = std::getenv("STUNTLINE_SHOTS"); folder && !shotName.empty())
            PromoCache::write(std::string(folder) + "/" + shotName + ".png", shot->encodeToPNG());
        const Rect shown = rectOf(icon->gameObject()), next = rectOf(*icon->child);
        EXPECT_TRUE(inside(shown) && inside(next)) << shown.x << "," << shown.y << " / " << next.x << "," << next.y;
        for (const GameObject* button : otherButtons(icon->gameObject())) {
            EXPECT_FALSE(overlaps(shown, rectOf(*button))) << button->name();
            EXPECT_FALSE(overlaps(next, rectOf(*button))) << button->name();
        }
        // Both pictures are drawn where they lie, each game in its own colours: the outgoing one left of the frame,
        // the next one in it.
        const auto sky = [&](const Rect& r) {
            return shot->getPixel(int(r.x + r.width / 5), int(r.y + r.height * 3 / 5));
        };
        EXPECT_FALSE(near(sky(shown), sky(next), 0.02f));
    }

    OffscreenFrame frame{1280, 720};
    LoopbackServer server;
};

}  // namespace

TEST_F(PromoIconScreen, ThePanelMenusIconSlidesClearOfTheButtonsAndATapOpensItsStorePage) {
    ASSERT_TRUE(frame.rt.loadScene("assets/scenes/panel/MainMenu.yaml"));
    auto* icon = frame.rt.find<MiniADdIcon_script>("Canvas/MainMenu/PromoIcon/MiniIcon");
    ASSERT_TRUE(icon);
    checkMidSlide(icon, "houseads-promo-icon");

    frame.rt.stepSeconds(1.0);
    const Rect at = rectOf(icon->gameObject());
    frame.rt.tapAt({at.x + at.width / 2, at.y + at.height / 3});
    frame.rt.stepFrames(3);
    ASSERT_FALSE(UrlOpener::openedUrls().empty());
    EXPECT_EQ(UrlOpener::openedUrls().back(), icon->miniicon_url);
    EXPECT_EQ(icon->miniicon_url, "market://details?id=" + icon->tempaddpackage);

    const Rect cross = rectOf(icon->gameObject().transform().find("CrossBtn")->gameObject());
    frame.rt.tapAt({cross.x + cross.width / 2, cross.y + cross.height / 2});
    frame.rt.stepFrames(3);
    EXPECT_FALSE(icon->gameObject().activeSelf());
}

// Each screen as the menu shows it: the other full-screen panels of the canvas hidden.
TEST_F(PromoIconScreen, TheLevelSelectionAndFrameworkMenuIconsSlideClearOfTheirScreensButtons) {
    struct Place {
        const char* scene;
        std::vector<std::string> screens;
    };
    for (const Place& p : {Place{"assets/scenes/panel/MainMenu.yaml", {"LevelSelection1", "LevelSelection2"}},
                           Place{"assets/scenes/framework/MainMenu.yaml", {"MainMenuPanel", "LevelSelection"}}}) {
        ASSERT_TRUE(frame.rt.loadScene(p.scene));
        frame.rt.stepFrames(2);
        for (const std::string& shown : p.screens) {
            SCOPED_TRACE(shown);
            std::vector<GameObject*> panels;
            for (const auto& o : frame.rt.runtime().objects())
                if (o->transform().parent() && o->transform().parent()->gameObject().name() == "Canvas" &&
                    o->getComponent<RectTransform>()->sizeDelta().x == canvas.x)  // backdrops are taller
                    panels.push_back(o.get());
            for (GameObject* panel : panels) panel->setActive(panel->name() == shown);
            auto* icon = frame.rt.find<MiniADdIcon_script>("Canvas/" + shown + "/PromoIcon/MiniIcon");
            ASSERT_TRUE(icon && icon->gameObject().activeInHierarchy());
            checkMidSlide(icon);
        }
    }
}
