#pragma once
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "game/ads/config/NativeAdLink.h"
#include "platform/ads/AudienceNetwork.h"

#include <memory>
#include <string>
#include <vector>

class Button;
class GameObject;
class Image;
class Text;

// One native-ad panel of a screen: fills its texts and views with a Facebook native ad, or, as the
// configuration and the panel's native order say, stands an AdMob big banner or its GIF house ad in for
// it. It may hold the screen's other buttons unclickable for a few seconds, and lengthens the splash while
// a splash native ad shows.
class NativeAdTest : public NativeAdLink {
public:
    enum class NativeAdtype {
        Simple = 0,
        Splashloading = 1,
        Panel = 2,
        StartSplash = 3,
        Levelloading = 4,
        Exit = 5,
        Success = 6,
        Fail = 7,
        Pause = 8,
        FullScreen = 9
    };
    enum class Adplacementtype {
        SplashLeft = 0,
        SplashRight = 1,
        LoadingLeft = 2,
        LoadingRight = 3,
        Pause = 4,
        Success = 5,
        Fail = 6,
        Exit = 7,
        CommericalBreak = 8,
        TimeUp = 9,
        FullScreen = 10
    };

    // The object the panel finds its GIF house ad on.
    static constexpr const char* gifChildName = "GifSplash";
    // Seconds the splash is lengthened by.
    static constexpr float splashLeftExtension = 8.0f;
    static constexpr float splashRightExtension = 5.0f;
    static constexpr float revealPollSeconds = 0.3f;
    static constexpr int delayedRevealPolls = 12;
    static constexpr int undelayedRevealPolls = 15;

    NativeAdtype nativetype = NativeAdtype::Simple;
    Adplacementtype Adplace = Adplacementtype::SplashLeft;
    Ref<Text> socialContext, advertiserName, body, sponsored;
    Ref<GameObject> mediaView, iconImage;
    Ref<Button> callToActionButton;
    Ref<GameObject> adChoices;

    std::unique_ptr<AudienceNetwork::NativeAd> nativeAd;
    bool nativeAdLoaded = false;
    std::string nativeID;
    bool check1 = false, check2 = false;
    bool reload = false;
    int count_coverdelaytime = 0;
    bool is_curr_panel = false;
    int temp_clickrate = 0;
    std::vector<Ref<Button>> btn_Array;

    static void reflect(Reflect<NativeAdTest>& r);

    void showfbNative() override;
    void ReadyToNative() override;
    void showGif() override;
    void openAdchoicelink();
    void on_smartbanner();

    // The identifier the next load asks for, by the selectors and the type.
    std::string identifierSet() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void wake();
    void startWithAdMob();
    void requestBigBanner();
    Routine readyToNative();
    void adjustClickRate();
    void holdOtherButtons();
    void releaseButtons();
    Routine CallOnBtnInteracableRoutine(float seconds);
    void showByType();
    void LoadAd();
    void onLoaded();
    void fillContents();
    Routine is_nativeadload();
    int revealLimit() const;
    void event_sucessnativeAD();
    void event_failnativeAD(const std::string& error);
    void showContents();
    void hideContents();
    void setContentsActive(bool active);
    void extendSplash(float seconds);
    bool inSplashScene() const;
    GameObject* gifChild() const;
    void disposeAd();
};

template <>
struct EnumNames<NativeAdTest::NativeAdtype> {
    static std::vector<std::pair<std::string_view, NativeAdTest::NativeAdtype>> all() {
        using T = NativeAdTest::NativeAdtype;
        return {{"Simple", T::Simple},
                {"Splashloading", T::Splashloading},
                {"Panel", T::Panel},
                {"StartSplash", T::StartSplash},
                {"Levelloading", T::Levelloading},
                {"Exit", T::Exit},
                {"Success", T::Success},
                {"Fail", T::Fail},
                {"Pause", T::Pause},
                {"FullScreen", T::FullScreen}};
    }
};

template <>
struct EnumNames<NativeAdTest::Adplacementtype> {
    static std::vector<std::pair<std::string_view, NativeAdTest::Adplacementtype>> all() {
        using T = NativeAdTest::Adplacementtype;
        return {{"SplashLeft", T::SplashLeft},
                {"SplashRight", T::SplashRight},
                {"LoadingLeft", T::LoadingLeft},
                {"LoadingRight", T::LoadingRight},
                {"Pause", T::Pause},
                {"Success", T::Success},
                {"Fail", T::Fail},
                {"Exit", T::Exit},
                {"CommericalBreak", T::CommericalBreak},
                {"TimeUp", T::TimeUp},
                {"FullScreen", T::FullScreen}};
    }
};
