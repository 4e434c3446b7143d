// The menu ride's panels reach the sandbox networks through the ad managers the start-up leaves behind:
// the level-complete panel shows an interstitial, and the revive offer plays a rewarded video.
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/ads/mediation/AdLoadWarning.h"
#include "game/progress/GameMenuManager.h"
#include "game/ride/GamePlayManager.h"
#include "platform/ads/AdMob.h"
#include "tests/game/ads/mediation/MediationRig.h"
#include "tests/support/TextContrast.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

// A ride of level 1 in "scene1", with the ad managers alive from before it.
struct AdsRide {
    explicit AdsRide(const std::string& profile) : rt(MediationRig::options(profile)), ads(rt) {
        EXPECT_TRUE(rt.useProfile("assets/profiles/panel.yaml"));
        Screen::setResolution(1280, 720, true);
        GameMenuManager::modeNum = 1;
        GameMenuManager::levelNum = 1;
        GameMenuManager::player = 1;
        SceneManager::loadScene("scene1");
        for (int frame = 0; frame < 600 && !GameObject::find("controls"); ++frame) rt.stepFrames(1);
        manager = Object::findObjectOfType<GamePlayManager>();
        EXPECT_NE(manager, nullptr);
        ads.forget();
    }
    bool failPanelOpen() const {
        GameObject* panel = rt.object("RideCanvas/FailPanal");
        return panel && panel->activeSelf();
    }

    TestRuntime rt;
    MediationRig ads;
    GamePlayManager* manager = nullptr;
};

}  // namespace

TEST(RideAds, TheLevelCompletePanelShowsASandboxInterstitialAndReportsItsShow) {
    AdsRide ride("defaults: {fill: 1, latency: 0.1, show: 3}");
    ZemAdSdk::CorvaneAds::setdata_orderstring(1, "fb,admob");
    ride.manager->levelCompleted();
    ride.rt.stepSeconds(2.5);
    ASSERT_TRUE(ride.rt.object("RideCanvas/CompletePanal")->activeSelf());
    EXPECT_TRUE(ride.ads.sandbox->showing().empty()) << "the request waits its delay";
    ride.rt.stepSeconds(1.0);
    ASSERT_EQ(ride.ads.sandbox->showing().size(), 1u);
    EXPECT_EQ(ride.ads.sandbox->showing()[0]->network, AdNetwork::Facebook);
    EXPECT_EQ(ride.ads.eventCount("ADShow Facebook"), 1);
}

TEST(RideAds, TheReviveOfferPlaysARewardedVideoAndRevivesOnlyWhenItFinishes) {
    for (const std::string result : {"finished", "skipped"}) {
        AdsRide ride("defaults: {fill: 1, latency: 0.1, show: 2, result: " + result + "}");
        ZemAdSdk::CorvaneAds::setdata_orderstring(4, "fb");
        ride.manager->levelFailed();
        ride.rt.stepFrames(2);
        ASSERT_TRUE(ride.failPanelOpen()) << result;
        ride.rt.find<Button>("RideCanvas/FailPanal/WatchVideo/Revive")->onClick.invoke();
        EXPECT_EQ(ride.ads.calls(AdNetwork::Facebook, AdFormat::Rewarded, AdCallKind::Show), 1) << result;
        ride.rt.stepSeconds(1.0);
        EXPECT_TRUE(ride.failPanelOpen()) << result << ": no revive while the video plays";
        ride.rt.stepSeconds(2.0);
        EXPECT_EQ(ride.failPanelOpen(), result != "finished") << result;
        EXPECT_EQ(ride.ads.eventCount("Video Reward"), result == "finished" ? 1 : 0) << result;
    }
}

