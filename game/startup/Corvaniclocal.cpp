/*
 * Start reads and decrypts the shipped document, then Update drives the rest frame by frame:
 * xmltype picks the account or online phase, whose fetch reports back through NetworkCallSuccess
 * or NetworkCallFailure, and the load counter in CorvaneAds tells when to go on. One-shot flags
 * guard the steps, and fourthcheck lets startUpAds run once whether a phase or the timer gets
 * there first. The timer also ends the splash when no document arrived. House, StartApp and native
 * ads then follow one another through delayed calls, with StartAppCalled and fbNativeCalled
 * recording which were started.
 */
#include "game/startup/Corvaniclocal.h"

#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebUrl.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/config/AGameUtils.h"
#include "game/ads/config/AdIDs.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/ads/config/NetworkHandler.h"
#include "game/ads/config/StringCipher.h"
#include "game/ads/mediation/AdsMainManagerController.h"
#include "game/ads/mediation/adapters/AdsChartboostController.h"
#include "game/ads/mediation/adapters/AdsFBInterstitialController.h"
#include "game/ads/mediation/adapters/AdsManagerMainMenu.h"
#include "game/ads/mediation/adapters/AdsStartappAdController.h"
#include "game/ads/native/NativeAdTest.h"
#include "game/ads/promo/FuLLInster_ImageSaver.h"
#include "game/ads/promo/FullInster_ImageController.h"
#include "game/ads/promo/PromoCache.h"
#include "game/ads/promo/PromoIconCache.h"
#include "game/rewards/PrivacyTextGetter.h"
#include "game/startup/PopupView.h"
#include "platform/ads/AppLovin.h"
#include "platform/ads/IronSource.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/FacebookSdk.h"

#include <algorithm>
#include <fstream>
#include <sstream>

using ZemAdSdk::AdIDs;
using ZemAdSdk::CorvaneAds;

// This page answers with an empty 204 response, so the probe costs next to no data.
const char* const Corvaniclocal::defaultProbeAddress = "http://connectivitycheck.gstatic.com/generate_204";

namespace {

constexpr int splashSceneAfter = 4;
constexpr int disclaimerSize = 512;
constexpr float disclaimerPixelsPerUnit = 128.0f;
constexpr int iconSlotsElsewhere = 10;
constexpr char iconExtension[] = ".png";
// The longest file name the file systems we run on take, in bytes.
constexpr std::size_t maxFileNameBytes = 255;

// Puts the class-level state back to its starting values; a new static field needs a line here, or
// it carries its old value over. It also gives probeAddress its default, which the declaration
// leaves empty. Since xmltype is a reference, its line writes DocumentKind::next itself.
const ClassState::Registrar reset{[] {
    Corvaniclocal::xmltype = XML::Local;
    Corvaniclocal::Corvaniclocal_ins = nullptr;
    Corvaniclocal::onetimecall = true;
    Corvaniclocal::onetimetimer = true;
    Corvaniclocal::fourthcheck = false;
    Corvaniclocal::admanagercreated = false;
    Corvaniclocal::fbNativeCalled = false;
    Corvaniclocal::StartAppCalled = false;
    Corvaniclocal::ShowstartAppFlag.clear();
    Corvaniclocal::probeAddress = Corvaniclocal::defaultProbeAddress;
    Corvaniclocal::splashSeconds.reset();
}};

// The override can only shorten a wait: with splashSeconds at 2, a delay of 25 becomes 2 and a
// delay of 1 stays 1. Unset, delays pass unchanged.
float splashDelay(float seconds) {
    return Corvaniclocal::splashSeconds ? std::min(seconds, *Corvaniclocal::splashSeconds) : seconds;
}

bool onAndroid() { return Application::platform() == RuntimePlatform::Android; }

const char* trueFalse(bool value) { return value ? "True" : "False"; }

std::string decryptShipped(const std::string& text) {
    return StringCipher::Decrypt(text, AGameUtils::Cipher_Passwords);
}

// The result has at least one entry: empty text gives one empty line, and "a\nb\n" gives "a", "b"
// and a last empty line. A carriage return stays part of its line.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// A name the file system takes as one file in the cache folder; checked before any file-system call, which
// would otherwise throw or fail on it.
bool isIconFileName(const std::string& name) {
    // The name arrives with its extension, so ".png" alone (4 bytes) is refused and "a.png"
    // passes; 251 bytes before the extension is the longest that fits. A zero byte would cut the
    // name short in C file calls, and a slash would point into another folder.
    return name.size() > std::char_traits<char>::length(iconExtension) && name.size() <= maxFileNameBytes &&
           name.find('\0') == std::string::npos && name.find('/') == std::string::npos;
}

void hide(const Ref<GameObject>& object) {
    if (object) object->setActive(false);
}

void show(const Ref<GameObject>& object) {
    if (object) object->setActive(true);
}

}  // namespace

