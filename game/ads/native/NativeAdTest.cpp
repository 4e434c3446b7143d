#include "game/ads/native/NativeAdTest.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/config/AdIDs.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/ads/mediation/AdCallingHelper.h"
#include "game/ads/mediation/AdsMainManagerController.h"
#include "game/ads/mediation/adapters/AdsManagerMainMenu.h"
#include "game/ads/promo/FullInster_ImageController.h"

#include <charconv>
#include <optional>

using ZemAdSdk::AdIDs;
using ZemAdSdk::CorvaneAds;
using Type = NativeAdTest::NativeAdtype;
using Place = NativeAdTest::Adplacementtype;

namespace {

constexpr int splashSceneIndex = 1;

struct IdentifierSet {
    const std::string* custom;
    const std::string* plain;
    const std::string* all;
};

// The FullScreen type has no Custom or Plain set: those leave the identifier as it was.
IdentifierSet identifierSets(Type type) {
    switch (type) {
        case Type::Simple:
        case Type::Splashloading:
        case Type::StartSplash: return {&AdIDs::FBNativeID_Custom, &AdIDs::FBNativeID, &AdIDs::FBNativeID_All};
        case Type::Panel:
        case Type::Exit: return {&AdIDs::FBNativeExitID_Custom, &AdIDs::FBNativeExitID, &AdIDs::FBNativeExitID_All};
        case Type::Levelloading:
            return {&AdIDs::FBNativeLoadingID_Custom, &AdIDs::FBNativeLoadingID, &AdIDs::FBNativeLoadingID_All};
        case Type::Success:
            return {&AdIDs::FBNativeSucessID_Custom, &AdIDs::FBNativeSucessID, &AdIDs::FBNativeSucessID_All};
        case Type::Fail: return {&AdIDs::FBNativeFailID_Custom, &AdIDs::FBNativeFailID, &AdIDs::FBNativeFailID_All};
        case Type::Pause: return {&AdIDs::FBNativePauseID_Custom, &AdIDs::FBNativePauseID, &AdIDs::FBNativePauseID_All};
        case Type::FullScreen: return {nullptr, nullptr, &AdIDs::FBNativeFullScreenID};
    }
    return {};
}

// The type's own fill switch; Simple, Splashloading and FullScreen have none.
const bool* fillSwitch(Type type) {
    switch (type) {
        case Type::Panel: return &CorvaneAds::FBpanelFill;
        case Type::StartSplash: return &CorvaneAds::FBSplashFill;
        case Type::Levelloading: return &CorvaneAds::FBLevelFill;
        case Type::Exit: return &CorvaneAds::FBExitFill;
        case Type::Pause: return &CorvaneAds::FBPauseFill;
        case Type::Fail: return &CorvaneAds::FBFailFill;
        case Type::Success: return &CorvaneAds::FBSucessFill;
        default: return nullptr;
    }
}

struct BigBanner {
    const bool* enabled;
    const std::string* unit;
    const char* note;
};

std::optional<BigBanner> bigBanner(Type type) {
    switch (type) {
        case Type::Exit:
        case Type::Success:
        case Type::Fail:
        case Type::Pause:
            return BigBanner{&CorvaneAds::AdmobBigBannerPanel, &AdIDs::AdmobPanalBigBannerID, "Panel Banner"};
        case Type::Levelloading:
            return BigBanner{&CorvaneAds::AdmobBigBannerLoading, &AdIDs::AdmobLoadingBigBannerID, "Loading Banner"};
        case Type::StartSplash: return BigBanner{&CorvaneAds::AdmobBigBannerSplash, &AdIDs::AdmobBigBannerID, nullptr};
        default: return std::nullopt;
    }
}

// A click adjustment that is no decimal integer counts as -1: no adjustment.
int clickRate(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? value : -1;
}

void setNativeBannerCheck(bool on) {
    if (AdsMainManagerController* mediator = AdsMainManagerController::instance) mediator->is_nativebanercheck = on;
}

void setActive(GameObject* o, bool active) {
    if (o) o->setActive(active);
}

void setActive(const Ref<GameObject>& o, bool active) { setActive(o.get(), active); }

template <class T>
void setActive(const Ref<T>& c, bool active) {
    if (c) c->gameObject().setActive(active);
}

}  // namespace

