#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/ads/mediation/AdsMainManagerController.h"

#include <optional>
#include <string>
#include <string_view>

// Waits the configured delay in real time, then asks the mediator for the placement's interstitial; also
// takes the large AdMob banner down for the screens.
class AdCallingHelper : public MonoBehaviour {
public:
    using AdType = AdsMainManagerController::AdType;

    // The newest started helper.
    static inline Ref<AdCallingHelper> AdCallingHelper_ins;
    // True while a native ad or large banner shows on a panel.
    static inline bool PanelActivate = false;

    static void reflect(Reflect<AdCallingHelper>& r);

    void ShowAd(AdType order);
    static void HideBigBanner();

    static std::string_view placementName(AdType order);
    // Seconds as a decimal number in the current number format; none for anything else.
    static std::optional<float> parseDelay(const std::string& text);

protected:
    void Start() override;

private:
    Routine requestAfterDelay(AdType order);
    static void dispatch(AdType order);
};