void Corvaniclocal::reflect(Reflect<Corvaniclocal>& r) {
    r.field("admanagerprefab", &Corvaniclocal::admanagerprefab)
        .field("fbnativemedium", &Corvaniclocal::fbnativemedium)
        .field("fbnativesmall", &Corvaniclocal::fbnativesmall)
        .field("LoadingBar", &Corvaniclocal::LoadingBar)
        .field("GifHandlerObj", &Corvaniclocal::GifHandlerObj)
        .field("disclamerText", &Corvaniclocal::disclamerText)
        .field("NativePopup", &Corvaniclocal::NativePopup)
        .field("panelhomead", &Corvaniclocal::panelhomead)
        .field("load_Text", &Corvaniclocal::load_Text)
        .field("scenetime", &Corvaniclocal::scenetime)
        .method("setnextscentimer", &Corvaniclocal::setnextscentimer)
        .method("ShowStartApp", &Corvaniclocal::ShowStartApp)
        .method("ShowStartFun", &Corvaniclocal::ShowStartFun)
        .method("laodfbantivead", &Corvaniclocal::laodfbantivead)
        .method("FullAd", &Corvaniclocal::FullAd)
        .method("on_secondsplash", &Corvaniclocal::on_secondsplash)
        .method("changeid", &Corvaniclocal::changeid)
        .method("loadnextscene", &Corvaniclocal::loadnextscene)
        .method("loadstrings", &Corvaniclocal::loadstrings)
        .method("loadAddsicon", &Corvaniclocal::loadAddsicon);
}

void Corvaniclocal::Awake() {
    setBarSpeed(0.2f);
    iterateicon = 0;
    // Once the start-up sequence has closed, a new instance keeps the document kind as it stands
    // and reads no local document.
    if (!onetimecall) return;
    filePath = Application::streamingAssetsPath() + "/" + PlayerPrefs::getString("GameId") + "UserDetails.xml";
    xmltype = XML::Local;
}

void Corvaniclocal::OnEnable() {
    FullInster_ImageController::followUpAd.subscribe(this, &Corvaniclocal::followHouseAd);
}

void Corvaniclocal::OnDisable() {
    FullInster_ImageController::followUpAd.unsubscribe(this, &Corvaniclocal::followHouseAd);
}

// Each kind of follow-up is started at most once from here. StartApp comes first unless it is
// disabled or already used, and then the native ad. StartAppCalled is set before the delayed call,
// so a second event during the delay cannot schedule StartApp again.
void Corvaniclocal::followHouseAd() {
    if (CorvaneAds::AD_DisableStartApp || StartAppCalled) {
        if (!fbNativeCalled) {
            fbNativeCalled = true;
            laodfbantivead();
        }
        return;
    }
    StartAppCalled = true;
    ShowStartFun();
}

void Corvaniclocal::Start() {
    Corvaniclocal_ins = this;
    Time::setTimeScale(1.0f);
    time = 0.0f;
    // Shortened here, before Update first compares against it; seconds added later by
    // setnextscentimer are not capped.
    scenetime = splashDelay(scenetime);
    if (onetimecall) {
        if (onAndroid()) {
            startCoroutine(readLocalDocumentFromPackage());
        } else if (!readLocalDocumentHere()) {
            // The read or the document failed: the splash goes on by its timer alone.
            return;
        }
        // Arms the one-shot steps: firstcheck and thirdcheck guard the two fetches, secondcheck
        // the reaction to the load counter, fourthcheck the start-up ads. On Android this happens
        // while the document may still be loading, so a failed request leaves them armed.
        // Elsewhere a failed read returns before this line, and the timer then loads the next
        // scene without the ads step.
        firstcheck = secondcheck = thirdcheck = onetimecall = fourthcheck = true;
    }
    // These three run side by side and also when the sequence has already closed, since none of
    // them depends on the document.
    startCoroutine(readLoadingTexts());
    startCoroutine(showDisclaimer());
    startCoroutine(probeConnection());
}