void NativeAdTest::reflect(Reflect<NativeAdTest>& r) {
    r.field("nativetype", &NativeAdTest::nativetype)
        .field("Adplace", &NativeAdTest::Adplace)
        .field("socialContext", &NativeAdTest::socialContext)
        .field("advertiserName", &NativeAdTest::advertiserName)
        .field("body", &NativeAdTest::body)
        .field("sponsored", &NativeAdTest::sponsored)
        .field("mediaView", &NativeAdTest::mediaView)
        .field("iconImage", &NativeAdTest::iconImage)
        .field("callToActionButton", &NativeAdTest::callToActionButton)
        .field("adChoices", &NativeAdTest::adChoices)
        .method("showfbNative", &NativeAdTest::showfbNative)
        .method("ReadyToNative", &NativeAdTest::ReadyToNative)
        .method("showGif", &NativeAdTest::showGif)
        .method("openAdchoicelink", &NativeAdTest::openAdchoicelink)
        .method("on_smartbanner", &NativeAdTest::on_smartbanner);
}

void NativeAdTest::Awake() { wake(); }

void NativeAdTest::OnEnable() {
    if (!reload) return;
    reload = false;
    Debug::log("enable");
    wake();
}

void NativeAdTest::wake() {
    hideContents();
    admobFail = fbFail = false;
    native_ins = this;
    if (!native_Start) return;
    IsPanelShowing = true;
    AdsMainManagerController* mediator = AdsMainManagerController::instance;
    const std::string first = mediator ? mediator->Get_Native_Priority(tag()) : "";
    if (first == "admob")
        startWithAdMob();
    else if (first == "fb")
        ReadyToNative();
}

void NativeAdTest::startWithAdMob() {
    releaseButtons();
    hideContents();
    if (!CorvaneAds::AdmobBigBanner) {
        ReadyToNative();
        return;
    }
    const auto banner = bigBanner(nativetype);
    if (!banner) return;
    if (*banner->enabled)
        requestBigBanner();
    else
        ReadyToNative();
}

void NativeAdTest::requestBigBanner() {
    const auto banner = bigBanner(nativetype);
    if (banner->note) Debug::log(banner->note);
    if (AdsManagerMainMenu* admob = AdsManagerMainMenu::instance) admob->request_Big_banner(*banner->unit);
}

void NativeAdTest::ReadyToNative() {
    if (gameObject().activeInHierarchy()) startCoroutine(readyToNative());
}

Routine NativeAdTest::readyToNative() {
    Debug::log("ReadyToNative");
    co_await WaitForSecondsRealtime{2.0f};
    Debug::log("WaitForSeconds complete");
    if (!IsPanelShowing) co_return;
    if (FullInster_ImageController::HomeadIsShowing) {
        nativeShowing = true;
        co_return;
    }
    Debug::log("showfbNative");
    showfbNative();
}

void NativeAdTest::showfbNative() {
    AdsManagerMainMenu::IsBigBannerShowing = false;
    adjustClickRate();
    if (Adplace >= Place::Pause && Adplace <= Place::TimeUp) {
        is_curr_panel = true;
        AdCallingHelper::PanelActivate = true;
    }
    holdOtherButtons();
    hideContents();
    showByType();
}

void NativeAdTest::adjustClickRate() {
    if (compareTag("Loading"))
        temp_clickrate = clickRate(CorvaneAds::FBClickFillAdjustLoading);
    else if (compareTag("Splash"))
        temp_clickrate = clickRate(CorvaneAds::FBClickFillAdjustSplash);
    else if (compareTag("Panal"))
        temp_clickrate = clickRate(CorvaneAds::FBClickFillAdjustPanal);
    Debug::log(" +++++++++++++++++++  temp_clickrate " + std::to_string(temp_clickrate));
    const int draw = Random::range(0, 11);
    if (temp_clickrate > 0) CorvaneAds::FBClickFill = draw * 10 <= temp_clickrate;
}

