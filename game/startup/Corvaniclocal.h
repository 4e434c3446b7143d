#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/ads/config/DocumentKind.h"
#include "game/ads/config/ZEMNetworkHandlerDelegate.h"

#include <optional>
#include <string>
#include <vector>

class Text;

// The start-up (splash) controller: it applies the shipped, account and online configuration documents in
// turn, shows the disclaimer, the loading bar and words, creates the ad managers, shows the start-up ad,
// downloads the promo icons and loads the scene after the splash. Its class-level state survives scene changes.
class Corvaniclocal : public ZEMNetworkHandlerDelegate {
public:
    // The kind of the next document to apply.
    static inline XML& xmltype = DocumentKind::next;
    static inline Ref<Corvaniclocal> Corvaniclocal_ins;
    // The start-up sequence is still open.
    static inline bool onetimecall = true;
    // The timer has not fired yet.
    static inline bool onetimetimer = true;
    // The start-up ads step may run.
    static inline bool fourthcheck = false;
    // The ad managers were created and no home ad has been shown yet.
    static inline bool admanagercreated = false;
    static inline bool fbNativeCalled = false;
    static inline bool StartAppCalled = false;
    // "no" once the start-up has shown a native ad in place of StartApp's.
    static inline std::string ShowstartAppFlag;
    // The page the connectivity probe asks for; any reliable public page will do.
    static inline std::string probeAddress;
    static const char* const defaultProbeAddress;
    // Set: the splash's timers wait at most this long (the command line shortens them for measurements).
    static inline std::optional<float> splashSeconds;

    // Scene references.
    Ref<GameObject> admanagerprefab;
    Ref<GameObject> fbnativemedium, fbnativesmall;
    // Carries the animator whose "Barspeed" steers the bar.
    Ref<GameObject> LoadingBar;
    Ref<GameObject> GifHandlerObj;
    Ref<GameObject> disclamerText;
    Ref<GameObject> NativePopup;
    Ref<GameObject> panelhomead;
    Ref<Text> load_Text;

    std::string filePath;
    std::string result;
    bool firstcheck = false, secondcheck = false, thirdcheck = false;
    float time = 0.0f;
    float scenetime = 25.0f;
    std::string tempaddpackage, url;
    int iterateicon = 0;
    std::string imagePath, loadtextPath;
    std::vector<std::string> loading_Words;
    bool NetConnected = false;

    static void reflect(Reflect<Corvaniclocal>& r);

    // The live ad managers from their template, with the start-up's interstitial pre-loads; none when they
    // exist already.
    static GameObject* makeAdManagers(const GameObject& prefab, const Vector3& position);

    void setnextscentimer(float seconds) { scenetime += seconds; }
    void ShowStartApp();
    void ShowStartFun();
    void laodfbantivead();
    void FullAd();
    void on_secondsplash();
    void changeid();
    void loadnextscene();
    void loadstrings();
    void loadAddsicon();

    void NetworkCallFailure(const std::string& errorMsg) override;
    void NetworkCallSuccess(const std::string& data) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // After a home ad the player left: the splash native ad once, or the splash interstitial.
    void followHouseAd();
    void readLocalDocument();
    bool readLocalDocumentHere();
    Routine readLocalDocumentFromPackage();
    Routine readLoadingTexts();
    Routine showDisclaimer();
    Routine probeConnection();
    Routine Temp_atbackend_GetAddPackage();
    // Sets `url` to the address of icon `iterateicon`; false past the last icon.
    bool nextIconAddress();
    // The cache file of the icon at `url` (setting `tempaddpackage`), or none, with one log line, when this
    // icon is skipped: an address that is not http or https, or no usable file name in it.
    std::optional<std::string> iconCacheFile();
    void onConnectionProbed(bool connected);

    void onTimer();
    void onlinePhase();
    void accountPhase();
    void fetchNextDocument();

    // The start-up ads step.
    void startUpAds();
    void createAdManagers();
    void showStartUpAd();
    void startFacebook();

    void setBarSpeed(float speed);
    std::string gameAssetPath(const std::string& fileName) const;
    static bool firstHouseImageReady();
};
