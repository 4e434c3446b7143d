#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/ads/mediation/AdsMainManagerController.h"

// The "AdLoading" overlay and the game's one way to ask for an interstitial: it shows itself and hands the
// placement on to the delayed request.
class AdLoadWarning : public MonoBehaviour {
public:
    using AdType = AdsMainManagerController::AdType;

    // Not kept across scene loads: each scene makes its own overlay on first use.
    static inline Ref<AdLoadWarning> _instance;

    AdType LoadType = AdType::SELECTION;

    static void reflect(Reflect<AdLoadWarning>& r);

    // The live overlay, made from the "AdLoading" template when there is none. None only when the template
    // cannot be read (logged).
    static AdLoadWarning* Instance();

    void CallAdWarning(AdType type);
    void LoadIT();

private:
    static AdLoadWarning* createFromTemplate();
};
