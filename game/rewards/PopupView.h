#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// The start-up scene's receiver of the promotion dialog and the house-ad openings; it answers the start-up's
// calls by logging them.
class PopupView : public MonoBehaviour {
public:
    static inline Ref<PopupView> PopupView_ins;

    static void reflect(Reflect<PopupView>& r);

    void OnDialogPopUp();
    void FullScreenAd();
    void HomeAd();

protected:
    void Start() override;
};
