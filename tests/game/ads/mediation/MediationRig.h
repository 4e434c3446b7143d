/*
 * Sets up the mediator and the network adapters on one object for the ad tests, then answers
 * questions about what they did. Three records are read: the sandbox's call recorder, the
 * analytics events and the runtime's log. forget() gives all three a common starting point, and
 * the counting helpers report what came after it. ready() and settle() move the runtime's clock,
 * so anything due in that time happens too; call forget() after them when only the next request
 * matters.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "game/ads/config/AdIDs.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/ads/mediation/AdCallingHelper.h"
#include "game/ads/mediation/AdsMainManagerController.h"
#include "game/ads/mediation/adapters/AdsChartboostController.h"
#include "game/ads/mediation/adapters/AdsFBInterstitialController.h"
#include "game/ads/mediation/adapters/AdsFB_BannerController.h"
#include "game/ads/mediation/adapters/AdsFB_RewardVideoController.h"
#include "game/ads/mediation/adapters/AdsManagerMainMenu.h"
#include "game/ads/mediation/adapters/AdsStartappAdController.h"
#include "game/ads/mediation/adapters/AdsUnityAdsController.h"
#include "game/ads/mediation/adapters/ApplovinMainMenu.h"
#include "game/ads/mediation/adapters/IronSourceStart.h"
#include "platform/ads/AdSandbox.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "tests/support/TestRuntime.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// The ad managers as the start-up makes them, on sandbox networks that fill nothing unless a test says so.
// Every network has an identifier and AdMob fill is on.
struct MediationRig {
    // A test runtime whose sandbox networks follow this profile.
    static TestRuntime::Options options(std::string profile = "defaults: {fill: 0, latency: 0.1}") {
        TestRuntime::Options o;
        // The default profile fills no request and answers after 0.1 s. A test that needs fills or
        // a show length passes its own.
        o.adsProfile = std::move(profile);
        return o;
    }

    // Keeps a reference to the runtime and a pointer to its sandbox, so the runtime must outlive
    // the rig. Fixtures ensure this by declaring the runtime first.
    explicit MediationRig(TestRuntime& runtime) : rt(runtime), sandbox(&runtime.ads()) {
        using namespace ZemAdSdk;
        // Identifiers and fill switches are set before the components are added, so they are in
        // place for whatever the adapters read while starting.
        CorvaneAds::AdmobFill = true;
        AdIDs::AppLovinId = "applovin-key";
        AdIDs::UnityAdID = "unity-game";
        AdIDs::IronSourceId = "iron-key";
        managers = rt.make("AdManager");
        mediator = managers->addComponent<AdsMainManagerController>();
        admob = managers->addComponent<AdsManagerMainMenu>();
        fb = managers->addComponent<AdsFBInterstitialController>();
        fbBanner = managers->addComponent<AdsFB_BannerController>();
        fbVideo = managers->addComponent<AdsFB_RewardVideoController>();
        unity = managers->addComponent<AdsUnityAdsController>();
        chartboost = managers->addComponent<AdsChartboostController>();
        startApp = managers->addComponent<AdsStartappAdController>();
        // No pointer is kept for this adapter; tests watch IronSource through the recorder and the
        // events.
        managers->addComponent<IronSourceStart>();
        applovin = managers->addComponent<ApplovinMainMenu>();
        helper = rt.make("AdCallingHelper")->addComponent<AdCallingHelper>();
        settle();
    }

    // Lets every load started so far answer.
    void settle() { rt.stepSeconds(1.0); }
    // The network's ad objects of this format hold an ad from the next frame on.
    void ready(AdNetwork network, AdFormat format, bool loaded = true) {
        // Passing false for loaded takes the ad away again. The two frames let the adapters notice
        // the change before the test goes on.
        sandbox->setLoaded(network, format, loaded);
        rt.stepFrames(2);
    }
    // The recorder and the log are emptied, but the event list is static and is left whole: only
    // its present length is noted as the new start.
    void forget() {
        sandbox->recorder().clear();
        events0 = AnalyticsRecorder::events().size();
        rt.log().clear();
    }
    int calls(AdNetwork network, AdFormat format, AdCallKind call) const {
        return sandbox->recorder().count(network, format, call);
    }
    // The calls of one kind since forget(), as "network format" in order.
    std::vector<std::string> callsOf(AdCallKind kind) const {
        std::vector<std::string> out;
        for (const auto& c : sandbox->recorder().calls())
            if (c.call == kind) out.push_back(adNetworkName(c.network) + " " + adFormatName(c.format));
        return out;
    }
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        const auto& all = AnalyticsRecorder::events();
        // With events0 at 3 and five events recorded, this returns the entries at 3 and 4.
        for (size_t i = events0; i < all.size(); ++i) out.push_back(all[i].name);
        return out;
    }
    int eventCount(const std::string& name) const {
        const auto e = events();
        return static_cast<int>(std::count(e.begin(), e.end(), name));
    }
    int logged(const std::string& text) const {
        const auto& lines = rt.log().lines();
        // The whole line has to match, not a part of it, so expected texts must include their dots
        // and spaces.
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text == text; }));
    }

    TestRuntime& rt;
    AdSandbox* sandbox;
    // These pointers are set once in the constructor and the rig never deletes what they point to.
    GameObject* managers = nullptr;
    AdsMainManagerController* mediator = nullptr;
    AdsManagerMainMenu* admob = nullptr;
    AdsFBInterstitialController* fb = nullptr;
    AdsFB_BannerController* fbBanner = nullptr;
    AdsFB_RewardVideoController* fbVideo = nullptr;
    AdsUnityAdsController* unity = nullptr;
    AdsChartboostController* chartboost = nullptr;
    AdsStartappAdController* startApp = nullptr;
    ApplovinMainMenu* applovin = nullptr;
    AdCallingHelper* helper = nullptr;
    size_t events0 = 0;
};