void NativeAdTest::holdOtherButtons() {
    if (!CorvaneAds::FBBtnInteractableFill || !is_curr_panel) return;
    btn_Array.clear();
    for (Button* button : Object::findObjectsOfType<Button>()) {
        button->setInteractable(false);
        btn_Array.emplace_back(button);
    }
    startCoroutine(CallOnBtnInteracableRoutine(7.0f));
}

void NativeAdTest::releaseButtons() {
    if (!CorvaneAds::FBBtnInteractableFill || !is_curr_panel) return;
    for (const Ref<Button>& button : btn_Array)
        if (button) button->setInteractable(true);
}

Routine NativeAdTest::CallOnBtnInteracableRoutine(float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    releaseButtons();
}

void NativeAdTest::showByType() {
    if (nativetype == Type::Simple) {
        check1 = check2 = true;
        LoadAd();
        return;
    }
    if (nativetype == Type::Splashloading && CorvaneAds::FBloadingFill) {
        if (inSplashScene() && Adplace == Place::SplashRight) extendSplash(splashRightExtension);
        if (GameObject* gif = gifChild()) {
            hideContents();
            gif->setActive(true);
        }
        return;
    }
    if (nativetype == Type::Panel && !CorvaneAds::FBpanelFill) {
        hideContents();
        setActive(gifChild(), true);
        return;
    }
    if (const bool* fill = fillSwitch(nativetype); fill && *fill) {
        check1 = check2 = false;
        LoadAd();
        return;
    }
    check1 = check2 = true;
    if (nativetype == Type::FullScreen)
        LoadAd();
    else
        event_failnativeAD("GAMEOBjEctFAlse");
}

std::string NativeAdTest::identifierSet() const {
    const IdentifierSet set = identifierSets(nativetype);
    const std::string* chosen = !check1 ? set.custom : !check2 ? set.plain : set.all;
    return chosen ? *chosen : nativeID;
}

void NativeAdTest::LoadAd() {
    nativeID = identifierSet();
    Debug::log("FBID +++++++++++++++++++  nativeID " + nativeID);
    disposeAd();
    nativeAd = std::make_unique<AudienceNetwork::NativeAd>(nativeID);
    nativeAd->registerHost(gameObject());
    nativeAd->nativeAdDidLoad = [this] { onLoaded(); };
    nativeAd->nativeAdDidFailWithError = [this](const std::string& error) {
        Debug::log("Native ad failed to load with error: " + error);
        event_failnativeAD(error);
    };
    nativeAd->nativeAdWillLogImpression = [] {};
    nativeAd->nativeAdDidClick = [] {};
    nativeAd->loadAd();
}

void NativeAdTest::onLoaded() {
    GameObject* media = mediaView;
    GameObject* icon = iconImage;
    GameObject* action = callToActionButton ? &callToActionButton->gameObject() : nullptr;
    if (CorvaneAds::FBClickFill) {
        nativeAd->registerGameObjectsForInteraction(media, action, icon);
    } else {
        Debug::log("---    ELSE RegisterGameObjectsForInteraction.");
        nativeAd->registerGameObjectsForInteraction(media, nullptr, icon);
    }
    NativeLoaded = true;
    nativeAdLoaded = true;
    Debug::log("---Images loaded.");
    count_coverdelaytime = 0;
    if (inSplashScene() && Adplace == Place::SplashLeft) extendSplash(splashLeftExtension);
    showContents();
    fillContents();
    startCoroutine(is_nativeadload());
}

void NativeAdTest::fillContents() {
    if (adChoices) nativeAd->bindAdChoices(*adChoices);
    if (advertiserName) advertiserName->setText(nativeAd->advertiserName());
    if (socialContext) socialContext->setText(nativeAd->socialContext());
    if (body) body->setText(nativeAd->body());
    if (sponsored) sponsored->setText(nativeAd->sponsoredTranslation());
    if (callToActionButton)
        if (Text* caption = callToActionButton->getComponentInChildren<Text>())
            caption->setText(nativeAd->callToAction());
}