namespace {

using Rect = RectTransform::Rect;

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Rect rectOf(const GameObject& o) {
    return o.getComponent<RectTransform>()->screenRect(
        {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

// The ride's three panels and how each is opened.
struct PanelCase {
    const char* panel;
    std::function<void(GamePlayManager&)> open;
};
const PanelCase panelCases[] = {{"RideCanvas/PausePanal", [](GamePlayManager& m) { m.Pause(); }},
                                {"RideCanvas/CompletePanal", [](GamePlayManager& m) { m.Completed(); }},
                                {"RideCanvas/FailPanal", [](GamePlayManager& m) { m.levelFailed(); }}};

}  // namespace

// Where the player looks: while the notice is up over a panel, its strip and its close button lie on the
// screen and over none of the panel's buttons, nor the pause button.
TEST(RideAds, TheLoadingNoticeCoversNoButtonOfThePanelsItAnnounces) {
    for (const PanelCase& c : panelCases) {
        AdsRide ride("defaults: {fill: 0}");
        c.open(*ride.manager);
        ride.rt.stepFrames(2);
        AdLoadWarning* notice = AdLoadWarning::_instance;
        ASSERT_TRUE(notice && notice->gameObject().activeSelf()) << c.panel;
        const Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        std::vector<Rect> buttons;
        for (Button* b : Object::findObjectsOfType<Button>())
            if (!b->gameObject().transform().isChildOf(notice->transform())) buttons.push_back(rectOf(b->gameObject()));
        ASSERT_GE(buttons.size(), 3u) << c.panel;
        for (const char* part : {"Strip", "Close"}) {
            const Rect r = rectOf(notice->transform().find(part)->gameObject());
            EXPECT_TRUE(screen.contains({r.x, r.y}) && screen.contains({r.x + r.width, r.y + r.height}))
                << c.panel << " " << part;
            for (const Rect& b : buttons) EXPECT_FALSE(overlap(r, b)) << c.panel << " " << part << " over a button";
        }
    }
}

namespace {

// The strips of the banners on the screen now.
std::vector<Rect> bannerStrips() {
    std::vector<Rect> strips;
    for (Canvas* canvas : Canvas::rootCanvases())
        if (canvas->gameObject().name().rfind("SandboxBanner", 0) == 0)
            strips.push_back(rectOf(canvas->transform().find("Strip")->gameObject()));
    return strips;
}

// How many inked points of each label of the panel a player reads now, by path.
std::map<std::string, int> labelsCovered(const GameObject& panel) {
    std::map<std::string, int> covered;
    for (const TextContrast::Reading& r : TextContrast::readings())
        if (r.path.rfind(panel.path() + "/", 0) == 0) covered[r.path] = r.covered;
    return covered;
}

}  // namespace

// Where the player looks when banners are up over a ride's panel, in a 4:3, a 16:9 and a large window: no
// button or label of the panel, nor the HUD's score if it still shows, lies under one, be it the big banner
// in either top corner or the smart banner at the top or bottom (the banner is sized in screen pixels, the
// panel scales with the window).
TEST(RideAds, NoBannerCoversWhatAPanelAsksThePlayerToReadOrPress) {
    const std::pair<int, int> windows[] = {{1024, 768}, {1280, 720}, {1920, 1080}};
    using Size = AdMob::AdSize;
    using At = AdMob::AdPosition;
    const std::pair<Size, At> banners[] = {{Size::MediumRectangle, At::TopLeft},
                                           {Size::MediumRectangle, At::TopRight},
                                           {Size::SmartBanner, At::Top},
                                           {Size::SmartBanner, At::Bottom}};
    for (const auto& [width, height] : windows)
        for (const PanelCase& c : panelCases) {
            const std::string where = std::to_string(width) + "x" + std::to_string(height) + " " + c.panel;
            AdsRide ride("defaults: {fill: 0, latency: 0.1}\nnetworks:\n  admob:\n    banner: {fill: 1}\n");
            Screen::setResolution(width, height, true);
            c.open(*ride.manager);
            ride.rt.stepSeconds(2.0);  // the ad notice comes and goes
            GameObject* panel = ride.rt.object(c.panel);
            ASSERT_TRUE(panel && panel->activeSelf()) << where;
            if (Transform* rate = panel->transform().find("RateUs")) rate->gameObject().setActive(true);
            ride.rt.stepFrames(1);
            const std::map<std::string, int> unbannered = labelsCovered(*panel);
            ASSERT_GE(unbannered.size(), 3u) << where;

            std::vector<std::unique_ptr<AdMob::BannerView>> views;
            for (const auto& [size, at] : banners) {
                views.push_back(std::make_unique<AdMob::BannerView>(*panel, "panel-banner", size, at));
                views.back()->loadAd();
            }
            ride.rt.stepSeconds(0.5);
            const std::vector<Rect> strips = bannerStrips();
            ASSERT_GE(strips.size(), std::size(banners)) << where << ": the panel's own banners and these";
            for (Button* b : panel->getComponentsInChildren<Button>())
                for (const Rect& strip : strips)
                    EXPECT_FALSE(overlap(Canvas::screenRectOf(*b->gameObject().getComponent<RectTransform>()), strip))
                        << where << ": a banner covers " << b->gameObject().path();
            for (const char* hud : {"ScorePlate", "score text"}) {
                const GameObject* shown = GameObject::find(hud);
                for (const Rect& strip : strips)
                    EXPECT_FALSE(shown && overlap(Canvas::screenRectOf(*shown->getComponent<RectTransform>()), strip))
                        << where << ": a banner covers the HUD's " << hud;
            }
            const std::map<std::string, int> bannered = labelsCovered(*panel);
            for (const auto& [label, covered] : unbannered) {
                const auto now = bannered.find(label);
                EXPECT_TRUE(now != bannered.end() && now->second == covered) << where << ": a banner covers " << label;
            }
        }
}
