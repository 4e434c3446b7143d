// Native-ad panels on sandbox networks: the identifier chain, the fill and big-banner switches, the reveal
// and the buttons it holds.
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/native/NativeAdTest.h"
#include "game/ads/promo/FullInster_ImageController.h"
#include "tests/game/ads/mediation/MediationRig.h"

#include <gtest/gtest.h>

#include <functional>

using ZemAdSdk::AdIDs;
using ZemAdSdk::CorvaneAds;
using Type = NativeAdTest::NativeAdtype;
using Place = NativeAdTest::Adplacementtype;

namespace {

// Every identifier is a distinct word naming its panel type and its place in the chain, so the
// recorded loads can be compared with plain lists. The "big-" prefix on the last three matters:
// bigBannerLoads() picks its calls by it.
void giveIdentifiers() {
    AdIDs::FBNativeID_Custom = "splash-custom";
    AdIDs::FBNativeID = "splash";
    AdIDs::FBNativeID_All = "splash-all";
    AdIDs::FBNativeExitID_Custom = "exit-custom";
    AdIDs::FBNativeExitID = "exit";
    AdIDs::FBNativeExitID_All = "exit-all";
    AdIDs::FBNativeLoadingID_Custom = "loading-custom";
    AdIDs::FBNativeLoadingID = "loading";
    AdIDs::FBNativeLoadingID_All = "loading-all";
    AdIDs::FBNativeSucessID_Custom = "success-custom";
    AdIDs::FBNativeSucessID = "success";
    AdIDs::FBNativeSucessID_All = "success-all";
    AdIDs::FBNativeFailID_Custom = "fail-custom";
    AdIDs::FBNativeFailID = "fail";
    AdIDs::FBNativeFailID_All = "fail-all";
    AdIDs::FBNativePauseID_Custom = "pause-custom";
    AdIDs::FBNativePauseID = "pause";
    AdIDs::FBNativePauseID_All = "pause-all";
    AdIDs::FBNativeFullScreenID = "full-screen";
    AdIDs::AdmobPanalBigBannerID = "big-panel";
    AdIDs::AdmobLoadingBigBannerID = "big-loading";
    AdIDs::AdmobBigBannerID = "big-splash";
}

// Covers the seven switches listed here. FBloadingFill, which Splashloading panels read, is not
// among them, and the test for that type sets it itself.
void fillEveryType(bool on) {
    for (bool* fill :
         {&CorvaneAds::FBpanelFill, &CorvaneAds::FBSplashFill, &CorvaneAds::FBLevelFill, &CorvaneAds::FBExitFill,
          &CorvaneAds::FBPauseFill, &CorvaneAds::FBFailFill, &CorvaneAds::FBSucessFill})
        *fill = on;
}

GameObject* uiChild(GameObject& parent, const std::string& name) {
    GameObject* o = GameObject::createUI(name);
    o->transform().setParent(&parent.transform(), false);
    return o;
}

Text* textChild(GameObject& parent, const std::string& name) { return uiChild(parent, name)->addComponent<Text>(); }

class NativePanels : public ::testing::Test {
protected:
    // The members rt and ads are built before this body runs, so the identifiers, orders and start
    // flag are set on a runtime that already exists. Placement 7 is the order that the Fail panel
    // test later swaps to "admob,fb". forget() comes last so that each test counts calls and log
    // lines from an empty record.
    NativePanels() {
        giveIdentifiers();
        for (int placement : {5, 6, 7}) CorvaneAds::setdata_orderstring(placement, "fb,admob");
        NativeAdTest::native_Start = true;
        ads.forget();
    }

