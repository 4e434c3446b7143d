/*
 * Starts one picture load per panel when the component wakes, each as its own coroutine through
 * StreamingPicture. Both addresses are built and logged before either load begins.
 */
#include "game/rewards/InitializePanels.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/rewards/StreamingPicture.h"

void InitializePanels::reflect(Reflect<InitializePanels>& r) {
    r.field("PrivacyPanel", &InitializePanels::PrivacyPanel)
        .field("WithdrawPanel", &InitializePanels::WithdrawPanel)
        .field("imagePath1", &InitializePanels::imagePath1)
        .field("imagePath2", &InitializePanels::imagePath2);
}

void InitializePanels::Awake() {
    imagePath1 = StreamingPicture::path("PrivacyPanel.jpg");
    Debug::log(imagePath1);
    imagePath2 = StreamingPicture::path("WithDrawpanel.jpg");
    Debug::log(imagePath2);
    Ref<GameObject> privacy = PrivacyPanel;
    // The callback holds its own copy of the reference, so it does not need this component. It
    // runs only after a successful load, so a failed one does not open the panel.
    startCoroutine(StreamingPicture::load(imagePath1, privacy, [privacy] {
        if (privacy) privacy->setActive(true);
    }));
    startCoroutine(StreamingPicture::load(imagePath2, WithdrawPanel));
}

STUNTLINE_COMPONENT(InitializePanels);