// The asset folder is inside the package on Android, so the document comes through a request.
Routine Corvaniclocal::readLocalDocumentFromPackage() {
    auto request = WebRequest::getShippedFile(filePath);
    co_await request;
    if (!request->error().empty()) {
        Debug::log("filenotfound");
        co_return;
    }
    CorvaneAds::temp_parsingxml(decryptShipped(request->text()));
}

// False means the file could not be opened or the parser refused the document; Start then stops
// early.
bool Corvaniclocal::readLocalDocumentHere() {
    std::ifstream in(filePath, std::ios::binary);
    if (!in) {
        Debug::logError("Cannot read the configuration document " + filePath);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    result = text.str();
    result = decryptShipped(result);
    return CorvaneAds::temp_parsingxml(result);
}

Routine Corvaniclocal::readLoadingTexts() {
    // Off Android the words come from the root of the asset folder, without the GameId prefix that
    // gameAssetPath adds.
    loadtextPath =
        onAndroid() ? gameAssetPath("LoadText.txt") : "file:///" + Application::streamingAssetsPath() + "/LoadText.txt";
    auto request = WebRequest::getShippedFile(loadtextPath);
    co_await request;
    if (!request->error().empty()) {
        Debug::log("filenotfound" + request->error());
        co_return;
    }
    loading_Words = splitLines(decryptShipped(request->text()));
    // Scheduled only once the words are in: the first change comes after 1 second, then one every
    // 2 seconds.
    invokeRepeating("loadstrings", 1.0f, 2.0f);
}

void Corvaniclocal::loadstrings() {
    if (loading_Words.empty() || !load_Text) return;
    // The pick is used as an index without a further check, so it must stay below the number of
    // words.
    const int pick = Random::range(0, static_cast<int>(loading_Words.size()));
    load_Text->setText(loading_Words[static_cast<std::size_t>(pick)] + "...");
}

Routine Corvaniclocal::showDisclaimer() {
    imagePath = onAndroid() ? gameAssetPath("Disclaimer.png") : "file:///" + gameAssetPath("Disclaimer.png");
    auto texture = Texture2D::create(disclaimerSize, disclaimerSize);
    auto request = WebRequest::getShippedFile(imagePath);
    co_await request;
    if (!request->error().empty()) {
        Debug::log("filenotfound" + request->error());
        co_return;
    }
    // Loading needs the raw bytes of the picture; unlike the document and the words, it is not
    // decrypted.
    if (!texture->loadImage(request->bytes())) {
        Debug::logError("The disclaimer " + imagePath + " is not a PNG or JPEG picture");
        co_return;
    }
    if (!disclamerText) co_return;
    if (auto* image = disclamerText->getComponent<Image>()) {
        image->setEnabled(true);
        // The rectangle is read from the texture after loading, so a picture that is not 512 by
        // 512 is still shown whole. At 128 pixels per unit, 512 pixels make a sprite 4 units wide,
        // with its pivot in the centre.
        image->setSprite(Sprite::create(
            texture, {0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
            {0.5f, 0.5f}, disclaimerPixelsPerUnit));
        disclamerText->setActive(true);
    }
}

Routine Corvaniclocal::probeConnection() {
    auto request = WebRequest::get(probeAddress);
    co_await request;
    onConnectionProbed(request->error().empty());
}

// NetConnected is false until the reply arrives, so an ads step that runs before then shows no
// start-up ad.
void Corvaniclocal::onConnectionProbed(bool connected) {
    NetConnected = connected;
    if (!connected) hide(panelhomead);
}

void Corvaniclocal::Update() {
    // The clock stands still only in the frame that fires the timer. That call also clears
    // onetimecall, so neither phase below runs in the same frame or later.
    if (time > scenetime && onetimetimer)
        onTimer();
    else
        time += Time::deltaTime();
    if (onetimecall && xmltype == XML::Global)
        onlinePhase();
    else if (onetimecall && xmltype == XML::AGlobal && !CorvaneAds::AUR.empty())
        accountPhase();
}

void Corvaniclocal::onTimer() {
    onetimetimer = false;
    onetimecall = false;
    // Does nothing when a phase has already run the step, or when the local document failed and
    // fourthcheck was never armed.
    startUpAds();
    Debug::log("nextscene");
    setBarSpeed(30.0f);
    // The native ad is shut down by hand before the scene that holds it is left.
    if (NativeAdTest::NativeLoaded && NativeAdTest::native_ins) NativeAdTest::native_ins->OnDisable();
    invoke("loadnextscene", splashDelay(1.0f));
}

void Corvaniclocal::onlinePhase() {
    // The online document is asked for once, as soon as its address is known; later frames only
    // watch the load counter.
    if (!CorvaneAds::UR.empty() && thirdcheck) {
        thirdcheck = false;
        fetchNextDocument();
    }
    if (CorvaneAds::isadIDS_loadcounter == 1 && secondcheck) {
        Debug::log("L");
        onetimecall = secondcheck = false;
        // No scene load is scheduled in this phase: the splash timer is still running and does
        // that when it fires.
        startUpAds();
    } else if (CorvaneAds::isadIDS_loadcounter == 2 && secondcheck) {
        Debug::log("G");
        onetimecall = secondcheck = false;
        // Icons are downloaded only at a count of 2; at 1 the ads step runs without them.
        loadAddsicon();
        startUpAds();
    }
}

void Corvaniclocal::accountPhase() {
    // The fetch and the check of its outcome fall in different frames, since the counter is looked
    // at only once firstcheck is down.
    if (firstcheck) {
        if (auto* privacy = getComponent<PrivacyTextGetter>()) privacy->onloadprivacycontent();
        firstcheck = false;
        fetchNextDocument();
    } else if (CorvaneAds::isadIDS_loadcounter == 1 && secondcheck) {
        Debug::log("L");
        onetimecall = secondcheck = false;
        startUpAds();
        setBarSpeed(10.0f);
        // Here the scene change does not wait for the splash timer: the bar speeds up and the next
        // scene follows in 3 seconds, or sooner under splashSeconds.
        invoke("loadnextscene", splashDelay(3.0f));
    }
}

void Corvaniclocal::fetchNextDocument() {
    Screen::setSleepTimeout(Screen::NeverSleep);
    // This object is handed over as the handler's delegate, so the outcome comes back through the
    // two NetworkCall methods and must find it alive.
    CorvaneAds::setConfig(false, AGameUtils::PACKAGE_NAME, AGameUtils::PRODUCT_NAME, "1", NetworkHandler::create(this),
                          CorvaneAds::ScreenOrientation_Landscape);
    if (CorvaneAds::HaltEverything) hide(panelhomead);
}

// The order matters: the Facebook id is set before startFacebook initialises the SDK, and the
// managers are made before the ad that looks up their instance. The flag drops first, so a second
// caller returns at once.
void Corvaniclocal::startUpAds() {
    if (!fourthcheck) return;
    fourthcheck = false;
    changeid();
    AGameUtils::initAnalytics();
    createAdManagers();
    // Set even when the managers existed before; it means that a home ad is still due, and FullAd
    // checks it.
    admanagercreated = true;
    show(GifHandlerObj);
    if (NetConnected) showStartUpAd();
    startFacebook();
    AnalyticsEvent::send("Consent Check");
}

// The mediator is one per process: a step re-armed by the native popup's close finds it alive and neither
// makes a second one nor pre-loads again.
void Corvaniclocal::createAdManagers() {
    if (admanagerprefab) makeAdManagers(*admanagerprefab, transform().position());
}

GameObject* Corvaniclocal::makeAdManagers(const GameObject& prefab, const Vector3& position) {
    if (AdsMainManagerController::instance) return nullptr;
    GameObject* managers = Object::instantiate(prefab, position, Vectors::identity);
    // The copy is activated before the adapters' instances are looked up. An adapter without an
    // instance is skipped, while IronSource and AppLovin pre-load regardless.
    managers->setActive(true);
    if (AdsManagerMainMenu::instance) AdsManagerMainMenu::instance->Request_AdmobInterestitial();
    if (AdsFBInterstitialController::instance) AdsFBInterstitialController::instance->loadinterstitial();
    if (AdsChartboostController::instance) AdsChartboostController::instance->casheinstertital();
    if (AdsStartappAdController::instance) AdsStartappAdController::instance->request_interstad();
    IronSource::loadInterstitial();
    AppLovin::preloadInterstitial();
    return managers;
}

// Picks one of three openings in order of priority: the native popup, the full-screen house ad if
// its image is ready, or else StartApp with the native ad as its substitute. The first two leave
// time stopped at scale 0; the last lets it run.
void Corvaniclocal::showStartUpAd() {
    if (CorvaneAds::AD_NativePopupFlag) {
        show(NativePopup);
        if (PopupView::PopupView_ins) PopupView::PopupView_ins->OnDialogPopUp();
        Debug::log(" native true");
        Time::setTimeScale(0.0f);
    } else if (CorvaneAds::AD_FullScreenHomeFlag && firstHouseImageReady()) {
        Debug::log("FULL HOME ADD =============================");
        Time::setTimeScale(1.0f);
        hide(panelhomead);
        // Spends the one home ad, so a later FullAd goes on to the native ad instead of showing a
        // second one.
        admanagercreated = false;
        FullInster_ImageController::isLoadingScene = true;
        if (PopupView::PopupView_ins) PopupView::PopupView_ins->FullScreenAd();
        Time::setTimeScale(0.0f);
    } else {
        Debug::log("startApp in else =============================");
        hide(panelhomead);
        Time::setTimeScale(1.0f);
        if (CorvaneAds::AD_DisableStartApp) {
            Debug::log("fbnative =============================");
            if (!fbNativeCalled) {
                fbNativeCalled = true;
                laodfbantivead();
            }
        } else {
            Debug::log("startApp =============================");
            ShowStartApp();
        }
    }
}

void Corvaniclocal::startFacebook() {
    if (FacebookSdk::isInitialized()) {
        FacebookSdk::activateApp();
        return;
    }
    // Activation has to wait for the callback, because the SDK is not ready until then. The
    // achievement event is sent only on this path, not when the SDK was already running.
    FacebookSdk::init([] {
        FacebookSdk::activateApp();
        FacebookSdk::logAppEvent("fb_mobile_level_achieved", 1.0f);
    });
}

void Corvaniclocal::ShowStartApp() {
    StartAppCalled = true;
    Debug::log("ShowStartApp FuctionCalled*****************");
    PlayerPrefs::setString("StartAppID", AdIDs::StartAppID);
    if (onAndroid()) {
        Debug::log("ShowStartApp*****************");
        if (AdsMainManagerController::instance) AdsMainManagerController::instance->Load_Splash_Ad();
    }
    Debug::log(std::string("AD_FullScreenHomeFlag ") + trueFalse(CorvaneAds::AD_FullScreenHomeFlag) +
               " admanagercreated " + trueFalse(admanagercreated) + " is_firstAvailable " +
               trueFalse(firstHouseImageReady()));
    // The house or native ad follows a second later. Coming through ShowStartFun, that is 1.5 + 1
    // = 2.5 seconds after the request.
    invoke("FullAd", 1.0f);
}

void Corvaniclocal::ShowStartFun() { invoke("ShowStartApp", 1.5f); }

// Shows the home ad if one is enabled, still due and its image is ready; in every other case it
// falls through to the native ad.
void Corvaniclocal::FullAd() {
    if (CorvaneAds::AD_FullScreenHomeFlag && admanagercreated && firstHouseImageReady()) {
        admanagercreated = false;
        FullInster_ImageController::isLoadingScene = true;
        Debug::log("HomeAd Called");
        if (PopupView::PopupView_ins) PopupView::PopupView_ins->HomeAd();
        return;
    }
    invoke("laodfbantivead", 0.0f);
}

void Corvaniclocal::laodfbantivead() {
    // Set here as well as by the callers, because FullAd reaches this method by name without
    // setting it.
    fbNativeCalled = true;
    Debug::log("loading Native called . . . . . . . . .");
    NativeAdTest::native_Start = true;
    hide(disclamerText);
    show(fbnativemedium);
}

void Corvaniclocal::on_secondsplash() { show(fbnativesmall); }

void Corvaniclocal::changeid() {
    auto& ids = FacebookSdk::appIds();
    // An empty list gets a blank entry first, since writing to index 0 needs one to exist. Other
    // entries are left alone.
    if (ids.empty()) ids.emplace_back();
    ids[0] = AdIDs::FBAnalyticID;
}

void Corvaniclocal::loadnextscene() {
    Debug::log("loadnextscene");
    SceneManager::loadScene(splashSceneAfter);
}

// A failure is passed on as an absent document rather than dropped, so CorvaneAds learns that the
// request is over. The message itself is not used.
void Corvaniclocal::NetworkCallFailure(const std::string&) { CorvaneAds::init(std::nullopt); }

void Corvaniclocal::NetworkCallSuccess(const std::string& data) { CorvaneAds::init(data); }

void Corvaniclocal::loadAddsicon() { startCoroutine(Temp_atbackend_GetAddPackage()); }

// One icon at a time, each cached for good under its package name by the icons' own cache, which the menus'
// icons share (a download one of them started is joined, not repeated).
Routine Corvaniclocal::Temp_atbackend_GetAddPackage() {
    // The position lives in iterateicon, not in the coroutine. A failed download leaves without
    // advancing it, so the next loadAddsicon on this instance starts again at the icon that
    // failed.
    for (; nextIconAddress(); ++iterateicon) {
        const auto file = iconCacheFile();
        if (!file) continue;
        if (PromoCache::exists(*file)) {
            // Cached icons are passed one per frame, so a long list does not run its file checks
            // in a single frame.
            co_await WaitForNextFrame{};
            continue;
        }
        PromoIconCache::Result icon;
        co_await PromoIconCache::fetch(url, tempaddpackage, icon);
        if (!icon.bytes) {
            Debug::log("Internet not connected-- couldnot find icon");
            co_return;
        }
    }
}

bool Corvaniclocal::nextIconAddress() {
    if (onAndroid()) {
        // The size is read again for each icon, so the list may grow or shrink between downloads.
        // With back-fill off there are no icons at all.
        if (!CorvaneAds::isBackFilledEnabled || iterateicon >= static_cast<int>(CorvaneAds::arlist.size()))
            return false;
        url = CorvaneAds::arlist[static_cast<std::size_t>(iterateicon)];
    } else {
        if (iterateicon >= iconSlotsElsewhere) return false;
        url = CorvaneAds::arrpackages[static_cast<std::size_t>(iterateicon)];
    }
    return true;
}

std::optional<std::string> Corvaniclocal::iconCacheFile() {
    if (const std::string refused = WebUrl::remote(url).error; !refused.empty()) {
        Debug::logWarning("Promo icon skipped (" + refused + "): " + url);
        return std::nullopt;
    }
    const auto name = CorvaneAds::GetProductName(url);
    if (!name || !isIconFileName(*name + iconExtension)) {
        Debug::logWarning("Promo icon skipped (no usable file name): " + url);
        return std::nullopt;
    }
    // Assigned only after both checks, so tempaddpackage never holds a refused name, though it may
    // still hold that of an earlier icon.
    tempaddpackage = *name;
    return PromoIconCache::file(tempaddpackage);
}

// A scene without a bar or animator is fine. The speed goes from 0.2 in Awake to 10 or 30 when the
// next scene is due.
void Corvaniclocal::setBarSpeed(float speed) {
    if (!LoadingBar) return;
    if (auto* animator = LoadingBar->getComponent<Animator>()) animator->setFloat("Barspeed", speed);
}

std::string Corvaniclocal::gameAssetPath(const std::string& fileName) const {
    // GameId is joined to the file name with no separator: "7" and "LoadText.txt" give
    // "7LoadText.txt", while "7/" would make it a folder.
    return Application::streamingAssetsPath() + "/" + PlayerPrefs::getString("GameId") + fileName;
}

// Also false while no image saver exists, so callers need no check of their own.
bool Corvaniclocal::firstHouseImageReady() {
    return FuLLInster_ImageSaver::instance && FuLLInster_ImageSaver::instance->is_firstAvailable;
}

STUNTLINE_COMPONENT(Corvaniclocal);