    // A panel as the scenes build one, inactive until the test shows it.
    NativeAdTest* panel(Type type, Place place, const std::string& tag = "Panal") {
        GameObject* root = GameObject::createUI("NativePanel");
        root->setTag(tag);
        // The panel stays inactive while its fields are filled in, so its first enable, in show(),
        // finds the type, placement, texts and button already set.
        root->setActive(false);
        root->addComponent<Image>();
        auto* p = root->addComponent<NativeAdTest>();
        p->nativetype = type;
        p->Adplace = place;
        p->advertiserName = textChild(*root, "Advertiser");
        p->socialContext = textChild(*root, "Social");
        p->body = textChild(*root, "Body");
        p->sponsored = textChild(*root, "Sponsored");
        p->mediaView = uiChild(*root, "Media");
        p->iconImage = uiChild(*root, "Icon");
        p->adChoices = uiChild(*root, "AdChoices");
        GameObject* action = uiChild(*root, "CallToAction");
        p->callToActionButton = action->addComponent<Button>();
        // The label is a child of the button's object, since the button's text is looked up
        // through getComponentInChildren.
        textChild(*action, "Label");
        // Starts hidden, so a true gifShown() means the panel itself turned the GIF on.
        uiChild(*root, NativeAdTest::gifChildName)->setActive(false);
        return p;
    }

    void show(NativeAdTest* p) { p->gameObject().setActive(true); }
    // Reads the child's own flag, so the answer does not depend on whether the panel above it is
    // active. The child must exist under gifChildName; panel() creates it.
    bool gifShown(NativeAdTest* p) {
        return p->transform().find(NativeAdTest::gifChildName)->gameObject().activeSelf();
    }

    // Identifiers of the native loads in the order they were recorded, so comparing the list
    // checks both which sets were tried and their sequence. Shows and destroys are left out by the
    // call kind.
    std::vector<std::string> nativeLoads() const {
        std::vector<std::string> ids;
        for (const auto& c : ads.sandbox->recorder().calls())
            if (c.network == AdNetwork::Facebook && c.format == AdFormat::Native && c.call == AdCallKind::Load)
                ids.push_back(c.id);
        return ids;
    }
    // Big banners are recorded as ordinary AdMob banner loads, so only the identifier tells them
    // apart. rfind with position 0 is a prefix test: "big-panel" is kept, and an identifier with
    // "big-" further along is not.
    std::vector<std::string> bigBannerLoads() const {
        std::vector<std::string> ids;
        for (const auto& c : ads.sandbox->recorder().calls())
            if (c.network == AdNetwork::AdMob && c.format == AdFormat::Banner && c.call == AdCallKind::Load &&
                c.id.rfind("big-", 0) == 0)
                ids.push_back(c.id);
        return ids;
    }

    // Real seconds until `done` holds, stepping frames; negative when `limit` passes first.
    double secondsUntil(const std::function<bool()>& done, double limit = 20.0) {
        // Uses real time so that the measure keeps running when a test sets the time scale to 0.
        // The condition is checked before the first frame: if it already holds, the result is
        // about 0 rather than one frame. A timeout gives -1, which fails every "greater than"
        // check the tests make on it.
        const double start = Time::realtimeExact();
        while (!done()) {
            if (Time::realtimeExact() - start > limit) return -1.0;
            rt.stepFrames(1);
        }
        return Time::realtimeExact() - start;
    }

    // The order of these two members matters, because ads keeps to the runtime it is given and
    // must be built after it and destroyed before it. With a default fill of 0 every ad request
    // fails, 0.1 s after it is made, unless a test raises the fill of a network and format.
    TestRuntime rt{MediationRig::options("defaults: {fill: 0, latency: 0.1}")};
    MediationRig ads{rt};
};

}  // namespace