int NativeAdTest::revealLimit() const {
    const bool delayed = (Adplace == Place::SplashLeft && CorvaneAds::FBDelayFill) ||
                         (CorvaneAds::FBDelayPanelFill && is_curr_panel) ||
                         (CorvaneAds::FBDelayLoadingFill && Adplace == Place::LoadingLeft);
    if (delayed) return delayedRevealPolls;
    return nativeAdLoaded ? 0 : undelayedRevealPolls;
}

Routine NativeAdTest::is_nativeadload() {
    while (count_coverdelaytime < revealLimit()) {
        ++count_coverdelaytime;
        co_await WaitForSecondsRealtime{revealPollSeconds};
    }
    event_sucessnativeAD();
}

void NativeAdTest::event_sucessnativeAD() {
    if (inSplashScene() && Adplace == Place::SplashLeft) {
        extendSplash(splashLeftExtension);
    } else {
        setNativeBannerCheck(true);
        if (AdsMainManagerController* mediator = AdsMainManagerController::instance) {
            mediator->hide_Banner();
            mediator->hide_Banner();
        }
    }
    showContents();
    if (is_curr_panel) startCoroutine(CallOnBtnInteracableRoutine(CorvaneAds::FBDelayPanelFill ? 4.0f : 2.0f));
}

void NativeAdTest::event_failnativeAD(const std::string&) {
    if (!check1) {
        check1 = true;
        LoadAd();
        return;
    }
    if (!check2) {
        check2 = true;
        LoadAd();
        return;
    }
    releaseButtons();
    hideContents();
    fbFail = true;
    const auto banner = bigBanner(nativetype);
    if (!admobFail && CorvaneAds::AdmobBigBanner && banner && *banner->enabled)
        requestBigBanner();
    else
        showGif();
}

void NativeAdTest::showGif() {
    AdsManagerMainMenu::IsBigBannerShowing = false;
    setNativeBannerCheck(false);
    if (GameObject* gif = gifChild()) {
        Debug::log("**** showGif ***");
        gif->setActive(true);
    }
}

void NativeAdTest::showContents() {
    setContentsActive(true);
    if (auto* background = getComponent<Image>())
        background->setColor(
            {50 / 255.0f, 50 / 255.0f, 50 / 255.0f, (Adplace == Place::FullScreen ? 250 : 150) / 255.0f});
}

void NativeAdTest::hideContents() {
    setContentsActive(false);
    if (auto* background = getComponent<Image>()) background->setColor(Color::clear());
}

void NativeAdTest::setContentsActive(bool active) {
    setActive(adChoices, active);
    setActive(socialContext, active);
    setActive(sponsored, active);
    setActive(advertiserName, active);
    setActive(body, active);
    setActive(callToActionButton, active);
}

bool NativeAdTest::inSplashScene() const { return SceneManager::getActiveScene().buildIndex() == splashSceneIndex; }

// The start-up controller sits above this library; it is reached on the object tagged "MainCamera".
void NativeAdTest::extendSplash(float seconds) {
    bool extended = false;
    if (GameObject* camera = GameObject::findWithTag("MainCamera"))
        for (const auto& component : camera->components())
            extended = component->callMethod("setnextscentimer", seconds) || extended;
    if (!extended) Debug::logError("main camera or corvanical not found");
}

GameObject* NativeAdTest::gifChild() const {
    Transform* child = transform().find(gifChildName);
    return child ? &child->gameObject() : nullptr;
}

void NativeAdTest::openAdchoicelink() {
    if (nativeAd) Application::openURL(nativeAd->adChoicesLinkURL());
}

void NativeAdTest::on_smartbanner() {
    if (AdsManagerMainMenu* admob = AdsManagerMainMenu::instance) admob->request_smart_banner();
}

void NativeAdTest::OnDisable() {
    IsPanelShowing = false;
    stopAllCoroutines();
    setNativeBannerCheck(false);
    reload = true;
    setActive(gifChild(), false);
    disposeAd();
}

void NativeAdTest::disposeAd() {
    if (!nativeAd) return;
    nativeAd->dispose();
    nativeAd.reset();
    nativeAdLoaded = false;
}

STUNTLINE_COMPONENT(NativeAdTest);
