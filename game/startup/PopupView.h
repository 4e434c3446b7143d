#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

enum class MessageState;

// The start-up scene's receiver of the promotion dialog: it opens the dialog, takes its answer, and then leads
// on to the next start-up ad (the full-screen house ad when one is ready, else StartApp or the native panel).
class PopupView : public MonoBehaviour {
public:
    static inline Ref<PopupView> PopupView_ins;
    static constexpr int fullScreenHouseAdBuildIndex = 3;

    static void reflect(Reflect<PopupView>& r);

    void OnDialogPopUp();
    void OnDialogPopupComplete(MessageState state);
    void crossShow();
    void cross();
    void FullScreenAd();
    void HomeAd();
    void OnImageClick();
    void OnCrossClick();
    void OnRateUSPopupComplete() {}
    void OnMessagePopupComplete() {}
    void OnRatePopUp() {}
    void OnMessagePopUp() {}

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