// Nothing fills here, so every type has to walk its whole chain. The expected list gives both the
// order and the end of the walk: three loads for types with sets, one for Simple and FullScreen.
TEST_F(NativePanels, EachFailedLoadMovesToTheNextIdentifierSetAndTheLastFailureShowsTheGif) {
    fillEveryType(true);
    struct Case {
        Type type;
        Place place;
        std::vector<std::string> ids;
    } cases[] = {
        {Type::StartSplash, Place::SplashLeft, {"splash-custom", "splash", "splash-all"}},
        {Type::Panel, Place::Exit, {"exit-custom", "exit", "exit-all"}},
        {Type::Exit, Place::Exit, {"exit-custom", "exit", "exit-all"}},
        {Type::Levelloading, Place::LoadingLeft, {"loading-custom", "loading", "loading-all"}},
        {Type::Success, Place::Success, {"success-custom", "success", "success-all"}},
        {Type::Fail, Place::Fail, {"fail-custom", "fail", "fail-all"}},
        {Type::Pause, Place::Pause, {"pause-custom", "pause", "pause-all"}},
        // No identifier sets to walk: one attempt with the last set.
        {Type::Simple, Place::SplashLeft, {"splash-all"}},
        {Type::FullScreen, Place::FullScreen, {"full-screen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type));
        // Clears the calls and log lines of the case before, so the counts below belong to this
        // panel alone.
        ads.forget();
        NativeAdTest* p = panel(c.type, c.place);
        show(p);
        // The bound covers the wait between the show and the first request plus at least one 0.1 s
        // answer. It also rejects the -1 of a timeout.
        EXPECT_GT(secondsUntil([&] { return gifShown(p); }), 2.0);
        EXPECT_EQ(nativeLoads(), c.ids);
        EXPECT_TRUE(p->fbFail);
        // The GIF is shown once for the whole chain, not once per failed identifier, while the
        // failure line below is logged once for each identifier tried.
        EXPECT_EQ(ads.logged("**** showGif ***"), 1);
        EXPECT_EQ(ads.logged("Native ad failed to load with error: No fill"), static_cast<int>(c.ids.size()));
        Object::destroy(&p->gameObject());
        rt.stepFrames(1);
    }
}

TEST_F(NativePanels, AFilledAdFillsThePanelAndStandsInForTheBanner) {
    CorvaneAds::FBSucessFill = true;
    // Overrides the fixture's fill of 0 for this format only, so the first identifier succeeds and
    // the chain stops there.
    ads.sandbox->setFill(AdNetwork::Facebook, AdFormat::Native, 1.0);
    NativeAdTest* p = panel(Type::Success, Place::Success);
    show(p);
    // Until an ad arrives the panel has nothing to show: its texts are hidden and its background
    // is fully transparent.
    EXPECT_FALSE(p->advertiserName->gameObject().activeSelf());
    EXPECT_EQ(p->getComponent<Image>()->color(), Color::clear());

    // is_nativebanercheck turning true on the mediator marks the reveal. The checks that follow
    // depend on it, because the texts are filled and shown by then.
    ASSERT_GT(secondsUntil([&] { return ads.mediator->is_nativebanercheck; }), 2.0);
    // One load only: the second and third success identifiers are not requested once the first has
    // filled.
    EXPECT_EQ(nativeLoads(), std::vector<std::string>{"success-custom"});
    EXPECT_TRUE(NativeAdTest::NativeLoaded);
    EXPECT_TRUE(AdCallingHelper::PanelActivate);
    EXPECT_EQ(p->advertiserName->text(), "Sandbox advertiser (fb native)");
    EXPECT_EQ(p->body->text(), "A sandbox native ad for placement success-custom");
    EXPECT_EQ(p->sponsored->text(), "Sponsored");
    // The call-to-action text goes to the label under the button, not to a field of the panel.
    EXPECT_EQ(p->callToActionButton->getComponentInChildren<Text>()->text(), "Install now");
    for (GameObject* shown : {&p->advertiserName->gameObject(), &p->socialContext->gameObject(), &p->body->gameObject(),
                              &p->sponsored->gameObject(), p->adChoices.get(), &p->callToActionButton->gameObject()})
        EXPECT_TRUE(shown->activeSelf()) << shown->name();
    // The revealed background is a translucent tint of 50/255 red and 150/255 alpha. The channels
    // are floats, so they are scaled back to 0..255 and compared with a small tolerance.
    const Color tint = p->getComponent<Image>()->color();
    EXPECT_NEAR(tint.r * 255, 50, 0.01);
    EXPECT_NEAR(tint.a * 255, 150, 0.01);
    EXPECT_FALSE(gifShown(p));

    // Closing the panel gives the banner back and drops the ad; opening it again starts over.
    p->gameObject().setActive(false);
    EXPECT_FALSE(ads.mediator->is_nativebanercheck);
    EXPECT_EQ(ads.calls(AdNetwork::Facebook, AdFormat::Native, AdCallKind::Destroy), 1);
    show(p);
    EXPECT_EQ(ads.logged("enable"), 1);
    // The second show goes through the same wait again and makes a new request instead of reusing
    // the destroyed ad. The count is 2 because the load of the first show is still in the record.
    EXPECT_GT(secondsUntil([&] { return nativeLoads().size() == 2; }), 1.9);
}

// With its type's switch off a panel never asks for a native ad: the big banner stands in where the type has
// one and it is allowed, the GIF otherwise.
TEST_F(NativePanels, ATypeWhoseFillIsOffGoesToTheBigBannerOrTheGif) {
    // All switches start on and each case turns off just its own, so a panel that read another
    // type's switch would make a native load and fail the case.
    fillEveryType(true);
    CorvaneAds::AdmobBigBanner = true;
    // Big banners fill here, so a case that expects one does not fall through to the GIF.
    ads.sandbox->setFill(AdNetwork::AdMob, AdFormat::Banner, 1.0);
    struct Case {
        Type type;
        bool* fill;
        // A null pointer rather than an empty string marks the type without a big banner, and the
        // loop below branches on it.
        const char* bigBanner;  // none: the GIF
    } cases[] = {
        {Type::Success, &CorvaneAds::FBSucessFill, "big-panel"},
        {Type::Fail, &CorvaneAds::FBFailFill, "big-panel"},
        {Type::Pause, &CorvaneAds::FBPauseFill, "big-panel"},
        {Type::Exit, &CorvaneAds::FBExitFill, "big-panel"},
        {Type::Levelloading, &CorvaneAds::FBLevelFill, "big-loading"},
        {Type::StartSplash, &CorvaneAds::FBSplashFill, "big-splash"},
        {Type::Panel, &CorvaneAds::FBpanelFill, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type));
        ads.forget();
        *c.fill = false;
        // Every type gets the same placement, so the differences between the cases come from the
        // type alone.
        NativeAdTest* p = panel(c.type, Place::Success);
        show(p);
        // Long enough for the wait of about 2 s before a panel asks for anything and for the 0.1 s
        // answer. Checked any earlier, the empty native list would prove nothing.
        rt.stepSeconds(3.0);
        EXPECT_TRUE(nativeLoads().empty());
        if (c.bigBanner) {
            EXPECT_EQ(bigBannerLoads(), std::vector<std::string>{c.bigBanner});
            EXPECT_FALSE(gifShown(p));
        } else {
            EXPECT_TRUE(bigBannerLoads().empty());
            EXPECT_TRUE(gifShown(p));
        }
        *c.fill = true;
        Object::destroy(&p->gameObject());
        rt.stepFrames(1);
    }

    // The master switch off: the GIF for all of them.
    CorvaneAds::AdmobBigBanner = false;
    // A Pause panel got "big-panel" in the loop above with its fill off, so the GIF it shows here
    // comes down to AdmobBigBanner.
    CorvaneAds::FBPauseFill = false;
    ads.forget();
    NativeAdTest* p = panel(Type::Pause, Place::Pause);
    show(p);
    rt.stepSeconds(3.0);
    EXPECT_TRUE(bigBannerLoads().empty());
    EXPECT_TRUE(gifShown(p));
}

// AdMob's fill stays 0 throughout, so both sources fail and only their order differs. The first
// half uses the fixture's "fb,admob" order, the second reverses it for placement 7.
TEST_F(NativePanels, AFailedBigBannerAfterFailedNativeAdsShowsTheGifAndBeforeThemTriesTheNativeAd) {
    CorvaneAds::AdmobBigBanner = true;
    CorvaneAds::FBFailFill = true;
    NativeAdTest* afterNative = panel(Type::Fail, Place::Fail);
    show(afterNative);
    ASSERT_GT(secondsUntil([&] { return afterNative->fbFail; }), 2.0);
    // The big banner has already been requested in the frame in which fbFail is first seen, so the
    // hand-over from the native chain takes no further wait.
    EXPECT_EQ(bigBannerLoads(), std::vector<std::string>{"big-panel"});
    // Being above 0 means at least one frame passed: the banner's failure arrives after the native
    // one, not together with it.
    ASSERT_GT(secondsUntil([&] { return afterNative->admobFail; }), 0.0);
    EXPECT_TRUE(gifShown(afterNative));
    Object::destroy(&afterNative->gameObject());
    rt.stepFrames(1);

    // AdMob first in the panels' order: the big banner first, the native chain once it fails.
    ads.forget();
    CorvaneAds::setdata_orderstring(7, "admob,fb");
    NativeAdTest* first = panel(Type::Fail, Place::Fail);
    show(first);
    EXPECT_EQ(ads.logged("Panel Banner"), 1);
    ASSERT_GT(secondsUntil([&] { return first->admobFail; }), 0.0);
    // Nothing native is requested while the big banner is still undecided; the chain begins with
    // its failure.
    EXPECT_TRUE(nativeLoads().empty());
    ASSERT_GT(secondsUntil([&] { return first->fbFail; }), 2.0);
    EXPECT_EQ(nativeLoads(), (std::vector<std::string>{"fail-custom", "fail", "fail-all"}));
    // When the native chain has failed too, the big banner is not tried a second time. The panel
    // ends on the GIF.
    EXPECT_EQ(bigBannerLoads().size(), 1u);
    EXPECT_TRUE(gifShown(first));
}

// With the fill on, the GIF is this type's normal content and fbFail stays false. With it off, the
// same GIF appears but the panel counts as failed, so fbFail is what tells the two apart.
TEST_F(NativePanels, ASplashloadingPanelShowsItsGifWithItsFillOnAndFailsAtOnceWithItOff) {
    CorvaneAds::FBloadingFill = true;
    NativeAdTest* on = panel(Type::Splashloading, Place::SplashRight, "Splash");
    show(on);
    EXPECT_GT(secondsUntil([&] { return gifShown(on); }), 1.9);
    EXPECT_FALSE(on->fbFail);
    Object::destroy(&on->gameObject());
    rt.stepFrames(1);

    CorvaneAds::FBloadingFill = false;
    NativeAdTest* off = panel(Type::Splashloading, Place::SplashRight, "Splash");
    show(off);
    EXPECT_GT(secondsUntil([&] { return gifShown(off); }), 1.9);
    EXPECT_TRUE(off->fbFail);
    // Covers both panels, since the record has not been cleared since the fixture was set up.
    EXPECT_TRUE(nativeLoads().empty());
}

// The reveal counts 0.3 s polls of real time: twelve for a delayed placement, none otherwise.
TEST_F(NativePanels, TheRevealWaitsTwelvePollsForADelayedPlacementAndNoneOtherwise) {
    fillEveryType(true);
    ads.sandbox->setFill(AdNetwork::Facebook, AdFormat::Native, 1.0);
    // A reveal that counted scaled time would never come at a time scale of 0, and secondsUntil
    // would run into its limit.
    Time::setTimeScale(0.0f);
    struct Case {
        const char* name;
        Type type;
        Place place;
        bool* delay;
        // Seconds from the loaded ad to the reveal: 12 polls of 0.3 s give 3.6. The last two cases
        // turn on a delay switch that does not apply to their placement, and so expect 0.
        double revealAfterLoad;
    } cases[] = {
        {"splash left, FBDelayFill", Type::StartSplash, Place::SplashLeft, &CorvaneAds::FBDelayFill, 3.6},
        {"pause panel, FBDelayPanelFill", Type::Pause, Place::Pause, &CorvaneAds::FBDelayPanelFill, 3.6},
        {"loading left, FBDelayLoadingFill", Type::Levelloading, Place::LoadingLeft, &CorvaneAds::FBDelayLoadingFill,
         3.6},
        {"loading right, FBDelayLoadingFill", Type::Levelloading, Place::LoadingRight, &CorvaneAds::FBDelayLoadingFill,
         0.0},
        {"success panel, FBDelayFill", Type::Success, Place::Success, &CorvaneAds::FBDelayFill, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *c.delay = true;
        ads.forget();
        NativeAdTest* p = panel(c.type, c.place);
        show(p);
        // The clock for the reveal starts at the loaded ad, not at the show, so the wait before
        // the request and the ad's latency stay out of the measure.
        ASSERT_GT(secondsUntil([&] { return p->nativeAdLoaded; }), 2.0);
        // Each poll resumes on the first frame at or after its 0.3 s.
        const double reveal = secondsUntil([&] { return ads.mediator->is_nativebanercheck; });
        EXPECT_GE(reveal, c.revealAfterLoad - 0.001);
        // Each poll can run over by up to one frame of 1/60 s, which adds up to 0.2 s over twelve.
        // A delayed reveal must therefore fall between 3.599 and 3.801 s. The lower bound of
        // -0.001 for an undelayed one still rejects the -1 of a timeout.
        EXPECT_LE(reveal, c.revealAfterLoad + 12 / 60.0 + 0.001);
        *c.delay = false;
        Object::destroy(&p->gameObject());
        rt.stepFrames(1);
    }
}

// A pause panel's ad holds the screen's other buttons until 2 s after its reveal (4 s for a delayed one) or
// 7 s after the show, whichever comes first, on real time while the game is paused.
TEST_F(NativePanels, APanelsAdHoldsTheOtherButtonsUntilAfterItsRevealOrSevenSecondsAfterItsShow) {
    CorvaneAds::FBBtnInteractableFill = true;
    CorvaneAds::FBPauseFill = true;
    ads.sandbox->setFill(AdNetwork::Facebook, AdFormat::Native, 1.0);
    Time::setTimeScale(0.0f);
    // The two buttons sit outside the panel and live through every case, so each case also relies
    // on the one before having given them back.
    Button* resume = rt.make("Resume")->addComponent<Button>();
    Button* home = rt.make("Home")->addComponent<Button>();
    struct Case {
        bool delayed;
        // Counted from the "showfbNative" log line. Undelayed, the ad loads after 0.1 s, is
        // revealed at once and holds for 2 s more: 2.1. Delayed, it would be 0.1 + 3.6 + 4 = 7.7,
        // so the limit of 7 s comes first.
        double heldAfterShow;
    } cases[] = {{false, 0.1 + 2.0}, {true, 7.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delayed ? "delayed" : "at once");
        CorvaneAds::FBDelayPanelFill = c.delayed;
        ads.forget();
        NativeAdTest* p = panel(Type::Pause, Place::Pause);
        show(p);
        ASSERT_GT(secondsUntil([&] { return ads.logged("showfbNative") == 1; }), 1.9);
        // The buttons are already held when the ad is requested, not only once it has loaded or is
        // on screen.
        EXPECT_FALSE(resume->interactable());
        EXPECT_FALSE(home->interactable());
        const double held = secondsUntil([&] { return resume->interactable(); });
        // The tolerance of 0.05 s is three frames at 60 a second.
        EXPECT_NEAR(held, c.heldAfterShow, 0.05);
        EXPECT_TRUE(home->interactable());
        Object::destroy(&p->gameObject());
        rt.stepFrames(1);
    }

    // A panel whose ads all fail gives the buttons back at once.
    CorvaneAds::FBDelayPanelFill = false;
    ads.sandbox->setFill(AdNetwork::Facebook, AdFormat::Native, 0.0);
    ads.forget();
    NativeAdTest* failing = panel(Type::Pause, Place::Pause);
    show(failing);
    ASSERT_GT(secondsUntil([&] { return ads.logged("showfbNative") == 1; }), 1.9);
    EXPECT_FALSE(resume->interactable());
    // Three identifiers failing after 0.1 s each take 0.3 s, so the buttons come back with the
    // last failure rather than after the 7 s limit.
    EXPECT_NEAR(secondsUntil([&] { return resume->interactable(); }), 0.3, 0.1);
    EXPECT_TRUE(gifShown(failing));
}

// Taken as a percentage: a draw of 0..10 times ten at or under it turns the call-to-action on.
TEST_F(NativePanels, TheClickAdjustmentOverridesTheClickSwitchOnlyWhenPositive) {
    // The table avoids rates whose result depends on the draw. At 100 even the highest draw, 10
    // times ten, passes, so a switch that was off turns on. Rates of 0 and -1 leave the configured
    // value as it was. Text that is not entirely a number, such as "half" or "12 " with its
    // trailing space, gives a rate of -1.
    struct Case {
        const char* adjustment;
        bool configured;
        bool expected;
        int rate;
    } cases[] = {{"100", false, true, 100}, {"0", true, true, 0},       {"0", false, false, 0},
                 {"-1", true, true, -1},    {"half", false, false, -1}, {"12 ", true, true, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adjustment);
        CorvaneAds::FBClickFillAdjustPanal = c.adjustment;
        CorvaneAds::FBClickFill = c.configured;
        NativeAdTest* p = panel(Type::Panel, Place::Exit);
        show(p);
        // Called directly, so the case does not have to wait for the panel's own delay after the
        // show.
        p->showfbNative();
        EXPECT_EQ(CorvaneAds::FBClickFill, c.expected);
        EXPECT_EQ(p->temp_clickrate, c.rate);
        Object::destroy(&p->gameObject());
        rt.stepFrames(1);
    }
}

TEST_F(NativePanels, APanelWaitsForTheFullScreenHouseAdAndNativeAdsWaitForTheirStart) {
    CorvaneAds::FBExitFill = true;
    // Set by hand, with no house ad on screen; the panel looks at this flag alone.
    FullInster_ImageController::HomeadIsShowing = true;
    NativeAdTest* p = panel(Type::Exit, Place::Exit);
    show(p);
    ASSERT_GT(secondsUntil([&] { return NativeAdTest::nativeShowing; }), 1.9);
    EXPECT_TRUE(nativeLoads().empty());
    // The flag is still set, yet the direct call loads: the wait for the house ad is decided
    // before showfbNative, not inside it. Only the first identifier appears because no frame has
    // passed in which it could fail.
    p->showfbNative();
    EXPECT_EQ(nativeLoads(), std::vector<std::string>{"exit-custom"});
    Object::destroy(&p->gameObject());
    rt.stepFrames(1);

    // Before the splash or a menu lets native ads start, a panel stays empty until it is shown again.
    NativeAdTest::native_Start = false;
    ads.forget();
    NativeAdTest* early = panel(Type::Exit, Place::Exit);
    show(early);
    rt.stepSeconds(3.0);
    EXPECT_TRUE(nativeLoads().empty());
    EXPECT_FALSE(NativeAdTest::IsPanelShowing);
    // The panel still registers itself as the current one, even though it neither loads an ad nor
    // counts as showing.
    EXPECT_EQ(NativeAdTest::native_ins.get(), early);
}
